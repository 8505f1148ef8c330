/*
 * Sorts the tags of the original value set by editor type and lets the user go on with one group
 * of them. groupKinds() fixes which type and button title belong to each index, and
 * makeInterface() fills groups_ in that order, so one index means the same group in the widgets,
 * the lists and the clicks. setup() fetches the set and refills the lists; editTagsBelow() stores
 * the narrowed set in the cache and then sends the host to the value step.
 */
#include "Lumora/EditingWizard/EditorEditStepSelectTagsViewController.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/EditionStepParts.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Ties an editor type to the text key of its button. The type is held by reference because
// groupItems() compares addresses, so it must be the registered object itself and not a copy.
struct GroupKind {
    const EditionViewControllerType& type;
    const char* buttonKey;
};

// The position in this table is the group index, from 0 for text to 7 for keywords. Adding a kind
// means raising groupCount in the header too, as it sizes both this array and groups_.
const std::array<GroupKind, EditorEditStepSelectTagsViewController::groupCount>& groupKinds() {
    static const std::array<GroupKind, EditorEditStepSelectTagsViewController::groupCount> kinds{{
        {TextEditionViewController::type(), "EditorEditStepSelectTextTags"},
        {BooleanEditionViewController::type(), "EditorEditStepSelectBooleanTags"},
        {NumberEditionViewController::type(), "EditorEditStepSelectNumberTags"},
        {EnumEditionViewController::type(), "EditorEditStepSelectEnumTags"},
        {CountryEditionViewController::type(), "EditorEditStepSelectCountryTags"},
        {SpeedEditionViewController::type(), "EditorEditStepSelectSpeedTags"},
        {DateTimeEditionViewController::type(), "EditorEditStepSelectDateTimeTags"},
        {KeywordEditionViewController::type(), "EditorEditStepSelectKeywordsTags"},
    }};
    return kinds;
}

} // namespace

QWidget* EditorEditStepSelectTagsViewController::makeInterface() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeStepInfoField("EditorEditStepSelectTagsInfo"));
    scrollView_ = new QScrollArea;
    // Lets the inner widget follow the width of the scroll area, so that the word-wrapped tag
    // lists wrap to the visible width.
    scrollView_->setWidgetResizable(true);
    scrollView_->setFrameShape(QFrame::NoFrame);
    auto* componentView = new QWidget;
    auto* groups = new QVBoxLayout(componentView);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(14);
    const auto self = std::static_pointer_cast<EditorEditStepSelectTagsViewController>(shared_from_this());
    for (std::size_t group = 0; group < groupCount; ++group) {
        auto& parts = groups_[group];
        parts.container = new QWidget;
        auto* groupLayout = new QVBoxLayout(parts.container);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        parts.button = new QPushButton(QString::fromStdString(TL(groupKinds()[group].buttonKey)));
        parts.field = new QLabel;
        parts.field->setWordWrap(true);
        groupLayout->addWidget(parts.button, 0, Qt::AlignLeft);
        groupLayout->addWidget(parts.field);
        groups->addWidget(parts.container);
        // The weak pointer keeps the connection from holding the controller alive as long as the
        // button exists. The index is captured by value, since the loop variable is gone by the
        // time of a click.
        QObject::connect(parts.button, &QPushButton::clicked, parts.button, [weak = std::weak_ptr(self), group] {
            if (const auto step = weak.lock())
                step->editTagsBelow(group);
        });
    }
    // Takes up the spare height, so that a few visible groups stay together at the top.
    groups->addStretch(1);
    scrollView_->setWidget(componentView);
    layout->addWidget(scrollView_, 1);
    return view;
}

void EditorEditStepSelectTagsViewController::setupComponents() {
    // Starts with each group hidden; reloadTagLists() shows those that have tags. The widgets are
    // used without a check, so makeInterface() must have run.
    for (auto& group : groups_) {
        group.field->setText({});
        group.container->hide();
    }
}

void EditorEditStepSelectTagsViewController::setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) {
    EditionEditStepViewController::setup(host);
    // Takes the original set, not the current one: after a group was chosen the cache is narrowed
    // to it, and coming back would otherwise list that group alone.
    valueSet_ = host ? host->cache().originalValueSet : std::nullopt;
    reloadTagLists();
}

std::vector<TagItem> EditorEditStepSelectTagsViewController::groupItems(std::size_t group) const {
    std::vector<TagItem> items;
    if (!valueSet_ || group >= groupCount)
        return items;
    // Types match by address, so type() and editionViewControllerType() must give the same object
    // for a kind. Tags keep their order within a group, and a tag whose type is in no group is
    // skipped.
    for (const auto& item : valueSet_->tagItems)
        if (&editionViewControllerType(item) == &groupKinds()[group].type)
            items.push_back(item);
    return items;
}

void EditorEditStepSelectTagsViewController::reloadTagLists() {
    // Without a set or a loaded view the lists stay as they are.
    if (!valueSet_ || !viewIfLoaded())
        return;
    for (std::size_t group = 0; group < groupCount; ++group) {
        QStringList lines;
        const auto items = groupItems(group);
        for (const auto& item : items)
            lines << QString::fromStdString("- " + item.displayName());
        groups_[group].field->setText(lines.join("\n"));
        // A group with two tags shows two lines, each starting with "- "; a group without tags
        // disappears together with its button.
        groups_[group].container->setHidden(items.empty());
    }
}

void EditorEditStepSelectTagsViewController::editTagsBelow(std::size_t group) {
    const auto host = valuesInterfaceController();
    if (!host || !valueSet_ || group >= groupCount)
        return;
    // Keeps the editors of the full set but only the tags of this group: of five tags with two
    // numbers, the number button leaves two. It must be stored before the step changes, because
    // the value step reads its set from the cache in setup().
    host->cache().filteredValueSet = TagValueTableValueSet(valueSet_->editors, groupItems(group));
    host->reloadEditContent(Step::tagEdition, true);
}
