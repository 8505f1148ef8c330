/*
 * Holds the one shared key text, built on first use.
 */
#include "Lumora/Kestrel/Core/SelectableArrayEdition.hpp"

const std::string& SelectableArrayEdition::editionKey() {
    static const std::string key = "SelectableArrayEdition";
    return key;
}
