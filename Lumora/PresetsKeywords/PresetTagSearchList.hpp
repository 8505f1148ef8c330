#pragma once

#include "Lumora/TagInspector/TagItemSearchEngine.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>

class PickerTableModel;
class QVBoxLayout;

/// The searched list of every catalogue tag of the preset steps: a search field, a check-marked table of the
/// engine's results and a progress indicator shown while a search runs. The chosen tag is the owner's: the list
/// asks `isChosen` for the marks and tells `choose` of each selection change (none when no row is selected), also
/// of those its own marking makes; the table's reload of new results is no choice. Main thread only.
class PresetTagSearchList : public std::enable_shared_from_this<PresetTagSearchList> {
public:
    struct Owner {
        std::function<bool(const TagItem&)> isChosen;
        std::function<void(const std::optional<TagItem>&)> choose;
        /// After a result has been shown; may be empty.
        std::function<void()> didFindTags;
    };

    /// Adds the controls to the layout; `owner`'s callbacks run only while the list lives.
    static std::shared_ptr<PresetTagSearchList> make(QVBoxLayout& layout, Owner owner);

    QLineEdit* searchField() const { return searchField_; }
    QTableView* tableView() const { return tableView_; }
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    TagItemSearchEngine& searchEngine() const { return *searchEngine_; }
    bool isUpdatingTags() const { return isUpdatingTags_; }

    /// Searches the field's text over the request's tags and filter.
    void searchTagItems();
    /// Marks again and selects exactly the chosen tag's rows (centred when asked).
    void reloadTableSelection(bool centre);
    void updateProgressIndicator();
    void focus();
    /// Arrow keys move the table's selection.
    void moveUp();
    void moveDown();

private:
    explicit PresetTagSearchList(Owner owner);
    void build(QVBoxLayout& layout);
    void didFindTags();
    void tableViewSelectionDidChange();

    Owner owner_;
    std::shared_ptr<TagItemSearchEngine> searchEngine_ = TagItemSearchEngine::make();
    QPointer<QLineEdit> searchField_;
    QPointer<QTableView> tableView_;
    QPointer<QProgressBar> progressIndicator_;
    PickerTableModel* model_ = nullptr;
    bool isUpdatingTags_ = false;
};
