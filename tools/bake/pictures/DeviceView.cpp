#include "pictures/DeviceView.h"

#include <algorithm>

namespace quendrow::bake {
namespace {

constexpr float kOpenValue = 255;
constexpr int kHighestLineValue = 199;

/// A position in the rows of the page that a view uses.
struct Sample {
    float u;
    float v;
};

Sample sampleAt(const DeviceView& view, float column, float row) {
    return {column * (static_cast<float>(kPageWidth) / view.canvasWidth),
            row * (static_cast<float>(view.rowCount) / view.canvasHeight)};
}

/// The four page pixels around a sample, in reading order.
std::array<Cell, 4> around(const DeviceView& view, Sample sample) {
    const int left = static_cast<int>(sample.u);
    const int top = static_cast<int>(sample.v) + view.firstRow;
    const int right = std::min(left + 1, kPageWidth - 1);
    const int bottom = std::min(top + 1, view.firstRow + view.rowCount - 1);
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

} // namespace

Mask DeviceView::resample(const Mask& pageLines) const {
    const auto valueAt = [&](Cell page) { return pageLines[page] ? 0 : kOpenValue; };
    return maskWhere(canvasWidth, canvasHeight, [&](Cell canvas) {
        const Sample sample = sampleAt(*this, canvas.x, canvas.y);
        const auto [a, b, c, d] = around(*this, sample);
        const float fx = sample.u - static_cast<int>(sample.u);
        const float fy = sample.v - static_cast<int>(sample.v);
        const float value = valueAt(a) * (1 - fx) * (1 - fy) + valueAt(b) * fx * (1 - fy) +
                            valueAt(c) * fy * (1 - fx) + valueAt(d) * (fx * fy);
        return static_cast<int>(value) <= kHighestLineValue;
    });
}

Cell DeviceView::nearestOnPage(Cell canvas) const {
    const Sample sample = sampleAt(*this, canvas.x, canvas.y);
    return around(*this, {sample.u + 0.5F, sample.v + 0.5F}).front();
}

std::array<Cell, 4> DeviceView::shownOver(Cell canvas) const {
    const Sample centre = sampleAt(*this, canvas.x + 0.5F, canvas.y + 0.5F);
    return around(*this, {centre.u - 0.5F, centre.v - 0.5F});
}

Cell DeviceView::place(Cell seed) const {
    const auto shrunk = [&](double value) {
        return static_cast<int>(static_cast<float>(static_cast<float>(value) * seedShrink));
    };
    return {shrunk(seed.x * seedStretchX), shrunk(seed.y * seedStretchY - firstRow)};
}

} // namespace quendrow::bake
