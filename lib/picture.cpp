#include "picture.h"

namespace picture {

std::string describe()
{
    return "";
}

}  // namespace picture
