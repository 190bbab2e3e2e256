#include "RegisterLayout.h"

#include <algorithm>
#include <unordered_set>

#include "CodePage.h"

std::vector<GridColumn> RegisterColumns(bool statusWorkflow) {
    // The long texts share the room by these parts: the subject most, then
    // the partner, the clerk, the group, the user and the payment method.
    return {
        {"irany", "?"},
        {"iktatoaz", Utf8ToCp1250("Iktatószám")},
        {"targy", Utf8ToCp1250("Tárgy"), 34},
        {"datum", Utf8ToCp1250("Beérkezett")},
        {"ugyintezo_nev", Utf8ToCp1250("Ügyintéző"), 16},
        {"ugyfel_nev", Utf8ToCp1250("Ügyfél"), 26},
        {"szamlaszam", Utf8ToCp1250("Számlaszám")},
        {"dat_telj", Utf8ToCp1250("Teljesítés")},
        {"dat_fizhat", Utf8ToCp1250("Fiz.határidő")},
        {"penznem", Utf8ToCp1250("Pénznem")},
        {"szamlaertek", Utf8ToCp1250("Számlérték"), 0, 0, ColumnAlignment::Right},
        {"csoport_nev", Utf8ToCp1250("Csoport"), 12},
        statusWorkflow ? GridColumn{"statusz_nev", Utf8ToCp1250("Státusz")}
                       : GridColumn{"felhasznalo", Utf8ToCp1250("Felhasználó"), 12},
        {"fiztip_nev", Utf8ToCp1250("Fiz.mód"), 10},
    };
}

std::vector<int> FitColumnWidths(const std::vector<ColumnRoom>& columns, int available) {
    std::vector<int> widths;
    long long room = available;
    std::vector<size_t> open;  // shared columns not yet held at their need
    for (size_t i = 0; i < columns.size(); ++i) {
        const int need = std::max(columns[i].need, 0);
        widths.push_back(need);
        if (columns[i].share > 0) {
            open.push_back(i);
        } else {
            room -= need;
        }
    }
    // A column whose part is below its need keeps its need; the room left
    // is split again among the others until every part covers its need.
    for (bool settled = false; !settled && !open.empty();) {
        long long shares = 0;
        for (size_t i : open) shares += columns[i].share;
        settled = true;
        for (auto it = open.begin(); it != open.end(); ++it) {
            if (std::max(room, 0LL) * columns[*it].share / shares < widths[*it]) {
                room -= widths[*it];
                open.erase(it);
                settled = false;
                break;
            }
        }
        if (!settled || room <= 0) continue;
        long long given = 0;
        for (size_t i : open) {
            widths[i] = static_cast<int>(room * columns[i].share / shares);
            given += widths[i];
        }
        for (size_t k = 0; given < room; ++given, k = (k + 1) % open.size()) ++widths[open[k]];
    }
    return widths;
}

std::vector<std::string> LongestTexts(int rows, const std::function<std::string(int row)>& textOf, size_t limit) {
    std::unordered_set<std::string> distinct;
    for (int row = 0; row < rows; ++row) distinct.insert(textOf(row));
    std::vector<std::string> texts(distinct.begin(), distinct.end());
    const auto longer = [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    };
    const size_t kept = std::min(limit, texts.size());
    std::partial_sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(kept), texts.end(), longer);
    texts.resize(kept);
    return texts;
}

int YearTabIcon(int tabIndex, int yearCount) {
    const int tabCount = yearCount + 1;
    if (tabIndex < 0 || tabIndex >= tabCount) return -1;
    if (yearCount >= kYearTabIconCount - 1) return tabIndex < kYearTabIconCount ? tabIndex : -1;
    // The remaining list is the first icon and the last yearCount icons.
    if (tabIndex == 0) return 0;
    return kYearTabIconCount - tabCount + tabIndex;
}
