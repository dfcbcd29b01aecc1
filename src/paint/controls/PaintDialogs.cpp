/*
 * Puts up a painting scene's questions and passes the answers to its owner. showDialog() locks the
 * scene before the box appears, and closeDialogNull() removes the box and unlocks it again.
 * Answers that save, clear or leave do not close the box here; that is left to the owner.
 */
#include "paint/controls/PaintDialogs.h"

namespace quendrow {
namespace {

constexpr int kDialogLevel = 2200;
constexpr int kDotCount = 3;
constexpr int kDotSpacing = 20;

} // namespace

PaintDialogs::PaintDialogs(const Studio& studio, Owner& owner)
    : scene_(studio.scene), owner_(owner),
      box_(studio.scene, kDialogLevel + studio.rankOffset(), [this] { closeDialog(); }) {}

void PaintDialogs::showDialog(DialogKind kind) {
    // Both save questions share one answer, so this flag is what tells them apart afterwards. Each
    // new question overwrites it.
    exitAfterSave_ = kind == DialogKind::SaveAndExit;
    owner_.setTouches(true);

    const DialogBox::Answer save{"btndiasaver.png", [this] { owner_.saveandnothing(); }};
    const DialogBox::Answer no{"btndiano.png", [this] { closeDialog(); }};
    switch (kind) {
    case DialogKind::Save:
        return box_.showQuestion("Save?", 60, save, no);
    case DialogKind::Clear:
        return box_.showQuestion("Clear?", 60, {"btndiaclear.png", [this] { owner_.justClear(); }}, no);
    case DialogKind::SaveAndExit:
        // "No" borrows only the usual picture: it calls moveList() instead of closing the box.
        return box_.showQuestion("Save & Exit?", 50, save, {no.picture, [this] { owner_.moveList(); }});
    case DialogKind::SaveOverOrAsNew:
        return box_.showChoice({"btndiasave.png", [this] { owner_.resaveandnothing(); }},
                               {"btndiasavenew.png", [this] { owner_.newsaveandnothing(); }});
    }
}

void PaintDialogs::showSaving() {
    const Label& label = box_.showNotice("Saving", 60);
    // For a label 200 wide and 80 high, the first dot sits 110 right of and 20 below its position,
    // and the others follow at steps of 20.
    const Point firstDot = label.position + Point(static_cast<int>(label.size.width * 0.55),
                                                  -static_cast<int>(label.size.height * 0.25));
    for (int dot = 0; dot < kDotCount; ++dot)
        box_.decorate("diasavingdot.png", firstDot + Point(kDotSpacing * dot, 0), dot);
}

void PaintDialogs::closeDialog() {
    scene_.playButtonSound(SoundKind::Menu);
    closeDialogNull();
}

void PaintDialogs::closeDialogNull() {
    box_.close();
    owner_.setTouches(false);
}

} // namespace quendrow
