#pragma once

#include <QString>

/// The localized text of an application key, as the widgets take it.
QString localizedText(const char* key);
