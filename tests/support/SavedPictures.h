#pragma once

#include "support/TestApp.h"

namespace quendrow {

/// The colour that `putPictures` gives to all of a picture's colour layer and thumbnail. Eight file numbers
/// in a row have eight different ones.
Rgb colorOfPicture(int fileNumber);

/// Pictures with IDs and file numbers from 1, in the gallery's order: `perDay` on each day, going back from
/// the day that a test app starts on.
std::vector<FData> pictureRows(int itype, int count, int perDay);

/// Writes these rows and their files as if they had been saved on an earlier run, and goes to the main menu.
/// A drawing's sketch is one black dot, 20 pixels wide, in the top-left corner.
void putPictures(TestApp& app, const std::vector<FData>& rows);

/// Runs statements on the app's registry behind its back. Throws when they fail.
void runSql(TestApp& app, const std::string& sql);

} // namespace quendrow
