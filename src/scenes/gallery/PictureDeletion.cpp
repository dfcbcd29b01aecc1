#include "scenes/gallery/PictureDeletion.h"

#include "app/SavedPictureFiles.h"

namespace quendrow {
namespace {

constexpr int kQuestionFontSize = 60;

std::vector<Path> filesOf(const FData& record, const Path& writableFolder) {
    const SavedPictureFiles files(writableFolder, record.ifnumber);
    if (record.itype == kDrawing)
        return {files.sketchLayer, files.colorLayer, files.fillMap, files.thumbnail};
    if (record.itype == kColoring)
        return {files.colorLayer, files.thumbnail};
    return {};
}

} // namespace

void PictureDeletion::trashCall() {
    showDialog([this] { trash1(); });
}

void PictureDeletion::sTrashBtn() {
    showDialog([this] { trash2(); });
}

void PictureDeletion::showDialog(std::function<void()> onYes) {
    scene_.playButtonSound(SoundKind::Menu);
    dialog_.open().showQuestion("Delete?", kQuestionFontSize, {"btndiayes.png", std::move(onYes)},
                                {"btndiano.png", [this] { dialog_.closeDialog(); }});
}

void PictureDeletion::trash1() {
    // A deleted picture leaves its index to the next one.
    for (int index = 0; parts_.rows.has(index);)
        if (!parts_.gridTouch.isTicked(index) || !deleteRow(index))
            ++index;
    parts_.grid.resetGallery();
    parts_.gridTouch.delBackCall();
    parts_.bars.showForList(parts_.rows.recordCount());
    dialog_.closeDialog();
}

void PictureDeletion::trash2() {
    if (deleteRow(parts_.viewer.strip()->viewerIndex())) {
        parts_.grid.resetGallery();
        parts_.viewer.resetImage();
    }
    dialog_.closeDialog();
}

bool PictureDeletion::deleteRow(int index) {
    const FData& record = parts_.rows[index];
    // The row goes first: files with no row harm nobody, but a row with no files is a broken picture.
    if (!scene_.status.registry.deleteDB(record.ID))
        return false;
    // A damaged row may name the files of another picture.
    if (!scene_.status.registry.usesFileNumber(record.ifnumber))
        for (const Path& file : filesOf(record, scene_.app.services().folders.writable))
            removeFile(file);
    parts_.rows.erase(index);
    return true;
}

} // namespace quendrow
