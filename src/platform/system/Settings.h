#pragma once

#include "platform/system/PropertyList.h"

namespace quendrow {

/// Integers and booleans under fixed keys, kept in the writable folder. A missing or damaged file gives
/// the defaults. Changes reach the file at `flush` and when the settings are destroyed.
class Settings {
public:
    explicit Settings(const Path& writableFolder);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings() { flush(); }

    int integer(const char* key, int fallback) const { return values_[key].integer().value_or(fallback); }
    bool boolean(const char* key, bool fallback) const { return values_[key].boolean().value_or(fallback); }

    template <class Value>
    void set(const char* key, Value value) {
        values_.set(key, value);
        changed_ = true;
    }

    /// A write that fails is logged, and tried again at the next flush.
    bool flush();

private:
    Path file_;
    PropertyList values_;
    bool changed_ = false;
};

} // namespace quendrow
