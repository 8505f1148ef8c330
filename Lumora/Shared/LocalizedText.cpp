/*
 * Decodes the text TL finds for a key from UTF-8.
 */
#include "Lumora/Shared/LocalizedText.hpp"

#include "Lumora/Shared/TL.hpp"

QString localizedText(const char* key) {
    return QString::fromStdString(TL(key));
}
