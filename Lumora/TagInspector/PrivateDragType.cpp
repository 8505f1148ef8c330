/*
 * Joins a prefix, the row name in its given case and a fresh upper-cased UUID.
 */
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QUuid>

QString makePrivateDragType(const char* rowName) {
    return QStringLiteral("private.") + QString::fromUtf8(rowName) +
           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
