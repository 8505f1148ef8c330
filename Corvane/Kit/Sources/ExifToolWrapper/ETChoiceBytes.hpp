#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <optional>
#include <string>

/// The choices the catalogue gives as the tool's escapes of their bytes ("\x03\x00\x00\x00", the file source of
/// Sigma's cameras): the tool's JSON prints such bytes without their NULs, and takes them only as "base64:" data.
class ETChoiceBytes {
public:
    /// The item's escaped choice that a text the tool read stands for: its bytes without their NULs at the end; none
    /// for another text.
    static std::optional<std::string> choiceOfRead(const TagItem& item, const std::string& read);
    /// The "base64:" text of an escaped choice of the item, with which the tool writes its bytes; none for another
    /// text.
    static std::optional<std::string> writtenText(const TagItem& item, const std::string& text);

private:
    /// The bytes of a text made of "\xHH" escapes alone.
    static std::optional<std::string> bytes(const std::string& escaped);
};
