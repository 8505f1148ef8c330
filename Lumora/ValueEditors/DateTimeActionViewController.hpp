#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPointer>
#include <QSpinBox>

#include <array>
#include <functional>
#include <utility>

class QBoxLayout;

/// The editor of a change of date tags rather than of a value: it selects a moment, updates chosen components
/// of the dates, or shifts them by amounts, and gives back that date edition's text ("SHIFT(hh: 2)"). Each of the
/// three kinds keeps its own edition while the user switches between them. Rows look as the date-time editor's.
class DateTimeActionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// As the date-time editor's.
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    /// The components, in the order of the fields: day, month, year, hour, minute, second.
    enum class Component { day, month, year, hour, minute, second };
    static constexpr std::size_t componentCount = 6;

    SegmentedControl* editionSegControl() const { return editionSegControl_; }
    QBoxLayout* componentsStackView() const { return componentsStackView_; }
    QWidget* selectDateContainerView() const { return selectDateContainerView_; }
    QDateTimeEdit* selectDatePicker() const { return selectDatePicker_; }
    QWidget* modifyDateContainerView() const { return modifyDateContainerView_; }
    QCheckBox* modifyDateButton(Component component) const;
    QSpinBox* modifyDateField(Component component) const;

    const std::vector<TagItem>& tagItems() const { return tagItems_; }
    bool isReloading() const { return isReloading_; }
    const DateEdition& defaultSelectEdition() const { return defaultSelectEdition_; }
    const DateEdition& defaultUpdateEdition() const { return defaultUpdateEdition_; }
    const DateEdition& defaultShiftEdition() const { return defaultShiftEdition_; }
    /// Called after the user changed the kind of edition.
    std::function<void()> editionTypeChangeHandler;

    /// True without tags or with a tag whose values carry a date.
    bool hasDateComponents() const;
    /// True without tags or with a tag whose values carry a time.
    bool hasTimeComponents() const;

    void setupComponents() override;
    /// Shows the picker's elements and date, enables the components of the tags, and the container of the kind.
    void reloadComponents() override;
    void focusComponents() override;
    /// The text form of the selected edition; none without one.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;
    /// Stacks the containers vertically in a narrow host.
    void setShouldShrinkContent(bool shrink) override;

    /// The stored edition of the selected kind; none before the view is made or without a kind.
    std::optional<DateEdition> getSelectedDateEdition() const;
    /// Why the selected edition cannot be applied: a moment to set that the current zone skips, a component to
    /// update out of the calendar's range (hour 25), or a day that the month to update lacks (30 February); none
    /// otherwise. A day that only some files' months lack is named by the edition itself.
    std::optional<std::string> refusal() const;
    /// Switches to shifting, from no amounts.
    void forceShiftDateEdition();

    /// The actions of the controls; each does nothing while the controls are being reloaded. A date picked, now,
    /// and an amount or component edited are changes of the value.
    void changeToEditionType();
    void changeDatePickerValue();
    void editModifyDate();
    void setSelectedDateNow();
    /// A component's field changed: its box goes on.
    void editModifyComponentDate(Component component);

    /// The edition of a text: its edition form, else a select of the date it reads as (of the tags' kind), else
    /// a select of now.
    DateEdition makeDateEdition(const std::string& text) const;

protected:
    QWidget* makeInterface() override;

private:
    /// The values of the components whose box is on.
    DateValues modifiedDateValues() const;
    void reloadModifyComponents(const DateValues& values);
    void reloadModifyComponentsFromEdition();
    void saveComponentsToEdition();
    void loadDateEdition(const DateEdition& edition);
    /// The stored edition of a kind (0 select, 1 update, 2 shift); none for another.
    const DateEdition* storedEdition(int segment) const;
    DateEdition* storedEdition(int segment) {
        return const_cast<DateEdition*>(std::as_const(*this).storedEdition(segment));
    }

    QPointer<SegmentedControl> editionSegControl_;
    QBoxLayout* componentsStackView_ = nullptr;
    QPointer<QWidget> selectDateContainerView_;
    QPointer<QDateTimeEdit> selectDatePicker_;
    QPointer<QWidget> modifyDateContainerView_;
    std::array<QPointer<QCheckBox>, componentCount> modifyDateButtons_;
    std::array<QPointer<QSpinBox>, componentCount> modifyDateFields_;
    std::vector<TagItem> tagItems_;
    bool isReloading_ = false;
    DateEdition defaultSelectEdition_ = DateEdition::select(DateValues::fromDate(platform::Date::now()));
    DateEdition defaultUpdateEdition_ = DateEdition::update({});
    DateEdition defaultShiftEdition_ = DateEdition::shift({});
};
