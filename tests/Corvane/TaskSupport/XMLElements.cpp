/*
 * Parses an XML document with expat into a flat list of elements ordered by their start tags. The
 * three callbacks share one ParseState through expat's user data pointer: a start tag adds an
 * element, character data goes to the innermost open one, and an end tag closes it.
 */
#include "XMLElements.hpp"

#include <expat.h>

#include <climits>
#include <memory>

namespace tasktest {

namespace {

struct ParseState {
    std::vector<XMLElement> elements;
    // Positions in `elements` of the elements not yet closed, innermost last. Positions stay valid
    // when the vector grows, where pointers would not.
    std::vector<std::size_t> open;
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& state = *static_cast<ParseState*>(data);
    XMLElement element{name, {}, {}};
    // Expat passes names and values alternately, ended by a null pointer, hence the step of two.
    for (const XML_Char** attribute = attributes; *attribute; attribute += 2)
        element.attributes[attribute[0]] = attribute[1];
    // The size before the push is the position the new element is about to get.
    state.open.push_back(state.elements.size());
    state.elements.push_back(std::move(element));
}

void XMLCALL endElement(void* data, const XML_Char*) {
    static_cast<ParseState*>(data)->open.pop_back();
}

void XMLCALL characterData(void* data, const XML_Char* text, int length) {
    auto& state = *static_cast<ParseState*>(data);
    // Expat may deliver one text in several pieces, so they are appended. For <a>x<b>y</b>z</a>
    // the open positions go from [0] to [0, 1] and back, which gives a the text "xz" and b "y".
    if (!state.open.empty())
        state.elements[state.open.back()].text.append(text, static_cast<std::size_t>(length));
}

} // namespace

std::optional<std::vector<XMLElement>> parseXMLElements(const std::string& document) {
    // XML_Parse takes its length as an int; a longer document would be cut by the cast.
    if (document.size() > INT_MAX)
        return std::nullopt;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              &XML_ParserFree);
    ParseState state;
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), &startElement, &endElement);
    XML_SetCharacterDataHandler(parser.get(), &characterData);
    // XML_TRUE marks this as the last piece, so an element left open at the end counts as an
    // error.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) != XML_STATUS_OK)
        return std::nullopt;
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(state.elements);
}

std::vector<std::string> textsOf(const std::vector<XMLElement>& elements, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& element : elements)
        if (element.name == name)
            texts.push_back(element.text);
    return texts;
}

} // namespace tasktest
