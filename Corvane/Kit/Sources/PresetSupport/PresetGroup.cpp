/*
 * Keeps a name, a detail text and a list of shared presets behind one atomic_, and tells observers
 * when they change. Getters hand out copies taken inside atomic_.read. Setters change the field
 * inside atomic_.write and post only after that call has returned, so an observer that reads the
 * group back sees the new state without re-entering atomic_. Copying and JSON encoding go through
 * the same getters, and decoding finishes all its reads before a group is built.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Corvane/Kit/Sources/Utilities/OrderedListStore.hpp"

#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

using platform::JSONDecoding;

const std::string& PresetGroup::didChangeInfoNotification() {
    static const std::string name = "PresetGroupDidChangeInfoNotification";
    return name;
}

const std::string& PresetGroup::didChangePresetsNotification() {
    static const std::string name = "PresetGroupDidChangePresetsNotification";
    return name;
}

const std::string& PresetGroup::presetEditionKey() {
    static const std::string key = "PresetEdition";
    return key;
}

// Gives none for didChangeInfoNotification(), which is posted without an edition.
std::optional<PresetGroup::PresetEdition> PresetGroup::presetGroupEdition(const platform::Notification& note) {
    if (const auto* edition = note.value<PresetEdition>(presetEditionKey()))
        return *edition;
    return std::nullopt;
}

PresetGroup::PresetGroup(std::string name, std::string detail, Presets presets)
    : privateName_(std::move(name))
    , privateDetail_(std::move(detail))
    , privatePresets_(std::move(presets)) {}

// The list holds shared pointers, so each preset is copied too; copying the list alone would leave
// both groups changing the same presets.
std::shared_ptr<PresetGroup> PresetGroup::copy(const PresetGroup& presetGroup) {
    Presets copies;
    for (const auto& preset : presetGroup.presets())
        copies.push_back(PresetItem::copy(*preset));
    return std::make_shared<PresetGroup>(presetGroup.name(), presetGroup.detail(), std::move(copies));
}

std::shared_ptr<PresetGroup> PresetGroup::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    auto name = JSONDecoding::string(JSONDecoding::member(json, "name", path), JSONDecoding::appending(path, "name"));
    auto detail =
        JSONDecoding::string(JSONDecoding::member(json, "detail", path), JSONDecoding::appending(path, "detail"));
    const auto presetsPath = JSONDecoding::appending(path, "presets");
    const auto& list = JSONDecoding::array(JSONDecoding::member(json, "presets", path), presetsPath);
    Presets presets;
    // The position joins the path handed down, so the third preset is decoded under "presets",
    // "2". The first preset that throws ends the loop and no group is made.
    for (std::size_t index = 0; index < list.size(); ++index)
        presets.push_back(
            PresetItem::fromJSON(list[index], JSONDecoding::appending(presetsPath, std::to_string(index))));
    return std::make_shared<PresetGroup>(std::move(name), std::move(detail), std::move(presets));
}

nlohmann::ordered_json PresetGroup::toJSON() const {
    // Starting from an array, not a null value, makes a group without presets write [], which
    // fromJSON() accepts.
    auto list = nlohmann::ordered_json::array();
    for (const auto& preset : presets())
        list.push_back(preset->toJSON());
    return {{"name", name()}, {"detail", detail()}, {"presets", std::move(list)}};
}

std::string PresetGroup::name() const {
    return atomic_.read([&] { return privateName_; });
}

void PresetGroup::setName(std::string name) {
    // exchange() stores a copy of name and returns the old text, so name is still intact for the
    // comparison. Moving it in would compare the old text with a moved-from string.
    const bool changed = atomic_.write([&] { return std::exchange(privateName_, name) != name; });
    if (changed)
        platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}

std::string PresetGroup::detail() const {
    return atomic_.read([&] { return privateDetail_; });
}

void PresetGroup::setDetail(std::string detail) {
    const bool changed = atomic_.write([&] { return std::exchange(privateDetail_, detail) != detail; });
    if (changed)
        platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}

PresetGroup::Presets PresetGroup::presets() const {
    return atomic_.read([&] { return privatePresets_; });
}

void PresetGroup::setPresets(Presets presets) {
    // Emptying a group therefore goes through removePresets() with every position. Unlike
    // setName(), a list equal to the current one is still stored and announced.
    if (presets.empty())
        return;
    atomic_.write([&] { privatePresets_ = std::move(presets); });
    informsDidChangePresets(PresetEdition::reloadPresets());
}

void PresetGroup::insertPresets(const Presets& presets, std::size_t position) {
    // The result holds the positions the new presets now have: two presets inserted at position 1
    // are announced as 1 and 2. It is unset for an empty list, and an exception leaves before
    // anything is posted.
    const auto inserted = atomic_.write([&] {
        return OrderedListStore::insert(privatePresets_, presets, position,
                                        "Insertion position outside the presets of the group");
    });
    if (inserted)
        informsDidChangePresets(PresetEdition::insertPresets(*inserted));
}

void PresetGroup::removePresets(const platform::IndexSet& indexes) {
    // The positions count in the list before the removal: taking 0 and 2 from three presets leaves
    // one, and observers still receive 0 and 2.
    const auto removed = atomic_.write([&] { return OrderedListStore::remove(privatePresets_, indexes); });
    if (removed)
        informsDidChangePresets(PresetEdition::removePresets(*removed));
}

void PresetGroup::informsDidChangePresets(const PresetEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangePresetsNotification(), this,
                                                       {{presetEditionKey(), edition}});
}
