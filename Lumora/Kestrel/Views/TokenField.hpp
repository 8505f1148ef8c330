#pragma once

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class FlowLayout;

/// A field of tokens (keywords, names) shown as rounded labels, followed by an editor for the next one: Return or
/// the tokenizing character (a comma, unless the tokenizer keeps it inside a token) turns the typed text into a
/// token, and so does the window ending its editing (`endEditing`); a Return that made a token goes no further (a
/// sheet's default button needs a Return in an empty editor); Backspace in an empty editor removes the last token. Blank texts never become tokens. The tokens
/// flow onto further rows when the field is too narrow; the field keeps the height of one row unless a subclass lets
/// it grow.
class TokenField : public QWidget {
public:
    explicit TokenField(QWidget* parent = nullptr);

    const std::vector<std::string>& tokens() const { return tokens_; }
    void setTokens(std::vector<std::string> tokens);
    /// The editor of the next token.
    QLineEdit* editor() const { return editor_; }
    /// The hint the empty editor shows; the editor never gets narrower than the hint, so that it is never cut off.
    void setPlaceholderText(const QString& text);
    /// Called after the user added or removed a token.
    std::function<void()> onChange;
    /// Splits a typed text into its tokens; by default at each comma, each piece trimmed.
    std::function<std::vector<std::string>(const std::string&)> tokenize = splitAtCommas;
    /// Turns the text typed in the editor into tokens (none for blank pieces).
    void commitEditor();
    /// The tokens of a typed text, blank pieces left out.
    std::vector<std::string> typedTokens(const std::string& text) const;

    static std::vector<std::string> splitAtCommas(const std::string& text);

    /// On a later turn of the main queue: when the editor is being edited, nothing selected and the insertion point
    /// at the end of its text.
    void asyncUnselectAll();

private:
    void rebuild();

    std::vector<std::string> tokens_;
    FlowLayout* flow_ = nullptr;
    QLineEdit* editor_ = nullptr;
};
