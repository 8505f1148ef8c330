/*
 * Drives the value editors with simulated keys and clicks so that a value ends where it began
 * although the editor has seen it change. `retype` asks `kind` which editor it has, hands that
 * editor's field to the matching gesture below, lets the events run and then asks the editor
 * whether it holds a change. The gestures do nothing on a null field, so an editor without its
 * field still gets as far as that question.
 */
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
    // Ctrl+End reaches the end of a text of several lines, End the end of the current line. The
    // cursor must stand at the end: in "abc" with the cursor after "a", the keys below would give
    // "cbc".
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_End);
    if (text.isEmpty()) {
        QTest::keyClicks(field, "7");
        QTest::keyClick(field, Qt::Key_Backspace);
        return;
    }
    // `text` was taken before this key, so its last character is still known once the field has
    // lost it.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text.right(1));
}

// Checks for null itself, because it reads the field's text before the other overload can check.
void retypeLast(QLineEdit* field) {
    if (field)
        retypeLast(field, field->text());
}

void searchAndPickAgain(ChoiceListView* list) {
    if (!list)
        return;
    // Read before typing, since a search may change which row is selected. The click further down
    // counts on the row standing for the same choice once the search text is back as it was.
    const auto row = list->firstSelectedRow();
    retypeLast(list->searchField());
    testsupport::pumpEvents();
    if (!row)
        return;
    QTableView& table = *list->table();
    const QModelIndex index = table.model()->index(*row, 0);
    // The click goes to the row's place in the viewport, so a row scrolled out of view would be
    // missed.
    table.scrollTo(index);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(index).center());
}

// Steps the last part up and down, or down and up where it cannot rise. With seconds last and no
// wrapping, 30 goes to 31 and back; 59 stays at 59 on the first key, so it goes to 58 and back
// instead.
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

// Starts towards a neighbour that exists: of three items, index 2 is the last (2 + 1 == 3), so it
// goes up to 1 and down again, while index 0 goes down first. With nothing chosen (index -1) there
// is no item to come back to.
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
    // The static casts below rest on this name alone, so each name must stay paired with the same
    // class here and in `kind`.
    const auto shown = kind(editor);
    if (shown == "text") {
        if (auto* view = static_cast<TextEditionViewController&>(editor).customValueTextView())
            retypeLast(view, view->toPlainText());
    } else if (shown == "number")
        retypeLast(static_cast<NumberEditionViewController&>(editor).valueTextField());
    else if (shown == "exposure-time")
        retypeLast(static_cast<SpeedEditionViewController&>(editor).speedValueField());
    else if (shown == "keywords") {
        if (auto* field = static_cast<KeywordEditionViewController&>(editor).valueTokenField())
            retypeLast(field->editor());
    } else if (shown == "choice")
        searchAndPickAgain(static_cast<EnumEditionViewController&>(editor).choiceList());
    else if (shown == "country")
        searchAndPickAgain(static_cast<CountryEditionViewController&>(editor).choiceList());
    else if (shown == "date")
        stepAndBack(static_cast<DateTimeEditionViewController&>(editor).textDatePicker());
    else if (shown == "yes-or-no")
        nextAndBack(static_cast<BooleanEditionViewController&>(editor).valuePopUpButton());
    // Lets the editor handle what the keys and clicks queued before it is asked.
    testsupport::pumpEvents();
    return editor.hasValueChanges();
}

std::string RetypedValue::kind(const GenericEditionViewController& editor) {
    const auto& type = editor.editorType();
    const std::pair<const EditionViewControllerType*, const char*> kinds[] = {
        {&TextEditionViewController::type(), "text"},           {&NumberEditionViewController::type(), "number"},
        {&SpeedEditionViewController::type(), "exposure-time"}, {&KeywordEditionViewController::type(), "keywords"},
        {&EnumEditionViewController::type(), "choice"},         {&CountryEditionViewController::type(), "country"},
        {&DateTimeEditionViewController::type(), "date"},       {&BooleanEditionViewController::type(), "yes-or-no"}};
    // Compares the addresses of the type objects, not their contents, so an editor with a type
    // object of its own counts as "other" even if its class derives from one of these.
    for (const auto& [known, name] : kinds)
        if (&type == known)
            return name;
    return "other";
}

} // namespace carriedvalues
