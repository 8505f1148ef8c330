#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/PresetsKeywords/KeywordEditItemWindowController.hpp"
#include "Lumora/PresetsKeywords/KeywordManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/KeywordOutlineViewController.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace keywordtest {

/// A keyword with its children.
KeywordItem::Pointer keyword(const std::string& name, KeywordItem::Items children = {});
/// The names of the keywords, in order.
std::vector<std::string> names(const KeywordItem::Items& items);

/// One test of the keyword manager: the application's data folder in a fresh folder, the shared keyword store
/// emptied, and a keyword manager window of the test's own, shown and active. Undone at its end.
class KeywordManagerTest : public ::testing::Test {
protected:
    KeywordManagerTest();
    ~KeywordManagerTest() override;

    /// Makes the tree the store's (before the window shows it: `show()` then).
    static void setTree(KeywordItem::Items roots);
    /// Shows the window, active.
    void show();

    QMainWindow& window() const;
    KeywordOutlineViewController& outline() const;
    /// The outline's row showing the keyword, expanding its ancestors first; invalid when none shows it.
    QModelIndex rowOf(const KeywordItem::Pointer& item) const;
    /// Selects the keyword's row as a click would.
    void select(const KeywordItem::Pointer& item) const;
    /// The file "LUKeywords" is kept in.
    std::filesystem::path keywordsFile() const;

    /// Answers the next edit sheet: `fill` sets its controls, then Save is clicked (or Cancel with `save` false).
    static void answerEditSheet(std::function<void(KeywordEditItemWindowController&)> fill, bool save = true);
    /// Pumps until no edit sheet is open; false when one still is.
    bool waitForSheet() const;
    /// Pumps until the progress overlay is gone; false when it stays.
    bool waitForFiles(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    testsupport::TempDir data;
    std::shared_ptr<KeywordManagerWindowController> controller;

private:
    testsupport::ScopedEnvironment xdgData_;
};

} // namespace keywordtest
