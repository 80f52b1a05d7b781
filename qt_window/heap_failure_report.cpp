#include "qt_window/heap_failure_report.h"

#include "qt_window/fatal_report.h"
#include "window_model/fatal_report_text.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if ZORVANE_REPLACES_HEAP
#include "qt_window/glibc_heap.h"

#include <pthread.h>
#endif

namespace zorvane {

void reportHeapFailure(std::size_t bytes)
{
    reportFatalError(heapFailureMessage(bytes));
}

void reportHeapFailureOfUnknownSize()
{
    reportFatalError("");
}

#if ZORVANE_REPLACES_HEAP
namespace {

// Both constant-initialised, so they are valid for the loader's and static initialisation's
// requests, which come before the program starts and are never reported.
std::atomic<bool> heapReportArmed{false};
std::atomic<pthread_t> heapReportThread{};

// Called with the size of a non-zero request that came back null. Returns when the failure is
// not to be reported; the request then fails as usual.
void heapRequestFailed(std::size_t bytes)
{
    if (!heapReportArmed.load(std::memory_order_acquire)
        || !pthread_equal(pthread_self(), heapReportThread.load(std::memory_order_relaxed)))
        return;
    // The report allocates too; a failure in there ends the process at once (fatal_report.cpp).
    reportHeapFailure(bytes);
}

} // namespace

void reportHeapFailuresFromThisThread()
{
    heapReportThread.store(pthread_self(), std::memory_order_relaxed);
    heapReportArmed.store(true, std::memory_order_release);
}

#else
void reportHeapFailuresFromThisThread()
{
}
#endif

} // namespace zorvane

#if ZORVANE_REPLACES_HEAP
// The toolkit's own buffers (texts, byte arrays, images) come from malloc and realloc, not from
// operator new, so the C library's heap functions are replaced here. They keep glibc's heap and
// only add the report; every other heap function of glibc (memalign, malloc_usable_size, ...)
// works on the same heap and pairs with this free.
extern "C" {
void* malloc(std::size_t size) noexcept
{
    void* memory = __libc_malloc(size);
    if (!memory && size != 0)
        zorvane::heapRequestFailed(size);
    return memory;
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    void* memory = __libc_calloc(count, size);
    if (!memory && count != 0 && size != 0) {
        std::size_t bytes = 0;
        if (__builtin_mul_overflow(count, size, &bytes))
            bytes = SIZE_MAX;
        zorvane::heapRequestFailed(bytes);
    }
    return memory;
}

void* realloc(void* memory, std::size_t size) noexcept
{
    // A size of 0 frees the block and returns null: no failure.
    void* moved = __libc_realloc(memory, size);
    if (!moved && size != 0)
        zorvane::heapRequestFailed(size);
    return moved;
}

void free(void* memory) noexcept
{
    __libc_free(memory);
}
} // extern "C"
#endif

#if ZORVANE_REPLACES_OPERATOR_NEW
namespace {

void* allocateOrReport(std::size_t size)
{
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    zorvane::reportHeapFailure(size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    return std::aligned_alloc(align, rounded);
}

void* allocateAlignedOrReport(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = allocateAligned(size, alignment))
        return memory;
    zorvane::reportHeapFailure(size);
}

// The nothrow forms fail with null, as the standard has them: code that asks for them has a
// way on without the memory. So they go round the reporting malloc.
void* allocateOrNull(std::size_t size) noexcept
{
#if ZORVANE_REPLACES_HEAP
    return __libc_malloc(size == 0 ? 1 : size);
#else
    return std::malloc(size == 0 ? 1 : size);
#endif
}

} // namespace

void* operator new(std::size_t size)
{
    return allocateOrReport(size);
}

void* operator new[](std::size_t size)
{
    return allocateOrReport(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrReport(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrReport(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
#endif
