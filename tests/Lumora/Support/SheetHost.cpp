/*
 * Lets tests act on fields and sheets as a user does, with typed keys, a mouse click and a sheet
 * begun on a shown window. Both kinds of sheet go through one template, which stores the code
 * handed to the completion and pumps the event loop until it is there.
 */
#include "Lumora/Support/SheetHost.hpp"

#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

namespace {

template <class Sheet> std::optional<int> present(SheetHost& host, const std::shared_ptr<Sheet>& sheet) {
    std::optional<int> answer;
    host.beginSheet(sheet, [&answer](int code) { answer = code; });
    EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); })) << "the sheet never ended";
    return answer;
}

} // namespace

void retype(QLineEdit& field, const QString& text) {
    // Deleting first means an empty text still clears the field, since typing nothing would leave
    // the old content.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

void clickInMonth(QDateTimeEdit& picker) {
    auto* line = picker.findChild<QLineEdit*>();
    if (line == nullptr)
        return;
    // The width of "2024-0" reaches the gap between the month's digits; the pixel added below puts
    // the click just past it.
    const int monthMiddle = line->fontMetrics().horizontalAdvance("2024-0");
    const QPoint inMonth(line->contentsRect().left() + line->textMargins().left() + monthMiddle + 1,
                         line->height() / 2);
    QTest::mouseClick(line, Qt::LeftButton, {}, inMonth);
}

std::shared_ptr<SheetHost> SheetHost::make() {
    auto host = std::make_shared<SheetHost>();
    host->showWindow();
    return host;
}

std::optional<int> SheetHost::answerOf(const std::shared_ptr<WindowController>& sheet) {
    return present(*this, sheet);
}

std::optional<int> SheetHost::answerOf(const std::shared_ptr<ViewController>& sheet) {
    return present(*this, sheet);
}

QWidget* SheetHost::makeWindow() {
    auto* window = new QWidget;
    window->setWindowTitle("Lumora");
    window->resize(760, 520);
    return window;
}

} // namespace testsupport
