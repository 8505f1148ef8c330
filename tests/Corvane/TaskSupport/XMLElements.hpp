#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tasktest {

/// One element of a parsed XML document: its name, attributes and the character data directly inside it.
struct XMLElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

/// The elements of a well-formed XML document in document order (expat); none when it does not parse.
std::optional<std::vector<XMLElement>> parseXMLElements(const std::string& document);

/// The texts of the elements of that name, in order.
std::vector<std::string> textsOf(const std::vector<XMLElement>& elements, const std::string& name);

} // namespace tasktest
