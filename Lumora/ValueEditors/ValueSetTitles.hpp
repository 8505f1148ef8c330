#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"

#include <string>

// Titles and small conveniences of the model types that the edit steps and date views show.

/// The title of an edit step for the set's tags: one tag by its name, else their number; "cannot edit" when the
/// set cannot be edited.
std::string valueSetDescription(const TagValueTableValueSet& valueSet);

/// The name of the edition's kind ("Select", "Update", "Shift", "Restore", "Remove").
std::string localizedTitle(const DateEdition& edition);
bool isUpdate(const DateEdition& edition);
bool isShift(const DateEdition& edition);
/// The edition with other values, of the same kind; restore and remove stay as they are.
DateEdition withValues(const DateEdition& edition, const DateValues& values);
/// Replaces the values of a select, update or shift.
void setValues(DateEdition& edition, const DateValues& values);
/// Both editions are of the same kind, whatever their values.
bool isSame(const DateEdition& edition, const DateEdition& other);
