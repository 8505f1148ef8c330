#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include <vector>

class QWidget;

/// What every restore of chosen tags says when it restores a date: the other dates of the same files that keep
/// their changes, such as those a change of every date moved that the table does not show. Main thread only.
struct DatesLeftByRestore {
    /// The edited date tags of the editors outside the restored names, by name and once each; none unless a
    /// restored name is a date.
    static std::vector<TagName> names(const TagEditorList& editors, const std::vector<TagName>& restored);
    /// Shows the alert naming those dates, and how to bring them back, on the window; nothing for no names or no
    /// window.
    static void tell(const std::vector<TagName>& names, QWidget* window);
};
