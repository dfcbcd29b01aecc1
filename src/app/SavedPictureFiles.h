#pragma once

#include "platform/system/Files.h"

namespace quendrow {

/// Where the picture with one file number is kept. A colouring has only the first two files.
struct SavedPictureFiles {
    SavedPictureFiles(const Path& writableFolder, int fileNumber);

    Path colorLayer;
    Path thumbnail;
    Path sketchLayer;
    Path fillMap;

    bool anyExists() const;
};

} // namespace quendrow
