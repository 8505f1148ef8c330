#pragma once

#include <QTextEdit>

#include <optional>
#include <string>

/// A text view that shows a grey placeholder while it is empty. None means no placeholder; an empty text is an
/// empty placeholder.
class PlaceholderTextView : public QTextEdit {
public:
    explicit PlaceholderTextView(QWidget* parent = nullptr);

    const std::optional<std::string>& placeholderString() const { return placeholder_; }
    void setPlaceholderString(std::optional<std::string> placeholder);

private:
    std::optional<std::string> placeholder_;
};
