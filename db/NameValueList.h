#pragma once
// "Name=Value" lines, the form of a connection's Params and of the login
// parameters. Names compare case-insensitively; the first matching line wins.
#include <string>
#include <string_view>
#include <vector>

using TNameValueList = std::vector<std::string>;

// Index of the first line named name, or -1.
int IndexOfName(const TNameValueList& list, std::string_view name);
// The value of the line named name; "" when there is none.
std::string NameValue(const TNameValueList& list, std::string_view name);
// Replaces the value of the line named name, or appends "name=value".
void SetNameValue(TNameValueList& list, std::string_view name, std::string_view value);
