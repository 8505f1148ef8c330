/*
 * Keeps one action per selector in a map and the family validators in a list. `validate` looks the
 * item's selector up and lets the action's own test decide before the families; `perform` runs the
 * handler without validating first.
 */
#include "Lumora/Kestrel/Views/Responder.hpp"

void Responder::addAction(const Selector& selector, Handler handler, Validator validator) {
    // Registering a selector again replaces both its handler and its test.
    actions_[selector] = Action{std::move(handler), std::move(validator)};
}

void Responder::addValidator(FamilyValidator validator) {
    validators_.push_back(std::move(validator));
}

bool Responder::validate(ValidatedItem& item) const {
    const auto found = actions_.find(item.action);
    if (found == actions_.end())
        return false;
    if (found->second.validator)
        return found->second.validator(item);
    if (validators_.empty())
        return true;
    for (const auto& validator : validators_)
        if (const auto claim = validator(item))
            return *claim;
    return false;
}

void Responder::perform(const Selector& selector, QObject* sender) const {
    const auto found = actions_.find(selector);
    // Calling an empty handler would throw, so such an action does nothing.
    if (found != actions_.end() && found->second.handler)
        found->second.handler(sender);
}
