#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QPointer>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

/// The base of the sheets that search tags or streams to pick from: a title line, a search field with a spinning
/// indicator while the search runs, the sheet's own content, and Cancel (ends 0) and Apply (ends 1 when the sheet
/// allows it). Its responder answers "cancelSheet:", "applySheet:", "searchString:" and the sheet's own actions for
/// the window and the touch bar (a flexible space, Cancel, Apply, a flexible space). Arrow keys that reach the
/// window go to `moveUp` and `moveDown`. The window is made, and the first search started, when it is first shown;
/// nothing is shown before.
class SearchSheetWindowController : public WindowController {
public:
    QWidget* containerView() const { return containerView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QLineEdit* searchField() const { return searchField_; }
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    QLabel* instructionsTitleField() const { return instructionsTitleField_; }
    /// The items and rules of the sheet's touch bar.
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    /// Ends the sheet with 0.
    void cancelSheet();
    /// Ends any editing, then the sheet with 1; nothing unless `canApplySheet()`.
    void applySheet();
    void searchString();
    bool canCancelSheet() const { return true; }
    virtual bool canApplySheet() const = 0;
    /// "cancelSheet:" is enabled, "applySheet:" when the sheet can apply, the sheet's own actions by their rules;
    /// any other action is disabled.
    bool validateUserInterfaceItem(ValidatedItem& item) const;
    virtual void moveUp() = 0;
    virtual void moveDown() = 0;

protected:
    struct Setup {
        const char* windowName;
        const char* windowTitleKey;
        QSize size;
        const char* applyTitleKey;
        std::optional<int> cancelTouchButtonWidth;
        /// The touch bar's confirming button.
        TouchBarButtonSettings applyTouchButton;
    };

    SearchSheetWindowController() = default;

    QWidget* makeWindow() final;
    virtual Setup sheetSetup() = 0;
    /// Adds the sheet's own parts: controls beside the search field, the content below it, controls before the
    /// buttons.
    virtual void addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout& buttonRow) = 0;
    virtual void addActions(Responder& responder);
    /// Runs once the window is built, before the first search: the sheet shows its model and follows its engine.
    virtual void didBuildWindow() = 0;
    virtual bool isSearching() const = 0;
    /// Asks the engine for the entries of the search field's text.
    virtual void searchElements() = 0;
    /// Shows the sheet's own state.
    virtual void reloadOwnComponents() {}
    /// Whether the sheet's own action is enabled; none for the actions it does not know.
    virtual std::optional<bool> validateOwnItem(ValidatedItem& item) const;

    /// Whether the window is made (and not destroyed since).
    bool isLoaded() const { return !builtWindow_.isNull(); }
    /// Nothing until the window is made; then shows the searching state, the buttons, the title, the sheet's own
    /// state and the touch bar.
    void reloadComponents();
    /// The title line.
    const std::string& titleText() const { return titleText_; }
    void setTitleText(std::string text);

private:
    QPointer<QWidget> builtWindow_;
    QWidget* containerView_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QProgressBar* progressIndicator_ = nullptr;
    QLabel* instructionsTitleField_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
    std::string titleText_;
};
