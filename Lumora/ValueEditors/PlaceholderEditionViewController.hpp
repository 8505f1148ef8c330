#pragma once

#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

/// The base of the editors that edit nothing: a message in place of controls (the text of the interface name
/// followed by "Message"), and only the keep action.
class PlaceholderEditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override {
            return {FlatPresetEdition::keepCurrentValue};
        }

    protected:
        using EditionViewControllerType::EditionViewControllerType;
    };

protected:
    QWidget* makeInterface() override;
};
