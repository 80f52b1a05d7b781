#include "simulation/batch_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace zorvane {
namespace {

struct TextAroundNumber {
    std::string_view before;
    std::string_view after;
};

constexpr TextAroundNumber kTitle{"Zorvane    本次中奖号：", ""};
constexpr TextAroundNumber kSpent{"共花", "元"};
constexpr TextAroundNumber kLogLine{"正在第", "购买……\r\n"};

// Each string of BatchTexts always holds the same kind of text, so after the first time only the
// number and what follows it are copied, straight over the old ones; the string's length changes
// only when the number's does. The texts are template arguments, so that their lengths are
// constants to the compiler.
template <const TextAroundNumber& kText>
const std::string& write(std::string& text, std::int32_t number)
{
    std::array<char, 11> digits{}; // "-2147483648"
    char* const digitsEnd = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const auto digitCount = static_cast<std::size_t>(digitsEnd - digits.data());
    const std::size_t size = kText.before.size() + digitCount + kText.after.size();
    if (text.size() < kText.before.size())
        text.assign(kText.before);
    text.resize(size);
    char* const afterDigits = std::copy(digits.data(), digitsEnd, text.data() + kText.before.size());
    std::copy(kText.after.begin(), kText.after.end(), afterDigits);
    return text;
}

template <const TextAroundNumber& kText>
std::string written(std::int32_t number)
{
    std::string text;
    return write<kText>(text, number);
}

} // namespace

std::string winningNumberTitle(std::int32_t winningNumber)
{
    return written<kTitle>(winningNumber);
}
std::string spentText(std::int32_t totalSpent)
{
    return written<kSpent>(totalSpent);
}
std::string batchLogLine(std::int32_t batchNumber)
{
    return written<kLogLine>(batchNumber);
}

const std::string& BatchTexts::title(std::int32_t winningNumber)
{
    return write<kTitle>(title_, winningNumber);
}
const std::string& BatchTexts::spent(std::int32_t totalSpent)
{
    return write<kSpent>(spent_, totalSpent);
}
const std::string& BatchTexts::logLine(std::int32_t batchNumber)
{
    return write<kLogLine>(logLine_, batchNumber);
}

} // namespace zorvane
