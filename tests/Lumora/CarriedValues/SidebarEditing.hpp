#pragma once

#include "PathRun.hpp"
#include "Report.hpp"

class EditorTagSidebarController;

namespace carriedvalues {

/// The value editors of the editing sidebar over the copies of a path run: for each copy alone, each tag it holds
/// that an editor can write is selected in the tag table, and its editor applied untouched (which must edit
/// nothing), then applied after a change that changes nothing (`RetypedValue`).
class SidebarEditing {
public:
    /// Over the run's sidebar.
    explicit SidebarEditing(PathRun& run);

    /// Edits every tag of every copy so; reports the edits an untouched Apply made, and fails where a copy cannot be
    /// selected or gets no editor applied.
    void editEveryTag(Report& report);

private:
    EditorTagSidebarController* sidebar() const;
    /// Selects the table's row alone and waits until the sidebar shows its editor.
    bool selectRow(int row);

    PathRun& run_;
};

} // namespace carriedvalues
