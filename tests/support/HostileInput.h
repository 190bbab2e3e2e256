#pragma once
// Text, amounts and dates as our users type them: partner names from the
// neighbouring countries, the letters whose bytes differ between
// Windows-1250 and latin2, characters latin2 cannot hold, SQL and LIKE
// markers inside data. Texts are UTF-8 here; tests turn them into program
// text (Windows-1250) with Utf8ToCp1250.
#include <string_view>

namespace hostile {

// Every letter whose Windows-1250 byte differs from its latin2 byte.
inline constexpr std::string_view kDifferingLower = "š ž ś ź ť ą ľ";
inline constexpr std::string_view kDifferingUpper = "Š Ž Ś Ź Ť Ą Ľ";
inline constexpr std::string_view kDifferingLetters = "šžśźťąľŠŽŚŹŤĄĽ";
inline constexpr std::string_view kHungarian = "Árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";

inline constexpr std::string_view kPartnerNames[] = {
    "Škoda Auto a.s.",
    "Żywiec Zdrój S.A.",
    "Ťažba Žilina s.r.o.",
    "Łódź Sp. z o.o.",
};
inline constexpr std::string_view kSubject = "Žiarovky, šťavnaté ąś";
inline constexpr std::string_view kMixedSubject = "Škoda ąś žľ ŤŽŚŹĄĽ";

// Characters Windows-1250 holds but latin2 does not.
inline constexpr std::string_view kNotInLatin2 = "€ „idézet” … – ©";

// SQL and LIKE markers that must stay data.
inline constexpr std::string_view kQuote = "O'Brien & Társa \"Kft.\"";
inline constexpr std::string_view kBackslash = "C:\\Számlák\\2026\\";
inline constexpr std::string_view kLikeWildcards = "100% kész_ellenőrizve";
inline constexpr std::string_view kCommentDash = "a -- b";
inline constexpr std::string_view kCommentBlock = "x/*y*/z";
inline constexpr std::string_view kCommentHash = "#1 tétel";

// A file name outside Windows-1250.
inline constexpr std::string_view kFileNameOutside1250 = "Factura_año ñ ç.pdf";

}  // namespace hostile
