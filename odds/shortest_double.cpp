#include "odds/shortest_double.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorvane {

namespace {

// The decimal digits and the exponent of the first: value = d.ddd × 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal decimalOf(const char* scientific)
{
    Decimal decimal;
    const char* c = scientific;
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            decimal.digits.push_back(*c);
    decimal.exponent = std::atoi(c + 1);
    return decimal;
}

std::string scientificText(const Decimal& decimal)
{
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1)
        text += '.' + decimal.digits.substr(1);
    const int magnitude = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

std::string plainText(const Decimal& decimal)
{
    const auto count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
    if (count <= decimal.exponent + 1)
        return decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent + 1 - count), '0');
    const auto point = static_cast<std::size_t>(decimal.exponent + 1);
    return decimal.digits.substr(0, point) + '.' + decimal.digits.substr(point);
}

// One step up in the last of the digits: 1.23e5 to 1.24e5, 9.99e5 to 1.00e6.
Decimal nextUp(Decimal decimal)
{
    std::string& digits = decimal.digits;
    auto i = digits.rbegin();
    for (; i != digits.rend() && *i == '9'; ++i)
        *i = '0';
    if (i != digits.rend()) {
        ++*i;
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

Decimal withoutTrailingZeros(Decimal decimal)
{
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// Written with no decimal point ("12345e-4"), which strtod reads alike in every locale.
double valueOf(const Decimal& decimal)
{
    const auto exponent = decimal.exponent - static_cast<int>(decimal.digits.size()) + 1;
    return std::strtod((decimal.digits + 'e' + std::to_string(exponent)).c_str(), nullptr);
}

} // namespace

// Why the search finds std::to_chars's text: printf's %.*e rounds correctly, so at each precision
// it gives the decimal of that many digits nearest the value, and strtod, also correctly rounded,
// says whether a decimal reads back as the value. Of the decimals of one length, those that read
// back lie in the value's rounding interval, and the nearest is tried first; the interval is
// symmetric about the value except at a power of two, whose interval below is half the one above,
// so there a neighbour of the nearest may read back when the nearest does not, and the neighbours
// are tried next. The first length at which one reads back is the shortest. The tests compare
// every power of two, their neighbours and a few hundred thousand random values with std::to_chars.
std::string shortestDoubleTextByPrecisionSearch(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0)
        return sign + "0";
    const double magnitude = std::fabs(value);
    std::array<char, 40> buffer{};
    Decimal found;
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, magnitude);
        const Decimal nearest = decimalOf(buffer.data());
        if (std::strtod(buffer.data(), nullptr) == magnitude || precision == 16) {
            found = nearest;
            break;
        }
        if (int exponent = 0; std::frexp(magnitude, &exponent) != 0.5)
            continue;
        const Decimal above = nextUp(nearest);
        if (valueOf(above) == magnitude) {
            found = above;
            break;
        }
    }
    found = withoutTrailingZeros(found);
    std::string plain = plainText(found);
    const std::string scientific = scientificText(found);
    if (plain.size() > scientific.size())
        return sign + scientific;
    // A whole number written out in full has as many characters whatever its last digits, so
    // the nearest text of that length is the exact one.
    if (static_cast<int>(found.digits.size()) < found.exponent + 1) {
        std::snprintf(buffer.data(), buffer.size(), "%.0f", magnitude);
        plain = buffer.data();
    }
    return sign + plain;
}

} // namespace zorvane
