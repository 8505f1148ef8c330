/*
 * Covers the manager that holds the top-level keywords: its list and selection, and where it
 * stores the tree. With a main bundle identifier the tree goes to a preference file, which takes
 * precedence over the defaults; without one it stays in the defaults under "LUKeywords". Loading
 * throws on content it cannot read and keeps the current items, and the next save sets that
 * content aside before writing. Recorders attached to the manager show which of these steps post
 * an edition.
 */
#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/DecodingError.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

using KeywordItemEdition = KeywordManager::ItemEdition;

namespace {

using storetest::keyword;

storetest::Recorder<KeywordItemEdition> keywordRecorder(const KeywordManager& manager) {
    return {KeywordManager::didChangeItemsNotification(), &manager, KeywordManager::itemEdition};
}

// The name is pasted in as it is, so it must not contain characters that JSON escapes.
std::string document(const std::string& name) {
    return R"({"description":"","items":[{"name":")" + name +
           R"(","is_header":false,"is_person":false,"synonyms":[],"children":[]}]})";
}

/// A main bundle identifier and a data folder of its own, so that the keyword preference file can be written.
struct ScopedPreferenceFiles {
    ScopedPreferenceFiles() { platform::BundleInfo::setMain({{"CFBundleIdentifier", "com.orvelle.lumora"}}); }
    // Runs before the members are destroyed, so the identifier is cleared while the folder and the
    // environment variable still stand.
    ~ScopedPreferenceFiles() { platform::BundleInfo::setMain({}); }
    // Must stay the first member: the two below build their paths from its folder, and members are
    // initialized in the order of declaration.
    storetest::ScopedKitDefaults defaults;
    testsupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", (defaults.dir / "data").c_str()};
    std::filesystem::path file = defaults.dir / "data" / "com.orvelle.lumora" / "LUKeywords.data";
};

} // namespace

TEST(KeywordManager, ListSelectionAndTreeOperations) {
    KeywordManager manager;
    auto editions = keywordRecorder(manager);
    const auto shared = keyword("shared");
    const auto a = keyword("a", {keyword("b", {shared})});
    manager.insertItems({}, 0);
    manager.removeItems({});
    manager.insertItems({a, keyword("d"), keyword("e")}, 0);
    // The same node now stands below b and at place 1 of the list, which becomes a, shared, x, d,
    // e.
    manager.insertItems({shared, keyword("x")}, 1);
    manager.setSelectedItem(shared);
    manager.setSelectedItem(shared);
    // Counts places, so shared counts twice: a, b, shared, shared, x, d, e.
    EXPECT_EQ(manager.countItemsAndChildren(), 7u);

    std::vector<std::string> visited;
    // Walks the tree depth first, each item before its children, and names shared once although it
    // stands at two places.
    manager.transformItems([&](const KeywordItem::Pointer& item) { visited.push_back(item->name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "shared", "x", "d", "e"}));

    storetest::Recorder<KeywordItem::ChildrenEdition> below(KeywordItem::didChangeChildrenNotification(),
                                                            a->children()[0].get(), KeywordItem::childrenEdition);
    // Takes the node out of the list and from below b. Two senders post, b for its children and
    // the manager for index 1, hence the separate recorder.
    manager.removeItem(*shared);
    EXPECT_EQ(below.payloads.size(), 1u);
    EXPECT_EQ(manager.selectedItem(), shared) << "the selection is left alone";
    manager.setSelectedItem(nullptr);
    manager.setSelectedItem(nullptr);
    const std::vector<std::optional<KeywordItemEdition>> expected{
        KeywordItemEdition::insertItems({0, 1, 2}), KeywordItemEdition::insertItems({1, 2}),
        KeywordItemEdition::reloadSelection(), KeywordItemEdition::removeItems({1}),
        KeywordItemEdition::reloadSelection()};
    EXPECT_EQ(editions.payloads, expected);
    EXPECT_EQ(manager.countItemsAndChildren(), 5u);
}

TEST(KeywordManager, ThePreferenceFileWinsOverTheDefaults) {
    ScopedPreferenceFiles scope;
    KeywordManager manager;
    auto editions = keywordRecorder(manager);
    // With neither a file nor an entry in the defaults, the empty manager stays as it is.
    manager.loadFromDefaults();
    EXPECT_TRUE(editions.payloads.empty());

    scope.defaults.defaults->setData("LUKeywords", document("from defaults"));
    manager.loadFromDefaults();
    ASSERT_EQ(manager.items().size(), 1u);
    EXPECT_EQ(manager.items()[0]->name(), "from defaults");

    manager.saveToDefaults();
    EXPECT_TRUE(std::filesystem::exists(scope.file));
    EXPECT_FALSE(scope.defaults.defaults->dataForKey("LUKeywords")) << "a saved file leaves no copy behind";
    // An entry in the defaults must not win over the file saved above.
    scope.defaults.defaults->setData("LUKeywords", document("stale"));
    manager.loadFromDefaults();
    EXPECT_EQ(manager.items()[0]->name(), "from defaults");

    platform::writeFileAtomically(scope.file, "[]");
    EXPECT_THROW(manager.loadFromDefaults(), platform::DecodingError) << "a bare array is no keyword document";
    EXPECT_EQ(manager.items()[0]->name(), "from defaults");
    // The unreadable file is not simply overwritten: its content "[]" survives in a copy next to
    // it.
    manager.saveToDefaults();
    EXPECT_EQ(storetest::damagedCopies(scope.file.parent_path(), "LUKeywords"), std::vector<std::string>{"[]"});

    // A manager in another process has no part in this one's memory, so it finds the tree only if
    // the file was written properly.
    ASSERT_TRUE(storetest::inChildProcess([] {
        KeywordManager reader;
        reader.loadFromDefaults();
        return reader.items().size() == 1 && reader.items()[0]->name() == "from defaults";
    }));
}

TEST(KeywordManager, WithoutAPreferenceFileTheDefaultsHoldTheTree) {
    storetest::ScopedKitDefaults defaults;
    // Without an identifier there is no preference file to write.
    platform::BundleInfo::setMain({});
    KeywordManager manager;
    manager.insertItems({keyword("k")}, 0);
    manager.saveToDefaults();
    ASSERT_TRUE(defaults.defaults->dataForKey("LUKeywords"));
    auto editions = keywordRecorder(manager);
    manager.loadFromDefaults();
    // The stored tree is equal in content, yet loading it posts a reload, because the nodes are
    // new objects.
    EXPECT_EQ(editions.payloads, (std::vector<std::optional<KeywordItemEdition>>{KeywordItemEdition::reloadItems()}))
        << "new objects";
    // The first load empties the list and posts the second edition; the next finds it empty
    // already.
    defaults.defaults->setData("LUKeywords", R"({"items":[]})");
    manager.loadFromDefaults();
    manager.loadFromDefaults();
    EXPECT_EQ(editions.payloads.size(), 2u) << "an empty tree over an empty list posts nothing";
}
