#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"
#include "Lumora/ValueEditors/FlatActionEdition.hpp"

#include <optional>
#include <string>

/// What the editor wizard knows: the values of the selected tags when it opened, the part of them one editor kind
/// edits, and the action chosen. Its operations check the value set and queue one untitled edition task on the
/// shared task manager, over a copy of the value set as it is at the call; without a value set they answer false
/// and queue nothing. Main thread only.
struct EditorEditionCache {
    /// The wizard's steps, in their order.
    enum class Step { tagSelection, tagEdition, rawEdition, actionSelection, actionEdition };

    std::optional<TagValueTableValueSet> originalValueSet;
    /// None while the user has to choose the kind of tags to edit.
    std::optional<TagValueTableValueSet> filteredValueSet;
    FlatActionEdition flatEdition = FlatActionEdition::presetEdition(FlatPresetEdition::keepCurrentValue);

    EditorEditionCache() = default;
    /// The filtered set is the whole set unless its tags need several kinds of editor.
    explicit EditorEditionCache(std::optional<TagValueTableValueSet> valueSet);

    /// The filtered set, else the original one.
    const std::optional<TagValueTableValueSet>& currentValueSet() const;

    /// `tagSelection` when the tags must be filtered, else `tagEdition`.
    Step initialEditionStep() const;
    /// Whether the original set's tags take more than one editor class.
    bool shouldFilterTags() const;

    bool canRestoreValues() const { return canBeEdited(); }
    bool canClearValues() const { return canBeEdited(); }
    bool canForceChanges() const { return canBeEdited(); }
    bool canPasteValues() const { return canBeEdited(); }
    bool canCopyValues() const { return holdsSingleValue(); }
    bool canCutValues() const { return holdsSingleValue() && canBeEdited(); }
    /// Whether some tag of the value set holds a date, a time or a part of one.
    bool hasDateTags() const;

    /// Each queues a task and answers true, or answers false when it may not run.
    bool restoreValues() const;
    /// The dates of the value set's files that a restore of the set leaves edited, when it restores a date: the
    /// edited date tags outside the set, such as those an edition of every date moved that the table does not show
    /// (by their names, once each).
    std::vector<TagName> datesLeftByRestore() const;
    bool clearValues() const;
    bool forceChanges() const;
    /// Writes the single value to the tag pasteboard.
    bool copyValues() const;
    bool cutValues() const;
    /// The pasteboard's text through `setStringValue`; true when there was a text.
    bool pasteValues() const;
    /// The text as each tag keeps it (`typedStringValue`); a tag that would read it as another value is left alone.
    /// The empty text clears the tags as one clear (`clearValues`).
    void setStringValue(const std::optional<std::string>& value) const;
    /// The text unchanged in every tag, the empty text as one clear of them; none restores them.
    void setRawValue(const std::optional<std::string>& value) const;

private:
    bool canBeEdited() const;
    bool holdsSingleValue() const;
};
