#pragma once

#include "Lumora/Kestrel/Views/SwitchButton.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"

// The views and controls the remote-control window and its sheets share.

/// A new text view of several lines for a description, named `objectName`.
PlaceholderTextView* makeDescriptionTextView(const char* objectName);
/// The localized "no description" placeholder, undo kept inside the view, the text font at 13 points.
void setupDescriptionTextView(PlaceholderTextView& view);

/// A row of a switch named `objectName` and its label, the localized text of `labelKey`; the switch goes to
/// `made`.
QWidget* makeSwitchRow(const char* labelKey, const char* objectName, SwitchButton*& made);

/// A placeholder of a title and a message (localized from the keys), centred in grey.
QWidget* makePlaceholderView(const char* titleKey, const char* messageKey, const char* objectName);
