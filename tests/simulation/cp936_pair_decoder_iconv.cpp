/*
 * Decodes one byte pair with iconv, through a converter opened on the first call and kept for
 * later ones.
 */
#include "tests/simulation/cp936_pair_decoder.h"

#include <iconv.h>

namespace zorvane {

std::optional<std::string> decodeCp936Pair(unsigned char lead, unsigned char trail)
{
    static const iconv_t converter = iconv_open("UTF-8", "CP936");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[16];
    char* inCursor = in;
    char* outCursor = out;
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    // Puts the shared converter back in its initial state, so a pair that failed earlier cannot
    // affect this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inCursor, &inLeft, &outCursor, &outLeft) == static_cast<std::size_t>(-1)
        || inLeft != 0) {
        return std::nullopt;
    }
    return std::string(out, outCursor);
}

} // namespace zorvane
