/*
 * Pins down how a keyword tree changes, announces its changes and is read from and written to
 * JSON. Each change is made through a KeywordItem, and a counter or recorder from storetest,
 * attached beforehand, collects the notifications it posts; comparing these with the expected
 * editions shows both what was announced and that calls without effect stay silent. Nodes are
 * shared pointers, so one node may stand at several places, but never below itself. The document
 * tests go through KeywordFile, which wraps the top-level items and an optional description.
 */
#include "Corvane/Kit/Sources/KeywordSupport/KeywordFile.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using ChildrenEdition = KeywordItem::ChildrenEdition;
using storetest::parsed;

namespace {

using storetest::keyword;

// Only notifications sent by this node are recorded, each decoded into the edition it carries.
// Changes made before the recorder exists do not count.
storetest::Recorder<ChildrenEdition> childrenRecorder(const KeywordItem& node) {
    return {KeywordItem::didChangeChildrenNotification(), &node, KeywordItem::childrenEdition};
}

std::vector<std::string> keywordNames(const KeywordItem::Items& items) {
    std::vector<std::string> result;
    for (const auto& item : items)
        result.push_back(item->name());
    return result;
}

} // namespace

// Four of the writes change something: the header flag, the synonyms, the synonyms in another
// order, and the person flag. Order is part of the synonyms, so {"a", "b"} after {"b", "a"}
// counts, while setting the header flag to true again does not.
TEST(KeywordItem, PropertyWritesPostOnlyWhenTheyChange) {
    KeywordItem node("Animals");
    storetest::Counter info(KeywordItem::didChangeInfoNotification(), &node);
    node.setName("Animals");
    node.setIsHeader(false);
    node.setSynonyms({});
    EXPECT_EQ(info.count, 0);
    node.setIsHeader(true);
    node.setIsHeader(true);
    node.setSynonyms({"b", "a"});
    node.setSynonyms({"a", "b"});
    node.setIsPerson(true);
    EXPECT_EQ(info.count, 4);
}

// An insertion reports the places the new children take, a removal the places they had. Inserting
// x and y at 1 gives a, x, y, b, c and the indexes {1, 2}; a changed order reports a plain reload,
// and removing {0, 2} from c, b, a leaves b.
TEST(KeywordItem, ChildrenChanges) {
    const auto a = keyword("a"), b = keyword("b"), c = keyword("c");
    KeywordItem parent("p");
    parent.setChildren({a, b, c});
    auto editions = childrenRecorder(parent);
    // The same children in the same order, an empty insertion and an empty index set change
    // nothing, so none of them may post.
    parent.setChildren({a, b, c});
    parent.insertChildren({}, 0);
    parent.removeChildren(platform::IndexSet{});
    EXPECT_TRUE(editions.payloads.empty());
    parent.insertChildren({keyword("x"), keyword("y")}, 1);
    EXPECT_EQ(keywordNames(parent.children()), (std::vector<std::string>{"a", "x", "y", "b", "c"}));
    parent.setChildren({c, b, a});
    parent.removeChildren(platform::IndexSet{0, 2});
    const std::vector<std::optional<ChildrenEdition>> expected{ChildrenEdition::insertChildren({1, 2}),
                                                               ChildrenEdition::reloadChildren(),
                                                               ChildrenEdition::removeChildren({0, 2})};
    EXPECT_EQ(editions.payloads, expected);
}

// A node below itself would make a walk down the tree endless, so the ancestors and the node
// itself are refused as children.
TEST(KeywordItem, AKeywordNeverBecomesItsOwnDescendant) {
    const auto grandchild = keyword("g");
    const auto child = keyword("c", {grandchild});
    const auto root = keyword("r", {child});
    auto editions = childrenRecorder(*grandchild);
    EXPECT_THROW(grandchild->insertChildren({root}, 0), std::invalid_argument);
    EXPECT_THROW(grandchild->insertChildren({grandchild}, 0), std::invalid_argument);
    // The first child alone would be allowed. Since root is refused, the whole call must fail and
    // leave the old list as it was.
    EXPECT_THROW(child->setChildren({grandchild, root}), std::invalid_argument);
    EXPECT_TRUE(grandchild->children().empty());
    EXPECT_EQ(child->children().size(), 1u);
    EXPECT_TRUE(editions.payloads.empty());
    // Sharing without a cycle is allowed. The count goes by places, not by nodes: c, the g below
    // it, and g again directly under r make 3.
    root->insertChildren({grandchild}, 1);
    EXPECT_EQ(root->countChildren(), 3u) << "one node may stand at two places";
}

TEST(KeywordItem, TreeOperations) {
    const auto target = keyword("t");
    const auto grandchildParent = keyword("gp", {keyword("x"), target});
    const auto node = keyword("n", {target, grandchildParent, keyword("leaf", {keyword("1"), keyword("2")})});
    // A node counts as its own child here, and a match at any depth is enough.
    EXPECT_TRUE(node->hasChild(*node));
    EXPECT_TRUE(node->hasChild(*target));
    EXPECT_FALSE(grandchildParent->hasChild(*node));
    // The seven are t, gp, x, the second t, leaf, 1 and 2; the node itself is not counted.
    EXPECT_EQ(node->countChildren(), 7u);
    EXPECT_EQ(keyword("solo")->countChildren(), 0u);

    std::vector<std::string> visited;
    // Only the direct children are visited; x, 1 and 2 lie deeper and do not appear.
    node->transformChildren([&](const KeywordItem::Pointer& child) { visited.push_back(child->name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"t", "gp", "leaf"}));

    std::vector<std::string> order;
    // Without a sender the recorder hears every node, so the order of the posts across parents can
    // be checked.
    storetest::Recorder<ChildrenEdition> deep(KeywordItem::didChangeChildrenNotification(), nullptr,
                                              [&](const platform::Notification& note) {
                                                  order.push_back(static_cast<const KeywordItem*>(note.sender)->name());
                                                  return KeywordItem::childrenEdition(note);
                                              });
    // Removes the node wherever it stands below: from place 1 under gp, behind x, and from place 0
    // under n.
    node->removeChildren(*target);
    EXPECT_EQ(order, (std::vector<std::string>{"gp", "n"})) << "the deeper parent announces first";
    EXPECT_EQ(deep.payloads, (std::vector<std::optional<ChildrenEdition>>{ChildrenEdition::removeChildren({1}),
                                                                          ChildrenEdition::removeChildren({0})}));
    node->removeChildren(*target);
    EXPECT_EQ(order.size(), 2u) << "a node that does not occur posts nothing";
}

TEST(KeywordItem, JSONFormAndDocument) {
    // An unknown key such as "more" is ignored, whereas the known ones are all required.
    const auto header = KeywordItem::fromJSON(
        parsed(R"({"name":"Animals","is_header":true,"is_person":false,"synonyms":[],"children":[],"more":1})"));
    EXPECT_TRUE(header->isHeader());
    EXPECT_EQ(KeywordItem("leaf").toJSON().dump(),
              R"({"name":"leaf","is_header":false,"is_person":false,"synonyms":[],"children":[]})");
    // Each of these has a single flaw: no synonyms, a number in place of a boolean, and null in
    // place of a list.
    for (const auto* bad : {R"({"name":"A","is_header":true,"is_person":false,"children":[]})",
                            R"({"name":"A","is_header":1,"is_person":false,"synonyms":[],"children":[]})",
                            R"({"name":"A","is_header":true,"is_person":false,"synonyms":null,"children":[]})"})
        EXPECT_THROW(KeywordItem::fromJSON(parsed(bad)), platform::DecodingError) << bad;

    const std::string leaf = R"({"name":"l","is_header":false,"is_person":true,"synonyms":["s"],"children":[]})";
    struct DocumentCase {
        std::string json;
        bool reads;
        std::optional<std::string> description;
    };
    // A description that is missing, null or no string reads as none, but the items must be there,
    // and in an object, not a bare array. The last case lacks is_person in a nested child only,
    // which is enough to refuse the whole document.
    const std::vector<DocumentCase> cases{
        {R"({"description":"d","items":[]})", true, "d"},
        {R"({"items":[)" + leaf + "]}", true, std::nullopt},
        {R"({"description":5,"items":[)" + leaf + "]}", true, std::nullopt},
        {R"({"description":null,"items":[]})", true, std::nullopt},
        {"[" + leaf + "]", false, std::nullopt},
        {R"({"description":"d"})", false, std::nullopt},
        {R"({"items":[{"name":"p","is_header":false,"is_person":false,"synonyms":[],"children":[)"
         R"({"name":"c","is_header":false,"synonyms":[],"children":[]}]}]})",
         false, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        if (!test.reads) {
            EXPECT_THROW(KeywordFile::fromJSONData(test.json), platform::DecodingError);
            continue;
        }
        EXPECT_EQ(KeywordFile::fromJSONData(test.json).description, test.description);
    }
    const KeywordFile file{std::nullopt, {KeywordItem::fromJSON(parsed(leaf))}};
    // No description is written as an empty string. The ordered parser is needed because the plain
    // one sorts the keys, which would hide the order in which they were written.
    EXPECT_EQ(nlohmann::ordered_json::parse(file.jsonData()).dump(), R"({"description":"","items":[)" + leaf + "]}");
    testsupport::TempDir dir;
    file.exportTo(dir / "keywords.json");
    EXPECT_EQ(KeywordFile::from(dir / "keywords.json").items[0]->synonyms(), std::vector<std::string>{"s"});
}

// Apart from its depth the document is well formed: every level has all its keys and each bracket
// is closed. The refusal must therefore come from the nesting, as an error the caller can catch
// and not as an exhausted stack.
TEST(KeywordItem, ADeeplyNestedDocumentFailsWithoutCrashing) {
    std::string deep = R"({"items":[)";
    for (int level = 0; level < 100000; ++level)
        deep += R"({"name":"n","is_header":false,"is_person":false,"synonyms":[],"children":[)";
    for (int level = 0; level < 100000; ++level)
        deep += "]}";
    EXPECT_THROW(KeywordFile::fromJSONData(deep + "]}"), platform::DecodingError);
}
