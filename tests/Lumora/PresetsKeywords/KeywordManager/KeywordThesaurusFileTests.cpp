/*
 * Checks the import and export of thesaurus text files through the window controller, plus the
 * file reader on its own. The file work goes on after the controller call returns, so each test
 * scripts its panels and alerts first, starts the work, pumps until a visible result appears, and
 * then waits for the progress overlay to go. Only after that are the store, the save flag or the
 * written file compared. The input files live in a folder separate from the application's data.
 */
#include "KeywordManagerWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Lumora/PresetsKeywords/ThesaurusFileText.hpp"
#include "Lumora/Scrim/ProgressOverlay.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/MainQueue.hpp"

#include <QLabel>
#include <QStringEncoder>

#include <stdexcept>

namespace keywordtest {
namespace {

using Names = std::vector<std::string>;

// Square brackets mark a header, braces a synonym of the keyword above, and the number of tabs
// gives the depth. The text holds four keywords: Places, Paris, Lyon and A. The blank line adds
// nothing.
const std::string thesaurus = "[Places]\n\tParis\n\t\t{Lutetia}\n\t\t{Ville Lumière}\n\tLyon\n\nA\n";

std::string encoded(const std::string& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // `encode` returns a lazy result, and naming the type `QByteArray` makes the conversion happen
    // here. The string is then built with its length, so the zero bytes of UTF-16 and UTF-32 are
    // kept.
    const QByteArray bytes = encoder.encode(QString::fromStdString(text));
    return bytes.toStdString();
}

class KeywordThesaurusFiles : public KeywordManagerTest {
protected:
    KeywordThesaurusFiles() {
        setTree({keyword("A"), keyword("B"), keyword("C")});
        show();
    }
    testsupport::TempDir files;
};

TEST_F(KeywordThesaurusFiles, AnImportAppendsTheFilesRootsInEachEncodingItCanTell) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"UTF-8", thesaurus},
        {"UTF-8 with a byte-order mark", encoded(thesaurus, QStringConverter::Utf8)},
        {"UTF-16LE with a byte-order mark", encoded(thesaurus, QStringConverter::Utf16LE)},
        {"UTF-16BE with a byte-order mark", encoded(thesaurus, QStringConverter::Utf16BE)},
        {"UTF-32LE with a byte-order mark", encoded(thesaurus, QStringConverter::Utf32LE)},
        {"UTF-8, CR LF", "[Places]\r\n\tParis\r\n\t\t{Lutetia}\r\n\t\t{Ville Lumière}\r\n\tLyon\r\nA\r\n"},
        {"indented by spaces", "[Places]\n    Paris\n        {Lutetia}\n        {Ville Lumière}\n    Lyon\n\nA\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        setTree({keyword("A"), keyword("B"), keyword("C")});
        controller->setItemsShouldBeSaved(false);
        const auto file = files.write("keywords.txt", bytes);
        testsupport::ModalScript::current().openPanel({file});
        controller->importKeywords();
        // The store growing past its three keywords shows that the import has arrived. The overlay
        // is waited for separately, because it may still be up at that moment.
        ASSERT_TRUE(testsupport::pumpUntil([] { return KeywordManager::shared().items().size() > 3; }));
        ASSERT_TRUE(waitForFiles());
        const auto& roots = KeywordManager::shared().items();
        EXPECT_EQ(names(roots), (Names{"A", "B", "C", "Places", "A"})) << "appended, a repeated name too";
        EXPECT_TRUE(roots[3]->isHeader());
        ASSERT_EQ(names(roots[3]->children()), (Names{"Paris", "Lyon"}));
        EXPECT_EQ(roots[3]->children()[0]->synonyms(), (Names{"Lutetia", "Ville Lumière"}));
        // The items are compared as pointers: the imported A is a keyword of its own, not the one
        // already in the store.
        EXPECT_NE(roots[4], roots[0]);
        EXPECT_TRUE(controller->itemsShouldBeSaved());
        // Seven is the three keywords set above plus the four in the file, children included and
        // synonyms not.
        EXPECT_EQ(controller->subtitle(), "Keywords: 7");
    }
}

TEST_F(KeywordThesaurusFiles, AFileThatGivesNoKeywordsShowsTheAlertAndAddsNothing) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"a line that does not match", "Places\n\tParis\nbad\rline\n",
         "“keywords.txt”: Line 3 does not match the pattern of a thesaurus line"},
        {"a depth jump", "Plants\n\t\t\tDeep orphan\n\tTree\n",
         "“keywords.txt”: Line 2 cannot be placed: “Deep orphan” lies 3 tabs deep, but no keyword before it lies 2 "
         "tabs deep. Nothing was imported: correct the line, then import the file again."},
        {"tabs and spaces together", "Places\n \tParis\n",
         "“keywords.txt”: Line 2 is indented by tabs and spaces together: indent each line by tabs alone or by spaces "
         "alone. Nothing was imported"},
        {"a synonym at the top level", "{LostSynonym}\nTopWord\n",
         "“keywords.txt”: Line 1 cannot be placed: the synonym {LostSynonym} stands at the top level"},
        {"an empty file", "",
         "“keywords.txt” has no line with a keyword, a header or a synonym: nothing was imported."},
        {"blank lines", "\n\t\n  \r\n", "The thesaurus file holds no keyword"},
        {"Latin-1", "Caf\xE9\n", "The text encoding of the file \u201ckeywords.txt\u201d could not be determined"},
        {"UTF-16 without a mark", std::string("P\0a\0r\0i\0s\0\n\0", 12),
         "The text encoding of the file \u201ckeywords.txt\u201d could not be determined"},
    };
    for (const auto& [name, bytes, message] : cases) {
        SCOPED_TRACE(name);
        controller->setItemsShouldBeSaved(false);
        const auto file = files.write("keywords.txt", bytes);
        // The panel and the alert are scripted in the order they come up. The callback runs while
        // the alert is open, which is the only time its picture can be taken.
        testsupport::ModalScript::current().openPanel({file}).alert(1000, message, [&](QWidget& alert) {
            if (name == "a depth jump") {
                alert.resize(alert.sizeHint());
                testsupport::Screenshot::write(alert, "keyword-import-depth-jump");
            }
        });
        controller->importKeywords();
        // A refused file leaves the store unchanged, so there is no growth to wait for. The
        // used-up script shows that the alert has been answered.
        ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
        ASSERT_TRUE(waitForFiles());
        testsupport::pumpEvents();
        EXPECT_EQ(names(KeywordManager::shared().items()), (Names{"A", "B", "C"}));
        // A second manager reads back what has been saved. Two outcomes are accepted: the flag is
        // still set, or the saved keywords are already A, B and C.
        KeywordManager stored;
        stored.loadFromDefaults();
        EXPECT_TRUE(controller->itemsShouldBeSaved() || names(stored.items()) == (Names{"A", "B", "C"}))
            << "still written at the next save, or written when the alert took the keyboard";
    }
    testsupport::ModalScript::current().cancelPanel();
    controller->importKeywords();
    testsupport::pumpEvents();
    EXPECT_FALSE(controller->progressOverlay().isShown()) << "a cancelled panel reads nothing";
}

TEST_F(KeywordThesaurusFiles, SynonymsOnAKeywordsOwnLineAreImportedAsWrittenWithAWarning) {
    std::string text = "Animals\n\tCat {Feline}{Kitty}\n\tDog\n\t\t{Canine}\n";
    // The six K lines and Cat make seven names with braces, of which the alert lists five and sums
    // up the rest as "2 more". Together with Animals, the K lines add seven roots.
    for (int index = 1; index <= 6; ++index)
        text += "K" + std::to_string(index) + " {s}\n";
    const auto file = files.write("keywords.txt", text);
    std::string shown;
    testsupport::ModalScript::current().alert(1000, "Some imported keywords have braces in their names",
                                              [&](QWidget& alert) {
                                                  for (const auto* label : alert.findChildren<QLabel*>())
                                                      shown += label->text().toStdString();
                                                  testsupport::Screenshot::write(alert, "keyword-import-braces");
                                              });
    controller->importKeywords(file);
    // `shown` is filled by the alert's callback, so it turning non-empty means that the alert has
    // appeared.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown.empty(); }));
    ASSERT_TRUE(waitForFiles());
    EXPECT_NE(shown.find("“Cat {Feline}{Kitty}”, “K1 {s}”, “K2 {s}”, “K3 {s}”, “K4 {s}” and 2 more."),
              std::string::npos)
        << shown;
    const auto& roots = KeywordManager::shared().items();
    ASSERT_EQ(roots.size(), 3u + 7u) << "imported all the same";
    EXPECT_EQ(names(roots[3]->children()), (Names{"Cat {Feline}{Kitty}", "Dog"}));
    EXPECT_EQ(roots[3]->children()[1]->synonyms(), Names{"Canine"});

    // One keyword is left in the store, so any count above one shows that the second import has
    // arrived. The number of answered dialogs must then still be 1, from the first file.
    setTree({keyword("A")});
    const auto plain = files.write("plain.txt", thesaurus);
    controller->importKeywords(plain);
    ASSERT_TRUE(testsupport::pumpUntil([] { return KeywordManager::shared().items().size() > 1; }));
    ASSERT_TRUE(waitForFiles());
    testsupport::pumpEvents();
    EXPECT_EQ(testsupport::ModalScript::current().answered(), 1) << "no warning without braces";
}

TEST_F(KeywordThesaurusFiles, FilesThatAreTooLargeOrNoFilesAreRefused) {
    // Tests both sides of the limit: a file of exactly `maximumSize` bytes is read in full, and
    // one byte more is refused. A folder and a missing file must raise the same error type.
    const auto large = files.write("large.txt", std::string(ThesaurusFileText::maximumSize, 'k'));
    EXPECT_EQ(ThesaurusFileText::read(large).size(), ThesaurusFileText::maximumSize);
    std::filesystem::resize_file(large, ThesaurusFileText::maximumSize + 1);
    EXPECT_THROW(ThesaurusFileText::read(large), ThesaurusFileText::Error);
    EXPECT_THROW(ThesaurusFileText::read(files.path()), ThesaurusFileText::Error);
    EXPECT_THROW(ThesaurusFileText::read(files / "missing.txt"), ThesaurusFileText::Error);
    EXPECT_EQ(ThesaurusFileText::decode(""), "");
    // The literal is split after the byte-order mark because C, a and f are hexadecimal digits,
    // and the last escape would otherwise swallow them.
    EXPECT_EQ(ThesaurusFileText::decode("\xEF\xBB\xBF"
                                        "Café"),
              "Café");
}

TEST_F(KeywordThesaurusFiles, TheMainQueueKeepsRunningWhileALargeFileIsParsed) {
    std::string text;
    // Each round writes a root, a child and a synonym, so the file adds 30000 roots and 60000
    // keywords in all. The three from the fixture come on top in both counts.
    for (int index = 0; index < 30000; ++index)
        text += "Keyword " + std::to_string(index) + "\n\tChild\n\t\t{Synonym}\n";
    const auto file = files.write("large.txt", text);
    controller->importKeywords(file);
    // The overlay must be up as soon as the call returns, before any event is pumped.
    ASSERT_TRUE(controller->progressOverlay().isShown());
    EXPECT_EQ(controller->progressOverlay().title(), "Importing Keywords");
    // Stays unset until the queued block has run, which tells "not run yet" apart from "ran too
    // late". The block finds the import still going only if the store holds its first three
    // keywords and the overlay is shown.
    std::optional<bool> stillReading;
    platform::MainQueue::async([&] {
        stillReading = KeywordManager::shared().items().size() == 3 && controller->progressOverlay().isShown();
    });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stillReading.has_value(); }));
    EXPECT_TRUE(*stillReading) << "the main queue ran while the file was read";
    ASSERT_TRUE(waitForFiles(std::chrono::seconds(90))) << "slow under the sanitizers";
    EXPECT_EQ(KeywordManager::shared().items().size(), 3u + 30000u);
    EXPECT_EQ(KeywordManager::shared().countItemsAndChildren(), 3u + 60000u);
}

TEST_F(KeywordThesaurusFiles, AnExportWritesTheSelectedBranchSorted) {
    const auto paris = keyword("Paris");
    paris->setSynonyms({"Ville Lumière", "Lutetia"});
    paris->setIsPerson(true);
    const auto europe = keyword("Europe", {keyword("Rome"), paris, keyword("Athens")});
    europe->setIsHeader(true);
    setTree({keyword("Asia"), europe});
    EXPECT_FALSE(controller->canExportKeywords());
    // Nothing is selected and no save panel is scripted, so this call is expected to end without
    // asking for a file.
    controller->exportKeywords();
    testsupport::pumpEvents();

    select(europe);
    const auto file = files / "Keywords.txt";
    testsupport::ModalScript::current().savePanel(file);
    controller->exportKeywords();
    // The file may exist before the export is done, so its contents are read only after the
    // overlay has gone as well.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return std::filesystem::exists(file); }));
    ASSERT_TRUE(waitForFiles());
    // Only the selected branch is written, so Asia is missing. Keywords and synonyms both come out
    // sorted, though they were set in another order, and the person flag leaves no trace in the
    // text.
    EXPECT_EQ(testsupport::readFile(file), "[Europe]\n\tAthens\n\tParis\n\t\t{Lutetia}\n\t\t{Ville Lumière}\n\tRome\n");
    EXPECT_FALSE(controller->itemsShouldBeSaved()) << "an export changes nothing";
}

TEST_F(KeywordThesaurusFiles, AFailedExportShowsTheAlertAndLeavesTheEarlierFile) {
    const auto file = files.write("Keywords.txt", "Earlier\n");
    // The writer is replaced by one that throws before it touches the path, so the failure is
    // certain and needs no full disk.
    controller->thesaurusWriter = [](const KeywordItem::Items&, const std::filesystem::path&) {
        throw std::runtime_error("The disk is full");
    };
    select(KeywordManager::shared().items().front());
    // Three dialogs are scripted in order: the save panel with a file that already exists, an
    // alert answered with 1001, and then the alert that carries the writer's own message.
    testsupport::ModalScript::current().savePanel(file).alert(1001).alert(1000, "The disk is full");
    controller->exportKeywords();
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(waitForFiles());
    EXPECT_EQ(testsupport::readFile(file), "Earlier\n");
}

} // namespace
} // namespace keywordtest
