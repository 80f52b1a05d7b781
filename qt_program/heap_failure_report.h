#pragma once

#include <cstddef>

// The heap functions of the C library are replaced on glibc (glibc_allocation_hooks.cpp), and
// the global operator new and delete everywhere (operator_new_replacement.cpp), except in
// sanitizer builds: their runtime brings its own heap, and pairs new with delete and new[] with
// delete[] only when it sees them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_HWADDRESS__)
#define ZORVANE_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)   \
    || __has_feature(hwaddress_sanitizer)
#define ZORVANE_HEAP_SANITIZED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(ZORVANE_HEAP_SANITIZED)
#define ZORVANE_REPLACES_HEAP 1
#else
#define ZORVANE_REPLACES_HEAP 0
#endif

#if defined(ZORVANE_HEAP_SANITIZED)
#define ZORVANE_REPLACES_OPERATOR_NEW 0
#else
#define ZORVANE_REPLACES_OPERATOR_NEW 1
#endif

namespace zorvane {

inline constexpr bool kHeapFailuresReported = ZORVANE_REPLACES_HEAP;
inline constexpr bool kOperatorNewFailuresReported = ZORVANE_REPLACES_OPERATOR_NEW;

// Ends the program through the fatal report with the allocation message for the bytes asked.
// The throwing forms of operator new come here instead of throwing, when
// kOperatorNewFailuresReported; the nothrow forms return null.
[[noreturn]] void reportHeapFailure(std::size_t bytes);

// For a std::bad_alloc that did not come from a failing heap request (a size that the toolkit
// refused to ask for at all, an array length that overflowed): the number of bytes is not
// known, and a made-up count would mislead, so the report carries no message and shows
// "运行时出错!" alone.
[[noreturn]] void reportHeapFailureOfUnknownSize();

// From here on, when kHeapFailuresReported, a malloc, calloc or realloc of a non-zero size that
// fails on the calling thread (the user-interface thread) ends the program through
// reportHeapFailure with the bytes asked (calloc: the product, SIZE_MAX when that
// overflows). Before this call, and on any other thread, a failing request returns null as the
// C library's own does; so do requests of the dynamic loader and of static initialisation.
void reportHeapFailuresFromThisThread();

} // namespace zorvane
