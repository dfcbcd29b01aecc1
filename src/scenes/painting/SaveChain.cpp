/*
 * Runs a save as a queue of named steps. `start` opens the save and fixes its file number, `after`
 * queues a step and sets a timer for it, and each timer runs whatever step is at the front.
 * Layers, thumbnail and fill map are staged in the save's transaction, which `commit` completes
 * together with the registry row.
 */
#include "scenes/painting/SaveChain.h"

#include "app/PictureFormat.h"
#include "platform/system/Log.h"

namespace quendrow {

SaveChain::SaveChain(const Studio& studio, OpenPicture& picture, std::function<void(bool)> onEnd)
    : studio_(studio), picture_(picture), onEnd_(std::move(onEnd)) {}

void SaveChain::start(SaveKind kind) {
    save_ = std::make_unique<Save>();
    save_->kind = kind;
    save_->fileNumber = picture_.fileNumberFor(kind);
}

// Needs an open save. The names are kept as views, so their text must outlive the step, as string
// literals do.
void SaveChain::after(double seconds, StepName name, std::function<bool()> step) {
    save_->steps.push_back({save_->kind == SaveKind::AsNew ? name.asNew : name.plain, std::move(step)});
    studio_.scene.scheduleOnce(save_->steps.back().name, seconds, [this] { runNextStep(); });
}

void SaveChain::finishNow() {
    while (save_)
        runNextStep();
}

void SaveChain::runNextStep() {
    // Taken off the queue and off the timer before it runs, so a step that `finishNow` runs early
    // does not come due a second time.
    const Step step = std::move(save_->steps.front());
    save_->steps.pop_front();
    studio_.scene.unschedule(step.name);
    const bool worked = step.run();
    if (worked && !save_->steps.empty())
        return;

    if (!worked)
        logError("picture {} was not saved: step {} failed", save_->fileNumber, step.name);
    for (const Step& skipped : save_->steps)
        studio_.scene.unschedule(skipped.name);
    // Dropped before the callback, which thus finds no save open. This also ends the loop in
    // `finishNow`.
    save_.reset();
    onEnd_(worked);
}

double SaveChain::prepareLayer(CanvasPlane plane) {
    return studio_.engine.beginSave(plane) ? kStepSeconds : 0;
}

bool SaveChain::writeLayer(CanvasPlane plane) {
    const RenderTarget& target = studio_.engine.finishSave(plane);
    // Kept for `writeThumbnail`, which looks up the colour layer with `at` and so must come after
    // this step for that plane.
    save_->layers[plane] = target.texture();
    return writePng(plane == CanvasPlane::Color ? files().colorLayer : files().sketchLayer, target);
}

bool SaveChain::writeThumbnail(const Texture& lines, Point linesScale) {
    const PictureFormat& format = kPictureFormats[studio_.status.platformType];
    const glm::ivec2 size = format.thumbnailSize();
    RenderTarget thumbnail(studio_.scene.app.director().renderer(), size.x, size.y, withAlpha(kWhite));
    thumbnail.draw(layer(CanvasPlane::Color),
                   {.position = thumbnail.center(), .scale = format.paintThumbScale});
    thumbnail.draw(lines, {.position = thumbnail.center(), .scale = linesScale});
    return writePng(files().thumbnail, thumbnail);
}

bool SaveChain::writeFillMap(ByteView content) {
    return save_->transaction.stage(files().fillMap, content);
}

bool SaveChain::commit() {
    return save_->transaction.commit([this] { return picture_.writeRow(save_->kind, save_->fileNumber); });
}

bool SaveChain::writePng(const Path& file, const RenderTarget& target) {
    const std::optional<Bytes> png = target.toPng();
    return png && save_->transaction.stage(file, *png);
}

} // namespace quendrow
