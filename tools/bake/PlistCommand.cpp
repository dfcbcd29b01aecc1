/*
 * Adds a command that copies a property list only after it has parsed as a dictionary. The
 * callback reads the whole source into memory, checks it and writes those same bytes.
 */
#include "PlistCommand.h"

#include "core/BakeError.h"
#include "core/Files.h"

#include <plist/plist.h>

#include <fstream>
#include <iterator>

namespace quendrow::bake {
namespace {

struct PlistOptions {
    std::string source;
    std::string output;
};

bool holdsDictionary(const std::string& xml) {
    plist_t root = nullptr;
    // `root` stays null when parsing fails, and a null node has no dictionary type, so the status
    // needs no check.
    plist_from_xml(xml.data(), xml.size(), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    return plist_get_node_type(root) == PLIST_DICT;
}

} // namespace

void addPlistCommand(CLI::App& app) {
    const auto options = std::make_shared<PlistOptions>();
    CLI::App& command = *app.add_subcommand("plist", "Check and copy one XML property list");
    command.add_option("source", options->source, "The property list")->required();
    command.add_option("output", options->output, "Its copy")->required();
    command.callback([options] {
        // A file that cannot be opened reads as empty text, which then fails the dictionary check.
        std::ifstream file(options->source, std::ios::binary);
        const std::string xml(std::istreambuf_iterator<char>(file), {});
        if (!holdsDictionary(xml))
            throw BakeError(options->source, "cannot be read as a property-list dictionary");
        writeFile(options->output, xml);
    });
}

} // namespace quendrow::bake
