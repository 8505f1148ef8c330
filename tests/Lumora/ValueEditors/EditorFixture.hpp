#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace valueeditors {

/// The world of an editor test: Paris time, US English, a folder for fixtures, and a window to show editors in.
class EditorTest : public ::testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    /// A JPEG (or, with `mp4`, an MP4) written from the tiny fixture with the tool's arguments, read by the tool.
    std::shared_ptr<TagEditor> file(const std::string& name, const std::vector<std::string>& arguments,
                                    bool mp4 = false);
    /// The value set of the tags over the editors.
    static TagValueTableValueSet valueSet(const TagEditorList& editors, const std::vector<TagItem>& tagItems);

    /// A new editor of the type with its view shown in the test's window.
    template <class Editor> std::shared_ptr<Editor> show() {
        auto editor = std::static_pointer_cast<Editor>(Editor::type().make());
        show(*editor);
        return editor;
    }
    void show(GenericEditionViewController& editor);
    /// Writes the window's picture as build/screenshots/value-editor-<kind>.png.
    void screenshot(const std::string& kind);

    QWidget& window() { return *window_; }

    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    const testsupport::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    const testsupport::TempDir dir;

private:
    std::unique_ptr<QWidget> window_;
};

/// Counts the calls of an editor's changes handler.
struct HandlerCount {
    explicit HandlerCount(GenericEditionViewController& editor);
    int calls = 0;
};

} // namespace valueeditors

/// Items as failures print them: text("…"), action(heading, "…"), words(heading, [a, b]).
void PrintTo(const ContentValue::Item& item, std::ostream* stream);
