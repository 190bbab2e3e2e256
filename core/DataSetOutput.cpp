/*
 * Turns a dataset into what the user reads: a count-and-position text, display formats for float
 * fields chosen by their tag, and delimited lines for export. DataSetToLines moves the dataset's
 * cursor and leaves it after the last row.
 */
#include "DataSetOutput.h"

#include "AppState.h"
#include "CodePage.h"
#include "TField.h"
#include "TFieldFormats.h"
#include "TmySQLDataSet.h"

std::string RecordPosText(const TmySQLDataSet& dataSet) {
    // Example: 120 rows with the cursor on row 7 give "120: 7".
    return std::to_string(dataSet.RowCount()) + ": " + std::to_string(dataSet.RowNumber());
}

void ApplyNumberFormats(const TmySQLDataSet& query, TFieldFormats& formats) {
    for (const TmySQLField& field : query.Fields()) {
        if (field.DataType != TFieldType::ftFloat) continue;
        // Tags other than 0 and 1 leave the field's format untouched.
        switch (formats.Tag(field.Name)) {
            case 0:
                formats.SetDisplayFormat(field.Name, AppState.FormatFt);
                break;
            case 1:
                formats.SetDisplayFormat(field.Name, AppState.FormatDb);
                break;
            default:
                break;
        }
    }
}

void DataSetToLines(TmySQLDataSet& dataSet, std::vector<std::string>& lines, bool withHeader, bool withRowNumbers,
                    bool toUtf8, char separator, const std::string& excluded) {
    // Wrapping in ';' makes only whole names match: excluded "a;bc" becomes ";a;bc;", which
    // contains ";bc;" but not ";b;".
    const std::string excludedList = ";" + excluded + ";";
    std::vector<size_t> included;
    for (size_t i = 0; i < dataSet.FieldCount(); ++i)
        if (excludedList.find(";" + dataSet.Fields()[i].Name + ";") == std::string::npos) included.push_back(i);

    auto append = [&](std::string line) { lines.push_back(toUtf8 ? ToUtf8(line) : std::move(line)); };
    if (withHeader) {
        std::string line;
        // Each name is followed by the separator, just as each value is.
        for (size_t i : included) line += dataSet.Fields()[i].Name + separator;
        append(std::move(line));
    }
    dataSet.First();
    for (int rowNo = 1; !dataSet.Eof(); ++rowNo) {
        std::string line;
        if (withRowNumbers) line += std::to_string(rowNo) + separator;
        for (size_t i : included) {
            std::string text = dataSet.FieldByIndex(i).AsString();
            for (char& c : text)
                if (c == ';') c = ',';
            line += text;
            line += separator;
        }
        append(std::move(line));
        // Advanced after the line is built, so rowNo stays in step with the dataset row.
        dataSet.Next();
    }
}
