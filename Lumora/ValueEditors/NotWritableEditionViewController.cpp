#include "Lumora/ValueEditors/NotWritableEditionViewController.hpp"

#include "Lumora/ValueEditors/EditorViews.hpp"

NotWritableEditionViewController::Type::Type()
    : EditionViewControllerType("NotWritableEditionViewController", "NoWritableEditionView") {}

std::vector<FlatPresetEdition> NotWritableEditionViewController::Type::supportedFlatPresetEditions() const {
    return {FlatPresetEdition::keepCurrentValue};
}

std::shared_ptr<GenericEditionViewController> NotWritableEditionViewController::Type::make() const {
    return std::make_shared<NotWritableEditionViewController>();
}

const NotWritableEditionViewController::Type& NotWritableEditionViewController::type() {
    static const Type type;
    return type;
}

QWidget* NotWritableEditionViewController::makeInterface() {
    return makeMessageView("NoWritableEditionViewMessage");
}
