/*
 * Keeps one piece of source text for each character of a document's raw text, so `pieces_` and
 * `raw_` stay equally long. `load` lines the source up with the raw text, `follow` replaces the
 * pieces of the changed span, and `text` joins them all.
 */
#include "Lumora/SharedViews/SourceTextMirror.hpp"

#include <algorithm>

namespace {

QString typedText(QChar character) {
    return character == QChar::ParagraphSeparator ? QStringLiteral("\n") : QString(character);
}

/// The line break of the source at `at` that the document keeps as one paragraph separator; empty for none.
QString breakAt(const QString& source, qsizetype at) {
    // The pair is tested first because the document holds it as one separator; taken singly, its
    // "\n" would be left over and put the rest out of line.
    if (source.mid(at, 2) == QStringLiteral("\r\n"))
        return source.mid(at, 2);
    const QChar character = source.at(at);
    if (character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator ||
        character == QChar(0xFDD0) || character == QChar(0xFDD1))
        return QString(character);
    return {};
}

} // namespace

// For the source "a\r\nb" the raw text has three characters, and the pieces are "a", "\r\n" and
// "b", with `at` moving 0, 1, 3, 4.
void SourceTextMirror::load(const QString& source, const QString& raw) {
    raw_ = raw;
    pieces_.clear();
    pieces_.reserve(static_cast<size_t>(raw.size()));
    qsizetype at = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar character = raw.at(i);
        QString piece;
        if (at < source.size() && source.at(at) == character)
            piece = character;
        else if (at < source.size() && character == QChar::ParagraphSeparator)
            piece = breakAt(source, at);
        if (piece.isEmpty()) {
            // The document holds what the source does not say: from here on, its text is its own.
            for (; i < raw.size(); ++i)
                pieces_.push_back(typedText(raw.at(i)));
            return;
        }
        at += piece.size();
        pieces_.push_back(std::move(piece));
    }
}

void SourceTextMirror::follow(const QString& raw) {
    if (raw == raw_)
        return;
    const qsizetype shorter = std::min(raw.size(), raw_.size());
    qsizetype prefix = 0;
    while (prefix < shorter && raw.at(prefix) == raw_.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // Limited to what the prefix left, so that no character counts twice: from "aa" to "aaa" the
    // prefix is 2 and the suffix 0, and one "a" is inserted. Without the limit the span to erase
    // would have a negative length.
    while (suffix < shorter - prefix && raw.at(raw.size() - 1 - suffix) == raw_.at(raw_.size() - 1 - suffix))
        ++suffix;
    std::vector<QString> typed;
    for (qsizetype i = prefix; i < raw.size() - suffix; ++i)
        typed.push_back(typedText(raw.at(i)));
    const auto first = pieces_.begin() + prefix;
    // erase returns the place where the span was, which is where the new pieces belong, also when
    // the span was empty.
    pieces_.insert(pieces_.erase(first, first + (raw_.size() - suffix - prefix)), typed.begin(), typed.end());
    raw_ = raw;
}

QString SourceTextMirror::text() const {
    QString text;
    for (const auto& piece : pieces_)
        text += piece;
    return text;
}
