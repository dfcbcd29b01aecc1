/*
 * Loads the settings once, answers from memory and writes the file back only after a change.
 */
#include "platform/system/Settings.h"

namespace quendrow {

Settings::Settings(const Path& writableFolder) : file_(writableFolder / "settings.plist") {
    // The check keeps a first run, which has no file yet, from logging an error.
    if (fileExists(file_))
        values_ = PropertyList::load(file_);
    if (!values_.isDictionary())
        values_ = PropertyList::emptyDictionary();
}

bool Settings::flush() {
    if (changed_)
        changed_ = !writeFile(file_, values_.toXml());
    return !changed_;
}

} // namespace quendrow
