#pragma once
// Small modal prompts that ask for one value. Each builds its window, runs
// it through the dialog seam, copies the answer back only when confirmed and
// frees the window; none touches the database. Texts are Windows-1250.
#include <string>

#include "TDateTime.h"

// Tfrm_Inp: a whole number. True on "OK"; value is replaced only then.
bool InputNumber(const std::string& caption, const std::string& prompt, int& value);
// Tfrm_InpStr: a line of text, at most maxLength characters (-1: no limit);
// without mixedCase every letter is upper case.
bool InputText(const std::string& caption, const std::string& prompt, std::string& value, int maxLength,
               bool mixedCase);
// Tfrm_Datumbe: a date; an empty caption keeps "Dátum megadása".
bool InputDate(TDateTime& date, const std::string& caption = {});
// Tfrm_Idoszak: a start and an end date; an empty caption keeps "Időszak
// megadása". There is no check that the start comes first.
bool InputPeriod(TDateTime& start, TDateTime& end, const std::string& caption = {});
// Tfrm_Radio: one of the options (the text split at ',' and ';'); the chosen
// index from 0, or -1 when cancelled.
int ChooseOption(int preselect, const std::string& options, const std::string& caption);
