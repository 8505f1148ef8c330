#pragma once

class QWidget;

/// How opaque a view draws, from 0 (not at all) to 1 (fully), the view and what it holds alike.
void setAlphaValue(QWidget& view, double alpha);
/// 1 for a view never made translucent.
double alphaValue(const QWidget& view);
