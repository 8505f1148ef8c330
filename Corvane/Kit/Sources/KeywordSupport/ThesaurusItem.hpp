#pragma once

#include <memory>
#include <string>
#include <vector>

/// A node of a keyword tree while thesaurus text is parsed; plain fields, no notifications.
struct ThesaurusItem {
    std::string name;
    bool isHeader = false;
    bool isPerson = false;
    std::vector<std::string> synonyms;
    std::vector<std::shared_ptr<ThesaurusItem>> children;

    explicit ThesaurusItem(std::string name_)
        : name(std::move(name_)) {}
};
