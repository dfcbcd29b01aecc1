#pragma once

// What every harness shares: the libFuzzer entry and a way to say that a reader broke its promise.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define QUENDROW_FUZZ_ENTRY extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)

namespace quendrow {

/// Stops the run, so that libFuzzer keeps the input that broke a promise as it keeps a crash.
inline void promise(bool kept, const char* what) {
    if (!kept) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

} // namespace quendrow
