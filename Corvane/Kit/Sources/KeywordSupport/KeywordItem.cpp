/*
 * Builds, edits and serializes the nodes of a keyword tree. Trees are created recursively from a
 * thesaurus node or from JSON by filling the fields directly, so building one posts nothing. Later
 * edits go through the setters and the child functions, which skip a change that alters nothing,
 * check the input, store the result and then post a notification. Nodes keep no link to their
 * parent, so cycle checks and removals search downwards through the subtrees.
 */
#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusItem.hpp"

#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

using platform::JSONDecoding;

const std::string& KeywordItem::didChangeInfoNotification() {
    // Created on the first call, so the name is ready even for code that runs during static
    // initialization.
    static const std::string name = "KeywordItemDidChangeInfoNotification";
    return name;
}

const std::string& KeywordItem::didChangeChildrenNotification() {
    static const std::string name = "KeywordItemDidChangeChildrenNotification";
    return name;
}

const std::string& KeywordItem::childrenEditionKey() {
    static const std::string key = "ChildrenEdition";
    return key;
}

std::optional<KeywordItem::ChildrenEdition> KeywordItem::childrenEdition(const platform::Notification& note) {
    // The edition is copied out, so the result stays valid after the notification is gone.
    if (const auto* edition = note.value<ChildrenEdition>(childrenEditionKey()))
        return *edition;
    return std::nullopt;
}

KeywordItem::KeywordItem(std::string name)
    : privateName_(std::move(name)) {}

// Copies the thesaurus subtree depth first into new nodes, which have their own identity and can
// be edited without touching the parsed items.
KeywordItem::Pointer KeywordItem::make(const ThesaurusItem& thesaurusItem) {
    auto node = std::make_shared<KeywordItem>(thesaurusItem.name);
    node->privateIsHeader_ = thesaurusItem.isHeader;
    node->privateIsPerson_ = thesaurusItem.isPerson;
    node->privateSynonyms_ = thesaurusItem.synonyms;
    for (const auto& child : thesaurusItem.children)
        node->privateChildren_.push_back(make(*child));
    return node;
}

// Each level extends the path with the key and child index before recursing, so the path of a
// nested value runs from the document's root down to it. A throw at any depth drops the partly
// built tree.
KeywordItem::Pointer KeywordItem::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    auto node = std::make_shared<KeywordItem>(
        JSONDecoding::string(JSONDecoding::member(json, "name", path), JSONDecoding::appending(path, "name")));
    node->privateIsHeader_ = JSONDecoding::boolean(JSONDecoding::member(json, "is_header", path),
                                                   JSONDecoding::appending(path, "is_header"));
    node->privateIsPerson_ = JSONDecoding::boolean(JSONDecoding::member(json, "is_person", path),
                                                   JSONDecoding::appending(path, "is_person"));
    node->privateSynonyms_ =
        JSONDecoding::strings(JSONDecoding::member(json, "synonyms", path), JSONDecoding::appending(path, "synonyms"));
    const auto childrenPath = JSONDecoding::appending(path, "children");
    const auto& children = JSONDecoding::array(JSONDecoding::member(json, "children", path), childrenPath);
    for (std::size_t index = 0; index < children.size(); ++index)
        node->privateChildren_.push_back(
            fromJSON(children[index], JSONDecoding::appending(childrenPath, std::to_string(index))));
    return node;
}

// The ordered JSON type keeps the keys in the order listed below, so the same tree gives the same
// text.
nlohmann::ordered_json KeywordItem::toJSON() const {
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : privateChildren_)
        children.push_back(child->toJSON());
    return {{"name", privateName_},
            {"is_header", privateIsHeader_},
            {"is_person", privateIsPerson_},
            {"synonyms", privateSynonyms_},
            {"children", std::move(children)}};
}

void KeywordItem::setName(std::string name) {
    if (name == privateName_)
        return;
    privateName_ = std::move(name);
    // Posted after the store, because observers run synchronously and must read the new name from
    // the node.
    informsDidChangeInfo();
}

void KeywordItem::setIsHeader(bool isHeader) {
    if (isHeader == privateIsHeader_)
        return;
    privateIsHeader_ = isHeader;
    informsDidChangeInfo();
}

void KeywordItem::setIsPerson(bool isPerson) {
    if (isPerson == privateIsPerson_)
        return;
    privateIsPerson_ = isPerson;
    informsDidChangeInfo();
}

void KeywordItem::setSynonyms(std::vector<std::string> synonyms) {
    if (synonyms == privateSynonyms_)
        return;
    privateSynonyms_ = std::move(synonyms);
    informsDidChangeInfo();
}

void KeywordItem::setChildren(Items children) {
    // Compares pointers, not contents: a list of equal-looking but different nodes still counts as
    // a change.
    if (children == privateChildren_)
        return;
    // Checked before the store, so a refused list leaves the children as they were.
    requireNoCycle(children);
    privateChildren_ = std::move(children);
    informsDidChangeChildren(ChildrenEdition::reloadChildren());
}

void KeywordItem::insertChildren(const Items& nodes, std::size_t position) {
    if (nodes.empty())
        return;
    if (position > privateChildren_.size())
        throw std::out_of_range("Insertion position outside the children of the keyword");
    requireNoCycle(nodes);
    privateChildren_.insert(privateChildren_.begin() + static_cast<std::ptrdiff_t>(position), nodes.begin(),
                            nodes.end());
    // The positions are those after the insertion: two nodes inserted at 1 are announced as 1 and
    // 2.
    informsDidChangeChildren(ChildrenEdition::insertChildren(platform::indexRange(position, nodes.size())));
}

void KeywordItem::removeChildren(const platform::IndexSet& indexes) {
    // Removal by node relies on this return: a parent that did not hold the node passes an empty
    // set and posts nothing.
    if (indexes.empty())
        return;
    platform::removeElements(privateChildren_, indexes);
    informsDidChangeChildren(ChildrenEdition::removeChildren(indexes));
}

// Searches the subtree depth first and compares addresses. The node itself counts, which lets
// requireNoCycle refuse a node as its own child.
bool KeywordItem::hasChild(const KeywordItem& node) const {
    if (&node == this)
        return true;
    for (const auto& child : privateChildren_)
        if (child->hasChild(node))
            return true;
    return false;
}

// Positions are collected first and removed together after the loop, so the indexes stay right
// while it runs: removing X from [A, X, B, X] collects 1 and 3 and posts once. The recursion
// happens inside the loop, which is why deeper parents announce first.
void KeywordItem::removeChildren(const KeywordItem& node) {
    platform::IndexSet found;
    for (std::size_t index = 0; index < privateChildren_.size(); ++index) {
        // A match is not searched further, since a node cannot lie below itself.
        if (privateChildren_[index].get() == &node)
            found.insert(index);
        else
            privateChildren_[index]->removeChildren(node);
    }
    removeChildren(found);
}

void KeywordItem::transformChildren(const std::function<void(const Pointer&)>& transform) const {
    for (const auto& child : privateChildren_)
        transform(child);
}

// Adds the direct children and then each child's own total: two children, one of them with three
// leaves, give 2 + 3 + 0 = 5. A node that stands in two places is counted twice.
std::size_t KeywordItem::countChildren() const {
    std::size_t count = privateChildren_.size();
    for (const auto& child : privateChildren_)
        count += child->countChildren();
    return count;
}

// A cycle would make the recursive functions here run without end. It can only arise when a new
// child's subtree already contains this node, so that is what is tested: if A holds B, giving B
// the child A throws because A.hasChild(B) is true.
void KeywordItem::requireNoCycle(const Items& nodes) const {
    for (const auto& node : nodes) {
        // Must come before the hasChild call, which dereferences the pointer.
        if (!node)
            throw std::invalid_argument("A list of keywords holds no keyword");
        if (node->hasChild(*this))
            throw std::invalid_argument("A keyword cannot become its own descendant");
    }
}

void KeywordItem::informsDidChangeInfo() const {
    platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}

// The sender is the parent whose list changed, so an observer can apply the edition's positions to
// that node's children.
void KeywordItem::informsDidChangeChildren(const ChildrenEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeChildrenNotification(), this,
                                                       {{childrenEditionKey(), edition}});
}
