#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The character set an IPTC block declares (its CodedCharacterSet), as the tool writes texts into the block: UTF-8
/// when the block says so, else Windows Latin 1, which is what a reader of ISO 8859-1 reads but not of other sets.
class ETIPTCCharacterSet {
public:
    /// The set of a block with this raw CodedCharacterSet value; none declared when absent.
    explicit ETIPTCCharacterSet(std::optional<std::string> declared);

    bool isUTF8() const;
    /// Whether the tool reads the block's texts as the declared set says, so that it can write them again as UTF-8.
    bool isReadByTool() const;
    /// Whether a text written into the block reads back the same to a reader of the declared set.
    bool holds(std::string_view text) const;
    /// The set as the tool prints it ("ESC - A"), or "Latin 1" when none is declared.
    std::string name() const;

private:
    std::optional<std::string> declared_;
};
