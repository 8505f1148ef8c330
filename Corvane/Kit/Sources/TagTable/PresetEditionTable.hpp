#pragma once

#include "Corvane/Kit/Sources/TagTable/ExtendedGenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableContent.hpp"
#include "Corvane/Kit/Sources/TagTable/PresetEditionTableReloadType.hpp"

#include "Platform/NotificationCenter.hpp"

#include <memory>
#include <string>

/// The table model of the preset editor: the entries of one preset as rows, optionally narrowed by a predicate,
/// with a selection. Reloads by difference for a new request, and in full (keeping the requested selection) when
/// the entries of its preset change.
class PresetEditionTable
    : public ExtendedGenericTable<PresetEditionTable, PresetEditionTableContent, PresetEditionTableReloadType> {
public:
    using Request = PresetEditionTableRequest;
    using Content = PresetEditionTableContent;
    using Entry = PresetEditionTableEntry;
    using RowValue = PresetEditionTableRowValue;
    using ReloadType = PresetEditionTableReloadType;

    /// Builds the first snapshot on the calling thread, then starts observing the presets' entry changes. Posts
    /// nothing.
    static std::shared_ptr<PresetEditionTable> make(Request request);

    static const std::string& willReloadNotification();
    static const std::string& didReloadNotification();

private:
    explicit PresetEditionTable(Request request);

    /// Runs on the thread that changed the preset.
    void handlePresetDidChangeEntries(const platform::Notification& note);

    platform::NotificationCenter::Subscription presetDidChangeEntriesSubscriber;
};
