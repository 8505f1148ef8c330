/*
 * Keeps the change flag and the refusal last shown for a value editor, and calls one handler when
 * either changes. Making the view builds the controls, sets them up and starts the observations in
 * that order, so the later hooks can count on the widgets being there. Loading a value only resets
 * the editor here; subclasses add the loading itself.
 */
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/ValueEditors/EditorViews.hpp"
#include "Lumora/ValueEditors/ValueEditionHost.hpp"

#include <QString>
#include <QWidget>

QWidget* GenericEditionViewController::makeView() {
    QWidget* view = makeInterface();
    view->setObjectName(QString::fromStdString(editorType().defaultNibName()));
    setupComponents();
    startObservations();
    return view;
}

const PresetEdition::UseCustomValueSettings*
GenericEditionViewController::customValue(const std::optional<PresetEditionTableRowValue>& row) {
    return row ? EditionViewControllerType::customValue(row->edition) : nullptr;
}

const std::string* GenericEditionViewController::singleValue(const std::optional<TagValueTableValueSet>& valueSet) {
    return valueSet ? EditionViewControllerType::singleValue(valueSet->string) : nullptr;
}

void GenericEditionViewController::resetComponents() {
    clearValueChanges();
}

void GenericEditionViewController::clearValueChanges() {
    // Returning early means the handler hears only of a real flip from true to false; resetting an
    // unedited editor is silent.
    if (!hasValueChanges_)
        return;
    hasValueChanges_ = false;
    changesHandler_();
}

void GenericEditionViewController::registerValueChangesHandler(std::function<void()> handler) {
    // Calling an empty std::function throws, so it is replaced by one that does nothing and the
    // callers need no check.
    changesHandler_ = handler ? std::move(handler) : [] {};
}

void GenericEditionViewController::setPresetRowValue(const std::optional<PresetEditionTableRowValue>&) {
    resetComponents();
}

void GenericEditionViewController::setTagValueSet(const std::optional<TagValueTableValueSet>&) {
    resetComponents();
}

void GenericEditionViewController::propagateEdition(QObject*) {
    if (hasValueChanges_)
        return;
    hasValueChanges_ = true;
    changesHandler_();
}

void GenericEditionViewController::showRefusal(QLabel& label) {
    if (updateRefusalLabel(label, valueRefusal(), shownRefusal_))
        changesHandler_();
}

std::shared_ptr<ValueEditionHost> GenericEditionViewController::editionHost() const {
    return ValueEditionHost::of(window());
}

void GenericEditionViewController::cancelEdition(QObject*) {
    if (editionHost())
        ModalSession::end(window(), 0);
}

void GenericEditionViewController::validateEdition(QObject* sender) {
    if (const auto host = editionHost())
        host->continueEdition(sender);
}
