/*
 * Decodes one byte pair with the Windows API, going through UTF-16 to reach UTF-8.
 */
#include "tests/simulation/cp936_pair_decoder.h"

#include <windows.h>

namespace zorvane {

std::optional<std::string> decodeCp936Pair(unsigned char lead, unsigned char trail)
{
    const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    wchar_t wide[4];
    // The flag makes an invalid pair return 0; without it, a substitute character could pass as a
    // decoded one.
    const int wideLength = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, in, sizeof in, wide, 4);
    if (wideLength <= 0) {
        return std::nullopt;
    }
    char out[16];
    const int outLength =
        WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, out, sizeof out, nullptr, nullptr);
    if (outLength <= 0) {
        return std::nullopt;
    }
    return std::string(out, out + outLength);
}

} // namespace zorvane
