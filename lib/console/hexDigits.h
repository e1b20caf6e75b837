// The lower-case hexadecimal digits, which every escape the suite writes
// uses and the transcript's reader takes: \x1b in a transcript or a
// message, \u001b in a picture.
#pragma once

namespace console {

inline constexpr char hexDigits[] = "0123456789abcdef";

}  // namespace console
