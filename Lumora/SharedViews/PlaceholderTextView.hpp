#pragma once

#include "Lumora/SharedViews/SourceTextMirror.hpp"

#include <QTextEdit>

#include <optional>
#include <string>

/// A text view that shows a grey placeholder while it is empty. None means no placeholder; an empty text is an
/// empty placeholder. A text shown with `setSourceText` reads back exactly from `sourceText`, with only the user's
/// changes: its line breaks, no-break spaces and line separators stay as they were given.
class PlaceholderTextView : public QTextEdit {
public:
    explicit PlaceholderTextView(QWidget* parent = nullptr);

    const std::optional<std::string>& placeholderString() const { return placeholder_; }
    void setPlaceholderString(std::optional<std::string> placeholder);

    /// Shows the text as plain text, which starts a new undo history.
    void setSourceText(const std::string& text);
    /// The text given to `setSourceText` with the changes made in the view since.
    std::string sourceText() const;

private:
    std::optional<std::string> placeholder_;
    mutable SourceTextMirror mirror_;
};
