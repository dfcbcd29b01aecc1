// Any bytes as a property list: every value can be walked, and a dictionary written out reads back as itself,
// as the settings rely on.

#include "Fuzz.h"
#include "platform/system/PropertyList.h"

#include <cmath>

namespace {

using quendrow::PropertyList;

void walk(const PropertyList& value) {
    (void)value.text();
    (void)value.integer();
    (void)value.boolean();
    if (const auto number = value.number())
        quendrow::promise(std::isfinite(*number), "a number is finite");
    if (value.isDictionary())
        for (const char* key : {"objects", "where", "pos", "texture", "count", "colors", "vdtoolsize"})
            walk(value[key]);
    for (const PropertyList& item : value.items())
        walk(item);
}

} // namespace

QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    const PropertyList list = PropertyList::parse({data, size});
    walk(list);
    if (list.isDictionary()) {
        const Bytes xml = list.toXml();
        const PropertyList again = PropertyList::parse(xml);
        promise(again.isDictionary() && again.toXml() == xml, "a dictionary survives being written");
    }
    return 0;
}
