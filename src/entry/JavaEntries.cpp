// The native methods of the Java class com.vandrel.Quendrow.Quendrow.

#include "entry/JavaActivity.h"
#include "entry/JavaPath.h"
#include "entry/Start.h"
#include "platform/system/Log.h"

#include <cstdlib>

namespace quendrow {
namespace {

Path requireFolder(JNIEnv& env, jstring name, const char* role) {
    if (auto folder = pathFromJava(env, name))
        return std::move(*folder);
    throw std::runtime_error(fmt::format("no {} folder was given", role));
}

} // namespace

/// static native void sendScreenSize(float width, float height, int phoneType, float adPixel)
extern "C" JNIEXPORT void JNICALL Java_com_vandrel_Quendrow_Quendrow_sendScreenSize(
    JNIEnv*, jclass, jfloat width, jfloat height, jint phoneType, jfloat adPixel) {
    sendScreenSize({.swidth = width, .sheight = height, .phoneType = phoneType, .adPixel = adPixel});
}

/// static native int nativeRun(String assetDir, String writableDir)
/// Runs the app until it quits and gives 0, or logs one line about why it cannot and gives another number.
extern "C" JNIEXPORT jint JNICALL Java_com_vandrel_Quendrow_Quendrow_nativeRun(JNIEnv* env,
                                                                               jclass activityClass,
                                                                               jstring assetDir,
                                                                               jstring writableDir) {
    try {
        JavaActivity activity(*env, activityClass);
        runApp({.assets = requireFolder(*env, assetDir, "asset"),
                .writable = requireFolder(*env, writableDir, "data")},
               activity);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError("Quendrow cannot run: {}", error.what());
    } catch (...) {
        logError("Quendrow cannot run: an unknown error");
    }
    return EXIT_FAILURE;
}

} // namespace quendrow
