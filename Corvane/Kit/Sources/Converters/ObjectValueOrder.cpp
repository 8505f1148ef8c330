/*
 * Ranks two native values in two steps: first by kind, then by the rule of that kind. Lists
 * recurse element by element, so nested lists follow the same rules. The kind check comes before
 * the switch, which may therefore dereference both values as the same type.
 */
#include "Corvane/Kit/Sources/Converters/ObjectValueOrder.hpp"

#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <cmath>

namespace {

// The declaration order is the sort order between kinds, since unequal kinds are compared as
// enumerators.
enum class Kind { number, text, list, other };

Kind orderKind(const NativeValue& value) {
    if (value.isNumber())
        return Kind::number;
    if (value.get<std::string>())
        return Kind::text;
    if (value.get<NativeValueList>())
        return Kind::list;
    return Kind::other;
}

// Wide enough to hold every 64-bit integer exactly.
long double sortingNumber(const NativeValue& value) {
    if (const auto* b = value.get<bool>())
        return *b ? 1 : 0;
    if (const auto* i = value.get<int64_t>())
        return static_cast<long double>(*i);
    if (const auto* u = value.get<uint64_t>())
        return static_cast<long double>(*u);
    return std::get<double>(value.storage);
}

std::weak_ordering compareNumbers(long double a, long double b) {
    const bool aNaN = std::isnan(a), bNaN = std::isnan(b);
    // The operands are swapped so that NaN sorts first: for a = NaN and b = 1 this is false <=>
    // true, which is less. Two NaNs are equivalent. Plain < would make NaN equivalent to every
    // number.
    if (aNaN || bNaN)
        return bNaN <=> aNaN;
    return a < b ? std::weak_ordering::less : b < a ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

std::weak_ordering compareTexts(const std::string& a, const std::string& b) {
    if (TagText::equal(a, b))
        return std::weak_ordering::equivalent;
    return TagText::less(a, b) ? std::weak_ordering::less : std::weak_ordering::greater;
}

} // namespace

std::weak_ordering compareObjectValues(const NativeValue& a, const NativeValue& b) {
    const Kind kindA = orderKind(a), kindB = orderKind(b);
    if (kindA != kindB)
        return kindA <=> kindB;
    switch (kindA) {
    case Kind::number:
        return compareNumbers(sortingNumber(a), sortingNumber(b));
    case Kind::text:
        return compareTexts(*a.get<std::string>(), *b.get<std::string>());
    case Kind::list: {
        const auto& listA = *a.get<NativeValueList>();
        const auto& listB = *b.get<NativeValueList>();
        for (std::size_t index = 0; index < listA.size() && index < listB.size(); ++index)
            if (const auto order = compareObjectValues(listA[index], listB[index]); order != 0)
                return order;
        // [1, 2] against [1, 2, 0] shows no difference in the loop and is less by size.
        return listA.size() <=> listB.size();
    }
    case Kind::other:
        break;
    }
    return compareTexts(a.description(), b.description());
}
