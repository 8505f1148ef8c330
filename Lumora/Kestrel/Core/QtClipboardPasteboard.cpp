/*
 * Puts the desktop clipboard behind the pasteboard calls, adding each write to what the clipboard
 * already holds until it is cleared.
 */
#include "Lumora/Kestrel/Core/QtClipboardPasteboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void QtClipboardPasteboard::clearContents() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboardPasteboard::writeData(const std::string& type, const std::string& data) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* contents = new QMimeData;
    // The old formats are copied over first, because setMimeData replaces the whole contents.
    if (const QMimeData* current = clipboard->mimeData())
        for (const QString& format : current->formats())
            contents->setData(format, current->data(format));
    if (type == stringType) {
        const QString previous = contents->text();
        const QString text = QString::fromStdString(data);
        // Writing "a" and then "b" leaves "a\nb".
        contents->setText(previous.isEmpty() ? text : previous + '\n' + text);
    } else {
        contents->setData(QString::fromStdString(type), QByteArray::fromStdString(data));
    }
    // The clipboard takes ownership of the new contents here.
    clipboard->setMimeData(contents);
}

std::vector<std::string> QtClipboardPasteboard::readStrings() const {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return {};
    return {text.toStdString()};
}
