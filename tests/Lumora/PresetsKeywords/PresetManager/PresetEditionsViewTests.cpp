/*
 * Checks the table that shows the properties of the selected group or preset, and the edits made
 * through it. Each test fills the store, selects an item and then reads what the view's model
 * holds for that selection. A preset with entries takes header, name, description and entries
 * header as rows 0 to 3, which puts entry n at row n + 4. Deletions and drags are checked twice:
 * in the live preset and in a second PresetManager that loads the saved defaults.
 */
#include "PresetManagerFixture.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditNameWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditionsTableModel.hpp"
#include "Lumora/PresetsKeywords/PresetEditionsViewController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

using presettest::storedShape;

using Kind = PresetEditableProperty::Kind;

PresetItem::EntryPointer entry(const TagName& name, PresetEdition edition = PresetEdition::keepCurrentValue()) {
    return std::make_shared<const PresetItem::Entry>(name, std::move(edition));
}

class PresetEditionsView : public presettest::PresetManagerTest {
protected:
    PresetEditionsViewController& view() { return *window->editionsViewController(); }
    // Collected from the model's properties in row order, so kinds()[3] is the kind of table row
    // 3.
    std::vector<Kind> kinds() {
        std::vector<Kind> shown;
        for (const auto& property : view().model()->properties())
            shown.push_back(property.kind);
        return shown;
    }
    // The cell's value travels as a std::any inside a QVariant. A row without that data yields an
    // empty std::any to unpack.
    std::optional<ContentValue> valueAt(int row) {
        const auto data = view().model()->index(row, 0).data(ContentItemTableCellView::objectValueRole);
        return ContentValueTableCellView::contentValue(data.value<std::any>());
    }
    /// The shown text of the value row.
    std::string textAt(int row) {
        // Both a missing value and a value without text end as "(none)", so a wrong row fails a
        // comparison instead of dereferencing nothing.
        const auto value = valueAt(row);
        return value && value->shownText() ? *value->shownText() : std::string("(none)");
    }
    void selectRows(const platform::IndexSet& rows) { selectOnlyRows(*view().tableView(), rows); }
};

TEST_F(PresetEditionsView, TheRowsAndButtonsFollowTheFirstSelectedItem) {
    store({{"Travel", {"Trip"}}});
    EXPECT_TRUE(kinds().empty());
    EXPECT_TRUE(view().addPresetButton()->isHidden());
    EXPECT_TRUE(view().addEditionButton()->isHidden());
    select({group("Travel")});
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::groupHeader, Kind::groupName, Kind::groupDescription}));
    EXPECT_FALSE(view().addPresetButton()->isHidden());
    EXPECT_TRUE(view().addEditionButton()->isHidden());
    const auto trip = preset("Trip");
    select({trip});
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::presetHeader, Kind::presetName, Kind::presetDescription}))
        << "no entries header without entries";
    EXPECT_TRUE(view().addPresetButton()->isHidden());
    EXPECT_FALSE(view().addEditionButton()->isHidden());
    // The preset is still selected here, so the new rows must appear from the change itself, with
    // no second select call.
    trip->insertEntries({entry(TagItems::itemEXIFArtist().name)}, 0);
    EXPECT_EQ(kinds().size(), 5u);
    EXPECT_EQ(kinds()[3], Kind::editionHeader);
    EXPECT_EQ(ContentHeaderTableCellView::headerText(view().model()->index(3, 0)), "Entries");
    EXPECT_EQ(view().model()->index(0, 0).data(Qt::SizeHintRole).toSize().height(), 38);
    EXPECT_FALSE(view().model()->flags(view().model()->index(0, 0)) & Qt::ItemIsSelectable);
}

TEST_F(PresetEditionsView, BlankNamesShowTheUntitledTextAndUnknownTagsHaveNoCell) {
    store({{"", {"  Trip  ", "   "}}});
    select({PresetManager::shared().groups().front()});
    EXPECT_EQ(textAt(1), "- Untitled -");
    EXPECT_EQ(valueAt(1)->mode.rawValue(), 6);
    EXPECT_EQ(textAt(2), "- No description -");
    select({preset("   ")});
    EXPECT_EQ(textAt(1), "- Untitled -") << "only spaces count as empty";
    const auto trip = preset("  Trip  ");
    trip->setDetail("Summer");
    // The order fixes the rows checked below: the unknown tag lands in row 4 and the title in row
    // 5.
    trip->insertEntries({entry(TagName("XMP", "NoSuchTagAnywhere")), entry(TagItems::itemXMPTitle().name)}, 0);
    select({trip});
    EXPECT_EQ(textAt(1), "  Trip  ") << "text with spaces is shown unchanged";
    EXPECT_TRUE(valueAt(1)->mode.isEmpty());
    EXPECT_EQ(textAt(2), "Summer");
    EXPECT_FALSE(view().model()->index(4, 0).data(ContentTableRowView::cellIdentifierRole).isValid())
        << "an entry whose tag the catalogue lacks has no cell";
    EXPECT_TRUE(valueAt(5)) << "the tag's value editor draws it";

    trip->setName("Road Trip");
    EXPECT_EQ(textAt(1), "Road Trip") << "renaming the shown preset redraws it";
}

TEST_F(PresetEditionsView, DoubleClicksOpenTheNameSheetOrTheEntrySheetOnTheNextTurn) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    trip->insertEntries(
        {entry(TagItems::itemEXIFArtist().name), entry(TagItems::itemEXIFCopyright().name),
         entry(TagItems::itemXMPTitle().name, PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                                                  PresetEdition::UseCustomActionSettings::Action::lowercaseText)))},
        0);
    select({trip});
    auto& script = testsupport::ModalScript::current();
    // The sheet's answer is queued before the edit call, so it is ready when the event loop opens
    // the sheet.
    script.sheet(0, [&](QWidget& sheet) {
        const auto* field = sheet.findChild<QLineEdit*>("PresetEditNameTextField");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "Trip");
    });
    selectRows({1});
    view().editSelectedEntries();
    EXPECT_EQ(window->editWindowController(), nullptr) << "the sheet opens on a later turn";
    // Waits for the script to be used up and for the window to drop its controller; otherwise the
    // first sheet could still be there when the second is asked for.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return script.remaining() == 0 && !window->editWindowController(); }));

    script.sheet(0);
    selectRows({6});
    view().editSelectedEntries();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return window->editWindowController() != nullptr; }));
    // The cast gives null for a name sheet, so it also proves which sheet row 6 opened.
    const auto sheet = std::dynamic_pointer_cast<PresetEditEditionWindowController>(window->editWindowController());
    ASSERT_TRUE(sheet);
    // Four rows come before the entries, so 6 - 4 = 2, counted from zero.
    EXPECT_EQ(sheet->cache().entryRow, 2u) << "row 6 is the third entry";
    // The third entry was built with a custom action, so its sheet begins at the action step.
    EXPECT_EQ(sheet->cache().initialEditionStepp(), PresetEditionCache::Step::actionSelection);
    EXPECT_EQ(sheet->presetManagerWindowController(), window);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !window->editWindowController(); }));
}

TEST_F(PresetEditionsView, OnlyEntriesCanBeRemovedAndTheRemovalIsSaved) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    trip->insertEntries({entry(TagItems::itemEXIFArtist().name), entry(TagItems::itemEXIFCopyright().name),
                         entry(TagItems::itemXMPTitle().name)},
                        0);
    select({trip});
    // Row 5 is an entry and row 2 is not: one such row is enough to block deletion, while editing
    // stays possible.
    selectRows({2, 5});
    EXPECT_FALSE(view().canDeleteSelectedEntries()) << "the description is not an entry";
    EXPECT_TRUE(view().canEditSelectedEntries());
    selectRows({4, 6});
    EXPECT_TRUE(view().canDeleteSelectedEntries());
    QTest::keyClick(view().tableView(), Qt::Key_Delete);
    const auto entries = trip->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->tagName(), TagItems::itemEXIFCopyright().name);
    // A new manager reads the saved settings afresh, so the count cannot come from the objects the
    // view has just changed.
    PresetManager stored;
    stored.loadFromDefaults();
    EXPECT_EQ(stored.groups().at(0)->presets().at(0)->entries().size(), 1u) << "written to the settings";
}

TEST_F(PresetEditionsView, EntriesMoveByDragAboveAnEntryRowOnly) {
    store({{"Travel", {"Trip"}}});
    const auto trip = preset("Trip");
    const std::vector<TagName> names{TagItems::itemEXIFArtist().name, TagItems::itemEXIFCopyright().name,
                                     TagItems::itemXMPTitle().name, TagItems::itemXMPLabel().name,
                                     TagItems::itemXMPRating().name};
    // Inserting at the current size appends, which keeps the order of names: names[0] is row 4 and
    // names[4] is row 8.
    for (const auto& name : names)
        trip->insertEntries({entry(name)}, trip->entries().size());
    select({trip});
    auto& model = *view().model();
    EXPECT_EQ(view().writeRows({1}), nullptr) << "the name row does not drag";
    // Row 1 cannot be dragged and is left out, so the data carries just entries 0 and 1.
    const auto data = view().writeRows({1, 4, 5});
    ASSERT_TRUE(data);
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 2, 0, {})) << "above row 2";
    // Qt reports a drop onto a row as row -1 with that row as the parent.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(7, 0))) << "onto a row";
    const auto foreign = RowDragArchive::archive({4}, "private.editionsTableViewRow-OTHER-RUN");
    EXPECT_FALSE(model.canDropMimeData(foreign.get(), Qt::MoveAction, 7, 0, {}));
    // Row 7 is entry index 3. With entries 0 and 1 taken out from above it, that place becomes 3 -
    // 2 = 1, so the two land between names[2] and names[3].
    ASSERT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, 7, 0, {}));
    ASSERT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, 7, 0, {}));
    std::vector<TagName> moved;
    for (const auto& shown : trip->entries())
        moved.push_back(shown->tagName());
    EXPECT_EQ(moved, (std::vector<TagName>{names[2], names[0], names[1], names[3], names[4]}));
    EXPECT_EQ(model.rowCount(), 9) << "the table shows the moved entries";
    PresetManager stored;
    stored.loadFromDefaults();
    EXPECT_EQ(stored.groups().at(0)->presets().at(0)->entries().at(0)->tagName(), names[2]) << "saved at once";
}

TEST_F(PresetEditionsView, PicturesOfAGroupAndAPreset) {
    store({{"Travel", {"Trip"}}});
    group("Travel")->setDetail("Presets for the photos of our journeys.");
    select({group("Travel")});
    window->window()->resize(900, 560);
    // A picture taken during a fade could be half transparent. The change is over when both
    // placeholders are hidden and the content view has no graphics effect left.
    const auto settled = [&] {
        return testsupport::pumpUntil([&] {
            return window->placeholderView()->isHidden() && view().placeholderView()->isHidden() &&
                   !view().contentView()->graphicsEffect();
        });
    };
    ASSERT_TRUE(settled()) << "the fades end";
    testsupport::Screenshot::write(*window->window(), "preset-manager-group");
    const auto trip = preset("Trip");
    // Three kinds of edition show in the picture: a custom value, a custom action and a tag that
    // keeps its value.
    trip->insertEntries(
        {entry(TagItems::itemEXIFArtist().name,
               PresetEdition::useCustomValue({"Jane Doe", PresetEdition::UseCustomValueSettings::Insertion::replace})),
         entry(TagItems::itemXMPTitle().name, PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                                                  PresetEdition::UseCustomActionSettings::Action::capitalizeText))),
         entry(TagItems::itemEXIFCopyright().name)},
        0);
    select({trip});
    ASSERT_TRUE(settled());
    testsupport::Screenshot::write(*window->window(), "preset-manager-preset");
}

} // namespace
