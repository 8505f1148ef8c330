#pragma once

#include "Platform/IndexSet.hpp"
#include "Platform/JSONDecoding.hpp"
#include "Platform/Notification.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct ThesaurusItem;

/// One node of the user's keyword tree: a keyword, or a header that groups keywords, with its synonyms and
/// children. Nodes compare by identity; a node can never become its own descendant. Every stored change is
/// announced on the default centre, synchronously on the changing thread, with the node as sender. Used on the
/// main thread. JSON: {"name", "is_header", "is_person", "synonyms", "children"}, every key required.
class KeywordItem {
public:
    using Pointer = std::shared_ptr<KeywordItem>;
    using Items = std::vector<Pointer>;

    struct ChildrenEdition {
        /// The new children stand at these positions.
        struct InsertChildren {
            platform::IndexSet indexes;
            bool operator==(const InsertChildren&) const = default;
        };
        /// The children that stood at these positions are gone.
        struct RemoveChildren {
            platform::IndexSet indexes;
            bool operator==(const RemoveChildren&) const = default;
        };
        struct ReloadChildren {
            bool operator==(const ReloadChildren&) const = default;
        };
        std::variant<InsertChildren, RemoveChildren, ReloadChildren> value;

        static ChildrenEdition insertChildren(platform::IndexSet indexes) {
            return {InsertChildren{std::move(indexes)}};
        }
        static ChildrenEdition removeChildren(platform::IndexSet indexes) {
            return {RemoveChildren{std::move(indexes)}};
        }
        static ChildrenEdition reloadChildren() { return {ReloadChildren{}}; }
        bool operator==(const ChildrenEdition&) const = default;
    };

    static const std::string& didChangeInfoNotification();
    static const std::string& didChangeChildrenNotification();
    static const std::string& childrenEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<ChildrenEdition> childrenEdition(const platform::Notification& note);

    /// A keyword: not a header, not a person, no synonyms, no children.
    explicit KeywordItem(std::string name);
    KeywordItem(const KeywordItem&) = delete;
    KeywordItem& operator=(const KeywordItem&) = delete;
    /// A new tree copied from a parsed thesaurus node.
    static Pointer make(const ThesaurusItem& thesaurusItem);

    /// Throws platform::DecodingError for a missing, null or mistyped key anywhere in the tree.
    static Pointer fromJSON(const nlohmann::json& json, const platform::JSONDecoding::Path& path = {});
    nlohmann::ordered_json toJSON() const;

    const std::string& name() const { return privateName_; }
    /// Each setter stores and posts didChangeInfoNotification() only when the value differs.
    void setName(std::string name);
    bool isHeader() const { return privateIsHeader_; }
    void setIsHeader(bool isHeader);
    bool isPerson() const { return privateIsPerson_; }
    void setIsPerson(bool isPerson);
    const std::vector<std::string>& synonyms() const { return privateSynonyms_; }
    void setSynonyms(std::vector<std::string> synonyms);
    const Items& children() const { return privateChildren_; }
    /// Stores and posts reloadChildren unless the list holds the same nodes in the same order. Throws
    /// std::invalid_argument, changing nothing, when a node is this node or one of its ancestors' subtree holds it.
    void setChildren(Items children);

    /// Inserts before `position` (0 up to the count) and posts insertChildren; an empty list does nothing. Throws
    /// std::out_of_range for a position outside the list and std::invalid_argument for a node that holds this one,
    /// changing nothing.
    void insertChildren(const Items& nodes, std::size_t position);
    /// Removes the children at the positions and posts removeChildren; an empty set does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removeChildren(const platform::IndexSet& indexes);
    /// True when `node` is this node or lies anywhere below it.
    bool hasChild(const KeywordItem& node) const;
    /// Removes every occurrence of `node` below this node; each parent that lost it posts removeChildren, the
    /// deeper ones first.
    void removeChildren(const KeywordItem& node);
    /// Calls `transform` for each direct child, in order.
    void transformChildren(const std::function<void(const Pointer&)>& transform) const;
    /// The number of all descendants.
    std::size_t countChildren() const;

private:
    void requireNoCycle(const Items& nodes) const;
    void informsDidChangeInfo() const;
    void informsDidChangeChildren(const ChildrenEdition& edition) const;

    std::string privateName_;
    bool privateIsHeader_ = false;
    bool privateIsPerson_ = false;
    std::vector<std::string> privateSynonyms_;
    Items privateChildren_;
};
