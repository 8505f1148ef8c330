#pragma once

#include "Lumora/ValueEditors/PlaceholderEditionViewController.hpp"

/// The editor of tags whose value no editor knows how to edit.
class UnknownEditionViewController : public PlaceholderEditionViewController {
public:
    class Type : public PlaceholderEditionViewController::Type {
    public:
        Type();
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }
};
