/*
 * Reads the stored choice at each call; only `ignore` gives true.
 */
#include "Lumora/EditorWindow/EditionErrorsBehavior.hpp"

#include "Lumora/Shared/UserDefaultsKeys.hpp"

bool ignoresMinorErrors() {
    return UserDefaultsKeys::editionUserChoiceErrorsBehavior().read() == ErrorsBehaviorEditionUserChoice::ignore;
}
