/*
 * Holds the rules for the current row of a fiztip dataset: the fixed list of NAV codes, the
 * defaults of a new row, and the settling done just before a post. The settling may assign a key
 * through NextId on the dataset's own connection.
 */
#include "PaymentMethodRules.h"

#include <algorithm>

#include "SharedConnection.h"
#include "TmySQLDataSet.h"
#include "TmySQLDatabase.h"

const std::vector<std::string>& NavPaymentCodes() {
    // The function-local static is built on the first call and returned by reference, so later
    // calls reuse the same vector.
    static const std::vector<std::string> codes{"TRANSFER", "CASH", "CARD", "VOUCHER", "OTHER"};
    return codes;
}

bool IsNavPaymentCode(const std::string& code) {
    const auto& codes = NavPaymentCodes();
    // The comparison is exact and case-sensitive, so "cash" is not a code.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void InitNewPaymentMethod(TmySQLDataSet& fiztip) {
    fiztip.FieldByName("fizhat").SetAsInteger(0);
    for (const char* flag : {"fizetve", "torolve", "vanpenztarbiz", "kellkerek", "csekkes"})
        fiztip.FieldByName(flag).SetAsString("N");
}

void SettlePaymentMethodBeforePost(TmySQLDataSet& fiztip) {
    if (fiztip.FieldByName("fizetve").AsString() == "I") fiztip.FieldByName("fizhat").SetAsInteger(0);
    TField key = fiztip.FieldByName("fiztip");
    // An existing non-zero key is kept, and only a NULL or 0 key takes NextId. For example, a row
    // with fizetve "I" and fizhat 30 leaves with fizhat 0.
    if (key.IsNull() || key.AsLargeInt() == 0) key.SetAsInteger(NextId(*fiztip.Database(), "fiztip"));
}

std::string CapitalizeFirstTyped(const std::string& text) {
    std::string result = text;
    // For example, "kp" becomes "Kp", while "" and "Ágnes" come back unchanged.
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}
