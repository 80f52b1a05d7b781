/*
 * Checks a reader that remembers: it must give the same numbers as the plain reader function it
 * wraps, while calling that function just once for a run of equal texts.
 */
#include "window_model/remembered_reading.h"

#include "simulation/number_readers.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvane {
namespace {

// The texts a box may hold one after another, the same again, changed and changed back.
TEST(RememberedReadingTest, GivesTheReadersNumberForEveryText)
{
    const std::string texts[] = {"",   "7088", "7088", "７０８８",   "100", "",
                                 "-5", "1e3",  "1e3",  "2147483648", "abc", "7088"};
    RememberedReading total(totalPersonTimesFromText);
    RememberedReading perBatch(personTimesPerBatchFromText);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(total.read(text), totalPersonTimesFromText(text));
        EXPECT_EQ(perBatch.read(text), personTimesPerBatchFromText(text));
    }
}

// Kept at namespace scope because countingReader has no object to count in; the test resets it, so
// a repeated run starts from 0 again.
int readerCalls = 0;

std::int32_t countingReader(std::string_view text)
{
    ++readerCalls;
    return static_cast<std::int32_t>(text.size());
}

TEST(RememberedReadingTest, ReadsATextAgainOnlyOnceItHasChanged)
{
    readerCalls = 0;
    RememberedReading reading(countingReader);
    for (int batch = 0; batch < 1000; ++batch)
        EXPECT_EQ(reading.read("12345"), 5);
    EXPECT_EQ(readerCalls, 1);
    EXPECT_EQ(reading.read("123"), 3);
    EXPECT_EQ(reading.read(""), 0);
    // One call for the thousand equal reads, then one for each of the two changes.
    EXPECT_EQ(readerCalls, 3);
}

} // namespace
} // namespace zorvane
