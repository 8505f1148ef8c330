#pragma once

#include <QFont>

/// The sizes of controls, each with its system font.
enum class ControlSize { regular, small };

/// The point size of the system font of a control size: the application's font for regular controls, 11/13 of it
/// for small ones (the ratio of the desktop's two control sizes).
qreal systemFontSize(ControlSize size);
/// The application's font at a point size and weight.
QFont systemFont(qreal pointSize, QFont::Weight weight = QFont::Normal);
/// The system font of a control size.
QFont systemFont(ControlSize size);
