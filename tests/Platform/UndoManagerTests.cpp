/*
 * Runs an undo manager through undo, redo and clearing, using a text whose setter is also its undo
 * action.
 */
#include "Platform/UndoManager.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text whose every change registers its own undo, as a document does.
struct UndoableText {
    platform::UndoManager& undo;
    std::string text;

    void set(std::string value) {
        // The old text is captured before it is overwritten. Going from "one" to "two" registers
        // set("one"); undoing runs that, which registers set("two") in turn, and this becomes the
        // redo.
        undo.registerUndo([this, old = text] { set(old); });
        text = std::move(value);
    }
};

} // namespace

TEST(UndoManager, ChangesAreUndoneAndRedoneInTurnAndANewChangeForgetsTheRedo) {
    platform::UndoManager undo;
    UndoableText document{undo, ""};
    EXPECT_FALSE(undo.canUndo());
    undo.undo(); // nothing to undo
    document.set("one");
    document.set("two");

    undo.undo();
    EXPECT_EQ(document.text, "one");
    EXPECT_TRUE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(document.text, "");
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    undo.redo();
    EXPECT_EQ(document.text, "two");
    EXPECT_FALSE(undo.canRedo());

    undo.undo();
    document.set("three");
    EXPECT_FALSE(undo.canRedo()) << "a new change forgets the redo";
    undo.undo();
    EXPECT_EQ(document.text, "one");
    // Here both an undo to "" and a redo to "three" are waiting, so both must be cleared.
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
}
