#pragma once

#include <QtGlobal>

/// The height of the box a text or view is measured in when only its width bounds it: more than any content takes.
inline constexpr qreal measuringHeight = 1'000'000;
