#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <functional>
#include <map>
#include <vector>

class EditorWindowController;

/// The editor window's location actions: when each of them is enabled, by selector, and the six groups of location
/// tags with their copy, paste, restore and clear actions.
class LocationActionTable {
public:
    using Rule = std::function<bool(const EditorWindowController&)>;

    struct Group {
        const std::vector<TagName>& (*names)();
        Selector copy;
        Selector paste;
        Selector restore;
        Selector clear;
        /// The copy goes on only when the selected files share one GPS stamp (looked at for 1 to 99 files).
        bool copyNeedsStamp = false;
        /// The tags that place the picture besides the group's own, restored and cleared with them; none when null.
        const std::vector<TagName>& (*traces)() = nullptr;

        /// The group's names, then its traces: what its restore and clear change.
        std::vector<TagName> restoredNames() const;
        /// What its paste writes, and what a location taken from another file brings: the place (position,
        /// altitude, direction, address), without the GPS time stamps, which tell when the source was taken. The
        /// stamp group pastes its stamps.
        std::vector<TagName> pastedNames() const;
    };

    static const LocationActionTable& shared();
    /// All location tags, then the EXIF GPS, EXIF GPS stamp, IPTC, XMP and QuickTime groups.
    static const std::vector<Group>& groups();
    /// Not raw, some file selected, and the pasteboard holds a line of one of the group's pasted names.
    static bool canPasteGroup(const EditorWindowController& window, const Group& group);
    /// The sampled test of some selected file having an edited tag among the group's restored names (the section
    /// is not looked at).
    static bool canRestoreGroup(const EditorWindowController& window, const Group& group);
    /// The sampled test of some selected file holding a value among the group's restored names that its clear would
    /// remove (the section is not looked at).
    static bool canClearGroup(const EditorWindowController& window, const Group& group);

    /// The rule of a location action; none for any other action.
    const Rule* rule(const Selector& action) const;

private:
    LocationActionTable();

    std::map<Selector, Rule> rules_;
};
