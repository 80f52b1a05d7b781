/*
 * Prints doubles in fixed notation and, where rounding could carry a figure over a limit (one more
 * digit, the next unit or 100 %), reads the printed text back to decide. Yuan and other counts
 * share one scale, and both ends of an interval go through the writer the caller passes.
 * exactNumber alone aims at reading back as the same double.
 */
#include "odds/number_texts.h"

#include "odds/shortest_double.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zorvane {
namespace {

constexpr double kWan = 1e4;
constexpr double kYi = 1e8;

// `digits` significant figures in fixed notation, trailing zeros after the point dropped.
std::string significant(double value, int digits)
{
    // log10(0) is minus infinity, which no int can hold.
    if (value == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // 0.0128 to 3 figures has magnitude -2, so 4 decimals; from 10^(digits - 1) up there are none
    // and the whole digits all stay.
    int decimals = std::max(0, digits - 1 - magnitude);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Rounding may have added a digit (9.9996 to 10.000); drop the one decimal too many.
    if (decimals > 0 && static_cast<int>(std::floor(std::log10(std::abs(std::stod(text))))) > magnitude) {
        std::snprintf(buffer, sizeof buffer, "%.*f", --decimals, value);
        text = buffer;
    }
    return text;
}

std::string trimmedZeros(std::string text)
{
    // Without a point the zeros count: 100 must not become 1.
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Each scale is kept only while its figure stays below the next: 9999.96 rounds to 1万, not to
// 10000, and 99,995,000 to 1亿, not to 10000万.
std::string scaled(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    // The printed text is compared, not the value, as 9999.96 is below kWan but prints as 10000.0.
    if (std::abs(std::stod(buffer)) < kWan)
        return trimmedZeros(buffer);
    const std::string wan = trimmedZeros(significant(value / kWan, 4));
    if (std::abs(std::stod(wan)) < kWan)
        return wan + "万";
    return trimmedZeros(significant(value / kYi, 4)) + "亿";
}

} // namespace

std::string yuanText(double yuan)
{
    return scaled(yuan);
}

std::string countText(double count)
{
    return scaled(count);
}

std::string percentText(double chance)
{
    const double percent = chance * 100;
    if (percent >= 0.1 || percent <= 0) {
        // A chance short of certain never reads as 100 %: as many decimals as that takes.
        char buffer[48];
        for (int decimals = 1;; ++decimals) {
            // 99.96 prints as 100.0 with one decimal, so it takes a second; the limit of 15 ends
            // the search.
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, percent);
            if (percent >= 100 || std::stod(buffer) < 100 || decimals >= 15)
                break;
        }
        return trimmedZeros(buffer) + "%";
    }
    // Rounding can still reach 0.1 here: 0.09996 gives 0.1000, then 0.100, and reads 0.1%.
    return trimmedZeros(significant(percent, 3)) + "%";
}

std::string ratioText(double ratio)
{
    return significant(ratio, 3);
}

std::string intervalText(const Estimate& estimate, std::string (*write)(double))
{
    if (!estimate.interval)
        return {};
    return write(estimate.interval->low) + "–" + write(estimate.interval->high);
}

std::string ratioWithIntervalText(const Estimate& ratio)
{
    std::string text = ratioText(ratio.value);
    if (ratio.interval)
        text += "（" + intervalText(ratio, ratioText) + "）";
    return text;
}

std::string expectedRunsText(double runs)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.1f", runs);
    return buffer;
}

std::string groupedInteger(std::int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: in 1234567 before index 1 (6
        // left) and index 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string exactNumber(double value)
{
#if defined(__cpp_lib_to_chars)
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating null, so the length comes from result.ptr; a double's
    // shortest text always fits in 64 characters.
    return std::string(buffer.data(), result.ptr);
#else
    return shortestDoubleTextByPrecisionSearch(value);
#endif
}

} // namespace zorvane
