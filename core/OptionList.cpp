/*
 * Turns one text into options by taking fields 1 to 20, split at ',' or ';', and keeping only the
 * non-empty ones.
 */
#include "OptionList.h"

#include "TextUtil.h"

std::vector<std::string> SplitOptions(const std::string& text) {
    std::vector<std::string> options;
    for (int i = 1; i <= 20; ++i) {
        std::string field = SplitField(",;", text, i);
        if (!field.empty()) options.push_back(std::move(field));
    }
    return options;
}
