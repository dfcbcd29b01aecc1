#pragma once

#include <jni.h>

#include <memory>
#include <type_traits>

namespace quendrow {

struct LocalRefReleaser {
    JNIEnv* env;

    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

/// Owns a JNI local reference. The app runs inside one native call for its whole life, so Java would never
/// release any of them.
template <class Reference>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Reference>, LocalRefReleaser>;

template <class Reference>
LocalRef<Reference> localRef(JNIEnv& env, Reference reference) {
    return {reference, {&env}};
}

} // namespace quendrow
