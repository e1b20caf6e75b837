// For the operations that read their own answers: standard input that
// repeats one text for ever, and standard output that goes nowhere, for as
// long as the object lives.
#pragma once

#include <iostream>
#include <streambuf>
#include <string>

#include "StreamSwap.h"

class EndlessInput {
public:
    explicit EndlessInput(const std::string& answers) : in(answers) {}

private:
    class Repeat : public std::streambuf {
    public:
        explicit Repeat(const std::string& text) : text(text) {}

    protected:
        int_type underflow() override
        {
            char* first = &text[0];
            setg(first, first, first + text.size());
            return traits_type::to_int_type(*first);
        }

    private:
        std::string text;
    };

    class Nowhere : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    Repeat in;
    Nowhere out;
    StreamSwap typed{std::cin, in};
    StreamSwap dropped{std::cout, out};
};
