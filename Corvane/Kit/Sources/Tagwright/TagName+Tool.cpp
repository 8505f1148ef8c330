#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include <algorithm>

bool isToolWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '#' ||
               c == '-';
    });
}

bool isToolName(const TagName& name) {
    return isToolWord(name.stream.rawValue) && isToolWord(name.key.rawValue);
}
