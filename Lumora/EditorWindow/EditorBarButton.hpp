#pragma once

class QToolButton;

/// A borderless button of a bar's strip: the symbol's image at 18 by 18, with the key's text as its tooltip and
/// accessible name.
QToolButton* makeEditorBarButton(const char* symbol, const char* tooltipKey);
