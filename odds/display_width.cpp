/*
 * Steps through the text one UTF-8 sequence at a time, taking the length from the lead byte, and
 * adds up columns.
 */
#include "odds/display_width.h"

#include <cstdint>

namespace zorvane {

int displayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits: for three bytes 0x3F >> 2 is 0x0F, the low four.
        std::uint32_t codePoint = lead & (length == 1 ? 0x7F : 0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += codePoint >= 0x2E80 && codePoint != 0x2026 ? 2 : 1;
        i += length;
    }
    return width;
}

} // namespace zorvane
