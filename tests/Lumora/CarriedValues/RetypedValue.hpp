#pragma once

#include <string>

class GenericEditionViewController;

namespace carriedvalues {

/// What a user does who changes a value and changes it back, in each kind of value editor: the field's last
/// character deleted and typed again (in an empty field, one typed and deleted); in a list of choices, the same in
/// the search field, then the shown choice clicked again; in a pop-up, the next item and back; in a date picker,
/// the last part stepped up and down again.
class RetypedValue {
public:
    /// Does it in the editor, shown in its window; gives whether the editor took it as a change (none for editors
    /// with nothing to type, such as pictures, or for a choice list that shows no choice).
    static bool retype(GenericEditionViewController& editor);
    /// The kind of the editor as this names it ("text", "number" …), "other" for one it has nothing to type in.
    static std::string kind(const GenericEditionViewController& editor);
};

} // namespace carriedvalues
