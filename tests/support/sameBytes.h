// Byte-for-byte comparison that shows where two outputs first part.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "visible.h"

// Success when the two are identical; otherwise says at which byte, line
// and column they first differ and shows the bytes around that place.
::testing::AssertionResult sameBytes(const std::string& what, const std::string& expected, const std::string& actual);
