/*
 * Checks how preset documents are read and written, and how the manager holds groups, announces
 * changes and stores them in user defaults. Several document shapes are turned into one list of
 * groups, which the manager takes over on loading and writes back on saving. Recorders collect the
 * manager's payloads in call order, so the expected lists mirror the sequence of edits. Tests that
 * load or save first create ScopedKitDefaults, because the manager reaches its storage through the
 * shared kit settings.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>

using GroupEdition = PresetManager::GroupEdition;
using storetest::parsed;

namespace {

const char* presetJSON =
    R"({"name":"p","detail":"d","entries":[{"tag_name":"EXIF:Artist","edition":{"type":"none"}}]})";

// The name is pasted in without escaping, so it must hold no quotation marks or backslashes.
std::string groupJSON(const std::string& name) {
    return R"({"name":")" + name + R"(","detail":"","presets":[)" + presetJSON + "]}";
}

std::shared_ptr<PresetGroup> group(const std::string& name) {
    return std::make_shared<PresetGroup>(name, "", PresetGroup::Presets{});
}

// Built in the caller's variable through the braced return, since the recorder's callback keeps
// the recorder's address.
storetest::Recorder<GroupEdition> groupRecorder(const PresetManager& manager) {
    return {PresetManager::didChangeGroupsNotification(), &manager, PresetManager::groupEdition};
}

std::vector<std::string> groupNames(const PresetManager::Groups& groups) {
    std::vector<std::string> names;
    for (const auto& item : groups)
        names.push_back(item->name());
    return names;
}

} // namespace

TEST(PresetFile, EveryShapeReads) {
    struct ShapeCase {
        std::string json;
        std::optional<std::string> description;
        std::vector<std::string> groups;
    };
    // Accepted are an object with groups, a bare list of groups and a bare list of presets. Loose
    // presets are gathered in one group with an empty name, so two presets give a single name. A
    // description that is absent or not a string, such as 3, reads as nullopt without failing the
    // document.
    const std::vector<ShapeCase> cases{
        {R"({"description":"mine","groups":[]})", "mine", {}},
        {R"({"groups":[)" + groupJSON("g") + "]}", std::nullopt, {"g"}},
        {R"({"description":3,"groups":[)" + groupJSON("g") + "]}", std::nullopt, {"g"}},
        {"[" + groupJSON("a") + "," + groupJSON("b") + "]", std::nullopt, {"a", "b"}},
        {std::string("[") + presetJSON + "," + presetJSON + "]", std::nullopt, {""}},
        {"[]", std::nullopt, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        const auto file = PresetFile::fromJSONData(test.json);
        EXPECT_EQ(file.description, test.description);
        std::vector<std::string> names;
        for (const auto& item : file.groups)
            names.push_back(item->name());
        EXPECT_EQ(names, test.groups);
    }
    const auto presets = PresetFile::fromJSONData(std::string("[") + presetJSON + "," + presetJSON + "]");
    EXPECT_EQ(presets.groups[0]->presets().size(), 2u);
    EXPECT_EQ(presets.groups[0]->detail(), "");
}

TEST(PresetFile, DamagedDocumentsFailAsAWhole) {
    // One bad element rejects everything: the third text has a valid group ahead of the bad one.
    // The last text nests 5000 arrays and has to end in an exception like the others.
    for (const std::string& text :
         std::vector<std::string>{R"({"description":"only"})", R"({"groups":{}})",
                                  R"({"groups":[)" + groupJSON("g") + R"(,{"name":"bad"}]})", std::string("nope"),
                                  std::string(5000, '[') + std::string(5000, ']')}) {
        // The nested text is 10000 characters long, so the trace is cut to 80.
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_THROW(PresetFile::fromJSONData(text), std::exception);
    }
    try {
        PresetFile::fromJSONData(R"({"groups":{}})");
    } catch (const platform::DecodingError& error) {
        EXPECT_EQ(error.kind(), platform::DecodingError::Kind::typeMismatch) << "an object where an array was expected";
    }
}

TEST(PresetFile, WritesTheCurrentFormAndExportsAtomically) {
    const auto file = PresetFile::fromJSONData("[" + groupJSON("g") + "]");
    const auto text = file.jsonData();
    // The first quotation mark in the text opens the first key, so equal positions mean that key
    // is description, with or without indentation.
    EXPECT_EQ(text.find("\"description\""), text.find('"')) << "description comes first";
    // The list shape carried no description; it is written as an empty string and not left out.
    EXPECT_EQ(parsed(text)["description"], "");
    EXPECT_EQ(parsed(text)["groups"][0]["presets"][0]["entries"][0]["edition"]["type"], "keep_current_value");

    testsupport::TempDir dir;
    const auto url = dir.write("mine.lupresets", "old");
    // The target already holds other text, so this export has to replace an existing file.
    file.exportTo(url);
    EXPECT_EQ(PresetFile::from(url).groups[0]->name(), "g");
    // Missing folders are not created for the export, and the failure reaches the caller.
    EXPECT_THROW(file.exportTo(dir / "missing/folder/x.lupresets"), std::system_error);
    EXPECT_THROW(PresetFile::from(dir / "absent.lupresets"), std::filesystem::filesystem_error);
}

TEST(PresetManager, ListAndSelectionNotifications) {
    PresetManager manager;
    auto editions = groupRecorder(manager);
    manager.insertGroups({}, 0);
    manager.removeGroups({});
    manager.insertGroups({group("a"), group("b"), group("c")}, 0);
    manager.insertGroups({group("x"), group("y")}, 1);
    EXPECT_EQ(groupNames(manager.groups()), (std::vector<std::string>{"a", "x", "y", "b", "c"}));
    // Setting an unchanged list posts nothing, unlike setEntries on a preset. The single
    // reloadGroups expected below comes from the reversed list.
    manager.setGroups(manager.groups());
    // A copy, so reversing it leaves the manager's own list alone until setGroups.
    auto reversed = manager.groups();
    std::reverse(reversed.begin(), reversed.end());
    manager.setGroups(reversed);
    manager.removeGroups({0, 4});

    // Four selections yield two reloadSelection payloads, as a call that leaves the selection as
    // it was posts nothing.
    manager.selectItem(manager.groups()[0]);
    manager.selectItem(manager.groups()[0]);
    manager.selectItem(std::make_shared<EquatableObject>());
    manager.selectItem(nullptr);
    const std::vector<std::optional<GroupEdition>> expected{
        GroupEdition::insertGroups({0, 1, 2}), GroupEdition::insertGroups({1, 2}), GroupEdition::reloadGroups(),
        GroupEdition::removeGroups({0, 4}),    GroupEdition::reloadSelection(),    GroupEdition::reloadSelection()};
    EXPECT_EQ(editions.payloads, expected);
}

TEST(PresetManager, AppendingAPreset) {
    PresetManager manager;
    auto editions = groupRecorder(manager);
    // With no group to take the preset, the manager creates one with an empty name and announces
    // that as an insertion at 0.
    manager.appendPresetItem(std::make_shared<PresetItem>("p", "", PresetItem::Entries{}));
    ASSERT_EQ(manager.groups().size(), 1u);
    EXPECT_EQ(manager.groups()[0]->name(), "");
    const auto last = manager.groups()[0];
    // Attached after the first preset, so it sees the second one alone. That preset joins the last
    // group, which announces index 1 itself while the manager's recorder gets nothing more.
    storetest::Recorder<PresetGroup::PresetEdition> groupEditions(PresetGroup::didChangePresetsNotification(),
                                                                  last.get(), PresetGroup::presetGroupEdition);
    manager.appendPresetItem(std::make_shared<PresetItem>("q", "", PresetItem::Entries{}));
    EXPECT_EQ(editions.payloads, (std::vector<std::optional<GroupEdition>>{GroupEdition::insertGroups({0})}));
    EXPECT_EQ(groupEditions.payloads,
              (std::vector<std::optional<PresetGroup::PresetEdition>>{PresetGroup::PresetEdition::insertPresets({1})}));
}

TEST(PresetManager, LoadsAndSavesThroughTheKitDefaults) {
    storetest::ScopedKitDefaults defaults;
    PresetManager manager;
    auto editions = groupRecorder(manager);
    manager.loadFromDefaults();
    EXPECT_TRUE(editions.payloads.empty()) << "nothing stored is no change";

    // A bare preset list is stored, and after loading and saving the same key holds the object
    // form with description and groups.
    defaults.defaults->setData(PresetManager::presetsUserDefaultsKey(), std::string("[") + presetJSON + "]");
    manager.loadFromDefaults();
    ASSERT_EQ(manager.groups().size(), 1u);
    EXPECT_EQ(manager.groups()[0]->presets()[0]->name(), "p");
    manager.saveToDefaults();
    const auto stored = parsed(*defaults.defaults->dataForKey(PresetManager::presetsUserDefaultsKey()));
    EXPECT_EQ(stored["description"], "");
    EXPECT_EQ(stored["groups"][0]["name"], "");

    // Holding the old list keeps its groups alive, so a newly loaded group can't land on a freed
    // address and seem to be the same object.
    const auto before = manager.groups();
    manager.loadFromDefaults();
    EXPECT_NE(manager.groups()[0], before[0]) << "loading makes new objects";
    defaults.defaults->setData(PresetManager::presetsUserDefaultsKey(), R"({"description":"","groups":[]})");
    manager.loadFromDefaults();
    // The second load of an empty list changes nothing and posts nothing. The three reloads come
    // from the preset list, from its saved form, and from the first load of the empty list.
    manager.loadFromDefaults();
    EXPECT_TRUE(manager.groups().empty());
    const std::vector<std::optional<GroupEdition>> expected(3, GroupEdition::reloadGroups());
    EXPECT_EQ(editions.payloads, expected);
}

TEST(PresetManager, ADamagedStoreFailsAndIsKeptBeforeItIsReplaced) {
    storetest::ScopedKitDefaults defaults;
    PresetManager manager;
    // Inserted before the recorder is attached, so the empty payload list below speaks for the
    // failed load alone.
    manager.insertGroups({group("kept")}, 0);
    // This is valid JSON, but the group's name is a number, so the failure comes from decoding and
    // not from parsing.
    defaults.defaults->setData(PresetManager::presetsUserDefaultsKey(), R"({"groups":[{"name":1}]})");
    auto editions = groupRecorder(manager);
    EXPECT_THROW(manager.loadFromDefaults(), std::exception);
    EXPECT_EQ(groupNames(manager.groups()), std::vector<std::string>{"kept"});
    EXPECT_TRUE(editions.payloads.empty());

    // The stored text can't be decoded, so saving first sets it aside in a damaged copy and then
    // writes the manager's groups. The next save finds a readable value, and the number of copies
    // stays at 1.
    manager.saveToDefaults();
    EXPECT_EQ(storetest::damagedCopies(defaults.dir.path(), "LUKPresets"),
              std::vector<std::string>{R"({"groups":[{"name":1}]})"});
    manager.saveToDefaults();
    EXPECT_EQ(storetest::damagedCopies(defaults.dir.path(), "LUKPresets").size(), 1u) << "a readable value is not kept";
    manager.loadFromDefaults();
    EXPECT_EQ(groupNames(manager.groups()), std::vector<std::string>{"kept"});
}

TEST(PresetManager, AStoreWrittenByOneProcessIsReadByTheNext) {
    storetest::ScopedKitDefaults defaults;
    // The child starts with the parent's settings and so writes to the same suite, but its objects
    // live in its own memory. The stored file is the way its preset gets back.
    ASSERT_TRUE(storetest::inChildProcess([] {
        PresetManager writer;
        writer.appendPresetItem(std::make_shared<PresetItem>("from child", "", PresetItem::Entries{}));
        writer.saveToDefaults();
        return true;
    }));
    // A new object on the same suite file stands in for a freshly started process, so the read
    // doesn't depend on what the parent's earlier object holds in memory.
    KitSettings::shared().setUserDefaults(defaults.reopened());
    PresetManager reader;
    reader.loadFromDefaults();
    ASSERT_EQ(reader.groups().size(), 1u);
    EXPECT_EQ(reader.groups()[0]->presets()[0]->name(), "from child");
}
