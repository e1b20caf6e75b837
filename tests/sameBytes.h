// Byte-for-byte comparison that shows where two outputs first part.
#pragma once

#include <string>

#include <gtest/gtest.h>

// The bytes from..to as a C string literal would show them, so that blanks,
// tabs and line ends can be told apart; "..." marks bytes left out.
std::string visible(const std::string& bytes, std::size_t from, std::size_t to);

// Success when the two are identical; otherwise says at which byte, line
// and column they first differ and shows the bytes around that place.
::testing::AssertionResult sameBytes(const std::string& what, const std::string& expected,
                                     const std::string& actual);
