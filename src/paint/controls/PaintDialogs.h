#pragma once

#include "paint/controls/Studio.h"
#include "scenes/shell/DialogBox.h"

namespace quendrow {

enum class DialogKind { Save = 1, Clear, SaveOverOrAsNew, SaveAndExit };

/// The questions that a painting scene asks, and the notice while it saves. The scene is locked for as long
/// as one of them is up.
class PaintDialogs {
public:
    /// What the dialogs ask of the scene.
    class Owner {
    public:
        virtual void setTouches(bool lock) = 0;
        virtual void saveandnothing() = 0;
        virtual void resaveandnothing() = 0;
        virtual void newsaveandnothing() = 0;
        virtual void justClear() = 0;
        virtual void moveList() = 0;

    protected:
        ~Owner() = default;
    };

    PaintDialogs(const Studio& studio, Owner& owner);

    void showDialog(DialogKind kind);
    void showSaving();
    void showNotSaved() { box_.showFailure("Not saved"); }
    void closeDialog();
    void closeDialogNull();

    /// The last question was "Save & Exit?".
    bool exitAfterSave() const { return exitAfterSave_; }

private:
    CommonS& scene_;
    Owner& owner_;
    DialogBox box_;
    bool exitAfterSave_ = false;
};

} // namespace quendrow
