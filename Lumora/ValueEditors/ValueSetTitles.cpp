#include "Lumora/ValueEditors/ValueSetTitles.hpp"

#include "Lumora/Shared/TL.hpp"

#include <type_traits>
#include <variant>

std::string valueSetDescription(const TagValueTableValueSet& valueSet) {
    if (valueSet.tagItems.size() == 1) {
        const auto name = valueSet.tagItems.front().name.rawValue();
        return TL(valueSet.canBeEdited ? "EditSingleTagTitle" : "CannotEditSingleTagTitle", name);
    }
    const auto count = static_cast<long>(valueSet.tagItems.size());
    return TL(valueSet.canBeEdited ? "EditSeveralTagsTitle" : "CannotEditSeveralTagsTitle", count);
}

std::string localizedTitle(const DateEdition& edition) {
    return std::visit(
        [](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, DateEdition::Select>)
                return TL("DateEditionSelectValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Update>)
                return TL("DateEditionUpdateValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Shift>)
                return TL("DateEditionShiftValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Restore>)
                return TL("DateEditionRestoreValueTitle");
            else
                return TL("DateEditionRemoveValueTitle");
        },
        edition.value());
}

bool isUpdate(const DateEdition& edition) {
    return std::holds_alternative<DateEdition::Update>(edition.value());
}

bool isShift(const DateEdition& edition) {
    return std::holds_alternative<DateEdition::Shift>(edition.value());
}

DateEdition withValues(const DateEdition& edition, const DateValues& values) {
    if (std::holds_alternative<DateEdition::Select>(edition.value()))
        return DateEdition::select(values);
    if (isUpdate(edition))
        return DateEdition::update(values);
    if (isShift(edition))
        return DateEdition::shift(values);
    return edition;
}

void setValues(DateEdition& edition, const DateValues& values) {
    edition = withValues(edition, values);
}

bool isSame(const DateEdition& edition, const DateEdition& other) {
    return edition.value().index() == other.value().index();
}
