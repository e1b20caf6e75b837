// The structure a program shows in the page, described for its renderer.
#pragma once

#include <string>

namespace picture {

// The description of the structure the program watches, or "" for none.
std::string describe();

}  // namespace picture
