#include "Lumora/SharedViews/PlaceholderTextView.hpp"

PlaceholderTextView::PlaceholderTextView(QWidget* parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
}

void PlaceholderTextView::setPlaceholderString(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    // Qt draws the placeholder in the palette's placeholder colour, the tertiary label colour of the desktop.
    setPlaceholderText(placeholder_ ? QString::fromStdString(*placeholder_) : QString());
}
