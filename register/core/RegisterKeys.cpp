/*
 * Decides which typed characters start a register search, folding letters to lower case.
 */
#include "RegisterKeys.h"

#include <utility>

namespace {

// The Hungarian accented letters, upper case to lower case.
constexpr std::pair<char32_t, char32_t> kAccented[] = {
    {U'Á', U'á'}, {U'É', U'é'}, {U'Í', U'í'}, {U'Ó', U'ó'}, {U'Ö', U'ö'},
    {U'Ő', U'ő'}, {U'Ú', U'ú'}, {U'Ü', U'ü'}, {U'Ű', U'ű'},
};

}  // namespace

char32_t SearchStartChar(char32_t typed) {
    if (typed >= U'0' && typed <= U'9') return typed;
    if (typed >= U'a' && typed <= U'z') return typed;
    if (typed >= U'A' && typed <= U'Z') return typed - U'A' + U'a';
    // Both cases of an accented letter map to its lower-case form: Ő and ő both give ő.
    for (const auto& [upper, lower] : kAccented)
        if (typed == upper || typed == lower) return lower;
    return 0;
}
