#include "pictures/ColoringPage.h"

#include "pictures/DeviceView.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace quendrow::bake {
namespace {

/// The app keeps 0 for lines and 255 for pixels that no seed reached.
constexpr int kMostRegions = 254;

/// A connected part of a region on one canvas. Cropping and resampling can cut a region into several.
struct Piece {
    int region = 0;
    bool needsSeed = false;
    std::optional<Cell> bestSeed;
    int bestClearance = 0;
};

/// A page as one device class labels it.
class Canvas {
public:
    Canvas(const DeviceView& view, const LineArt& art) : Canvas(view, art, view.resample(art.core)) {}

    /// Piece 0 stands for the lines.
    const std::vector<Piece>& pieces() const { return pieces_; }

    /// The region that a seed lands in, 0 on a line, and nothing off the canvas.
    std::optional<int> regionUnder(Cell seed) const {
        const Cell cell = view_.place(seed);
        return areas_.ids.contains(cell) ? std::optional(pieces_[areas_.ids[cell]].region) : std::nullopt;
    }

    /// Remembers the seed if it lies deeper in its piece than any before it.
    void offer(Cell seed) {
        const int room = clearance_.valueOr(view_.place(seed), 0);
        if (Piece& piece = pieceUnder(seed); room > piece.bestClearance) {
            piece.bestSeed = seed;
            piece.bestClearance = room;
        }
    }

    void sow(Cell seed) { pieceUnder(seed).needsSeed = false; }

    /// Covers the pieces that still lack a seed. Returns whether there were any.
    bool inkInUnseeded(Ink& ink) const {
        areas_.ids.forEachCell([&](Cell cell) {
            if (pieces_[areas_.ids[cell]].needsSeed) {
                for (const Cell page : view_.shownOver(cell)) {
                    ink[page] = kSolidInk;
                }
            }
        });
        return std::ranges::any_of(pieces_, &Piece::needsSeed);
    }

private:
    Canvas(const DeviceView& view, const LineArt& art, const Mask& lines)
        : view_(view), areas_(areasBetween(lines)), clearance_(clearance(lines)), pieces_(areas_.count + 1) {
        lines.forEachCell([&](Cell cell) {
            if (!lines[cell]) {
                addToPiece(cell, art);
            }
        });
    }

    void addToPiece(Cell cell, const LineArt& art) {
        Piece& piece = pieces_[areas_.ids[cell]];
        const Cell page = view_.nearestOnPage(cell);
        const int region = art.regions.ids[page];
        if (piece.region != 0 && piece.region != region) {
            throw LabelError(
                fmt::format("on {}, a thin line lets the region at ({}, {}) run into its neighbour",
                            view_.name, page.x, page.y));
        }
        piece.region = region;
        piece.needsSeed = piece.needsSeed || std::ranges::any_of(view_.shownOver(cell), [&](Cell over) {
                              return art.ink[over] != kSolidInk;
                          });
    }

    Piece& pieceUnder(Cell seed) { return pieces_[areas_.ids.valueOr(view_.place(seed), 0)]; }

    DeviceView view_;
    Areas areas_;
    Grid<int> clearance_;
    std::vector<Piece> pieces_;
};

/// Every class applies every seed, so those that show it must agree on its region.
bool isSafeSeed(Cell seed, const std::vector<Canvas>& canvases) {
    std::optional<int> agreed;
    for (const Canvas& canvas : canvases) {
        if (const std::optional<int> region = canvas.regionUnder(seed)) {
            if (*region == 0 || agreed.value_or(*region) != *region) {
                return false;
            }
            agreed = region;
        }
    }
    return true;
}

std::vector<RegionSeed> sowSeeds(std::vector<Canvas>& canvases) {
    const Mask safe =
        maskWhere(kSeedSpaceWidth, kSeedSpaceHeight, [&](Cell seed) { return isSafeSeed(seed, canvases); });
    std::vector<RegionSeed> seeds;
    for (Canvas& canvas : canvases) {
        safe.forEachCell([&](Cell seed) {
            if (safe[seed]) {
                canvas.offer(seed);
            }
        });
        for (const Piece& piece : canvas.pieces()) {
            if (piece.needsSeed && piece.bestSeed) {
                const RegionSeed seed{piece.region, *piece.bestSeed};
                seeds.push_back(seed);
                std::ranges::for_each(canvases, [&](Canvas& each) { each.sow(seed.position); });
            }
        }
    }
    std::ranges::stable_sort(seeds, {}, &RegionSeed::region);
    return seeds;
}

} // namespace

ColoringPage makeColoringPage(Ink ink) {
    // A crop can shave off a speck too small for a safe seed. Inking it in moves the cores, so the page
    // is traced again; each round adds ink, so the rounds end.
    for (;;) {
        LineArt art = traceLineArt(ink);
        if (art.regions.count > kMostRegions) {
            throw LabelError(fmt::format("{} regions, but ids end at {}", art.regions.count, kMostRegions));
        }
        std::vector<Canvas> canvases;
        canvases.reserve(kDeviceViews.size());
        for (const DeviceView& view : kDeviceViews) {
            canvases.emplace_back(view, art);
        }
        std::vector<RegionSeed> seeds = sowSeeds(canvases);

        bool inked = false;
        for (const Canvas& canvas : canvases) {
            inked |= canvas.inkInUnseeded(ink);
        }
        if (!inked) {
            return {std::move(art), std::move(seeds)};
        }
    }
}

} // namespace quendrow::bake
