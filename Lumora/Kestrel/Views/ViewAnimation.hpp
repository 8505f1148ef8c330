#pragma once

#include <chrono>

class QWidget;

/// How long the fade of a placeholder or of the content it stands for takes.
inline constexpr std::chrono::milliseconds viewFadeDuration{300};
/// Hides or shows `view` by fading it out or in over `duration`. A hidden view is hidden at the end of its fade; a
/// fade the other way stops the running one. Without a shown window, or without a duration, the view changes at once.
void setWithAnimation(QWidget& view, std::chrono::milliseconds duration, bool isHidden);
/// Whether the view is hidden, or fading out.
bool isHiddenOrHiding(const QWidget& view);
