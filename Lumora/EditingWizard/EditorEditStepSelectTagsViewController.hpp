#pragma once

#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <array>

/// The wizard's first step when the selected tags need several kinds of editor: one group per editor kind (text,
/// yes-or-no, number, choice, country, speed, date and time, keywords) listing its tags, each with a button that
/// narrows the wizard to them and goes on to the value step. Tags of no group (images, unknown types) are listed
/// nowhere.
class EditorEditStepSelectTagsViewController : public EditionEditStepViewController {
public:
    static constexpr std::size_t groupCount = 8;

    std::string defaultNibName() const override { return "EditorEditStepSelectTagsView"; }

    QScrollArea* scrollView() const { return scrollView_; }
    QPushButton* groupButton(std::size_t group) const { return groups_[group].button; }
    QLabel* groupField(std::size_t group) const { return groups_[group].field; }
    /// The group's container, hidden when it lists no tag.
    QWidget* groupContainer(std::size_t group) const { return groups_[group].container; }
    const std::optional<TagValueTableValueSet>& valueSet() const { return valueSet_; }

    void setupComponents() override;
    /// Works on the original value set, whatever an earlier pass filtered.
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override { focusView(); }
    std::optional<Step> currentEditorEditionStep() const override { return Step::tagSelection; }
    std::optional<Step> nextEditorEditionStep() const override { return Step::tagEdition; }

    /// Narrows the host's cache to the group's tags and shows the value step.
    void editTagsBelow(std::size_t group);

protected:
    QWidget* makeInterface() override;

private:
    struct Group {
        QPointer<QWidget> container;
        QPointer<QPushButton> button;
        QPointer<QLabel> field;
    };

    std::vector<TagItem> groupItems(std::size_t group) const;
    void reloadTagLists();

    QPointer<QScrollArea> scrollView_;
    std::array<Group, groupCount> groups_;
    std::optional<TagValueTableValueSet> valueSet_;
};
