/*
 * Builds a quoted copy of part of a text in one pass, giving line ends, tabs, quotes and
 * backslashes their short escapes and other bytes outside printable ASCII their hexadecimal form.
 */
#include "visible.h"

#include <algorithm>

#include "hexEscape.h"

std::string visible(std::string_view bytes, std::size_t from, std::size_t to)
{
    std::string shown = from > 0 ? "..." : "";
    shown += '"';
    // to may lie past the end, and a from beyond it leaves empty quotes.
    for (std::size_t i = from; i < std::min(to, bytes.size()); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '"':
            shown += "\\\"";
            break;
        case '\\':
            shown += "\\\\";
            break;
        default:
            if (c < 0x20 || c >= 0x7f) {
                shown += hexEscape(c);
            } else {
                shown += static_cast<char>(c);
            }
        }
    }
    shown += '"';
    if (to < bytes.size())
        shown += "...";
    return shown;
}
