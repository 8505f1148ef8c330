/*
 * Checks how an editor reports that its value has changed and how its cancel and validate requests
 * reach the host of the sheet showing it. One test counts handler calls while edits and loads flip
 * the change flag. The other runs a scripted sheet whose attached host records each request, so
 * the host and the script must both be in place before the modal session begins.
 */
#include "EditorFixture.hpp"

#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/NotWritableEditionViewController.hpp"
#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"
#include "Lumora/ValueEditors/ValueEditionHost.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QVBoxLayout>

namespace {

class GenericEdition : public valueeditors::EditorTest {};

/// A host that records what its editors asked.
struct RecordingHost : ValueEditionHost {
    void continueEdition(QObject* sender) override {
        ++continued;
        lastSender = sender;
    }
    int continued = 0;
    QObject* lastSender = nullptr;
};

TEST_F(GenericEdition, TheHandlerHearsOfEachFlipOnce) {
    const auto editor = show<UnknownEditionViewController>();
    // Listens as the editor's handler, so its count stands still at 2 once another handler is
    // registered below.
    const valueeditors::HandlerCount count(*editor);
    editor->resetComponents();
    EXPECT_EQ(count.calls, 0) << "an unchanged editor flips nothing";
    editor->propagateEdition();
    // The flag is already set here, so this call is not reported: the handler hears of flips, not
    // of edits.
    editor->propagateEdition();
    EXPECT_TRUE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 1);
    editor->setTagValueSet(std::nullopt);
    EXPECT_FALSE(editor->hasValueChanges());
    EXPECT_EQ(count.calls, 2) << "a load clears the flag";
    editor->setPresetRowValue(std::nullopt);
    EXPECT_EQ(count.calls, 2);
    EXPECT_EQ(editor->getEditedStringValue(), std::nullopt);

    // A new handler replaces the old one.
    int other = 0;
    editor->registerValueChangesHandler([&] { ++other; });
    editor->propagateEdition();
    EXPECT_EQ(count.calls, 2);
    EXPECT_EQ(other, 1);
    screenshot("unknown");
}

TEST_F(GenericEdition, CancelAndValidateReachTheHostOfTheSheetShowingTheEditor) {
    const auto editor =
        std::static_pointer_cast<NotWritableEditionViewController>(NotWritableEditionViewController::type().make());
    // The window is the parent and so owns the sheet, which is why nothing here deletes it.
    auto* sheet = new QWidget(&window(), Qt::Dialog | Qt::Sheet);
    sheet->setLayout(new QVBoxLayout);
    sheet->layout()->addWidget(editor->view());
    window().show();

    // Outside a hosted window both do nothing.
    editor->cancelEdition();
    editor->validateEdition();
    EXPECT_EQ(editor->editionHost(), nullptr);

    const auto host = std::make_shared<RecordingHost>();
    ValueEditionHost::attach(sheet, host);
    EXPECT_EQ(editor->editionHost(), host);
    std::vector<int> codes;
    // Validate comes before cancel because cancel ends the session.
    testsupport::ModalScript::current().sheet(1, [&](QWidget&) {
        editor->validateEdition(sheet);
        editor->cancelEdition();
    });
    ASSERT_TRUE(
        ModalSession::begin(&window(), sheet, ModalKind::sheet, nullptr, [&](int code) { codes.push_back(code); }));
    // The end code arrives through the handler while events run, not as the result of begin.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<int>{0}) << "cancel ends the sheet with 0";
    // Only validate reaches continueEdition; cancel ends the sheet without it.
    EXPECT_EQ(host->continued, 1);
    EXPECT_EQ(host->lastSender, sheet) << "the sender goes along";
}

} // namespace
