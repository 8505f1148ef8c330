/*
 * Checks how a table's content is built from a request and a domain's tag set, and how it is then
 * queried, reselected and reloaded. The fixture installs a tag set and two editors before each
 * test, and a request over them is turned into a content whose rows, headers, selection and value
 * set are compared with literal expectations. Row numbers count headers as well as tags, so
 * expected indexes depend on the order of the tag set and on the filter. The tag set is shared
 * state read when a content is built, so replacing it affects contents built afterwards. The last
 * test needs no table and covers the field-by-field comparison of requests.
 */
#include "TableFixtures.hpp"

#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using Content = TagValueTable::Content;
using Request = TagValueTable::Request;
using Field = Request::Field;

namespace {

using tabletest::artistItem;
using tabletest::copyrightItem;
using tabletest::editor;
using tabletest::makeItem;
using tabletest::modelItem;
using tabletest::name;
using tabletest::rowAt;
using tabletest::rowNames;
using tabletest::section;
using tabletest::setTagSet;

const TagItem& description = TagItems::itemEXIFImageDescription();

class TagValueTableContentTest : public ::testing::Test {
protected:
    // Takes the edition manager's announcements, which these tests do not look at.
    platform::ManualMainQueue mainQueue;

    // The entries cover a tag before the first header, a name that resolves to no known tag, and a
    // section with no tags. The expected indexes in the tests below follow from this order, so
    // inserting an entry shifts them.
    void SetUp() override {
        setTagSet(TagSetManager::Domain::vellum,
                  {name(makeItem), section("Camera"), name(modelItem),
                   TagSet::FlatEntry::name(TagName("Bogus", "Unknown")), section("Empty"), section("Author"),
                   name(artistItem), name(copyrightItem), section("Filtered"), name(description)});
    }

    // The two editors agree on Make, differ on Artist and hold nothing for the other listed tags.
    // This gives one row with a single value, one with several and the rest with none.
    const std::shared_ptr<TagEditor> first = editor("a.jpg", {{artistItem.name, "me"}, {makeItem.name, "Maker"}});
    const std::shared_ptr<TagEditor> second = editor("b.jpg", {{artistItem.name, "you"}, {makeItem.name, "Maker"}});

    // Returns a new request on each call, so a test can change its copy while the editors stay the
    // same objects, which matters because editors compare by identity.
    Request request() const {
        Request made(TagSetManager::Domain::vellum);
        made.editors = {first, second};
        return made;
    }
};

const std::vector<std::string> allRows{"EXIF:Make",   "#Camera",        "EXIF:Model", "#Author",
                                       "EXIF:Artist", "EXIF:Copyright", "#Filtered",  "EXIF:ImageDescription"};

} // namespace

TEST_F(TagValueTableContentTest, DefaultsListEveryKnownTagUnderItsHeaderAndSelectNothing) {
    const Content content(request());
    EXPECT_EQ(rowNames(content), allRows) << "an empty section and an unknown tag leave no row";
    // The content keeps the tag set as installed: ten entries, including the unknown tag and the
    // empty section, although eight rows are listed.
    EXPECT_EQ(content.tagSet.entries.size(), 10u);
    EXPECT_TRUE(content.selection.empty());
    EXPECT_EQ(content.valueSet, TagValueTable::ValueSet({first, second}, {}));
    EXPECT_EQ(rowAt(content, 0).string, MultiValuedString::single("Maker"));
    EXPECT_EQ(rowAt(content, 4).string, MultiValuedString::multiple({"me", "you"}));
}

TEST_F(TagValueTableContentTest, RowsAndValueSetShareTheRequestsEditorList) {
    auto selected = request();
    selected.selection = {0, 4};
    const Content content(selected);
    // The tests below compare addresses, not elements: a row or value set holding its own equal
    // copy of the list would fail.
    const TagEditorList* list = &content.request.editors.list();
    EXPECT_EQ(*list, (TagEditorList{first, second}));
    for (const auto& entry : content.entries) {
        if (const auto* row = entry.asValue()) {
            EXPECT_EQ(&row->editors.list(), list) << row->tagItem.description();
        }
    }
    EXPECT_EQ(&content.valueSet.editors.list(), list);
    // Changing the selection makes a new content, which must still point at the same list.
    EXPECT_EQ(&content.with({4}).valueSet.editors.list(), list);
}

TEST_F(TagValueTableContentTest, HeadersFollowTheListedRows) {
    auto hidden = request();
    hidden.showSections = false;
    EXPECT_EQ(rowNames(Content(hidden)), (std::vector<std::string>{"EXIF:Make", "EXIF:Model", "EXIF:Artist",
                                                                   "EXIF:Copyright", "EXIF:ImageDescription"}));

    auto filtered = request();
    filtered.filter.nameConstraint = TagValueTable::Filter::StringConstraint::matches("Make|Artist");
    EXPECT_EQ(rowNames(Content(filtered)), (std::vector<std::string>{"EXIF:Make", "#Author", "EXIF:Artist"}))
        << "sections whose tags are all filtered out show no header";

    // This replaces the fixture's tag set, so it has to come after the checks that rely on it.
    setTagSet(TagSetManager::Domain::vellum, {});
    EXPECT_TRUE(Content(request()).entries.empty()) << "a domain without tags";
}

TEST_F(TagValueTableContentTest, SelectionKeepsOnlyTagRowsInside) {
    auto selected = request();
    // Row 1 is a header and 99 lies past the last row, so both are dropped from the effective
    // selection, while the request keeps the indexes as given.
    selected.selection = {1, 4, 5, 99};
    const Content content(selected);
    EXPECT_EQ(content.selection, (platform::IndexSet{4, 5}));
    EXPECT_EQ(content.request.selection, (platform::IndexSet{1, 4, 5, 99}));
    EXPECT_EQ(content.valueSet, TagValueTable::ValueSet({first, second}, {artistItem, copyrightItem}));
    EXPECT_EQ(content.valueSet.string, MultiValuedString::multiple({"", "me", "you"}));

    // The new selection replaces the old one and is cleaned in the same way: row 3 is the Author
    // header, which leaves row 0.
    const auto moved = content.with({0, 3});
    EXPECT_EQ(moved.selection, (platform::IndexSet{0}));
    EXPECT_EQ(moved.request.selection, (platform::IndexSet{0, 3}));
    EXPECT_EQ(moved.valueSet.string, MultiValuedString::single("Maker"));
    EXPECT_EQ(rowNames(moved), rowNames(content));
}

TEST_F(TagValueTableContentTest, ConversionRunsForEveryListedRowOnly) {
    // The converter holds a reference to this counter, so it must outlive the content built below.
    // Being atomic, it counts correctly whichever thread runs the conversion.
    std::atomic<int> calls = 0;
    auto converted = request();
    converted.convert = std::make_shared<Identified<Request::Conversion>>([&](const TagValueTable::RowValue& row) {
        ++calls;
        return std::any(row.tagItem.name.key.rawValue);
    });
    // Rows without a value are filtered out, which leaves Make and Artist. Two calls therefore
    // show that neither the header nor the rejected tags were converted.
    converted.filter.valueStateConstraint = TagValueTable::Filter::ValueStateConstraint::with;
    const Content content(converted);
    EXPECT_EQ(rowNames(content), (std::vector<std::string>{"EXIF:Make", "#Author", "EXIF:Artist"}));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(std::any_cast<std::string>(rowAt(content, 2).objectValue), "Artist");
}

TEST_F(TagValueTableContentTest, NamesAndSectionRanges) {
    const Content content(request());
    EXPECT_EQ(content.names({0, 1, 4}), (std::vector<TagName>{makeItem.name, artistItem.name}));
    // Row 8 is one past the end. Unlike the header at row 1, which is skipped, it makes the whole
    // call throw even though row 0 is valid.
    EXPECT_THROW(content.names({0, 8}), std::out_of_range);
    // The value set lookup is more lenient than names: the header and the index past the end are
    // both ignored.
    EXPECT_EQ(content.values({1, 4, 99}), TagValueTable::ValueSet({first, second}, {artistItem}));

    // A section's range runs from the row after its header up to the next header, here from row 2
    // to the Author header at row 3.
    EXPECT_EQ(content.indexes(TagSection("Camera")), (platform::IndexSet{2}));
    EXPECT_EQ(content.indexes(TagSection("Author")), (platform::IndexSet{4, 5}));
    EXPECT_EQ(content.indexes(TagSection("Filtered")), (platform::IndexSet{7})) << "open up to the last row";
    EXPECT_TRUE(content.indexes(TagSection("Empty")).empty()) << "not listed";
    auto hidden = request();
    hidden.showSections = false;
    // Ranges are found through the listed headers, so hiding them leaves no range even though the
    // tags are still listed.
    EXPECT_TRUE(Content(hidden).indexes(TagSection("Author")).empty());

    setTagSet(TagSetManager::Domain::vellum, {section("A"), name(makeItem), section("B"), name(modelItem), section("A"),
                                              name(artistItem), name(copyrightItem)});
    EXPECT_EQ(Content(request()).indexes(TagSection("A")), (platform::IndexSet{5, 6}))
        << "a later header of the same section starts the range again";
}

TEST_F(TagValueTableContentTest, ReloadValuesRecomputesOnlyTheTouchedRows) {
    auto filtered = request();
    filtered.filter.valueStateConstraint = TagValueTable::Filter::ValueStateConstraint::with;
    filtered.selection = {2};
    Content content(filtered);
    ASSERT_EQ(rowNames(content), (std::vector<std::string>{"EXIF:Make", "#Author", "EXIF:Artist"}));

    // The editors change here, but the content keeps the values it has read until it is told to
    // reload.
    first->unsafeSetValue(std::string(), artistItem.name);
    second->unsafeSetValue(std::string(), artistItem.name);
    first->unsafeSetValue("Other", makeItem.name);
    HistoryEdition untouched;
    untouched.register_(first, copyrightItem.name);
    untouched.register_(editor("c.jpg", {}), artistItem.name);
    EXPECT_TRUE(content.reloadValues(untouched).empty());
    EXPECT_EQ(rowAt(content, 2).string, MultiValuedString::multiple({"me", "you"}));

    // Naming one of the two editors is enough: the row is read again from both, so the change made
    // to the second editor shows up too.
    HistoryEdition history;
    history.register_(first, artistItem.name);
    EXPECT_EQ(content.reloadValues(history), (platform::IndexSet{2}));
    EXPECT_EQ(rowAt(content, 2).string, MultiValuedString::none()) << "the row no longer passes the filter and stays";
    EXPECT_TRUE(rowAt(content, 2).isEdited);
    // The first editor now holds "Other", so recomputing this row would have given two values.
    EXPECT_EQ(rowAt(content, 0).string, MultiValuedString::single("Maker")) << "not in the history";
    EXPECT_EQ(content.selection, (platform::IndexSet{2}));
}

TEST(TagValueTableRequest, DiffNamesTheFieldsThatDiffer) {
    const auto one = editor("a.jpg", {});
    const auto two = editor("b.jpg", {});
    Request base(TagSetManager::Domain::application);
    base.editors = {one, two};
    base.convert = std::make_shared<Identified<Request::Conversion>>([](const auto&) { return std::any(); });
    EXPECT_TRUE(base.diff(base).empty());

    auto other = base;
    other.domain = TagSetManager::Domain::vellum;
    // A copy of the converter counts as a different converter, although it does the same work.
    other.convert = base.convert->copy();
    other.selection = {1};
    other.showSections = false;
    EXPECT_EQ(base.diff(other),
              (std::set<Field>{Field::domain, Field::convert, Field::selection, Field::showSections}));

    auto editors = base;
    // The same editors in another order are a difference.
    editors.editors = {two, one};
    editors.filter.valueStateConstraint = TagValueTable::Filter::ValueStateConstraint::with;
    EXPECT_EQ(base.diff(editors), (std::set<Field>{Field::filter, Field::editors}));
    editors = base;
    // The new editor has the same path and values as the second one but is another object.
    editors.editors = {one, editor("b.jpg", {})};
    editors.convert = nullptr;
    EXPECT_EQ(base.diff(editors), (std::set<Field>{Field::convert, Field::editors})) << "by identity";
    // The converter is still null from the step above, so the comparison now runs from the request
    // without a converter, and with fewer editors, to the fuller one.
    editors.editors = {one};
    EXPECT_EQ(editors.diff(base), (std::set<Field>{Field::convert, Field::editors}));
}
