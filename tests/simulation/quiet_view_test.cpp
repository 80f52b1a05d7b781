/*
 * Runs the same purchases through two batches, one whose view takes texts and one whose view
 * declines them, and compares the results. Each side has its own clock script and generator with
 * equal starting values, so neither side's draws depend on the other. Tallies and generators live
 * through all 20 batches of a case, and the checks after the loop see the accumulated result.
 */
#include "simulation/purchase_batch.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_clock.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using testing::RecordingView;
using Call = RecordingView::Call;

// A view that shows no texts gets none composed; everything else about a batch is unchanged.
class QuietRecordingView : public RecordingView {
public:
    bool showsTexts() const override { return false; }
};

TEST(QuietView, BatchesSendNoTextsButTheWinAndKeepTheirDraws)
{
    const struct {
        std::int32_t total;
        std::int32_t perBatch;
    } cases[] = {{1, 1}, {7088, 100}, {50, 50}, {1000000, 3}};
    for (const auto& [total, perBatch] : cases) {
        testing::ScriptedClock quietScript{5000, 7};
        testing::ScriptedClock shownScript{5000, 7};
        RandomSource quietRandom{quietScript.clock()};
        RandomSource shownRandom{shownScript.clock()};
        QuietRecordingView quiet;
        RecordingView shown;
        PurchaseBatch quietBatch(quietRandom, quiet);
        PurchaseBatch shownBatch(shownRandom, shown);
        SimulatorTallies quietTallies;
        SimulatorTallies shownTallies;
        for (int batch = 0; batch < 20; ++batch) {
            quietBatch.run(total, perBatch, quietTallies);
            shownBatch.run(total, perBatch, shownTallies);
        }
        // The quiet view's whole record must equal the other view's win messages, in order; a
        // single log, title or spent text sent to it would fail here.
        EXPECT_EQ(quiet.calls, shown.callsOf("showInfo")) << total << " " << perBatch;
        EXPECT_EQ(quietTallies.batchCount, shownTallies.batchCount);
        EXPECT_EQ(quietTallies.totalSpent, shownTallies.totalSpent);
        EXPECT_EQ(quietTallies.wonFlag, shownTallies.wonFlag);
        EXPECT_EQ(quietRandom.snapshot(), shownRandom.snapshot());
    }
}

} // namespace
} // namespace zorvane
