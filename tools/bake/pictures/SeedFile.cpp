/*
 * Builds a property list tree with one entry for each seed, in the given order, and returns it as
 * XML text.
 */
#include "pictures/SeedFile.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace quendrow::bake {

std::string seedFileText(const std::vector<RegionSeed>& seeds) {
    // The root owns whatever is added beneath it, so the raw nodes below must not be freed
    // separately.
    const std::unique_ptr<void, decltype(&plist_free)> root(plist_new_dict(), plist_free);
    plist_t objects = plist_new_array();
    plist_dict_set_item(root.get(), "objects", objects);
    for (const auto& [region, position] : seeds) {
        plist_t entry = plist_new_dict();
        plist_array_append_item(objects, entry);
        plist_dict_set_item(entry, "where", plist_new_string(std::to_string(region).c_str()));
        // Doubled braces print as single ones: x 12 and y 34 become {12,34}.
        plist_dict_set_item(entry, "pos",
                            plist_new_string(fmt::format("{{{},{}}}", position.x, position.y).c_str()));
    }

    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    const std::unique_ptr<char, decltype(&std::free)> text(xml, std::free);
    return {text.get(), length};
}

} // namespace quendrow::bake
