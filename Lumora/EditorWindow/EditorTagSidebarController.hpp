#pragma once

#include "Lumora/EditingWizard/EditionWizardHost.hpp"
#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"

#include <QPointer>
#include <QPushButton>

/// The editing sidebar of the editor window's tags section: the editor wizard over the values the tag table has
/// selected, one step at a time, with go back and continue (or apply) and the commands on the selected values.
/// A reload of the table that changes the selected values starts the wizard again at its first step; an
/// unchanged one keeps the step and what was typed in it. Main thread only.
class EditorTagSidebarController : public EditorBarController, public EditionWizardHost {
public:
    /// Makes the tags section's sidebars of this kind.
    static void registerSidebar();

    QWidget* editionView() const { return editionView_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QWidget* editionContainerView() const override { return editionContainerView_; }
    QPushButton* editionGoBackButton() const { return editionGoBackButton_; }
    QPushButton* editionContinueButton() const { return editionContinueButton_; }
    SegmentedControl* actionsSegmentControl() const { return actionsSegmentControl_; }

    /// Replaces the cache; shows its initial step when the view is loaded.
    void setCache(EditorEditionCache cache) { replaceCache(std::move(cache)); }

    /// Follows the table's selected values.
    void setupView() override;
    void startObservations() override;
    void stopObservations() override;
    /// The section's refresh, then the wizard's buttons.
    void reloadInterfaceState() override;
    void focusContent() override { focusEdition(); }

    bool shouldShrinkContent() const override { return true; }
    void reloadEditionComponents() override;

    /// The commands of the segment control, by its selected segment.
    void segmentActions();
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    explicit EditorTagSidebarController(EditorViewController& section);
    friend class EditorBarController;

    QWidget* loadBarView() override;
    std::shared_ptr<EditorEditValuesInterfaceController> selfHost() override;
    void loadInterface() override { forceLoadIfNeeded(); }
    QWidget* editionWindow() const override { return window(); }
    /// Hands the keyboard to the tag table.
    void didApplyEdition() override;
    /// No: a new cache comes with a reload of the table, and the keyboard stays where the user is.
    bool focusesInitialStep() const override { return false; }

private:
    /// A new cache when the table's selected values differ from the wizard's.
    void reloadCache();

    QPointer<QWidget> editionView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QWidget> editionContainerView_;
    QPointer<QWidget> actionsContainerView_;
    QPointer<QPushButton> editionGoBackButton_;
    QPointer<QPushButton> editionContinueButton_;
    QPointer<SegmentedControl> actionsSegmentControl_;
    std::shared_ptr<Responder> responder_;
    NoteSubscriber tableDidReloadEntriesSubscriber_;
};
