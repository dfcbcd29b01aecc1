/*
 * Names the sound effects and finds the file for each.
 */
#pragma once

namespace quendrow {

/// The app's sound effects.
enum class SoundKind { Menu, MainCat, Back, Button, Trash, ColorSelect, Size, ToolSelect, Magic };

constexpr const char* soundFile(SoundKind kind) {
    // The enumerator's value is the index, so the files must stand in the order of SoundKind.
    constexpr const char* kFiles[] = {"s_menu.mp3",   "s_maincat.wav",    "s_back.mp3",
                                      "s_button.mp3", "s_trash.mp3",      "s_colorselect.mp3",
                                      "s_size.mp3",   "s_toolselect.mp3", "s_magic.mp3"};
    return kFiles[static_cast<int>(kind)];
}

} // namespace quendrow
