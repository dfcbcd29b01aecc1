/*
 * Converts paths between Java strings and the file system by copying UTF-16 units. Failures in the
 * text come back as an empty result and not as a C++ exception.
 */
#include "entry/JavaPath.h"

namespace quendrow {

std::optional<Path> pathFromJava(JNIEnv& env, jstring text) {
    // GetStringLength must not be given null, so a null string counts as zero units and leaves
    // below with the empty ones.
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (units.empty())
        return std::nullopt;
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    try {
        return Path(std::u16string(units.begin(), units.end()));
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

LocalRef<jstring> pathToJava(JNIEnv& env, const Path& path) {
    try {
        const std::u16string text = path.u16string();
        const std::vector<jchar> units(text.begin(), text.end());
        return localRef(env, env.NewString(units.data(), static_cast<jsize>(units.size())));
    } catch (const std::filesystem::filesystem_error&) {
        return nullptr;
    }
}

} // namespace quendrow
