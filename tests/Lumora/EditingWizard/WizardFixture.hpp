#pragma once

#include "EditorFixture.hpp"
#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Lumora/Support/SheetHost.hpp"

#include <memory>
#include <optional>
#include <string>

class QAbstractItemView;
class QWidget;

namespace wizard {

/// The world of a wizard test: the value editors' (Paris time, US English, a fixture folder), a shown host window
/// for sheets, and a spy on the edition tasks queued.
class WizardTest : public valueeditors::EditorTest {
protected:
    WizardTest();
    ~WizardTest() override;

    /// Presents the sheet on the host; the code it ends with lands in `code`.
    void present(const std::shared_ptr<WindowController>& sheet);
    /// Pumps until the sheet ended; gives its code.
    std::optional<int> waitForEnd();
    /// The tool's value of the tag in the file, as stored (`-b`).
    static std::string stored(const std::shared_ptr<TagEditor>& editor, const std::string& tag);
    /// Saves the editors and waits for the save.
    static void save(const std::vector<std::shared_ptr<TagEditor>>& editors);
    /// Writes the window's picture as build/screenshots/edit-<step>.png.
    static void picture(QWidget& window, const std::string& step);
    /// Selects the row of the table whose first cell shows `text`; false when none does.
    static bool selectRow(QAbstractItemView& table, const std::string& text);

    std::shared_ptr<testsupport::SheetHost> host = testsupport::SheetHost::make();
    std::optional<int> code;
    editortest::TaskSpy<EditionTask> editions;
};

} // namespace wizard
