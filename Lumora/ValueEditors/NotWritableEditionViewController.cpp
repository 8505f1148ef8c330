#include "Lumora/ValueEditors/NotWritableEditionViewController.hpp"

NotWritableEditionViewController::Type::Type()
    : PlaceholderEditionViewController::Type("NotWritableEditionViewController", "NoWritableEditionView") {}

std::shared_ptr<GenericEditionViewController> NotWritableEditionViewController::Type::make() const {
    return std::make_shared<NotWritableEditionViewController>();
}

const NotWritableEditionViewController::Type& NotWritableEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}
