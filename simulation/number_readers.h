#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// Full-width forms (and the ideographic space, the wave dash and the two stars) become ASCII;
// everything else, Chinese characters included, is copied unchanged. Input and output are UTF-8.
std::string foldFullWidth(std::string_view text);

// The decimal number at the start of the text (after white space); 0 when there is none.
// Never fails; the result is the double nearest to the number written.
double textToNumber(std::string_view text);

// Truncates toward zero to 64 bits (values outside that range become -2^63) and keeps the low
// 32 bits as a signed integer.
std::int32_t truncateToInt32(double value);

// A sign and decimal digits, accumulated modulo 2^32.
std::int32_t textToInteger(std::string_view text);

std::string integerToText(std::int32_t value);

// The two box readers without the box: raw text in, N or M out.
std::int32_t totalPersonTimesFromText(std::string_view text);
std::int32_t personTimesPerBatchFromText(std::string_view text);

} // namespace zorvane
