#pragma once

#include "Lumora/TagInspector/ListPickerWindowController.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

/// The sheet in which the user composes a list of streams: the streams of the catalogue found by the search on the
/// left, the chosen streams in their order on the right. The caller sets the title line and the current list,
/// presents it, and reads `selectedTagStreams()` after 1.
class TagStreamsPickerWindowController : public ListPickerWindowController<TagStreamSearchEngine> {
public:
    /// The drag types of the two tables' rows, each "private.…TableViewRow" and a UUID, made once per run.
    static const QString& availableStreamsTableViewRowPBType();
    static const QString& chosenStreamsTableViewRowPBType();

    QPushButton* addStreamsButton() const { return addButton(); }
    QPushButton* removeStreamsButton() const { return removeButton(); }
    QTableView* availableStreamsTableView() const { return availableTableView(); }
    QTableView* chosenStreamsTableView() const { return chosenTableView(); }

    /// The chosen streams, in their order: the result.
    const std::vector<TagStream>& selectedTagStreams() const { return chosen(); }
    /// Replaces the chosen list; the same streams in the same order change nothing.
    void setSelectedTagStreams(std::vector<TagStream> streams) { setChosen(std::move(streams)); }

    void addSelectedStreams() { addSelected(); }
    void removeSelectedStreams() { removeSelected(); }
    bool canAddSelectedStreams() const { return canAddSelected(); }
    bool canRemoveSelectedStreams() const { return canRemoveSelected(); }

protected:
    ListSetup listSetup() const override;
    QString rowText(const TagStream& stream) const override { return QString::fromStdString(stream.rawValue); }
    /// The search field's text over the request's streams (all of the catalogue's).
    void searchElements() override;
};
