/*
 * Ties a preset's entry changes to a full reload of the table that shows it. The factory builds
 * the table first and subscribes it second. The handler then hands back the latest request when
 * the notification comes from that request's preset, and nothing otherwise.
 */
#include "Corvane/Kit/Sources/TagTable/PresetEditionTable.hpp"

#include "Corvane/Kit/Sources/TagTable/GenericTable.hpp"

#include <utility>

static_assert(GenericTable<PresetEditionTable>);

std::shared_ptr<PresetEditionTable> PresetEditionTable::make(Request request) {
    std::shared_ptr<PresetEditionTable> table(new PresetEditionTable(std::move(request)));
    // No sender is named here because a later request can show another preset; the handler
    // compares addresses instead.
    table->presetDidChangeEntriesSubscriber = table->observe(PresetItem::didChangeEntriesNotification(), nullptr,
                                                             &PresetEditionTable::handlePresetDidChangeEntries);
    return table;
}

PresetEditionTable::PresetEditionTable(Request request)
    : ExtendedGenericTable(std::move(request), ReloadType::entries, ReloadType::selection) {}

const std::string& PresetEditionTable::willReloadNotification() {
    static const std::string name = "PresetTableWillReloadNotification";
    return name;
}

const std::string& PresetEditionTable::didReloadNotification() {
    static const std::string name = "PresetTableDidReloadNotification";
    return name;
}

void PresetEditionTable::handlePresetDidChangeEntries(const platform::Notification& note) {
    // The shown preset is held by the request, so no other object can post from its address.
    addFullReloadOfLatestRequest([&](const Request& latest) -> std::optional<Request> {
        // The null test comes first: without it, a missing sender would equal the null address of
        // a request that has no preset.
        if (!note.sender || note.sender != static_cast<const void*>(latest.presetItem.get()))
            return std::nullopt;
        return latest;
    });
}
