/*
 * Tests the sheet that chooses how folders are imported, from its controls through the stored user
 * defaults to the files an import then reads. The fixture lays out a small folder tree and a host
 * window, and answerOf shows the sheet there and waits for its code. Each test registers a modal
 * script first, because the script drives the controls while the sheet is open. Stored settings
 * are the shared state: the controls write them, writes from elsewhere change the controls, and
 * importedNames turns them into import settings.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/FileImportOptions.hpp"
#include "Lumora/FileBrowser/FileImportOptionsViewController.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;
using Strings = std::vector<std::string>;

class HostWindow : public WindowController {
protected:
    QWidget* makeWindow() override {
        auto* window = new QWidget;
        window->setWindowTitle("Lumora");
        window->resize(760, 520);
        return window;
    }
};

// Matches the whole button text and takes the first hit. Without a match it fails the test and
// gives null.
QPushButton* buttonTitled(QWidget& window, const QString& title) {
    for (auto* button : window.findChildren<QPushButton*>())
        if (button->text() == title)
            return button;
    ADD_FAILURE() << "no button " << title.toStdString();
    return nullptr;
}

std::optional<Strings> storedTypes() {
    return UserDefaultsKeys::unfoldImportAllowedTypes().decode(*platform::UserDefaults::standard());
}

/// The names of the files an import of the folder reads with the options, sorted.
Strings importedNames(const std::filesystem::path& folder, const FileImportOptions& options) {
    ImportTagEditorsTask::Settings settings({TagStorageSource(folder, nullptr, std::nullopt)});
    options.apply(settings);
    Strings names;
    for (const auto& editor : editortest::importEditors(settings))
        names.push_back(editor->source().url().filename().string());
    // Sorted so that the expected names do not depend on the order in which the import delivers
    // its editors.
    std::sort(names.begin(), names.end());
    return names;
}

class FileImportOptionsSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // The tree separates the options: a.jpg and b.png lie directly in the folder, c.jpg is
        // reached by recursion alone, and notes.txt must not turn up in any unfolded import.
        editortest::makeJpeg(trip / "a.jpg");
        editortest::makeJpeg(trip / "sub" / "c.jpg");
        ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString((trip / "b.png").string()), "PNG"));
        folder.write("Trip/notes.txt", "not a picture");
        host->showWindow();
    }

    /// Shows the sheet on the host and gives the code it ends with.
    std::optional<int> answerOf(const std::shared_ptr<FileImportOptionsViewController>& sheet) {
        // Stays empty when the wait ends without an answer, so a sheet that never closes differs
        // from one that answers 0.
        std::optional<int> answer;
        host->beginSheet(sheet, [&](int code) { answer = code; });
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer;
    }

    // Must stay above trip, which is initialized from it; members are initialized in the order of
    // their declaration.
    testsupport::TempDir folder;
    const std::filesystem::path trip = folder / "Trip";
    std::shared_ptr<HostWindow> host = std::make_shared<HostWindow>();
};

TEST_F(FileImportOptionsSheet, EachControlStoresItsSettingAtOnceAndContinuingImportsWithThem) {
    EXPECT_EQ(importedNames(trip, FileImportOptions::current()), Strings{"Trip"}) << "by default a folder is one item";

    auto options = std::make_shared<FileImportOptionsViewController>();
    // The script ends the sheet with 0 unless the sheet's own continue ends it first.
    ModalScript::current().sheet(0, [&](QWidget& sheet) {
        auto* unfold = options->unfoldFoldersRadioButton();
        auto* recursive = options->useRecursiveRadioButton();
        auto* types = options->unfoldAllowedTypesField();
        EXPECT_TRUE(sheet.isAncestorOf(unfold));
        EXPECT_FALSE(unfold->isChecked());
        EXPECT_FALSE(recursive->isEnabled()) << "no recursion without unfolding";
        EXPECT_FALSE(types->isEnabled());

        QTest::mouseClick(unfold, Qt::LeftButton);
        EXPECT_EQ(UserDefaultsKeys::useUnfoldFoldersImport().read(), true);
        EXPECT_TRUE(recursive->isEnabled()) << "enabled at once, through the settings' notification";
        EXPECT_TRUE(types->isEnabled());
        QTest::mouseClick(recursive, Qt::LeftButton);
        EXPECT_EQ(UserDefaultsKeys::useRecursiveUnfoldImport().read(), true);

        // The type is typed in two parts to show when a token is complete: "jp" is still being
        // edited, and the comma after "g" ends the token "jpg".
        QTest::keyClicks(types->editor(), "jp");
        EXPECT_EQ(storedTypes(), std::nullopt) << "typing inside a token stores nothing";
        QTest::keyClicks(types->editor(), "g,");
        EXPECT_EQ(storedTypes(), Strings{"jpg"}) << "a completed token is stored at once";
        EXPECT_EQ(options->lastAllowedTypesCount(), 1u);
        // No comma follows, so "png" stays an unfinished token and the stored list keeps its one
        // entry until the sheet continues.
        QTest::keyClicks(types->editor(), "png");
        EXPECT_EQ(storedTypes(), Strings{"jpg"});
        testsupport::Screenshot::write(sheet, "file-import-options-sheet");

        // A widget has the keyboard focus only in the active window, so the sheet is activated
        // before the editor asks for it. If the wait fails, the assertion leaves just this script,
        // and the script's 0 then fails the expected answer of 1.
        QApplication::setActiveWindow(&sheet);
        types->editor()->setFocus();
        ASSERT_TRUE(pumpUntil([&] { return types->editor()->hasFocus(); }));
        options->continueSheetView();
    });
    // The script would answer 0, so a 1 proves that the sheet's own continue ended it.
    EXPECT_EQ(answerOf(options), 1);
    EXPECT_EQ(storedTypes(), (Strings{"jpg", "png"})) << "continuing ends the editing of the last token";

    const auto chosen = FileImportOptions::current();
    EXPECT_TRUE(chosen.unfoldFolders);
    EXPECT_TRUE(chosen.unfoldRecursively);
    // The stored tokens are lower case, yet they give the same media types as the upper-case
    // names.
    EXPECT_EQ(chosen.allowedTypes, (std::unordered_set{*MediaType::type("JPG"), *MediaType::type("PNG")}));
    EXPECT_EQ(importedNames(trip, chosen), (Strings{"a.jpg", "b.png", "c.jpg"}));

    // Both filters now act: a.jpg is dropped for its type, c.jpg is not reached, and the folder
    // sub is not listed as an item although it would be without a type restriction.
    UserDefaultsKeys::useRecursiveUnfoldImport().write(false);
    UserDefaultsKeys::unfoldImportAllowedTypes().write(Strings{"PNG"});
    EXPECT_EQ(importedNames(trip, FileImportOptions::current()), Strings{"b.png"});
}

TEST_F(FileImportOptionsSheet, TheControlsFollowOnlyTheirOwnSettingsAndCancellingAnswersZero) {
    // Written before the sheet's controller is made, so the first checks show that the controls
    // start from the stored values.
    UserDefaultsKeys::useUnfoldFoldersImport().write(true);
    UserDefaultsKeys::unfoldImportAllowedTypes().write(Strings{"JPG", "NEF"});
    auto options = std::make_shared<FileImportOptionsViewController>();
    // The script's own answer is 1 here, so the expected 0 can come only from the click on Cancel.
    ModalScript::current().sheet(1, [&](QWidget& sheet) {
        auto* types = options->unfoldAllowedTypesField();
        EXPECT_TRUE(options->unfoldFoldersRadioButton()->isChecked());
        EXPECT_EQ(types->tokens(), (Strings{"JPG", "NEF"}));
        EXPECT_EQ(options->lastAllowedTypesCount(), 2u);

        // TIFF marks the field's present content. Neither the debugging key nor the MP4 written to
        // the other suite under the same key name may replace it.
        types->setTokens({"TIFF"});
        UserDefaultsKeys::enableDebuggingMode().write(true);
        platform::UserDefaults::suiteNamed("other.suite")->setStringArray("UnfoldImportAllowedTypes", {"MP4"});
        EXPECT_EQ(types->tokens(), Strings{"TIFF"}) << "another key or another suite leaves the controls";
        // None of the three names is a known media type, yet the field shows them all and counts
        // 3. After the sheet they give no allowed types.
        UserDefaultsKeys::unfoldImportAllowedTypes().write(Strings{"XYZ", "NOPE", "ALSO"});
        EXPECT_EQ(types->tokens(), (Strings{"XYZ", "NOPE", "ALSO"})) << "a write elsewhere shows at once";
        EXPECT_EQ(options->lastAllowedTypesCount(), 3u);
        UserDefaultsKeys::useUnfoldFoldersImport().write(false);
        EXPECT_FALSE(types->isEnabled());

        QTest::mouseClick(buttonTitled(sheet, "Cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(answerOf(options), 0);

    EXPECT_EQ(FileImportOptions::current().allowedTypes, std::nullopt) << "no known type: no restriction";
    // Unfolding was switched off while the sheet was open, and cancelling did not bring it back,
    // so it is set again for this import.
    UserDefaultsKeys::useUnfoldFoldersImport().write(true);
    EXPECT_EQ(importedNames(trip, FileImportOptions::current()), (Strings{"a.jpg", "b.png", "sub"}))
        << "without recursion, a subfolder is one item";
    // Case does not matter, and empty or unknown names are left out without spoiling the rest.
    EXPECT_EQ(FileImportOptions::mediaTypes({"jpg", "", "NEF", "xyz"}),
              (std::unordered_set{*MediaType::type("JPG"), *MediaType::type("NEF")}));
    // After one dot is taken off, ".jpg" becomes "jpg", "." becomes empty and "..nef" becomes
    // ".nef", which is no known type. Only JPG remains.
    EXPECT_EQ(FileImportOptions::mediaTypes({".jpg", ".", "..nef"}), (std::unordered_set{*MediaType::type("JPG")}))
        << "one leading dot, as the folder settings take it";
}

} // namespace
