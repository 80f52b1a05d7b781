#include "tests/qt_window/heap_meter.h"

#include "qt_program/heap_failure_report.h"

#include <atomic>

#if ZORVANE_REPLACES_HEAP
#include "qt_program/glibc_heap.h"

#include <malloc.h>
#endif

namespace zorvane::testing {
namespace {

std::atomic<std::ptrdiff_t> held{0};
std::atomic<std::ptrdiff_t> peakHeld{0};

} // namespace

#if ZORVANE_REPLACES_HEAP
namespace {

// Blocks are counted by their usable size, which free can find again without a table.
void counted(void* memory)
{
    if (!memory)
        return;
    const auto bytes = static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    const std::ptrdiff_t now = held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::ptrdiff_t peak = peakHeld.load(std::memory_order_relaxed);
    while (now > peak && !peakHeld.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
}

void uncounted(void* memory)
{
    if (memory)
        held.fetch_sub(static_cast<std::ptrdiff_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
}

} // namespace

#endif

bool HeapMeter::available()
{
    return ZORVANE_REPLACES_HEAP;
}

HeapMeter::HeapMeter()
{
    peakHeld.store(held.load(std::memory_order_relaxed), std::memory_order_relaxed);
    start_ = held.load(std::memory_order_relaxed);
}

std::ptrdiff_t HeapMeter::peakGrowth() const
{
    return peakHeld.load(std::memory_order_relaxed) - start_;
}

} // namespace zorvane::testing

#if ZORVANE_REPLACES_HEAP
// glibc's own heap underneath; memalign and its kin are not counted, and their blocks, rare in
// the toolkit, are uncounted again when freed, which can only lower the peak a case sees.
extern "C" {
void* malloc(std::size_t size) noexcept
{
    void* memory = __libc_malloc(size);
    zorvane::testing::counted(memory);
    return memory;
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    void* memory = __libc_calloc(count, size);
    zorvane::testing::counted(memory);
    return memory;
}

void* realloc(void* memory, std::size_t size) noexcept
{
    const auto before = memory ? static_cast<std::ptrdiff_t>(malloc_usable_size(memory)) : 0;
    void* moved = __libc_realloc(memory, size);
    if (moved || size == 0) {
        zorvane::testing::held.fetch_sub(before, std::memory_order_relaxed);
        zorvane::testing::counted(moved);
    }
    return moved;
}

void free(void* memory) noexcept
{
    zorvane::testing::uncounted(memory);
    __libc_free(memory);
}
} // extern "C"
#endif
