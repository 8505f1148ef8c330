/*
 * Keeps a list of recent searches in the settings and offers it in a menu on the search field.
 * Return in the field records its text, and a click on the magnifier builds a fresh menu from the
 * template and the stored list. The list is read from the settings each time, so no copy in memory
 * can go stale. The setup function builds the template and attaches the history to the field.
 */
#include "Lumora/Map/SearchFieldHistory.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Platform/UserDefaults.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace {

// Separators and items without data give -1, which matches no special tag, so they are treated as
// ordinary items.
int tagOf(const QAction& item) {
    return item.isSeparator() || !item.data().isValid() ? -1 : item.data().toInt();
}

} // namespace

SearchFieldHistory::SearchFieldHistory(QLineEdit& field, std::string autosaveName, QMenu* searchMenuTemplate)
    : QObject(&field)
    , field_(field)
    , autosaveName_(std::move(autosaveName))
    , template_(searchMenuTemplate) {
    setObjectName("SearchFieldHistory");
    // The flags are passed along because setParent without them would reset them and the menu
    // would stop being a popup window.
    template_->setParent(&field, template_->windowFlags());
    magnifier_ = field.addAction(systemOrNamed("magnifyingglass"), QLineEdit::LeadingPosition);
    magnifier_->setToolTip(localizedText("SearchTagsMenuRecents"));
    QObject::connect(magnifier_, &QAction::triggered, this, [this] {
        QMenu* menu = makeSearchMenu(&field_);
        // Each click makes a new menu, so it must delete itself when closed or they would pile up
        // under the field.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field_.mapToGlobal(field_.rect().bottomLeft()));
    });
    QObject::connect(&field, &QLineEdit::returnPressed, this, [this] { addRecentSearch(field_.text().toStdString()); });
}

// Both are guarded pointers: if the field's own destruction has already deleted one, it reads as
// null and the delete does nothing.
SearchFieldHistory::~SearchFieldHistory() {
    delete magnifier_.data();
    delete template_.data();
}

SearchFieldHistory* SearchFieldHistory::of(const QLineEdit& field) {
    // Relies on the object name set in the constructor.
    return field.findChild<SearchFieldHistory*>("SearchFieldHistory", Qt::FindDirectChildrenOnly);
}

std::vector<std::string> SearchFieldHistory::recentSearches() const {
    return platform::UserDefaults::standard()->stringArrayForKey(autosaveName_).value_or(std::vector<std::string>{});
}

void SearchFieldHistory::addRecentSearch(const std::string& search) {
    if (!nonBlank(search))
        return;
    auto recents = recentSearches();
    // Removing the exact text first avoids a duplicate: repeating the seventh of ten searches
    // leaves ten, while a new one makes eleven and the oldest is dropped.
    std::erase(recents, search);
    recents.insert(recents.begin(), search);
    if (recents.size() > maximumRecents)
        recents.resize(maximumRecents);
    platform::UserDefaults::standard()->setStringArray(autosaveName_, recents);
}

void SearchFieldHistory::clearRecentSearches() {
    platform::UserDefaults::standard()->removeObject(autosaveName_);
}

// Template items are added as the same actions, not copies, so their connections keep working and
// they outlive the menu. Without recents, the setup function's template yields just the line
// saying so, then any additional items after their separator.
QMenu* SearchFieldHistory::makeSearchMenu(QWidget* parent) const {
    auto* menu = new QMenu(template_->title(), parent);
    const auto recents = recentSearches();
    for (QAction* item : template_->actions()) {
        switch (tagOf(*item)) {
        case recentsTitleMenuItemTag:
        case clearRecentsMenuItemTag:
            if (!recents.empty())
                menu->addAction(item);
            break;
        case noRecentsMenuItemTag:
            if (recents.empty())
                menu->addAction(item);
            break;
        case recentsMenuItemTag:
            for (const auto& recent : recents) {
                QAction* chosen = menu->addAction(QString::fromStdString(recent));
                // The text is captured by value because the list is gone by the time the user
                // chooses.
                QObject::connect(chosen, &QAction::triggered, &field_, [field = &field_, recent] {
                    field->setText(QString::fromStdString(recent));
                    // Runs the search as if Return were pressed, which also moves the text to the
                    // front of the list.
                    emit field->returnPressed();
                });
            }
            break;
        default:
            // Without recents the menu would open with the separator that follows them.
            if (!item->isSeparator() || !menu->actions().isEmpty())
                menu->addAction(item);
        }
    }
    return menu;
}

SearchFieldHistory* setupSearchHistory(QLineEdit& field, const std::string& autosaveName,
                                       const std::vector<QAction*>& additionalItems) {
    // The earlier history goes first, taking its magnifier and template along; otherwise the field
    // would have two magnifiers and of() two candidates.
    delete SearchFieldHistory::of(field);
    auto* menu = new QMenu(localizedText("SearchTagsMenuRecents"));
    const auto add = [menu](const std::string& title, int tag) {
        QAction* item = menuItem(QString::fromStdString(title), tag, menu);
        menu->addAction(item);
        return item;
    };
    add(TL("SearchTagsMenuRecentSearches"), SearchFieldHistory::recentsTitleMenuItemTag)->setEnabled(false);
    add(TL("SearchTagsMenuItem"), SearchFieldHistory::recentsMenuItemTag);
    menu->addSeparator();
    auto* clear = add(TL("SearchTagsMenuClearMenu"), SearchFieldHistory::clearRecentsMenuItemTag);
    add(TL("SearchTagsMenuNoRecentSearches"), SearchFieldHistory::noRecentsMenuItemTag)->setEnabled(false);
    if (!additionalItems.empty()) {
        menu->addSeparator();
        for (QAction* item : additionalItems)
            menu->addAction(item);
    }
    auto* history = new SearchFieldHistory(field, autosaveName, menu);
    // With the history as context, the connection ends when the history is destroyed.
    QObject::connect(clear, &QAction::triggered, history, [history] { history->clearRecentSearches(); });
    return history;
}
