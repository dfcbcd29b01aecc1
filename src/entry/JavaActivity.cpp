/*
 * Calls methods of the Java activity by name and signature through JNI. callActivity first fetches
 * the activity object through callStatic, then looks the method up on that object. Both clear what
 * is pending before they return, because most JNI calls must not be made while an exception is
 * pending.
 */
#include "entry/JavaActivity.h"

#include "entry/JavaPath.h"

namespace quendrow {

void JavaActivity::adstatus(unsigned value) {
    callActivity("Native_adstatus", "(I)V", {.i = static_cast<jint>(value)});
}

std::optional<std::string> JavaActivity::getPath() {
    const LocalRef<jobject> folder = callStatic("getPath", "()Ljava/lang/String;");
    return pathFromJava(env_, static_cast<jstring>(folder.get()));
}

void JavaActivity::handOver(const std::string& path) {
    if (const LocalRef<jstring> text = pathToJava(env_, path))
        callActivity("Native_getFilePath", "(Ljava/lang/String;)V", {.l = text.get()});
    // Needed when pathToJava fails: callActivity, which would have cleared the exception, is then
    // skipped.
    env_.ExceptionClear();
}

LocalRef<jobject> JavaActivity::callStatic(const char* name, const char* signature) {
    jmethodID method = env_.GetStaticMethodID(class_, name, signature);
    jobject result = method ? env_.CallStaticObjectMethod(class_, method) : nullptr;
    // A failed lookup leaves an exception pending too, so this one check covers both a missing
    // method and a throwing one.
    if (!env_.ExceptionCheck())
        return localRef(env_, result);
    env_.ExceptionClear();
    return nullptr;
}

void JavaActivity::callActivity(const char* name, const char* signature, jvalue argument) {
    const LocalRef<jobject> activity = callStatic("Native_returnActivityObj", "()Ljava/lang/Object;");
    if (!activity)
        return;
    // The object's own class: it is only promised to be an Object, and another class's method would crash.
    const LocalRef<jclass> type = localRef(env_, env_.GetObjectClass(activity.get()));
    if (jmethodID method = env_.GetMethodID(type.get(), name, signature))
        env_.CallVoidMethodA(activity.get(), method, &argument);
    env_.ExceptionClear();
}

} // namespace quendrow
