#pragma once

#include "paint/controls/Studio.h"
#include "platform/gfx/RenderTarget.h"
#include "scenes/painting/OpenPicture.h"

#include <deque>

namespace quendrow {

/// One save, as timed steps that a scene lines up. The steps write temporary files; the last one renames them
/// into place and writes the row. A step that fails ends the chain and leaves the earlier version whole.
class SaveChain {
public:
    static constexpr double kStepSeconds = 0.4;

    /// What a step is called in each kind of save.
    struct StepName {
        std::string_view plain;
        std::string_view asNew;
    };

    SaveChain(const Studio& studio, OpenPicture& picture, std::function<void(bool saved)> onEnd);

    void start(SaveKind kind);
    /// Lines up a step, which says whether it worked. Steps are given in the order of their times.
    void after(double seconds, StepName name, std::function<bool()> step);
    /// Runs whatever steps remain without waiting.
    void finishNow();

    /// Starts a layer from what can no longer be undone, and gives the pause before the next step.
    double prepareLayer(CanvasPlane plane);

    /// What the steps are made of.
    [[nodiscard]] bool writeLayer(CanvasPlane plane);
    /// The colour layer on white, with the lines over it.
    [[nodiscard]] bool writeThumbnail(const Texture& lines, Point linesScale);
    [[nodiscard]] bool writeFillMap(ByteView content);
    [[nodiscard]] bool commit();

    /// A layer that `writeLayer` has finished.
    const Texture& layer(CanvasPlane plane) const { return *save_->layers.at(plane); }

private:
    struct Step {
        std::string_view name;
        std::function<bool()> run;
    };

    struct Save {
        SaveKind kind = SaveKind::Plain;
        int fileNumber = 0;
        std::deque<Step> steps;
        std::map<CanvasPlane, SharedTexture> layers;
        FileTransaction transaction;
    };

    void runNextStep();
    bool writePng(const Path& file, const RenderTarget& target);
    SavedPictureFiles files() const { return picture_.filesOf(save_->fileNumber); }

    Studio studio_;
    OpenPicture& picture_;
    std::function<void(bool)> onEnd_;
    std::unique_ptr<Save> save_; // Null between saves.
};

} // namespace quendrow
