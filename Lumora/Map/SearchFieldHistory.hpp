#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <cstddef>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

/// The recent searches of a search field: each non-blank text the user searches (Return) goes first in a list of at
/// most ten texts, kept in the standard settings under the field's autosave name. The magnifier at the start of the
/// field opens the search menu, built from a template whose tagged items stand for the recents' title (1000), the
/// recents themselves (1001), the item clearing them (1002) and the line shown when there are none (1003); the
/// template's other items follow as they are. Choosing a recent search puts it in the field and searches it.
class SearchFieldHistory : public QObject {
public:
    static constexpr int recentsTitleMenuItemTag = 1000;
    static constexpr int recentsMenuItemTag = 1001;
    static constexpr int clearRecentsMenuItemTag = 1002;
    static constexpr int noRecentsMenuItemTag = 1003;
    static constexpr std::size_t maximumRecents = 10;

    /// Follows the field (it becomes the history's parent); the template stays the history's.
    SearchFieldHistory(QLineEdit& field, std::string autosaveName, QMenu* searchMenuTemplate);
    /// Takes the magnifier and the template away with it.
    ~SearchFieldHistory() override;

    /// The history set up on the field, if any.
    static SearchFieldHistory* of(const QLineEdit& field);

    const std::string& autosaveName() const { return autosaveName_; }
    QMenu& searchMenuTemplate() const { return *template_; }

    /// Newest first.
    std::vector<std::string> recentSearches() const;
    /// Puts a non-blank text first (moved there when it was already listed) and keeps the ten newest.
    void addRecentSearch(const std::string& text);
    void clearRecentSearches();

    /// The search menu as it shows now: the template with the recents in place of their item, and the title and
    /// the clearing item only when there are recents, the line saying there are none only when there are none.
    QMenu* makeSearchMenu(QWidget* parent) const;

private:
    QLineEdit& field_;
    std::string autosaveName_;
    QPointer<QMenu> template_;
    QPointer<QAction> magnifier_;
};

/// Gives the field its recent searches under `autosaveName` and the search menu of the recents' items, followed by
/// a separator and `additionalItems` when there are any; gives the history.
SearchFieldHistory* setupSearchHistory(QLineEdit& field, const std::string& autosaveName,
                                       const std::vector<QAction*>& additionalItems);
