#pragma once

#include <cstdint>
#include <random>

namespace quendrow {

/// The app's one source of chance. The same seed gives the same run on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }

    /// From -1 to 1.
    float sway() { return static_cast<float>(engine_() / 2147483648.0 - 1); }

private:
    std::mt19937 engine_;
};

} // namespace quendrow
