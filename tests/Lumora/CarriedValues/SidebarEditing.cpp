/*
 * Takes every copy of a path run through the sidebar, one tag at a time. `editEveryTag` selects a
 * copy, walks the rows of the tag table, has `selectRow` bring up each tag's editor, and presses
 * the Continue button once untouched and once after `RetypedValue` has typed in it. After each
 * press it waits for the tasks and compares what the tag editor would write with the original
 * value. Unwanted edits go to the report, while a window that does not respond as expected fails
 * the test.
 */
#include "SidebarEditing.hpp"

#include "RetypedValue.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/ValueEditors/NotWritableEditionViewController.hpp"
#include "Lumora/ValueEditors/PlaceholderEditionViewController.hpp"
#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include <set>

namespace carriedvalues {

namespace {

// The value editor the sidebar shows; none on another step or for an editor that writes nothing.
std::shared_ptr<GenericEditionViewController> writingEditor(const EditorTagSidebarController& sidebar) {
    const auto step = std::dynamic_pointer_cast<EditorEditStepEditValueViewController>(sidebar.currentViewController());
    if (!step || !step->editionViewController())
        return nullptr;
    const auto& editor = step->editionViewController();
    // The type of the editor is not enough: one that could write may still be shown for a value
    // set that cannot be edited, so the set's own flag is asked as well.
    if (std::dynamic_pointer_cast<NotWritableEditionViewController>(editor) ||
        std::dynamic_pointer_cast<UnknownEditionViewController>(editor) ||
        std::dynamic_pointer_cast<PlaceholderEditionViewController>(editor) || !step->valueSet() ||
        !step->valueSet()->canBeEdited)
        return nullptr;
    return editor;
}

} // namespace

SidebarEditing::SidebarEditing(PathRun& run)
    : run_(run) {
    // The sidebar may appear, and load its view, only after some events have run. A timeout here
    // is a failure that does not stop the test, which is why `editEveryTag` checks for the sidebar
    // again.
    if (!testsupport::pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }))
        ADD_FAILURE() << "no editing sidebar";
}

// Looked up on each call rather than kept, since the section can change its current controller;
// null while that is of another class.
EditorTagSidebarController* SidebarEditing::sidebar() const {
    return dynamic_cast<EditorTagSidebarController*>(run_.world().section().currentSidebarController());
}

bool SidebarEditing::selectRow(int row) {
    auto& world = run_.world();
    const auto& table = world.window().tagValueTable();
    // Starts from the latest request and replaces only its selection, so that the rest of what the
    // table shows stays as it is.
    auto request = table->latestRequest();
    request.selection = {static_cast<std::size_t>(row)};
    table->reload(request);
    // Waits for both sides: the table must have finished and the sidebar must hold a value set of
    // exactly one tag. The sidebar is used unchecked here, so callers make sure first that there
    // is one.
    return testsupport::pumpUntil([&] {
        const auto& set = sidebar()->cache().originalValueSet;
        return world.waitForTable() && set && set->tagItems.size() == 1;
    });
}

void SidebarEditing::editEveryTag(Report& report) {
    auto& world = run_.world();
    if (!sidebar())
        return;
    // The kinds of editor already photographed, so that each kind gives one screenshot in a run
    // over all files.
    std::set<std::string> pictured;
    for (const auto& file : run_.files()) {
        const auto editor = run_.editor(file);
        if (!editor || !run_.select({file})) {
            ADD_FAILURE() << file.filename() << ": the window does not select it";
            continue;
        }
        // A file whose every row is skipped carries nothing through the editors.
        std::size_t applied = 0;
        const auto rows = world.bar().tableModel()->content()->entries.size();
        for (std::size_t row = 0; row < rows; ++row) {
            // The content is fetched again for each row, because selecting a row reloads the
            // table. Rows that are no value, and tags this file has no value for, are passed over.
            const auto* entry = world.bar().tableModel()->content()->entries[row].asValue();
            if (!entry || !editor->currentValue(entry->tagItem.name))
                continue;
            // A copy, since the entry belongs to content that the reload in `selectRow` may
            // replace.
            const auto name = entry->tagItem.name;
            if (!selectRow(static_cast<int>(row))) {
                ADD_FAILURE() << file.filename() << ": the sidebar shows no editor of " << name.rawValue();
                continue;
            }
            // Holding the shared pointer keeps this editor alive through the first Apply, after
            // which it is typed in.
            const auto shown = writingEditor(*sidebar());
            if (!shown)
                continue;
            if (const auto kind = RetypedValue::kind(*shown); pictured.insert(kind).second)
                testsupport::Screenshot::write(*world.window().mainWindow(), "carried-values-sidebar-" + kind);
            // Nothing has been typed yet, so any edit found once the tasks are idle comes from the
            // editor itself reading and writing back the value.
            QTest::mouseClick(sidebar()->editionContinueButton(), Qt::LeftButton);
            testsupport::waitForTasksIdle();
            ++applied;
            if (editor->isValueEdited(name))
                report.addDifference(file.filename().string(), run_.name(), name.rawValue() + " (applied untouched)",
                                     Report::quoted(editor->originalValue(name)) + " \u2192 " +
                                         Report::quoted(editor->writtenValue(name)));
            // Without a change taken by the editor, a second Apply would only repeat the first.
            if (!RetypedValue::retype(*shown))
                continue;
            // This Apply is judged more loosely than the untouched one: only a value that ends up
            // missing or empty is reported, not one that is written differently.
            QTest::mouseClick(sidebar()->editionContinueButton(), Qt::LeftButton);
            testsupport::waitForTasksIdle();
            // The tool keeps some tags whatever is written (a maker note's fixed fields): a clear of them does not
            // show in the listing, but a retyped value must not become one.
            if (editor->isValueEdited(name) && editor->writtenValue(name).value_or("").empty())
                report.addDifference(file.filename().string(), run_.name(), name.rawValue() + " (retyped)",
                                     Report::quoted(editor->originalValue(name)) + " \u2192 cleared");
        }
        // Guards against a pass in which nothing was tested: a copy with 40 rows, all skipped,
        // fails here, and so does one with no rows.
        if (applied == 0)
            ADD_FAILURE() << file.filename() << ": the sidebar applied no editor to any of its " << rows << " rows";
    }
}

} // namespace carriedvalues
