#include "RegisterLayout.h"

#include "CodePage.h"

std::vector<RegisterColumn> RegisterColumns(bool statusWorkflow) {
    const auto t = [](const char* utf8) { return Utf8ToCp1250(utf8); };
    return {
        {"irany", "?"},
        {"iktatoaz", t("Iktatószám")},
        {"targy", t("Tárgy")},
        {"datum", t("Beérkezett")},
        {"ugyintezo_nev", t("Ügyintéző")},
        {"ugyfel_nev", t("Ügyfél")},
        {"szamlaszam", t("Számlaszám")},
        {"dat_telj", t("Teljesítés")},
        {"dat_fizhat", t("Fiz.határidő")},
        {"penznem", t("Pénznem")},
        {"szamlaertek", t("Számlérték")},
        {"csoport_nev", t("Csoport")},
        statusWorkflow ? RegisterColumn{"statusz_nev", t("Státusz")}
                       : RegisterColumn{"felhasznalo", t("Felhasználó")},
        {"fiztip_nev", t("Fiz.mód")},
    };
}

std::vector<int> RegisterColumnWidths(int gridWidth) {
    // Percentages rather than doubles keep the truncation exact (0.07 * 1000
    // is 70.00000000000001 in binary, but 0.12 * 1000 is 119.99999999999999).
    static constexpr int kPercent[] = {10, 12, 8, 9, 12, 8, 7, 7, 5, 5, 7, 5, 5};
    std::vector<int> widths{kIconColumnWidth};
    const long long room = gridWidth - 36;
    // Integer division truncates toward zero, like Trunc of the product.
    for (int percent : kPercent) widths.push_back(static_cast<int>(room * percent / 100));
    return widths;
}

int YearTabIcon(int tabIndex, int yearCount) {
    const int tabCount = yearCount + 1;
    if (tabIndex < 0 || tabIndex >= tabCount) return -1;
    if (yearCount >= kYearTabIconCount - 1) return tabIndex < kYearTabIconCount ? tabIndex : -1;
    // The remaining list is the first icon and the last yearCount icons.
    if (tabIndex == 0) return 0;
    return kYearTabIconCount - tabCount + tabIndex;
}
