#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"

UnknownEditionViewController::Type::Type()
    : PlaceholderEditionViewController::Type("UnknownEditionViewController", "UnknownEditionView") {}

std::shared_ptr<GenericEditionViewController> UnknownEditionViewController::Type::make() const {
    return std::make_shared<UnknownEditionViewController>();
}

const UnknownEditionViewController::Type& UnknownEditionViewController::type() {
    static const auto& type = *new Type; // never destroyed: table reloads may use it while the program exits
    return type;
}
