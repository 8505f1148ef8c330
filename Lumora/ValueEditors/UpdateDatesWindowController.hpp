#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

/// The sheet in which the user changes every date of the selected files at once: a date action editor without
/// tags (select a moment, update components, or shift by amounts; it opens on shifting), its height following the
/// editor's. It writes
/// nothing: after Apply (1) the host reads `actionViewController()->getSelectedDateEdition()`; Cancel is 0.
class UpdateDatesWindowController : public WindowController {
public:
    UpdateDatesWindowController();

    QWidget* containerView() const { return containerView_; }
    /// Says which tags the sheet changes.
    QLabel* scopeLabel() const { return scopeLabel_; }
    /// Says why Apply did not end the sheet; hidden until then.
    QLabel* refusalLabel() const { return refusalLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    const std::shared_ptr<DateTimeActionViewController>& actionViewController() const { return actionViewController_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// The container's height, the editor view's fitting height.
    int heightConstrant() const;

    void cancelSheet();
    /// Ends field editing first, so that a number being typed counts. An edition the editor refuses (a moment the
    /// zone skips, hour 25, 30 February) is not applied: the sheet stays and says why.
    void applySheet();
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* makeWindow() override;

private:
    void fitContainer();

    QPointer<QWidget> containerView_;
    QPointer<QLabel> scopeLabel_;
    QPointer<QLabel> refusalLabel_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> applyButton_;
    std::shared_ptr<DateTimeActionViewController> actionViewController_;
    DynamicTouchBar dynamicTouchBar_;
    /// Answers the window's actions; the registry and the touch bar hold it weakly.
    std::shared_ptr<Responder> responder_;
};
