#pragma once

#include "core/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

using RsvgHandle = struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace quendrow::bake {

/// A rectangle of a drawing, in the drawing's pixels from its top-left corner.
struct View {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An SVG source, which may include files from its own folder and below. Every failure is a BakeError.
class Svg {
public:
    explicit Svg(std::filesystem::path file);

    /// Adds CSS below the drawing's own; `!important` rules win over it.
    void setStyle(const std::string& css);

    /// Fails if the drawing states a size in pixels, and it is not this one.
    void requireSize(int width, int height) const;

    /// The whole drawing: its viewBox is fitted to the bitmap, and percentages refer to the bitmap.
    Bitmap render(int width, int height) const;

    /// One part of a drawing that states its size, stretched over the bitmap.
    Bitmap render(int width, int height, const View& view) const;

private:
    Bitmap renderPage(int width, int height, const View& page, const View& view) const;

    std::filesystem::path file_;
    std::unique_ptr<RsvgHandle, void (*)(void*)> handle_;
};

/// Makes this the only font that text is set in, whatever the machine has. Call it before any rendering.
void useOnlyFont(const std::filesystem::path& file);

} // namespace quendrow::bake
