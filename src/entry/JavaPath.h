#pragma once

#include "entry/LocalRef.h"
#include "platform/system/Files.h"

namespace quendrow {

// Paths cross as UTF-16. JNI's own "UTF" calls spell some characters differently from the file system, and
// would lose a folder that has an emoji in its name.

/// Nothing for a null string, an empty one, or one that is not valid text.
std::optional<Path> pathFromJava(JNIEnv& env, jstring text);

/// Null for a path that is not valid text, and when Java is out of memory, which leaves an exception pending.
LocalRef<jstring> pathToJava(JNIEnv& env, const Path& path);

} // namespace quendrow
