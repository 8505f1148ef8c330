#include "Lumora/Kestrel/Views/TokenField.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/FlowLayout.hpp"
#include "Platform/MainQueue.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

constexpr QChar tokenizingCharacter = ',';

// Return in an editor holding text turns it into tokens and goes no further, so that a sheet's default button
// waits for a Return in an empty editor; Backspace in an empty editor removes the last token.
class EditorKeyFilter : public QObject {
public:
    EditorKeyFilter(QLineEdit* editor, std::function<void()> commit, std::function<void()> removeLast)
        : QObject(editor)
        , editor_(editor)
        , commit_(std::move(commit))
        , removeLast_(std::move(removeLast)) {
        editor->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool typed = !editor_->text().trimmed().isEmpty();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && typed &&
            (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            commit_();
            return true;
        }
        if (key == Qt::Key_Backspace && editor_->text().isEmpty()) {
            removeLast_();
            return true;
        }
        return false;
    }

private:
    QLineEdit* editor_;
    std::function<void()> commit_;
    std::function<void()> removeLast_;
};

constexpr int minimumEditorWidth = 60;

} // namespace

TokenField::TokenField(QWidget* parent)
    : QWidget(parent) {
    setObjectName("TokenField");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#TokenField { background: palette(base); border: 1px solid palette(mid); border-radius: 4px; }"
                  "QLabel#Token { background: #d3e3fb; color: #0b3d91; border-radius: 8px; padding: 1px 8px; }"
                  "QLineEdit { border: none; background: transparent; }");
    flow_ = new FlowLayout(this, 4);
    flow_->setContentsMargins(4, 3, 4, 3);
    editor_ = new QLineEdit;
    editor_->setMinimumWidth(minimumEditorWidth);
    flow_->addGrowingWidget(editor_);
    QObject::connect(editor_, &QLineEdit::returnPressed, this, [this] { commitEditor(); });
    // A tokenizing character the tokenizer keeps inside a piece (an escaped one) does not end the token.
    QObject::connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.contains(tokenizingCharacter) && tokenize(text.toStdString()).size() > 1)
            commitEditor();
    });
    new EditorKeyFilter(
        editor_, [this] { commitEditor(); },
        [this] {
            if (tokens_.empty())
                return;
            tokens_.pop_back();
            rebuild();
            if (onChange)
                onChange();
        });
}

void TokenField::setPlaceholderText(const QString& text) {
    editor_->setPlaceholderText(text);
    const QMargins margins = editor_->textMargins();
    // The line edit's own frame and text padding, as Qt's styles draw it.
    constexpr int padding = 8;
    const int hint = editor_->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + padding;
    editor_->setMinimumWidth(std::max(minimumEditorWidth, hint));
    setMinimumWidth(std::max(minimumWidth(), editor_->minimumWidth() + 8));
}

void TokenField::setTokens(std::vector<std::string> tokens) {
    tokens_ = std::move(tokens);
    rebuild();
}

std::vector<std::string> TokenField::splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    for (const QString& part : QString::fromStdString(text).split(tokenizingCharacter))
        pieces.push_back(part.trimmed().toStdString());
    return pieces;
}

std::vector<std::string> TokenField::typedTokens(const std::string& text) const {
    std::vector<std::string> tokens;
    for (auto& piece : tokenize(text))
        if (nonBlank(piece))
            tokens.push_back(std::move(piece));
    return tokens;
}

void TokenField::commitEditor() {
    const auto typed = typedTokens(editor_->text().toStdString());
    editor_->clear();
    if (typed.empty())
        return;
    tokens_.insert(tokens_.end(), typed.begin(), typed.end());
    rebuild();
    if (onChange)
        onChange();
}

void TokenField::rebuild() {
    // Every item but the editor, which comes last.
    while (flow_->count() > 1) {
        QLayoutItem* item = flow_->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (std::size_t index = 0; index < tokens_.size(); ++index) {
        auto* label = new QLabel(QString::fromStdString(tokens_[index]));
        label->setObjectName("Token");
        flow_->insertWidget(static_cast<int>(index), label);
    }
    updateGeometry();
}

void TokenField::asyncUnselectAll() {
    platform::MainQueue::async([field = QPointer<TokenField>(this)] {
        if (!field || !field->editor_->hasFocus())
            return;
        field->editor_->deselect();
        field->editor_->setCursorPosition(static_cast<int>(field->editor_->text().size()));
    });
}
