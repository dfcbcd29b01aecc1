/*
 * Reads and writes XML property lists through libplist. `parse` bounds the text before the library
 * sees it, and the accessors check a node's type before reading it. Reading starts at `load` or
 * `parse` and goes down by key or through `items`; writing starts from a dictionary, fills it with
 * `set` and ends in `toXml`.
 */
#include "platform/system/PropertyList.h"

#include "platform/system/Log.h"
#include "platform/system/Owned.h"

#include <plist/plist.h>

#include <cmath>
#include <utility>

namespace quendrow {
namespace {

// The parser frees and writes by recursion and is quadratic in places, so a file without bounds could
// overflow the stack or take minutes. Both bounds are over ten times what the richest picture needs.
constexpr std::size_t kLongestText = 128 << 10;
constexpr int kMostContainers = 1000;

/// Nothing can be nested deeper than this count, and no comment or stray end tag can lower it.
int containersIn(std::string_view text) {
    // Opening tags are matched by prefix, so empty elements and tags inside comments count too:
    // `<array><dict/></array>` gives 2.
    int count = 0;
    for (const std::string_view tag : {"<array", "<dict"})
        for (auto at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1))
            ++count;
    return count;
}

bool hasType(const std::shared_ptr<void>& node, plist_type type) {
    return node && plist_get_node_type(node.get()) == type;
}

} // namespace

PropertyList PropertyList::emptyDictionary() {
    // plist_free releases the children along with the root, so only a root gets it as deleter.
    // Values inside a list share the root's owner instead.
    return PropertyList({plist_new_dict(), plist_free});
}

PropertyList PropertyList::parse(ByteView xml) {
    // The copy ends in a zero, which the parser's string functions rely on.
    const std::string text(xml.begin(), xml.end());
    // The limits themselves still pass: 131072 bytes and 1000 containers.
    if (text.size() > kLongestText || containersIn(text) > kMostContainers)
        return {};
    plist_t root = nullptr;
    plist_from_xml(text.c_str(), static_cast<std::uint32_t>(text.size()), &root);
    return root ? PropertyList({root, plist_free}) : PropertyList();
}

PropertyList PropertyList::load(const Path& file) {
    // An unreadable file becomes empty bytes, which hold no dictionary, so it ends in the same log
    // line as a broken one.
    PropertyList list = parse(readFile(file).value_or(Bytes{}));
    if (list.isDictionary())
        return list;
    logError("missing or broken property list {}", file.string());
    return {};
}

bool PropertyList::isDictionary() const {
    return hasType(node_, PLIST_DICT);
}

PropertyList PropertyList::operator[](const char* key) const {
    // A missing key yields a null node. The pointer made from it shares the owner but tests false,
    // so it acts as no value.
    return isDictionary() ? inner(plist_dict_get_item(node_.get(), key)) : PropertyList();
}

std::vector<PropertyList> PropertyList::items() const {
    std::vector<PropertyList> items;
    if (hasType(node_, PLIST_ARRAY))
        for (std::uint32_t i = 0; i < plist_array_get_size(node_.get()); ++i)
            items.push_back(inner(plist_array_get_item(node_.get(), i)));
    return items;
}

std::optional<std::string> PropertyList::text() const {
    // An integer 7 becomes "7". One that does not fit an int is no string either and gives
    // nothing.
    if (const auto value = integer())
        return std::to_string(*value);
    const char* value = hasType(node_, PLIST_STRING) ? plist_get_string_ptr(node_.get(), nullptr) : nullptr;
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<int> PropertyList::integer() const {
    if (!hasType(node_, PLIST_UINT))
        return std::nullopt;
    std::uint64_t bits = 0;
    plist_get_uint_val(node_.get(), &bits);
    // Negative numbers arrive as their 64-bit pattern, and the cast restores the sign. A value
    // such as 3000000000 is then refused, not wrapped into an int.
    const auto value = static_cast<std::int64_t>(bits);
    return std::in_range<int>(value) ? std::optional(static_cast<int>(value)) : std::nullopt;
}

std::optional<double> PropertyList::number() const {
    if (!hasType(node_, PLIST_REAL))
        return integer();
    double value = 0;
    plist_get_real_val(node_.get(), &value);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<bool> PropertyList::boolean() const {
    if (!hasType(node_, PLIST_BOOLEAN))
        return std::nullopt;
    return plist_bool_val_is_true(node_.get()) != 0;
}

void PropertyList::set(const char* key, int value) {
    // The cast extends the sign: -1 becomes 64 set bits, which `integer` turns back into -1.
    plist_dict_set_item(node_.get(), key, plist_new_uint(static_cast<std::uint64_t>(value)));
}

void PropertyList::set(const char* key, bool value) {
    plist_dict_set_item(node_.get(), key, plist_new_bool(value));
}

Bytes PropertyList::toXml() const {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node_.get(), &xml, &length);
    // Frees the library's buffer after the bytes have been copied into the result.
    const Owned<char, plist_to_xml_free> owner(xml);
    return {xml, xml + length};
}

} // namespace quendrow
