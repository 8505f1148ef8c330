/*
 * Fills in the stream side of the two-list picker with its identifiers, drag types and search; the
 * list handling itself comes from the base class.
 */
#include "Lumora/TagInspector/TagStreamsPickerWindowController.hpp"

#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QLineEdit>

const QString& TagStreamsPickerWindowController::availableStreamsTableViewRowPBType() {
    // Built once and then returned by reference, so each later call gives the same string.
    static const QString type = makePrivateDragType("availableStreamsTableViewRow");
    return type;
}

const QString& TagStreamsPickerWindowController::chosenStreamsTableViewRowPBType() {
    static const QString type = makePrivateDragType("chosenStreamsTableViewRow");
    return type;
}

TagStreamsPickerWindowController::ListSetup TagStreamsPickerWindowController::listSetup() const {
    return {"TagStreamsPickerWindow", "TagStreamsPickerWindowTitle",        "addSelectedStreams:",
            "removeSelectedStreams:", availableStreamsTableViewRowPBType(), chosenStreamsTableViewRowPBType()};
}

void TagStreamsPickerWindowController::searchElements() {
    // The copied request keeps its streams and filter; only the text is new.
    auto request = searchEngine()->request();
    request.string = searchField()->text().toStdString();
    searchEngine()->makeRequest(std::move(request));
}
