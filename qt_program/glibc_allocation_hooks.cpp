#include "qt_program/heap_failure_report.h"

#include <atomic>
#include <cstdint>

#if ZORVANE_REPLACES_HEAP
#include "qt_program/glibc_heap.h"

#include <pthread.h>
#endif

// The toolkit's own buffers (texts, byte arrays, images) come from malloc and realloc, not from
// operator new, so a failing request is caught by replacing the C library's heap functions.
//
// Why the replacement is sound:
// - glibc lets a program replace its heap by defining malloc, free, calloc and realloc, the four
//   it needs itself. These four keep glibc's heap underneath (its __libc_ entry points), so the
//   heap functions left as glibc's (memalign, posix_memalign, aligned_alloc,
//   malloc_usable_size, ...) work on the same blocks, and any block from either side may be
//   handed to either free.
// - They return what glibc returns and add only the report, which never returns: a request that
//   is not reported fails as the C library's own does.
// - A null result is a failure only for a non-zero size: malloc(0) and calloc of a zero count
//   may return null, and realloc to 0 bytes frees the block and returns null.
// - The state the hooks read is constant-initialised atomics, valid for the dynamic loader's and
//   static initialisation's requests, which come before any constructor has run; until the user
//   interface thread arms the report, and on every other thread, nothing is reported.
// - The report allocates too. A request failing inside it fails again here and re-enters the
//   fatal report, which then ends the process at once (fatal_report.cpp), so it cannot recurse.

namespace zorvane {

#if ZORVANE_REPLACES_HEAP
namespace {

std::atomic<bool> heapReportArmed{false};
std::atomic<pthread_t> heapReportThread{};

// Called with the size of a non-zero request that came back null. Returns when the failure is
// not to be reported; the request then fails as usual.
void heapRequestFailed(std::size_t bytes)
{
    if (!heapReportArmed.load(std::memory_order_acquire)
        || !pthread_equal(pthread_self(), heapReportThread.load(std::memory_order_relaxed)))
        return;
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
