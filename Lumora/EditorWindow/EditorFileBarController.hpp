#pragma once

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QIcon>
#include <QLabel>
#include <QPointer>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class QHBoxLayout;
class QKeyEvent;
class QMimeData;

/// The base of the bars that show the window's files in a section (the list bar and the grid bar): the text shown
/// while the window has no file, the keys and commands of a file view with their validation, and the observation of
/// the window's file list, through which the bar learns of every change of the files or of the selection.
class EditorFileBarController : public EditorBarController {
public:
    ~EditorFileBarController() override;

    /// The text shown in place of the files while the window has none.
    QLabel* noFileTextField() const { return noFileTextField_.data(); }
    void setNoFileTextField(QLabel* field) { noFileTextField_ = field; }
    /// The image of the bar's show-files button.
    const QIcon& showFilesImage() const { return showFilesImage_; }
    QAbstractButton* selectFilesButton() const { return selectFilesButton_; }
    QAbstractButton* sortFilesButton() const { return sortFilesButton_; }
    QAbstractButton* showFilesButton() const { return showFilesButton_; }
    /// The bar's commands (select all or none, previous, next, delete), attached to its view: they come first in
    /// the chain while the bar holds the focus.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    /// Where files dropped on the bar from outside go once they are opened.
    std::optional<std::size_t> dropFilesIndex() const { return dropFilesIndex_; }
    void setDropFilesIndex(std::optional<std::size_t> index) { dropFilesIndex_ = index; }
    /// `dropFilesIndex`, then none.
    std::optional<std::size_t> takeDropFilesIndex() { return std::exchange(dropFilesIndex_, std::nullopt); }
    /// Every change the window's list posts; the base reloads the bar's state.
    virtual void fileListDidChangeFiles(const platform::Notification& note);

    /// The bar's commands, by the list's rules; any other action is disabled.
    bool validateUserInterfaceItem(ValidatedItem& item) const;
    /// The space bar toggles Quick Look; the arrows, delete, Ctrl+A and Ctrl+Shift+A become the bar's commands.
    /// False for any other key (the view's own handling goes on).
    bool keyDown(const QKeyEvent& event);

    /// The section's refresh, then the no-file text shown exactly while the list is empty, the select and sort
    /// buttons enabled while the list has files and the show button while files are selected.
    void reloadInterfaceState() override;
    void startObservations() override;
    void stopObservations() override;

protected:
    explicit EditorFileBarController(EditorViewController& section);

    /// Sends an action of the window with no sender (nothing when the window is gone or refuses it).
    void sendToWindow(const Selector& action) const;
    /// The bar's responder answers for `view` and what it holds.
    void attachResponder(QWidget* view) const;
    /// A button of the bar's button row: the symbol's image, the key's text as tool tip.
    static QAbstractButton* makeBarButton(const char* symbol, const char* toolTipKey);
    /// The button sends `action` to the window while the bar lives.
    void sendOnClick(QAbstractButton* button, const Selector& action);
    /// The no-file text, centred in `area`.
    void addNoFileText(QWidget& area);
    /// The select, sort and show buttons, added to `row`; each sends its panel's action to the window.
    void addFileButtons(QHBoxLayout& row);
    /// What a drop from elsewhere may do: anything when it carries files, nothing otherwise.
    static Qt::DropActions outsideDropActions(const QMimeData& data);
    /// Takes a drop at `index`: the bar's own items (under `ownType`) move there, refused when they or the index no
    /// longer fit the list; files are opened by the window and go there once imported.
    bool acceptFileDrop(const QMimeData& data, std::size_t index, const QString& ownType);

private:
    void setupActions();
    void perform(const Selector& action);
    void enableFileButtons() const;

    QPointer<QLabel> noFileTextField_;
    std::optional<std::size_t> dropFilesIndex_;
    const QIcon showFilesImage_;
    QAbstractButton* selectFilesButton_ = nullptr;
    QAbstractButton* sortFilesButton_ = nullptr;
    QAbstractButton* showFilesButton_ = nullptr;
    const std::shared_ptr<Responder> responder_ = std::make_shared<Responder>();
    NoteSubscriber fileListDidChangeFilesSubscriber_;
};
