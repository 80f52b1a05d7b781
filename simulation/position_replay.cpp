#include "simulation/position_replay.h"

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvane {
namespace {

// Returns 0 when the entry is taken, otherwise its position after the purchases.
std::int32_t stepThrough(std::span<const std::uint16_t> taken, std::int32_t position)
{
    for (const std::int32_t at : taken) {
        if (at == position)
            return 0;
        position -= static_cast<std::int32_t>(at < position);
    }
    return position;
}

} // namespace

bool isTakenStepByStep(std::span<const std::uint16_t> taken, std::int32_t position)
{
    return stepThrough(taken, position) == 0;
}

#if defined(__SSE2__)

namespace {

// How far a look ahead got: up to `stop`, every purchase was sure to be in front of the entry or
// behind it, and `inFront` of them were in front. `unsure` tells whether the purchase at `stop`
// is one whose side depends on those before it; otherwise `stop` is where fewer than eight
// purchases remain.
struct LookAhead {
    std::size_t stop = 0;
    std::int32_t inFront = 0;
    bool unsure = false;
};

std::int32_t sumOfLanes(__m128i counts)
{
    const __m128i pairs = _mm_madd_epi16(counts, _mm_set1_epi16(1));
    const __m128i quads = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_add_epi32(quads, _mm_shuffle_epi32(quads, _MM_SHUFFLE(2, 3, 0, 1))));
}

// Works on d = p - at in 16-bit lanes: both lie in 1..32768, so the difference, taken modulo
// 2^16, is exact as a signed number. The purchase k steps after `from` is surely in front when
// d > k, unsure when 0 <= d <= k, which is d <= k read as unsigned, and surely behind otherwise.
// A pool of at most 32768 entries takes at most 32768 purchases, so k < 32768 fits a lane too.
LookAhead lookAhead(std::span<const std::uint16_t> taken, std::size_t from, std::int32_t position)
{
    constexpr std::size_t kLanes = 8;
    const __m128i p = _mm_set1_epi16(static_cast<std::int16_t>(position));
    const __m128i zero = _mm_setzero_si128();
    __m128i steps = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    __m128i inFront = zero;
    std::size_t at = from;
    for (; at + kLanes <= taken.size(); at += kLanes) {
        const __m128i d =
            _mm_sub_epi16(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(taken.data() + at)));
        const __m128i surelyInFront = _mm_cmpgt_epi16(d, steps);
        const auto unsure =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(d, steps), zero)));
        if (unsure != 0) {
            // Two mask bits a lane; only the lanes before the first unsure one count.
            const unsigned before = (1u << std::countr_zero(unsure)) - 1u;
            const auto inFrontBefore = static_cast<unsigned>(_mm_movemask_epi8(surelyInFront)) & before;
            return {at + static_cast<std::size_t>(std::countr_zero(unsure)) / 2,
                    sumOfLanes(inFront) + std::popcount(inFrontBefore) / 2, true};
        }
        inFront = _mm_sub_epi16(inFront, surelyInFront);
        steps = _mm_add_epi16(steps, _mm_set1_epi16(kLanes));
    }
    return {at, sumOfLanes(inFront), false};
}

} // namespace

// Stepping, every comparison waits for the one before it, as the entry's position is what the
// next purchase is compared with. But the position falls by at most one a purchase: from p, it
// is within [p - k, p] at the purchase k steps later. A purchase below that range is in front of
// the entry whatever came between, and moves it one place; one above p is behind it and changes
// nothing; neither takes it. So the purchases up to the first whose place is inside its range
// can be sorted out side by side, eight at a time, and the entry moved by the count in front;
// that first one is stepped, and the look ahead starts again behind it. When positions spread
// over thousands, a batch of a hundred purchases has about one such purchase on average.
bool isTaken(std::span<const std::uint16_t> taken, std::int32_t position)
{
    std::size_t from = 0;
    for (;;) {
        const LookAhead ahead = lookAhead(taken, from, position);
        position -= ahead.inFront;
        if (!ahead.unsure)
            return stepThrough(taken.subspan(ahead.stop), position) == 0;
        const std::int32_t at = taken[ahead.stop];
        if (at == position)
            return true;
        position -= static_cast<std::int32_t>(at < position);
        from = ahead.stop + 1;
    }
}

#else

bool isTaken(std::span<const std::uint16_t> taken, std::int32_t position)
{
    return isTakenStepByStep(taken, position);
}

#endif

} // namespace zorvane
