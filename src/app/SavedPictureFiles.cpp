/*
 * Derives the four paths of a saved picture from its file number and tells whether any of them is
 * on disk. The number is padded to six digits, so 7 gives cimage000007.png.
 */
#include "app/SavedPictureFiles.h"

#include <fmt/core.h>

namespace quendrow {

SavedPictureFiles::SavedPictureFiles(const Path& writableFolder, int fileNumber)
    : colorLayer(writableFolder / fmt::format("cimage{:06}.png", fileNumber)),
      thumbnail(writableFolder / fmt::format("scimage{:06}.png", fileNumber)),
      sketchLayer(writableFolder / fmt::format("cimage{:06}_d.png", fileNumber)),
      fillMap(writableFolder / fmt::format("cimage{:06}_d.dat", fileNumber)) {}

bool SavedPictureFiles::anyExists() const {
    return fileExists(colorLayer) || fileExists(thumbnail) || fileExists(sketchLayer) || fileExists(fillMap);
}

} // namespace quendrow
