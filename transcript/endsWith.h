// Whether a text ends with another: the transcript tool's and the tests'.
#pragma once

#include <string>

inline bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
