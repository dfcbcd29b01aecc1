#include "scenes/painting/OpenPicture.h"

#include "platform/system/Log.h"

#include <limits>

namespace quendrow {

OpenPicture::OpenPicture(GameStatus& status, Path writableFolder, int itype, bool reopened)
    : fromGallery(reopened), status_(status),
      writableFolder_(std::move(writableFolder)), record_{.itype = itype, .inumber = status.pictureIndex} {}

bool OpenPicture::getGalleryData() {
    status_.countPictures();
    const std::optional<FData> galleryRecord = status_.registry.row(status_.openPictureId);
    if (!galleryRecord) {
        logError("saved picture {} cannot be read from the registry", status_.openPictureId);
        return false;
    }
    record_ = *galleryRecord;
    return true;
}

int OpenPicture::fileNumberFor(SaveKind kind) const {
    if (kind == SaveKind::Plain && hasRow())
        return record_.ifnumber;
    // `lastFileNumber` is only a place to start: it is stale after a registry that could not be read.
    int number = status_.lastFileNumber;
    do
        number = number >= 0 && number < std::numeric_limits<int>::max() ? number + 1 : 1;
    while (filesOf(number).anyExists() || status_.registry.usesFileNumber(number));
    return number;
}

bool OpenPicture::writeRow(SaveKind kind, int fileNumber) {
    const PictureRegistry& registry = status_.registry;
    if (kind == SaveKind::AsNew || !hasRow()) {
        if (!registry.addDB(record_.itype, record_.inumber, fileNumber))
            return false;
        status_.lastFileNumber = fileNumber;
    } else if (fromGallery &&
               !registry.updateDB(record_.ID, record_.itype, record_.inumber, record_.ifnumber)) {
        return false;
    }

    // A first save is not counted: the way from there to the gallery leads through the menu, which counts.
    if (kind == SaveKind::AsNew)
        ++status_.pictureCount;
    else
        record_.ifnumber = fileNumber;
    if (fromGallery)
        status_.pictureSaved = true;
    hasSavedRecord = true;
    return true;
}

} // namespace quendrow
