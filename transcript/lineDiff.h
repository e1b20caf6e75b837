// The difference of two texts line by line, as `diff -u` shows it.
#pragma once

#include <string>
#include <vector>

// Each line with its line end; a last line may have none.
std::vector<std::string> linesOf(const std::string& text);

// "" when they are the same; otherwise the --- and +++ lines, named as
// given, and each changed stretch with up to three lines around it.
std::string lineDiff(const std::string& before, const std::string& after, const std::string& beforeName,
                     const std::string& afterName);
