#pragma once

#include "app/SavedPictureFiles.h"
#include "support/TestApp.h"

namespace quendrow {

/// Works a painting scene with fingers, as a child does, and looks at what comes of it.
class Child : public TestApp {
public:
    /// With the real pictures, or with a picture 1 that is an empty page cut in two by an upright line.
    enum class Pictures { Real, Halves };

    /// Starts at the main menu, having seen the drawing tips often enough.
    explicit Child(PlatformType type = PlatformType::Pad9, Pictures pictures = Pictures::Halves);

    /// The assets in use, of which a test may break some.
    const TempFolder& assets() const { return *assets_; }

    /// As from the list: the empty page, or a colouring picture.
    void startPicture(SceneId scene, int pictureNo = 1);
    /// As the gallery's edit button does.
    void reopen(int ID);

    /// The screen point in the middle of a canvas pixel, while the canvas is not zoomed.
    Point canvasPoint(int x, int row);
    Rgb canvasColor(int x, int row) { return colorAt(canvasPoint(x, row)); }
    /// A child of the scene by its tag in the colouring scene, or null.
    Node* control(int tag);
    /// A button of the button bar, from 0 at the left, whatever picture it shows.
    Point barButton(int index);

    void toggleTools();
    void toggleSizes();
    void chooseTool(PaintTool tool);
    void chooseSize(int size);
    void chooseSlot(int slot);

    /// These wait for the commit.
    void dab(int x, int row);
    void stroke(glm::ivec2 from, glm::ivec2 to);
    /// A closed ring in few, long moves.
    void ring(glm::ivec2 center, int radius);

    /// Presses save and the answer that is on offer, without waiting for the save.
    void beginSave(bool asNew = false);
    void waitWhileSaving();
    void save(bool asNew = false);

    SavedPictureFiles files(int fileNumber) { return {data.path(), fileNumber}; }
    /// The names of the saved pictures' files and of any temporary ones.
    std::vector<std::string> pictureFiles() const;
    /// In order of adding.
    std::vector<FData> rows();

private:
    Child(PlatformType type, std::unique_ptr<TempFolder> assets);

    std::unique_ptr<TempFolder> assets_;
};

/// The colours of the colour row's slots 2 to 4 on a fresh install.
constexpr Rgb kRed{255, 58, 88};
constexpr Rgb kOrange{255, 104, 0};
constexpr Rgb kYellow{255, 255, 11};

} // namespace quendrow
