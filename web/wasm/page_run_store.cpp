/*
 * Gathers the groups of runs that come back, in whatever order, and turns them into an outcome.
 * Each job has one block sized for all its runs; put writes a group at its planned place and
 * records its size. takeOutcome packs the blocks and moves them out, so it is for one call at the
 * end.
 */
#include "web/wasm/page_run_store.h"

#include <algorithm>
#include <utility>

namespace zorvane::web {

// A group's size is stored in one byte, and 0 means not back yet; 256 would wrap to 0.
static_assert(OddsPlan::kRunsPerGroup <= 255 && OddsPlan::kGridRunsPerGroup <= 255);

PageRunStore::PageRunStore(const OddsRequest& request)
    : plan_(request)
    , jobRuns_(plan_.jobCount())
    , groupRuns_(static_cast<std::size_t>(plan_.groupCount()), 0)
{
    for (std::size_t job = 0; job < jobRuns_.size(); ++job)
        jobRuns_[job].resize(static_cast<std::size_t>(plan_.jobRuns(job)));
}

void PageRunStore::put(std::int64_t group, const emscripten::val& batchesToWin)
{
    if (stopped_ || group < 0 || group >= plan_.groupCount()
        || groupRuns_[static_cast<std::size_t>(group)] != 0)
        return;
    const OddsPlan::GroupPlace place = plan_.groupPlace(group);
    // The copy below needs the exact length: a longer array would make set throw, a shorter one
    // would leave runs unfilled yet counted.
    if (batchesToWin["length"].as<double>() != static_cast<double>(place.runs))
        return;
    std::int32_t* first = jobRuns_[place.job].data() + place.firstRun;
    emscripten::val(emscripten::typed_memory_view(static_cast<std::size_t>(place.runs), first))
        .call<void>("set", batchesToWin);
    groupRuns_[static_cast<std::size_t>(group)] = static_cast<std::uint8_t>(place.runs);
    finishedRuns_ += place.runs;
    ++receivedGroups_;
}

OddsOutcome PageRunStore::takeOutcome()
{
    std::vector<KindRuns> jobs(jobRuns_.size());
    std::vector<std::int64_t> kept(jobRuns_.size(), 0);
    for (std::int64_t group = 0; group < plan_.groupCount(); ++group) {
        const OddsPlan::GroupPlace place = plan_.groupPlace(group);
        const std::int64_t runs = groupRuns_[static_cast<std::size_t>(group)];
        std::vector<std::int32_t>& block = jobRuns_[place.job];
        // The groups missing leave gaps; those back close up behind one another, in their order.
        std::copy_n(block.begin() + place.firstRun, runs, block.begin() + kept[place.job]);
        // With three groups of 10 and the middle one missing, the third moves from 20 to 10, kept
        // ends at 20 and groupSizes is 10, 0, 10.
        kept[place.job] += runs;
        jobs[place.job].groupSizes.push_back(runs);
    }
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        jobRuns_[job].resize(static_cast<std::size_t>(kept[job]));
        jobs[job].batchesToWin = std::move(jobRuns_[job]);
    }
    return plan_.outcomeOf(std::move(jobs));
}

} // namespace zorvane::web
