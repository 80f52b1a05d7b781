/*
 * Feeds arbitrary bytes to the number readers and aborts on the first property that does not hold,
 * which the fuzzer records as a crash. The checks on folding and on the parsed double work on the
 * folded text, while the two integer readers get the raw text.
 */
#include "simulation/number_readers.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "number readers invariant broken: %s\n", what);
        std::abort();
    }
}

// strtod shares the grammar except for hexadecimal, infinity and NaN words and the "d"
// exponent; on texts without those letters the two must agree exactly.
bool strtodReadsItAlike(std::string_view text)
{
    // "1e5" goes on to the comparison, "1d5" is left out of it.
    return text.find_first_of("xXiInNdD") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string folded = zorvane::foldFullWidth(text);
    require(folded.size() <= text.size(), "folding lengthened the text");
    require(zorvane::foldFullWidth(folded) == folded, "folding twice changed the text");

    const double number = zorvane::textToNumber(folded);
    // NaN is the one value unequal to itself, so this fails for NaN alone.
    require(number == number, "a text read as NaN");
    if (strtodReadsItAlike(folded)) {
        // strtod needs a terminated string, which folded has and the view over the input does not.
        const double reference = std::strtod(folded.c_str(), nullptr);
        require(number == reference, "textToNumber and strtod disagree");
    }

    const std::int32_t totalPersonTimes = zorvane::totalPersonTimesFromText(text);
    const std::int32_t personTimesPerBatch = zorvane::personTimesPerBatchFromText(text);

    // The first reading may be whatever the reader makes of the bytes; written out, it must read
    // back as the same number.
    require(zorvane::totalPersonTimesFromText(zorvane::integerToText(totalPersonTimes)) == totalPersonTimes,
            "N does not survive being written and read back");
    require(zorvane::personTimesPerBatchFromText(zorvane::integerToText(personTimesPerBatch))
                == personTimesPerBatch,
            "M does not survive being written and read back");
    return 0;
}
