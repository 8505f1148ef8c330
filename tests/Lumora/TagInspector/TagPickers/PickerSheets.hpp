#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Support/Pump.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QTableView;

namespace pickertest {

/// The plain window the sheets are shown on.
class HostWindow : public WindowController {
protected:
    QWidget* makeWindow() override;
};

/// The application's tag set during one test: the images' built-in set registered as the default and made the
/// user set (or the set given); both emptied again at the end.
class ApplicationTagSet {
public:
    ApplicationTagSet();
    explicit ApplicationTagSet(const TagSet& userSet);
    ~ApplicationTagSet();
    ApplicationTagSet(const ApplicationTagSet&) = delete;
    ApplicationTagSet& operator=(const ApplicationTagSet&) = delete;
};

/// A host window shown for one test, on which sheets are presented.
class SheetHost {
public:
    SheetHost();

    /// Presents the sheet and runs `during` once it is shown, then ends it with `code` unless it ended itself
    /// meanwhile; gives the code it ended with (none when it did not end).
    std::optional<int> present(const std::shared_ptr<WindowController>& sheet, int code,
                               const std::function<void(QWidget& window)>& during);

    HostWindow& window() { return *host_; }

private:
    std::shared_ptr<HostWindow> host_ = std::make_shared<HostWindow>();
};

/// Pumps until the engine answered the last request made.
template <class Engine> bool waitForSearch(const Engine& engine) {
    return testsupport::pumpUntil([&] { return !engine.isSearching(); });
}

/// The texts the table shows, row by row.
std::vector<std::string> rowTexts(const QTableView& table);
/// The rows selected in the table.
std::vector<int> selectedRowList(const QTableView& table);
/// Clicks the middle of a row, as the user selects it (Ctrl-clicks it with the control modifier).
void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClickRow(QTableView& table, int row);
/// Whether the row's middle lies in the middle third of the table's visible rows.
bool isRowCentred(const QTableView& table, int row);

/// Chooses the pop-up's item as the user does.
void choose(QComboBox& popUp, int index);
/// The rows of a picker's table whose mark is the picked one.
std::vector<int> markedRows(const QTableView& table);

/// Entries of a tag set.
TagSet::FlatEntry section(const char* name);
TagSet::FlatEntry name(const TagItem& item);

/// The names' texts ("EXIF:Make"), in order.
template <class Items> std::vector<std::string> names(const Items& items) {
    std::vector<std::string> texts;
    for (const auto& item : items)
        texts.push_back(item.name.rawValue());
    return texts;
}

} // namespace pickertest
