#pragma once

#include <QString>

#include <vector>

/// The exact text behind a text document. The document keeps every line break ("\r\n", "\r", "\n") as one paragraph
/// separator, and its plain text turns no-break spaces into blanks and line separators into "\n"; the mirror keeps,
/// for each character of the document, the text it came from, so that an edit changes only what it touched. A
/// character the document gains is its own text, a new paragraph separator "\n".
class SourceTextMirror {
public:
    /// Starts again from the text given to the document and the document's raw text (`toRawText`) after it.
    void load(const QString& source, const QString& raw);
    /// Follows the document to its new raw text: the characters before and after the changed span keep theirs.
    void follow(const QString& raw);
    /// The text of every character, in order.
    QString text() const;

private:
    QString raw_;
    std::vector<QString> pieces_;
};
