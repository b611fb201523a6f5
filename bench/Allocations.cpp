/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls of new.
 */
#include "bench/Allocations.h"

#include <cstdlib>

namespace {

// One count for each thread, so threads neither disturb nor see each other's.
thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t vortland::allocationsSoFar() {
    return allocations;
}

void* operator new(std::size_t bytes) {
    ++allocations;
    void* memory = std::malloc(bytes);
    // Running out of memory ends the program here, where the standard operator would throw
    // std::bad_alloc.
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
