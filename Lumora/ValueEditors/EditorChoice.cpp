/*
 * Maps a tag's catalogue record to the one shared type object of the editor that handles it. The
 * tests run from the most specific shape to the plainest type and the first match wins, so their
 * order is part of the result. The action variant takes date and time tags out first and leaves
 * the others to the same chain, so both agree on the rest.
 */
#include "Lumora/ValueEditors/EditorChoice.hpp"

#include "Lumora/ValueEditors/BooleanEditionViewController.hpp"
#include "Lumora/ValueEditors/CountryEditionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/EnumEditionViewController.hpp"
#include "Lumora/ValueEditors/ImageB64EditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Lumora/ValueEditors/SpeedEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Lumora/ValueEditors/UnknownEditionViewController.hpp"

const EditionViewControllerType& editionViewControllerType(const TagItem& tagItem) {
    const TagType type = tagItem.type;
    // A count of 2 or more makes only number tags multi-valued: a number tag of count 3 goes to
    // the text editor, while a text tag of count 3 that is no list passes on as a single text.
    const bool multiValued = tagItem.isList || tagItem.count == -1 || (tagItem.count >= 2 && isNumber(type));
    const bool stringLike = isString(type);
    if (stringLike && multiValued)
        return KeywordEditionViewController::type();
    if (multiValued)
        return TextEditionViewController::type();
    // Tested after the multi-valued cases, so a list tag with choices never gets the enumerated
    // editor, and before the types, so a number tag with choices does.
    if (!tagItem.choices.empty())
        return EnumEditionViewController::type();
    if (type == TagType::speed)
        return SpeedEditionViewController::type();
    if (type == TagType::country3166a3)
        return CountryEditionViewController::type();
    if (stringLike)
        return TextEditionViewController::type();
    if (isNumber(type))
        return NumberEditionViewController::type();
    if (type == TagType::boolean)
        return BooleanEditionViewController::type();
    if (isDateTimeOrPartial(type))
        return DateTimeEditionViewController::type();
    if (type == TagType::image_b64)
        return ImageB64EditionViewController::type();
    return UnknownEditionViewController::type();
}

const EditionViewControllerType& actionViewControllerType(const TagItem& tagItem) {
    // Type alone decides here, so even a date tag that is a list gets the action editor.
    if (isDateTimeOrPartial(tagItem.type))
        return DateTimeActionViewController::type();
    return editionViewControllerType(tagItem);
}
