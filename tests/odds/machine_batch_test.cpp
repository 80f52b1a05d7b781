#include "odds/machine_batch.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvane {
namespace {

// The single-purchase batch is run()'s shortcut: batch after batch on the same machine, both
// win the same batches and leave the clock at the same values.
TEST(MachineBatch, OnePurchaseTakesTheShortcutToTheSameBatches)
{
    constexpr int kBatches = 20'000;
    const Machine machines[] = {
        kWindowsMachine,
        {kPicosecondsPerMillisecond, 1, 0},
        {kLeastTick, kMostPurchaseTime, 3 * kPicosecondsPerMicrosecond},
    };
    for (const Machine& machine : machines) {
        for (const std::int32_t total : {1, 2, 7088, 32767, 32768, 32769, 2147483647}) {
            SCOPED_TRACE(::testing::Message() << machineText(machine) << ", N " << total);
            MachineClock plainClock(4'294'967'000u, machine);
            MachineClock shortcutClock(4'294'967'000u, machine);
            MachineBatch plain(total, 1, plainClock);
            MachineBatch shortcut(total, 1, shortcutClock);
            std::vector<bool> plainWins;
            std::vector<bool> shortcutWins;
            for (int batch = 0; batch < kBatches; ++batch) {
                plainWins.push_back(plain.run());
                shortcutWins.push_back(shortcut.runOnePurchase());
                ASSERT_EQ(shortcutClock.shown(), plainClock.shown()) << "batch " << batch;
            }
            EXPECT_EQ(shortcutWins, plainWins);
        }
    }
}

} // namespace
} // namespace zorvane
