#pragma once

#include <cstddef>

// glibc's own heap functions under their internal names, for code that replaces malloc and its
// kin while keeping glibc's heap underneath.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
}
