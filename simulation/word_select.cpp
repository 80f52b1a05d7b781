/*
 * Chooses the word search by asking the processor two questions: whether the needed instructions
 * exist, and whether pdep is fast. The answer is worked out on the first call and kept. Without
 * the BMI2 macro, Portable is the only answer.
 */
#include "simulation/word_select.h"

#if defined(ZORVANE_HAS_BMI2_SEARCH)
#include <cpuid.h>

#include <cstring>
#endif

namespace zorvane {
namespace {

#if defined(ZORVANE_HAS_BMI2_SEARCH)
bool hasBmi2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

bool pdepIsMicrocoded()
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    // With no CPUID answer, pdep counts as slow, which leads to Portable.
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) == 0)
        return true;
    char vendor[12];
    // CPUID spells the vendor across EBX, EDX, ECX, in that order.
    std::memcpy(vendor, &ebx, 4);
    std::memcpy(vendor + 4, &edx, 4);
    std::memcpy(vendor + 8, &ecx, 4);
    if (std::memcmp(vendor, "AuthenticAMD", 12) != 0 && std::memcmp(vendor, "HygonGenuine", 12) != 0)
        return false;
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
    unsigned family = (eax >> 8) & 0xFu;
    // The extended family is added only to a base of 15: 0xF + 0xA = 0x19.
    if (family == 0xFu)
        family += (eax >> 20) & 0xFFu;
    return family < 0x19u; // Zen 3 is family 19h
}
#endif

} // namespace

WordSelect fastestWordSelect()
{
#if defined(ZORVANE_HAS_BMI2_SEARCH)
    static const WordSelect chosen = hasBmi2() && !pdepIsMicrocoded() ? WordSelect::Bmi2 : WordSelect::Portable;
    return chosen;
#else
    return WordSelect::Portable;
#endif
}

// Ignores pdep's speed, so Bmi2 can be allowed even where fastestWordSelect() prefers Portable.
bool canRunWordSelect(WordSelect select)
{
#if defined(ZORVANE_HAS_BMI2_SEARCH)
    return select == WordSelect::Portable || hasBmi2();
#else
    return select == WordSelect::Portable;
#endif
}

} // namespace zorvane
