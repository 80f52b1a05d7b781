/*
 * Converts plain decimal text to a double through std::from_chars or fast_float, and turns a
 * result outside the doubles' range into an empty optional. When both libraries are present both
 * readers are compiled, and readPlainDecimal uses std::from_chars.
 */
#include "simulation/plain_decimal_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

#if defined(ZORVANE_PLAIN_DECIMALS_FAST_FLOAT)
#include <fast_float/fast_float.h>
#endif

#if !defined(ZORVANE_PLAIN_DECIMALS_FROM_CHARS) && !defined(ZORVANE_PLAIN_DECIMALS_FAST_FLOAT)
#error "Reading decimals needs std::from_chars for doubles or fast_float (libfast-float-dev)"
#endif

namespace zorvane {

#if defined(ZORVANE_PLAIN_DECIMALS_FROM_CHARS)
std::optional<double> readPlainDecimalWithFromChars(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a range error from_chars leaves value untouched, so without this test "1e999" would come
    // back as 0.0.
    if (result.ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return value;
}
#endif

#if defined(ZORVANE_PLAIN_DECIMALS_FAST_FLOAT)
std::optional<double> readPlainDecimalWithFastFloat(std::string_view text)
{
    double value = 0.0;
    const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    // Older releases give infinity or zero with no error where from_chars reports the range.
    const bool nonZeroText = text.find_first_of("123456789") < text.find_first_of("eE");
    // A zero result counts as underflow only if a nonzero digit precedes the exponent: "1e-400"
    // gives empty, while "0e5" stays 0.
    if (result.ec == std::errc::result_out_of_range || std::isinf(value) || (value == 0.0 && nonZeroText)) {
        return std::nullopt;
    }
    return value;
}
#endif

std::optional<double> readPlainDecimal(std::string_view text)
{
#if defined(ZORVANE_PLAIN_DECIMALS_FROM_CHARS)
    return readPlainDecimalWithFromChars(text);
#else
    return readPlainDecimalWithFastFloat(text);
#endif
}

} // namespace zorvane
