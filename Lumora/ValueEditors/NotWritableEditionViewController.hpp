/*
 * Takes the message, the lack of controls and the single keep action from its base, and adds a
 * Type whose names pick the message and whose make() builds the editor.
 */
#pragma once

#include "Lumora/ValueEditors/PlaceholderEditionViewController.hpp"

/// The stand-in editor of tags that cannot be written.
class NotWritableEditionViewController : public PlaceholderEditionViewController {
public:
    class Type : public PlaceholderEditionViewController::Type {
    public:
        Type();
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }
};
