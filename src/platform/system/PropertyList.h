#pragma once

#include "platform/system/Files.h"

#include <memory>
#include <string>

namespace quendrow {

/// A value in an XML property list, or no value. Asking for what is not there, or for the wrong type,
/// gives an empty answer, so a reader can walk an untrusted file without checking every step.
class PropertyList {
public:
    PropertyList() = default;

    static PropertyList emptyDictionary();
    /// No value when the text is malformed, or far larger than any list of the app.
    static PropertyList parse(ByteView xml);

    /// The dictionary that a file holds; no value and one log line when it is missing or broken.
    static PropertyList load(const Path& file);

    bool isDictionary() const;
    PropertyList operator[](const char* key) const;
    std::vector<PropertyList> items() const;

    /// A string, or an integer written out in decimal.
    std::optional<std::string> text() const;
    std::optional<int> integer() const;
    /// A finite real, or an integer.
    std::optional<double> number() const;
    std::optional<bool> boolean() const;

    /// These need a dictionary.
    void set(const char* key, int value);
    void set(const char* key, bool value);

    Bytes toXml() const;

private:
    explicit PropertyList(std::shared_ptr<void> node) : node_(std::move(node)) {}
    PropertyList inner(void* node) const { return PropertyList({node_, node}); }

    std::shared_ptr<void> node_; // Points at this value and keeps the whole list alive.
};

} // namespace quendrow
