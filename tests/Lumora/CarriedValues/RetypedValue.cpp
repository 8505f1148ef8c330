#include "RetypedValue.hpp"

#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"

#include <QTest>

namespace carriedvalues {

namespace {

// The last character of the field deleted and typed again; in an empty field, one typed and deleted.
void retypeLast(QWidget* field, const QString& text) {
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_End);
    if (text.isEmpty()) {
        QTest::keyClicks(field, "7");
        QTest::keyClick(field, Qt::Key_Backspace);
        return;
    }
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text.right(1));
}

void retypeLast(QLineEdit* field) {
    if (field)
        retypeLast(field, field->text());
}

void searchAndPickAgain(ChoiceListView* list) {
    if (!list)
        return;
    const auto row = list->firstSelectedRow();
    retypeLast(list->searchField());
    testsupport::pumpEvents();
    if (!row)
        return;
    QTableView& table = *list->table();
    const QModelIndex index = table.model()->index(*row, 0);
    table.scrollTo(index);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(index).center());
}

void stepAndBack(QDateTimeEdit* picker) {
    if (!picker)
        return;
    picker->setFocus(Qt::OtherFocusReason);
    picker->setCurrentSectionIndex(picker->sectionCount() - 1);
    const auto before = picker->dateTime();
    QTest::keyClick(picker, Qt::Key_Up);
    if (picker->dateTime() != before) {
        QTest::keyClick(picker, Qt::Key_Down);
        return;
    }
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Up);
}

void nextAndBack(QComboBox* popUp) {
    if (!popUp || popUp->currentIndex() < 0)
        return;
    popUp->setFocus(Qt::OtherFocusReason);
    const bool last = popUp->currentIndex() + 1 == popUp->count();
    QTest::keyClick(popUp, last ? Qt::Key_Up : Qt::Key_Down);
    QTest::keyClick(popUp, last ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

bool RetypedValue::retype(GenericEditionViewController& editor) {
    if (auto* text = dynamic_cast<TextEditionViewController*>(&editor)) {
        if (auto* view = text->customValueTextView())
            retypeLast(view, view->toPlainText());
    } else if (auto* number = dynamic_cast<NumberEditionViewController*>(&editor))
        retypeLast(number->valueTextField());
    else if (auto* speed = dynamic_cast<SpeedEditionViewController*>(&editor))
        retypeLast(speed->speedValueField());
    else if (auto* keywords = dynamic_cast<KeywordEditionViewController*>(&editor))
        retypeLast(keywords->valueTokenField() ? keywords->valueTokenField()->editor() : nullptr);
    else if (auto* choices = dynamic_cast<EnumEditionViewController*>(&editor))
        searchAndPickAgain(choices->choiceList());
    else if (auto* countries = dynamic_cast<CountryEditionViewController*>(&editor))
        searchAndPickAgain(countries->choiceList());
    else if (auto* date = dynamic_cast<DateTimeEditionViewController*>(&editor))
        stepAndBack(date->textDatePicker());
    else if (auto* yesOrNo = dynamic_cast<BooleanEditionViewController*>(&editor))
        nextAndBack(yesOrNo->valuePopUpButton());
    testsupport::pumpEvents();
    return editor.hasValueChanges();
}

} // namespace carriedvalues
