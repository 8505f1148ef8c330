#pragma once

#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

/// The editor of tags whose value no editor knows how to edit: a message, and only the keep action.
class UnknownEditionViewController : public GenericEditionViewController {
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
