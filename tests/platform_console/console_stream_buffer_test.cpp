#include "platform_console/console_output.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zorvane {
namespace {

// Text flushed after every byte still comes out whole: a character is never split between two
// writes, which a console taking UTF-16 would show as two broken halves.
TEST(ConsoleStreamBuffer, WritesWholeCharactersHoweverOftenFlushed)
{
    const std::string text = "用法：N＝７０８８ 𝄞 ok\n";
    ::testing::internal::CaptureStdout();
    {
        ConsoleStreamBuffer buffer(StandardStream::Output);
        std::ostream out(&buffer);
        for (const char byte : text)
            out << byte << std::flush;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), text);
}

} // namespace
} // namespace zorvane
