/*
 * Reads the include lines of the source tree as text and reports those that point from a lower
 * layer to a higher one. layeringFaults() turns the folder of a file and that of an included
 * header into indexes in the given order and compares them. Root and order are parameters, so the
 * same function runs on the real tree and on a small made-up one with known faults.
 */
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The interface's folders include one another downwards only, in the order of LUMORA_LAYERS in
// Lumora/CMakeLists.txt (bottom first), which the build hands this suite as one text, the folders separated by
// commas.

namespace {

std::vector<std::string> writtenOrder() {
    std::vector<std::string> order;
    std::stringstream list(LUMORA_LAYERS);
    // Only commas split, so a nested folder such as "Mid/Sub" stays one entry.
    for (std::string folder; std::getline(list, folder, ',');)
        order.push_back(folder);
    return order;
}

std::filesystem::path sourceRoot() {
    const char* source = std::getenv("LUMORA_SOURCE_DIR");
    // The fallback is relative to the working folder, so without the variable the suite must start
    // one level below the source root.
    return source ? source : "..";
}

// The files of a folder sit on its line of the order; files of Lumora/ itself (main.cpp) and all of Vellum/ sit
// above every line. None for a folder the order does not name.
std::optional<std::size_t> heightOf(const std::string& folder, const std::vector<std::string>& order) {
    // The whole path has to match: with "Mid/Sub" in the order, "Mid" alone has no height.
    const auto line = std::find(order.begin(), order.end(), folder);
    if (line == order.end())
        return std::nullopt;
    return static_cast<std::size_t>(line - order.begin());
}

// Every `#include "Lumora/…"` under <root>/Lumora and <root>/Vellum (when there is one) that runs against the
// order, as "<file>: <include>: <why>", and every file in a folder the order does not name.
std::vector<std::string> layeringFaults(const std::filesystem::path& root, const std::vector<std::string>& order) {
    // Anchored at the start of the line, so an include behind // does not count, while spaces
    // around the # do no harm.
    static const std::regex include(R"(^\s*#\s*include\s*["<](Lumora/[^">]+)[">])");
    std::vector<std::string> faults;
    for (const char* top : {"Lumora", "Vellum"}) {
        // A wrong root gives no faults here; it is the test of the order's folders that fails
        // then.
        if (!std::filesystem::is_directory(root / top))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp" && extension != ".h"))
                continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            const std::string folder = entry.path().parent_path().lexically_relative(root / "Lumora").generic_string();
            // A file directly in Lumora/ has the relative folder ".". The height order.size() is
            // one more than the last index, so no layer is above it.
            const bool onTop = std::string(top) == "Vellum" || folder == ".";
            const auto height = onTop ? std::optional<std::size_t>(order.size()) : heightOf(folder, order);
            if (!height)
                faults.push_back(file + ": the folder " + folder + " has no line in the order of the layers");
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch found;
                // A file without a height has been reported once already, and its includes have
                // nothing to be compared with.
                if (!height || !std::regex_search(line, found, include))
                    continue;
                const std::string included = found[1].str();
                const std::string target =
                    std::filesystem::path(included).parent_path().lexically_relative("Lumora").generic_string();
                // A header directly in Lumora/ gives ".", which is no layer, so even main.cpp may
                // not include one.
                const auto targetHeight = heightOf(target, order);
                if (!targetHeight)
                    faults.push_back(file + ": " + included + ": the folder " + target + " is not a layer");
                else if (*targetHeight > *height)
                    faults.push_back(file + ": " + included + ": " + target + " is above " + folder);
            }
        }
    }
    // Directory iteration has no fixed order; sorting lets the result be compared with a written
    // list.
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(Layering, TheInterfaceIncludesOnlyDownwards) {
    const auto faults = layeringFaults(sourceRoot(), writtenOrder());
    EXPECT_TRUE(faults.empty()) << "includes against the order of Lumora/CMakeLists.txt:" << listed(faults);
}

TEST(Layering, EveryLineOfTheOrderIsAFolderOnce) {
    const auto order = writtenOrder();
    ASSERT_GE(order.size(), 2u);
    for (const auto& folder : order) {
        EXPECT_TRUE(std::filesystem::is_directory(sourceRoot() / "Lumora" / folder)) << folder;
        EXPECT_EQ(std::count(order.begin(), order.end(), folder), 1) << folder;
    }
}

TEST(Layering, FaultsNameTheFileAndTheInclude) {
    testsupport::TempDir root;
    root.write("Lumora/Low/Low.hpp", "#pragma once\n");
    root.write("Lumora/Low/Low.cpp", "#include \"Lumora/Low/Low.hpp\"\n  #  include <Lumora/Mid/Sub/Mid.hpp>\n");
    root.write("Lumora/Mid/Sub/Mid.hpp", "#include \"Lumora/Low/Low.hpp\"\n// #include \"Lumora/High/High.hpp\"\n");
    root.write("Lumora/High/High.cpp", "#include \"Lumora/Mid/Sub/Mid.hpp\"\n#include \"Lumora/Gone/Gone.hpp\"\n");
    root.write("Lumora/Stray/Stray.hpp", "#include \"Lumora/High/High.hpp\"\n");
    root.write("Lumora/main.cpp", "#include \"Lumora/High/High.hpp\"\n");
    root.write("Lumora/Resources/Info.json", "#include \"Lumora/High/High.hpp\"\n");
    // Heights are Low 0, Mid/Sub 1, High 2, and 3 for main.cpp. Low.cpp reaches from 0 up to 1, a
    // fault; High.cpp from 2 down to 1, which is allowed. Stray is reported once, without its
    // include, and Info.json is passed over for its extension.
    const std::vector<std::string> order{"Low", "Mid/Sub", "High"};
    const std::vector<std::string> withoutVellum{
        "Lumora/High/High.cpp: Lumora/Gone/Gone.hpp: the folder Gone is not a layer",
        "Lumora/Low/Low.cpp: Lumora/Mid/Sub/Mid.hpp: Mid/Sub is above Low",
        "Lumora/Stray/Stray.hpp: the folder Stray has no line in the order of the layers",
    };
    EXPECT_EQ(layeringFaults(root.path(), order), withoutVellum);

    root.write("Vellum/Viewer.cpp", "#include \"Lumora/High/High.hpp\"\n#include \"Lumora/Other/Other.hpp\"\n");
    auto withVellum = withoutVellum;
    // Appending keeps the list sorted, as "Vellum" comes after "Lumora".
    withVellum.push_back("Vellum/Viewer.cpp: Lumora/Other/Other.hpp: the folder Other is not a layer");
    EXPECT_EQ(layeringFaults(root.path(), order), withVellum);
}

} // namespace
