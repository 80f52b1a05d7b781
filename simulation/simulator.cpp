/*
 * Runs purchase batches on numbers read from the view, once or repeatedly until a win. A single
 * buy adds to the running tallies, while an automatic run resets them first and then loops on the
 * wonFlag its batches set.
 */
#include "simulation/simulator.h"

#include "simulation/number_readers.h"

namespace zorvane {

const char* const kAutoBuyRefusedText =
    "自动买需要商品所需总人次数和一次买几人次都至少为1，否则永远不会中奖。";

Simulator::Simulator(BatchView& view, RandomSource& random)
    : view_(view)
    , batch_(random, view)
{
}

void Simulator::buyOnce()
{
    const std::int32_t totalPersonTimes = view_.readTotalPersonTimes();
    const std::int32_t personTimes = view_.readPersonTimesPerBatch();
    batch_.run(totalPersonTimes, personTimes, tallies_);
}

void Simulator::resetTallies()
{
    view_.clearLog();
    tallies_.totalSpent = 0;
    view_.setSpentText(integerToText(0));
    tallies_.batchCount = 0;
    tallies_.wonFlag = 0;
}

void Simulator::autoBuy()
{
    // A run that cannot win would never give the window back, so it is refused before it starts.
    if (view_.readTotalPersonTimes() < 1 || view_.readPersonTimesPerBatch() < 1) {
        view_.showInfo(kAutoBuyRefusedText);
        return;
    }
    resetTallies();
    view_.beginAutomaticRun();
    do {
        const std::int32_t totalPersonTimes = view_.readTotalPersonTimes();
        const std::int32_t personTimes = view_.readPersonTimesPerBatch();
        // The inputs are read anew for each batch; one below 1 would buy nothing and leave wonFlag
        // at 0, so the loop would go on.
        if (totalPersonTimes < 1 || personTimes < 1) {
            view_.showInfo(kAutoBuyRefusedText);
            break;
        }
        batch_.run(totalPersonTimes, personTimes, tallies_);
    } while (tallies_.wonFlag == 0);
    view_.endAutomaticRun();
    // The spent total and batch count outlast the run; only the flag is cleared.
    tallies_.wonFlag = 0;
}

} // namespace zorvane
