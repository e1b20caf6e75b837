// A small reader of JSON text, for the tests of the pictures: it refuses
// what the pictures could get wrong (an unescaped quote or control
// character, a bracket left open, text after the value).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Json {
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> elements;
    std::vector<std::pair<std::string, Json>> members;

    // The member of an object with this name; throws where there is none.
    const Json& operator[](const std::string& name) const;
    bool has(const std::string& name) const;

    // Throws std::runtime_error, naming the place, for text that is not JSON.
    static Json parse(const std::string& text);
};
