/*
 * Keeps a weak link to the wizard's host and gives the steps a shared way to take the keyboard
 * focus.
 */
#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QWidget>

void EditionEditStepViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    valuesInterfaceController_ = host;
}

void EditionEditStepViewController::saveEditorChangesToCache(bool) {}

void EditionEditStepViewController::focusView() {
    if (QWidget* own = viewIfLoaded(); own && window()) {
        // Only a view without a focus policy receives StrongFocus; another policy stays.
        own->setFocusPolicy(own->focusPolicy() == Qt::NoFocus ? Qt::StrongFocus : own->focusPolicy());
        own->setFocus(Qt::OtherFocusReason);
    }
}
