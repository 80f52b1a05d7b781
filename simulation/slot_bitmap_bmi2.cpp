#include "simulation/slot_search.h"

#include <immintrin.h>

namespace zorvane {
namespace {

int selectInWordBmi2(std::uint64_t word, int rank)
{
    return static_cast<int>(_tzcnt_u64(_pdep_u64(std::uint64_t{1} << (rank - 1), word)));
}

} // namespace

// Called only where fastestWordSelect() found BMI2 (or a test asks for it on such a processor).
extern const SlotBitmap::Search kSlotSearchBmi2 = searchRanked<selectInWordBmi2>;

} // namespace zorvane
