#pragma once

#include "app/Device.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

/// Timed by the wall clock, since the graphics driver works on threads of its own.
#define QUENDROW_BENCHMARK(function) BENCHMARK(function)->UseRealTime()->Unit(benchmark::kMicrosecond)

namespace quendrow {

/// The class with the largest canvas.
constexpr PlatformType kBenchDevice = PlatformType::PhoneHD;

/// Times `work` until the driver has finished it too. `prepare` runs before each round and is not timed.
template <class Prepare, class Work>
void measure(benchmark::State& state, Prepare prepare, Work work) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        prepare();
        glFinish();
        state.ResumeTiming();
        work();
        glFinish();
    }
}

} // namespace quendrow
