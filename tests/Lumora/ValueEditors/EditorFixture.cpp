/*
 * Supplies what the editor tests stand on: fixture files read through the tool, a window that
 * hosts the editor views, and readable failure output. Views are shown and events pumped before a
 * test clicks on them or takes a picture.
 */
#include "EditorFixture.hpp"

#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ToolEditors.hpp"

#include <QVBoxLayout>

namespace valueeditors {

EditorTest::EditorTest()
    : window_(std::make_unique<QWidget>()) {
    window_->setWindowTitle("Value editor");
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(16, 16, 16, 16);
}

EditorTest::~EditorTest() {
    // Reset by hand because members are otherwise destroyed after this body, which would be after
    // the pump. The time zone, locale and folder are still in place while the events run.
    window_.reset();
    // The edits' announcements reach the main thread before the editors go.
    testsupport::pumpEvents();
}

std::shared_ptr<TagEditor> EditorTest::file(const std::string& name, const std::vector<std::string>& arguments,
                                            bool mp4) {
    const auto path = dir.write(name, mp4 ? testsupport::tinyMp4() : testsupport::tinyJpeg());
    if (!arguments.empty()) {
        // The options go before the test's arguments and the path last; -overwrite_original keeps
        // the tool from leaving a backup copy in the folder.
        auto command = std::vector<std::string>{"-q", "-overwrite_original"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        command.push_back(path.string());
        testsupport::exiftool(command);
    }
    const auto editors = testsupport::readEditors({path});
    // Null when the tool read nothing from the file.
    return editors.empty() ? nullptr : editors.front();
}

TagValueTableValueSet EditorTest::valueSet(const TagEditorList& editors, const std::vector<TagItem>& tagItems) {
    return TagValueTableValueSet(editors, tagItems);
}

void EditorTest::show(GenericEditionViewController& editor) {
    window_->layout()->addWidget(editor.view());
    window_->show();
    testsupport::pumpEvents();
}

void EditorTest::screenshot(const std::string& kind) {
    window_->adjustSize();
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*window_, "value-editor-" + kind);
}

// The handler keeps this object's address, so a copy would not go on counting.
HandlerCount::HandlerCount(GenericEditionViewController& editor) {
    editor.registerValueChangesHandler([this] { ++calls; });
}

} // namespace valueeditors

// Stands outside the namespace above because GoogleTest looks PrintTo up through the argument's
// type.
void PrintTo(const ContentValue::Item& item, std::ostream* stream) {
    if (const auto* text = item.asText())
        *stream << "text(\"" << text->text << "\")";
    else if (const auto* action = item.asAction())
        *stream << "action(" << action->heading.value_or("none") << ", \"" << action->body << "\")";
    else if (const auto* words = item.asWords()) {
        *stream << "words(" << words->heading.value_or("none") << ", [";
        for (std::size_t index = 0; index < words->words.size(); ++index)
            *stream << (index ? ", " : "") << words->words[index];
        *stream << "])";
    }
}
