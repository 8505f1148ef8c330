#include "Lumora/SharedViews/PlaceholderTextView.hpp"

#include <QTextDocument>

PlaceholderTextView::PlaceholderTextView(QWidget* parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
}

void PlaceholderTextView::setPlaceholderString(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    // Qt draws the placeholder in the palette's placeholder colour, the tertiary label colour of the desktop.
    setPlaceholderText(placeholder_ ? QString::fromStdString(*placeholder_) : QString());
}

void PlaceholderTextView::setSourceText(const std::string& text) {
    const auto source = QString::fromStdString(text);
    setPlainText(source);
    mirror_.load(source, document()->toRawText());
}

std::string PlaceholderTextView::sourceText() const {
    // Read when asked: the view's own handlers of a change may run before any handler of ours.
    mirror_.follow(document()->toRawText());
    return mirror_.text().toStdString();
}
