#pragma once

#include "app/GameStatus.h"
#include "app/SavedPictureFiles.h"

namespace quendrow {

enum class SaveKind { Plain, AsNew };

/// Which picture a painting scene works on: its registry row and file number, once it has them. Saving as new
/// makes a copy and leaves the scene bound to this picture.
class OpenPicture {
public:
    /// `itype` says whether the scene makes drawings or colourings.
    OpenPicture(GameStatus& status, Path writableFolder, int itype, bool reopened);

    const bool fromGallery;
    /// The canvas came from saved files or has been saved, so saving offers "over" and "as new".
    bool hasSavedRecord = false;

    /// Reads the row of a reopened picture. False, with a log line, when it cannot be read.
    [[nodiscard]] bool getGalleryData();

    int pictureNo() const { return record_.inumber; }
    bool hasRow() const { return fromGallery || hasSavedRecord; }
    SavedPictureFiles files() const { return filesOf(record_.ifnumber); }
    SavedPictureFiles filesOf(int fileNumber) const { return {writableFolder_, fileNumber}; }

    /// The picture's own number, or for a new row one that no row and no file uses.
    int fileNumberFor(SaveKind kind) const;
    /// Enters a save in the registry and the shared state. Nothing changes when it fails.
    [[nodiscard]] bool writeRow(SaveKind kind, int fileNumber);

private:
    GameStatus& status_;
    Path writableFolder_;
    FData record_;
};

} // namespace quendrow
