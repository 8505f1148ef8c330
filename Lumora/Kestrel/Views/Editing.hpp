#pragma once

class QWidget;

/// Ends the editing going on in the window: a cell editor of a table hands its value to the model and closes, a
/// token field turns its typed text into a token, a field loses focus. False, with the editing left going on, when
/// the field refuses its text (a validator that does not accept it).
bool endEditing(QWidget* window);
/// Ends the editing in any case: a refused cell value is not handed to the model, a refused field loses focus.
void forceEndEditing(QWidget* window);
