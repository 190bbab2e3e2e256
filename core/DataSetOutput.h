#pragma once
// A dataset as the user reads it: the record position, the number formats
// of its amounts, and its rows as delimited lines. Texts are Windows-1250.
#include <string>
#include <vector>

class TmySQLDataSet;
class TFieldFormats;

// "record count: current record number".
std::string RecordPosText(const TmySQLDataSet& dataSet);
// Every floating-point field of query whose tag in formats is 0 gets the
// display format AppState.FormatFt, tag 1 AppState.FormatDb; the others are
// left as they are. The datasets carry no tag or display format of their own,
// so formats (kept beside the dataset by its window) holds both.
void ApplyNumberFormats(const TmySQLDataSet& query, TFieldFormats& formats);

// Rows of dataset, from the first, as delimited lines appended to lines: with
// withHeader first a line of the field names; each row line starts with its
// number (from 1) when withRowNumbers; values are the fields' display texts
// with every ";" turned into ",". Every name and value is followed by the
// separator; toUtf8 converts each line to UTF-8. excluded: ";"-separated
// field names left out ("" for none). The dataset is left after its last row.
void DataSetToLines(TmySQLDataSet& dataSet, std::vector<std::string>& lines, bool withHeader, bool withRowNumbers,
                    bool toUtf8, char separator, const std::string& excluded);
