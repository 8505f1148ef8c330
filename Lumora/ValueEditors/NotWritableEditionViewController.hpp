#pragma once

#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

/// The stand-in editor of tags that cannot be written: a message, and only the keep action.
class NotWritableEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

protected:
    QWidget* makeInterface() override;
};
