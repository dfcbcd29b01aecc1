#pragma once

#include "entry/LocalRef.h"
#include "platform/system/HostActivity.h"

namespace quendrow {

/// The Java activity as the app's host. A call is skipped when its method is missing or there is no activity
/// object, and whatever Java throws is cleared. It serves the thread and the native call that made it.
class JavaActivity final : public HostActivity {
public:
    JavaActivity(JNIEnv& env, jclass activityClass) : env_(env), class_(activityClass) {}

    void initAdlib() override { callActivity("Native_InitAdlib", "()V"); }
    void showAdView() override { callActivity("Native_ShowAdlib", "()V"); }
    void hideAdView() override { callActivity("Native_HideAdlib", "()V"); }
    void loadIS() override { callActivity("Native_loadIS", "()V"); }
    void adstatus(unsigned value) override;

    std::optional<std::string> getPath() override;
    void handOver(const std::string& path) override;

private:
    /// Null when the method is missing or throws.
    LocalRef<jobject> callStatic(const char* name, const char* signature);
    /// Asks for the activity object anew each time, because Java may have replaced it.
    void callActivity(const char* name, const char* signature, jvalue argument = {});

    JNIEnv& env_;
    jclass class_;
};

} // namespace quendrow
