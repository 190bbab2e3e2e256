#pragma once
// The rules of a payment method (table fiztip) that hold whatever window
// edits it: the NAV online invoice payment-method codes, the values of a new
// row, and what is settled just before a row is written. Texts are
// Windows-1250.
#include <string>
#include <vector>

class TmySQLDataSet;

// The five codes of the NAV online invoice data standard, in the order the
// editor offers them: "TRANSFER", "CASH", "CARD", "VOUCHER", "OTHER".
const std::vector<std::string>& NavPaymentCodes();
// True only for one of the five codes exactly (an empty text is none).
bool IsNavPaymentCode(const std::string& code);

// A new row's starting values: fizhat 0; fizetve, torolve, vanpenztarbiz,
// kellkerek and csekkes "N"; ptgszlah and dorsa stay empty.
void InitNewPaymentMethod(TmySQLDataSet& fiztip);

// Just before the row is written: a method paid at once (fizetve "I") has
// no payment term, so fizhat becomes 0; a row without a key (NULL or 0)
// takes the highest key + 1 (NextId on the dataset's connection).
void SettlePaymentMethodBeforePost(TmySQLDataSet& fiztip);

// The name as typed into an empty name edit: its first character in upper
// case when it is one of a-z (accented letters stay as typed).
std::string CapitalizeFirstTyped(const std::string& text);
