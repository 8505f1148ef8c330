#pragma once

#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QPointer>

#include <array>

/// The wizard's step of the date distribution: each selected file, in order, gets its own date, spread evenly
/// between a start and an end ("split", method 0) or growing by a fixed step from a start ("increment", method 1),
/// written to every date tag of the value set by one edition task.
class EditorEditStepDateDistributionViewController : public EditionEditStepViewController {
public:
    /// The units of the increment's step, in the order of their fields.
    enum class Unit { year, month, day, hour, minute, second };
    static constexpr std::size_t unitCount = 6;
    /// A unit's length in seconds: a year of 365 days, a month of a twelfth of that (30 days and 10 hours).
    static double unitLength(Unit unit);

    std::string defaultNibName() const override { return "EditorEditStepDateDistributionView"; }

    QComboBox* methodPopUpButton() const { return methodPopUpButton_; }
    QWidget* splitMethodContainer() const { return splitMethodContainer_; }
    QDateTimeEdit* distributeStartPicker() const { return distributeStartPicker_; }
    QDateTimeEdit* distributeEndPicker() const { return distributeEndPicker_; }
    QWidget* incrementMethodContainer() const { return incrementMethodContainer_; }
    QDateTimeEdit* incrementStartPicker() const { return incrementStartPicker_; }
    QCheckBox* modifyDateButton(Unit unit) const { return modifyDateButtons_[static_cast<std::size_t>(unit)]; }
    QDoubleSpinBox* modifyDateField(Unit unit) const { return modifyDateFields_[static_cast<std::size_t>(unit)]; }

    /// The split from a day ago to now, the increment from now by nothing.
    void setupComponents() override;
    /// Shows the container of the chosen method only.
    void reloadComponents() override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override { focusView(); }
    bool canSaveEditorChangesAndContinue() const override { return true; }
    /// Writes the dates, whatever `apply` is.
    void saveEditorChangesToCache(bool apply) override;
    std::optional<Step> currentEditorEditionStep() const override { return Step::actionEdition; }
    std::optional<Step> previousEditorEditionStep() const override { return Step::actionSelection; }

    /// Queues the writing of the dates over the value set's files; nothing before the view is made.
    void applyChanges(const TagValueTableValueSet& valueSet);
    void changeMethod();
    /// A unit's number was edited: its box goes on.
    void editModifyDate(Unit unit);

protected:
    QWidget* makeInterface() override;

private:
    /// Queues one task giving file i the date `start + i * step` (seconds since the reference date).
    static void distributeDates(const TagValueTableValueSet& valueSet, double start, double step);

    QPointer<QComboBox> methodPopUpButton_;
    QPointer<QWidget> splitMethodContainer_;
    QPointer<QDateTimeEdit> distributeStartPicker_;
    QPointer<QDateTimeEdit> distributeEndPicker_;
    QPointer<QWidget> incrementMethodContainer_;
    QPointer<QDateTimeEdit> incrementStartPicker_;
    std::array<QPointer<QCheckBox>, unitCount> modifyDateButtons_;
    std::array<QPointer<QDoubleSpinBox>, unitCount> modifyDateFields_;
    std::optional<TagValueTableValueSet> valueSet_;
};
