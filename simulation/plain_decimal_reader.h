#pragma once

#include <optional>
#include <string_view>
#include <version>

namespace zorvane {

// Emscripten's C++ library (3.1.6) has no std::from_chars for doubles; fast_float, header-only
// and just as correctly rounded, reads them there. Which one a build uses is chosen here, by
// what its standard library offers; both give the same double for every text.
#if defined(__cpp_lib_to_chars)
#define ZORVANE_PLAIN_DECIMALS_FROM_CHARS 1
#endif
#if __has_include(<fast_float/fast_float.h>)
#define ZORVANE_PLAIN_DECIMALS_FAST_FLOAT 1
#endif

// The double nearest to a plain decimal text, digits with an optional point and "e" exponent
// ("0.125e3"); empty when it lies beyond the doubles' range, above or below. The text must be
// such a decimal: the number readers build it, so nothing else is looked for.
std::optional<double> readPlainDecimal(std::string_view text);

#if defined(ZORVANE_PLAIN_DECIMALS_FROM_CHARS)
std::optional<double> readPlainDecimalWithFromChars(std::string_view text);
#endif
#if defined(ZORVANE_PLAIN_DECIMALS_FAST_FLOAT)
std::optional<double> readPlainDecimalWithFastFloat(std::string_view text);
#endif

} // namespace zorvane
