/*
 * Builds the message view, with the message chosen by the concrete editor's type.
 */
#include "Lumora/ValueEditors/PlaceholderEditionViewController.hpp"

#include "Lumora/ValueEditors/EditorViews.hpp"

QWidget* PlaceholderEditionViewController::makeInterface() {
    return makeMessageView((editorType().defaultNibName() + "Message").c_str());
}
