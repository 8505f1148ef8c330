#pragma once

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>


/// The right-hand pane of the map section: the selected files' common GPS coordinate in four notations and their
/// common IPTC address, and the window's location commands as buttons and as one segmented control. It edits
/// nothing itself: every command goes to the window. Main thread only.
class EditorMapSidebarController : public EditorBarController {
public:
    /// The segments of `actionsSegmentControl()`, in order.
    enum class Segment { copy, cut, paste, clear, restore, import, search };

    explicit EditorMapSidebarController(EditorViewController& section);
    ~EditorMapSidebarController() override;

    QWidget* editionView() const { return editionView_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QLineEdit* coordinateDDdddddField() const { return coordinateDDdddddField_; }
    QLineEdit* coordinateDDMMmmmField() const { return coordinateDDMMmmmField_; }
    QLineEdit* coordinateDDMMSSsField() const { return coordinateDDMMSSsField_; }
    QLineEdit* coordinateISO6709Field() const { return coordinateISO6709Field_; }
    QLineEdit* addressIPTCField() const { return addressIPTCField_; }
    SegmentedControl* actionsSegmentControl() const { return actionsSegmentControl_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* cutButton() const { return cutButton_; }
    QPushButton* pasteButton() const { return pasteButton_; }

    /// The coordinate and address fields from the selected files' common values.
    void reloadFields();
    /// The section's refresh, then the segments, the buttons and the placeholder.
    void reloadInterfaceState() override;
    void setupView() override;
    void startObservations() override;
    void stopObservations() override;

    /// Whether the segment's command may run: copy and cut with a selection, paste, import and search by the
    /// window's tests, clear and restore by the window's tests outside the raw section.
    bool canPerform(Segment segment) const;
    /// Sends the segment's window action ("copyLocationTags:" …) with the sender, when `canPerform` holds.
    void perform(Segment segment, QObject* sender);
    /// The command of the selected segment of `actionsSegmentControl()`.
    void segmentActions(QObject* sender);
    /// Enables the seven location actions ("copyLocation:" … "searchLocation:") by their tests, and nothing else.
    bool validateUserInterfaceItem(ValidatedItem& item) const;

protected:
    QWidget* loadBarView() override;

private:
    void editionsManagerDidFlushHistory(const platform::Notification& note);

    QPointer<QWidget> editionView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QLineEdit> coordinateDDdddddField_;
    QPointer<QLineEdit> coordinateDDMMmmmField_;
    QPointer<QLineEdit> coordinateDDMMSSsField_;
    QPointer<QLineEdit> coordinateISO6709Field_;
    QPointer<QLineEdit> addressIPTCField_;
    QPointer<SegmentedControl> actionsSegmentControl_;
    QPointer<QPushButton> copyButton_;
    QPointer<QPushButton> cutButton_;
    QPointer<QPushButton> pasteButton_;
    std::shared_ptr<Responder> responder_;
    NoteSubscriber editionsManagerDidFlushHistorySubscriber_;
    NoteSubscriber fileListDidChangeFilesSubscriber_;
};
