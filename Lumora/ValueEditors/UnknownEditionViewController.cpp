#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"

#include "Lumora/ValueEditors/EditorViews.hpp"

UnknownEditionViewController::Type::Type()
    : EditionViewControllerType("UnknownEditionViewController", "UnknownEditionView") {}

std::vector<FlatPresetEdition> UnknownEditionViewController::Type::supportedFlatPresetEditions() const {
    return {FlatPresetEdition::keepCurrentValue};
}

std::shared_ptr<GenericEditionViewController> UnknownEditionViewController::Type::make() const {
    return std::make_shared<UnknownEditionViewController>();
}

const UnknownEditionViewController::Type& UnknownEditionViewController::type() {
    static const Type type;
    return type;
}

QWidget* UnknownEditionViewController::makeInterface() {
    return makeMessageView("UnknownEditionViewMessage");
}
