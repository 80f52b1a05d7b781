/*
 * Checks the input form in both directions: readOddsForm() turns box texts into either an
 * OddsRequest or a refusal message, and oddsFormTexts() turns a request into box texts. Most cases
 * start from the default texts with one box replaced, so a refusal can be put down to that box.
 * The thread count has no part in the texts and is handed to readOddsForm() separately. Where a
 * request is expected, std::get throws on a refusal, which fails the test.
 */
#include "odds_window_model/odds_form.h"

#include "simulation/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvane {
namespace {

using FormTexts = std::array<std::string, kOddsFormFields.size()>;

FormTexts initialTexts()
{
    return oddsFormTexts(OddsRequest{});
}

// Replaces the text of the box with this role and leaves the others at their defaults. An unknown
// role changes nothing, so a misspelt one in a refusal case shows up as a form that is accepted.
FormTexts with(std::string_view role, std::string text)
{
    FormTexts texts = initialTexts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (kOddsFormFields[i].role == role)
            texts[i] = std::move(text);
    return texts;
}

// Ends just before the quoted entry; each refusal case appends what was typed in Chinese quotation
// marks.
const std::string kPauseRefused =
    "无法开始：中奖后停顿应为 0 到 3600 秒之间的数，或 1-5 这样的范围（起点不大于终点），而不是";

TEST(OddsForm, BoxesReadAsTheCommandLineReadsItsArguments)
{
    const auto initial = std::get<OddsRequest>(readOddsForm(initialTexts(), 3));
    EXPECT_EQ(initial.totalPersonTimes, 7088);
    EXPECT_EQ(initial.personTimesPerBatch, 100);
    EXPECT_EQ(initial.runs, 1000);
    EXPECT_EQ(initial.start, 0u);
    EXPECT_EQ(initial.budget, std::nullopt) << "an empty budget counts for nothing";
    EXPECT_EQ(initial.machine, kDefaultMachine);
    EXPECT_EQ(initial.threads, 3);
    EXPECT_EQ(initial.pause, OddsRequest{}.pause);

    EXPECT_EQ(std::get<OddsRequest>(readOddsForm(with("start", "4294967295"), 1)).start, 4294967295u)
        << "never clamped to a smaller type";
    // Surrounding spaces are dropped and full-width digits count as ordinary ones.
    EXPECT_EQ(std::get<OddsRequest>(readOddsForm(with("budget", " ２００００ "), 1)).budget, 20000);
    // A single time becomes a range with equal ends: 2.5 seconds is 2500 milliseconds at both. The
    // full-width entry gives half a second to 10 seconds.
    const struct {
        const char* typed;
        PauseRange pause;
    } pauses[] = {
        {"0", {0, 0}},
        {"2.5", {2'500 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}},
        {" ０.５-１０ ", {500 * kPicosecondsPerMillisecond, 10 * kPicosecondsPerSecond}},
        {"3600", {kMostPause, kMostPause}},
    };
    for (const auto& [typed, pause] : pauses)
        EXPECT_EQ(std::get<OddsRequest>(readOddsForm(with("pause", typed), 1)).pause, pause) << typed;

    // Most entries lie just outside a limit: 4294967296 is one more than 32 unsigned bits hold,
    // and 3600.001 is a millisecond over the longest pause. Others have the wrong form, such as an
    // exponent in a whole number or a range whose start exceeds its end. An empty box is refused
    // here too, unlike the budget's, and is quoted as an empty pair of marks.
    const struct {
        const char* role;
        const char* typed;
        std::string said;
    } refused[] = {
        {"personTimesPerBatch", "0", std::string("无法开始：") + kAutoBuyRefusedText},
        {"totalPersonTimes", "", "无法开始：N（商品所需总人次数）应为 1 到 2147483647 之间的整数，而不是“”"},
        {"start", "4294967296", "无法开始：起始时钟应为 0 到 4294967295 之间的整数，而不是“4294967296”"},
        {"budget", "-1", "无法开始：预算（元）应为 0 到 1000000000000000 之间的整数，而不是“-1”"},
        {"runs", "1e3", "无法开始：自动买的次数应为 1 到 10000000 之间的整数，而不是“1e3”"},
        {"clockTick", "0", "无法开始：时钟一跳应为 0.001 到 1000 毫秒之间的数，而不是“0”"},
        {"pause", "5-1", kPauseRefused + "“5-1”"},
        {"pause", "-1", kPauseRefused + "“-1”"},
        {"pause", "3600.001", kPauseRefused + "“3600.001”"},
        {"pause", "一秒", kPauseRefused + "“一秒”"},
        {"pause", "", kPauseRefused + "“”"},
    };
    for (const auto& [role, typed, said] : refused) {
        const auto read = readOddsForm(with(role, typed), 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << role << " " << typed;
        EXPECT_EQ(std::get<std::string>(read), said);
    }
}

TEST(OddsForm, RequestsShowAsTheTextsThatReadBackToThem)
{
    // N, the runs, the start and the budget sit at the top of the ranges the form accepts. The
    // machine's times are compared exactly, so a text that rounded one of them would fail the
    // comparison.
    OddsRequest request{2147483647,           1, 10'000'000,
                        4294967295u,          1, {kLeastTick, 7'001, kMostBatchTime},
                        1'000'000'000'000'000};
    const auto read = std::get<OddsRequest>(readOddsForm(oddsFormTexts(request), 1));
    EXPECT_EQ(read.totalPersonTimes, request.totalPersonTimes);
    EXPECT_EQ(read.runs, request.runs);
    EXPECT_EQ(read.start, request.start);
    EXPECT_EQ(read.machine, request.machine);
    EXPECT_EQ(read.budget, request.budget);
    // No budget has to show as a text that reads back as no budget, not as zero.
    request.budget.reset();
    EXPECT_EQ(std::get<OddsRequest>(readOddsForm(oddsFormTexts(request), 1)).budget, std::nullopt);
}

// The pause box shows what the command line's --pause takes: one time, or a range.
TEST(OddsForm, APauseShowsAsOneTimeOrARangeAndReadsBack)
{
    // Equal ends show as one time, unequal ones as a range. The start of 1 picosecond is 10^-12
    // seconds and needs all twelve decimals, since a shorter text would read back as 0.
    const struct {
        PauseRange pause;
        const char* shown;
    } cases[] = {
        {OddsRequest{}.pause, "1-5"},
        {{0, 0}, "0"},
        {{2'500 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}, "2.5"},
        {{1, 10 * kPicosecondsPerSecond}, "0.000000000001-10"},
        {{0, kMostPause}, "0-3600"},
    };
    // When no field matches, the distance to end() equals the number of fields, which the
    // assertion below catches before the index is used.
    const auto pauseBox = static_cast<std::size_t>(
        std::find_if(kOddsFormFields.begin(), kOddsFormFields.end(),
                     [](const OddsFormField& field) { return field.field == OddsField::Pause; })
        - kOddsFormFields.begin());
    ASSERT_LT(pauseBox, kOddsFormFields.size());
    EXPECT_STREQ(kOddsFormFields[pauseBox].label, "中奖后停顿（秒）");
    for (const auto& [pause, shown] : cases) {
        OddsRequest request;
        request.pause = pause;
        const auto texts = oddsFormTexts(request);
        EXPECT_EQ(texts[pauseBox], shown);
        EXPECT_EQ(std::get<OddsRequest>(readOddsForm(texts, 1)).pause, pause) << shown;
    }
}

} // namespace
} // namespace zorvane
