/*
 * Measures arrays of tag items and compares the results with constant rows, reporting differences
 * as GoogleTest failures. A row carries a function that yields its array or item; the single-row
 * checks call it, and the span overloads loop over those checks. Totals go through slice and then
 * tally, while layout texts are parsed by split, indexSet and labels before items are compared.
 * Some helpers return pointers into the arrays, so an array must stay in place while a check runs.
 * An EXPECT lets a check continue, an ASSERT leaves the current function.
 */
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace catalogue {
namespace {

std::string keyText(const TagItem& item) {
    return item.name.key.rawValue;
}
std::string streamText(const TagItem& item) {
    return item.name.stream.rawValue;
}
std::string typeText(const TagItem& item) {
    return std::string(rawValue(item.type));
}

// Returns a pointer to the first match inside the caller's vector, so that expectOrder can
// subtract data() from it to get a position. It is null when no item has the key.
const TagItem* find(const std::vector<TagItem>& items, const std::string& key) {
    auto it = std::find_if(items.begin(), items.end(), [&](const TagItem& item) { return keyText(item) == key; });
    return it == items.end() ? nullptr : &*it;
}

// The element of the joined catalogue with the item's stream and key.
const TagItem* catalogued(const TagItem& item) {
    // Built on the first call and kept for the rest of the run. The map holds pointers into
    // allCases(), so that list must not move or change afterwards. If two elements share stream
    // and key, emplace keeps the first.
    static const auto byName = [] {
        std::map<std::pair<std::string, std::string>, const TagItem*> names;
        for (const auto& element : TagItem::allCases())
            names.emplace(std::pair(streamText(element), keyText(element)), &element);
        return names;
    }();
    auto it = byName.find(std::pair(streamText(item), keyText(item)));
    return it == byName.end() ? nullptr : it->second;
}

// Both ends of a bound are inclusive, an empty key or unset index does not filter, and an item
// must satisfy all the bounds given. The run keeps the array's order, which the first and last key
// checks in expectTotals depend on.
std::vector<TagItem> slice(const Totals& totals) {
    const auto& all = totals.array();
    std::vector<TagItem> run;
    for (const auto& item : all) {
        const auto key = keyText(item);
        if (!totals.firstKey.empty() && key < totals.firstKey)
            continue;
        if (!totals.lastKey.empty() && key > totals.lastKey)
            continue;
        if (totals.firstIndex && item.index < *totals.firstIndex)
            continue;
        if (totals.lastIndex && item.index > *totals.lastIndex)
            continue;
        run.push_back(item);
    }
    return run;
}

// An unset optional means the row makes no statement, so nothing is compared; a stated 0 is
// compared like other numbers.
void expectStated(const char* what, const std::optional<std::size_t>& stated, std::size_t actual) {
    if (stated) {
        EXPECT_EQ(actual, *stated) << what;
    }
}

} // namespace

// The letters come in the fixed order L, W, F, B, U, and expectItem compares the whole text. A row
// for a writable list must therefore say "LW", not "WL", and an item with no flags gives an empty
// text.
std::string flagLetters(const TagItem& item) {
    std::string letters;
    if (item.isList)
        letters += 'L';
    if (item.isWritable)
        letters += 'W';
    if (item.isFlatten)
        letters += 'F';
    if (item.isBinary)
        letters += 'B';
    if (item.isUnsafe)
        letters += 'U';
    return letters;
}

Tally tally(const std::vector<TagItem>& items) {
    Tally result;
    std::map<std::string, std::size_t> types;
    for (const auto& item : items) {
        ++result.items;
        ++types[typeText(item)];
        // Each flag or comparison adds 1 when true and 0 when false.
        result.lists += item.isList;
        result.writable += item.isWritable;
        result.flattened += item.isFlatten;
        result.binary += item.isBinary;
        result.unsafe += item.isUnsafe;
        result.withChoices += !item.choices.empty();
        result.choiceTexts += item.choices.size();
        // The three count tallies are disjoint: 0, -1 and positive. A count below -1 enters none
        // of them, so their sum can be less than the number of items.
        result.countZero += item.count == 0;
        result.countVariable += item.count == -1;
        result.countFixed += item.count > 0;
    }
    result.types.assign(types.begin(), types.end());
    // The map delivers types in name order, and the stable sort keeps that order among equal
    // tallies. For example a:2, b:5, c:2 becomes b, a, c.
    std::stable_sort(result.types.begin(), result.types.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return result;
}

void expectTotals(const Totals& totals) {
    SCOPED_TRACE(std::string(totals.stream) + (totals.firstKey.empty() ? "" : " from " + std::string(totals.firstKey)) +
                 (totals.lastKey.empty() ? "" : " to " + std::string(totals.lastKey)) +
                 (totals.firstIndex ? " from index " + std::to_string(*totals.firstIndex) : "") +
                 (totals.lastIndex ? " to index " + std::to_string(*totals.lastIndex) : ""));
    const auto run = slice(totals);
    const auto actual = tally(run);
    EXPECT_EQ(actual.items, totals.items) << "items";
    // The empty test protects front() and back(); the item count above already reports a run that
    // is unexpectedly empty. A bounding key must itself be in the array, since the run has to
    // begin or end with exactly that key.
    if (!totals.firstKey.empty() && !run.empty()) {
        EXPECT_EQ(keyText(run.front()), totals.firstKey);
    }
    if (!totals.lastKey.empty() && !run.empty()) {
        EXPECT_EQ(keyText(run.back()), totals.lastKey);
    }
    // A map allows lookup by type. Its operator[] yields 0 for a type absent from the run, so such
    // a row fails as a mismatch of numbers.
    std::map<std::string, std::size_t> types(actual.types.begin(), actual.types.end());
    for (const auto& [type, stated] : totals.types)
        EXPECT_EQ(types[type], stated) << "items of type " << type;
    // The loop above sees only the types that are listed. Adding up the stated numbers exposes the
    // others: with 5 and 3 stated and 9 items in the run, 8 differs from 9. An empty type list
    // skips this test.
    if (totals.allTypes && totals.types.size() > 0) {
        std::size_t listed = 0;
        for (const auto& entry : totals.types)
            listed += entry.items;
        EXPECT_EQ(listed, actual.items) << "items of types the table does not list";
    }
    expectStated("lists", totals.lists, actual.lists);
    expectStated("writable", totals.writable, actual.writable);
    expectStated("flattened", totals.flattened, actual.flattened);
    expectStated("binary", totals.binary, actual.binary);
    expectStated("unsafe", totals.unsafe, actual.unsafe);
    expectStated("items with choices", totals.withChoices, actual.withChoices);
    expectStated("choice texts", totals.choiceTexts, actual.choiceTexts);
    expectStated("count 0", totals.countZero, actual.countZero);
    expectStated("count -1", totals.countVariable, actual.countVariable);
    expectStated("fixed count", totals.countFixed, actual.countFixed);
}

void expectItem(const Item& expected) {
    SCOPED_TRACE(std::string(expected.stream) + ":" + expected.key);
    const TagItem& item = expected.constant();
    EXPECT_EQ(streamText(item), expected.stream);
    EXPECT_EQ(keyText(item), expected.key);
    EXPECT_EQ(item.index, expected.index);
    EXPECT_EQ(typeText(item), expected.type);
    EXPECT_EQ(item.count, expected.count);
    EXPECT_EQ(flagLetters(item), expected.flags);
    EXPECT_EQ(item.tableName, expected.stream);
    const std::vector<std::string> choices(expected.choices.begin(), expected.choices.end());
    // With choiceCount set, the size is checked apart from the leading texts. Taking the smaller
    // size keeps the iterator within the item's choices; if 3 are stated and the item has 2,
    // vectors of 2 and 3 elements are compared and the check fails.
    if (expected.choiceCount) {
        EXPECT_EQ(item.choices.size(), *expected.choiceCount);
        const auto shown = std::min(choices.size(), item.choices.size());
        EXPECT_EQ(std::vector<std::string>(item.choices.begin(), item.choices.begin() + shown), choices);
    } else {
        EXPECT_EQ(item.choices, choices);
    }
    EXPECT_EQ(item.localizedChoices().size(), item.choices.size());
    const TagItem* element = catalogued(item);
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(element, nullptr) << "not in the catalogue";
    EXPECT_TRUE(*element == item) << "differs from the catalogue's element";
}

void expectOrder(const Order& order) {
    SCOPED_TRACE(order.stream);
    const auto& items = order.array();
    // Stops before the loop below could index past the end of a shorter array.
    ASSERT_GE(items.size(), order.firstKeys.size());
    for (std::size_t i = 0; i < order.firstKeys.size(); ++i)
        EXPECT_EQ(keyText(items[i]), order.firstKeys.begin()[i]) << "position " << i;
    if (!order.lastKey.empty()) {
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(keyText(items.back()), order.lastKey);
    }
    for (const auto& chain : order.ascending) {
        // Starting at -1 lets the first key of a chain stand at position 0. The comparison is
        // strict, so a key repeated within a chain fails; other keys may stand between two
        // neighbours of a chain.
        std::ptrdiff_t previous = -1;
        for (const auto& key : chain) {
            const TagItem* item = find(items, key);
            ASSERT_NE(item, nullptr) << key;
            const auto position = item - items.data();
            EXPECT_GT(position, previous) << key << " comes too early";
            previous = position;
        }
    }
    for (const auto& [key, position] : order.positions) {
        const TagItem* item = find(items, key);
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(static_cast<std::size_t>(item - items.data()), position) << key;
    }
}

std::vector<std::string> keysAtTheirIndex(const std::vector<TagItem>& items) {
    std::vector<std::string> keys;
    for (std::size_t position = 0; position < items.size(); ++position)
        if (items[position].index >= 0 && static_cast<std::size_t>(items[position].index) == position)
            keys.push_back(keyText(items[position]));
    return keys;
}

// Keys B, C, a are in byte order, while a case-blind sort gives a, B, C, so all three positions
// differ and the result is 3.
std::size_t caseBlindMisplacements(const std::vector<TagItem>& items) {
    auto folded = [](std::string text) {
        // std::tolower needs a value in the range of unsigned char, hence the inner cast; a plain
        // char may be negative.
        for (auto& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::vector<std::string> keys;
    for (const auto& item : items)
        keys.push_back(keyText(item));
    auto sorted = keys;
    // Being stable, the sort leaves keys that differ only in case in their array order, so these
    // do not count as misplaced among themselves.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
        misplaced += keys[i] != sorted[i];
    return misplaced;
}

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The text after the last separator is always added, so there is at least one part, and an empty
// text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(trimmed(text.substr(start, end - start)));
    parts.push_back(trimmed(text.substr(start)));
    return parts;
}

// Turns an index text into a set, where items is the number of indexes that "every item" covers.
// With 5 items, "0-2, 4" gives 0, 1, 2, 4 and "every item except 1, 3" gives 0, 2, 4. std::stoi
// throws on a part that does not start with a number.
std::set<int> indexSet(const std::string& text, int items) {
    std::set<int> all;
    for (int i = 0; i < items; ++i)
        all.insert(i);
    if (text == "none")
        return {};
    if (text == "every item")
        return all;
    const std::string except = "every item except ";
    // The recursion parses what follows the prefix by the same rules, so ranges work there too.
    if (text.rfind(except, 0) == 0) {
        for (int i : indexSet(text.substr(except.size()), items))
            all.erase(i);
        return all;
    }
    std::set<int> chosen;
    for (const auto& part : split(text, ',')) {
        const auto dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        // A single number is treated as a range whose ends are equal.
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int i = first; i <= last; ++i)
            chosen.insert(i);
    }
    return chosen;
}

// Label of each index by the parts of one layout text; `rest` labels the indexes no part names.
std::map<int, std::string> labels(const std::string& text, const std::string& restWords, int items) {
    std::map<int, std::string> byIndex;
    std::string rest;
    // An index named by two parts takes the label of the later one. The rest words are matched
    // exactly and only remembered here, because the indexes left over are known only after all
    // parts are read.
    for (const auto& part : split(text, ';')) {
        const auto colon = part.find(':');
        const auto label = trimmed(part.substr(0, colon));
        const auto indexes = trimmed(part.substr(colon + 1));
        if (indexes == restWords)
            rest = label;
        else
            for (int i : indexSet(indexes, items))
                byIndex[i] = label;
    }
    // emplace leaves existing entries alone, so only unnamed indexes get the rest label. With 3
    // items, "x: 0; y: every other index" gives x, y, y.
    for (int i = 0; i < items; ++i)
        byIndex.emplace(i, rest);
    return byIndex;
}

bool flagOf(const TagItem& item, const std::string& flag) {
    if (flag == "isList")
        return item.isList;
    if (flag == "isWritable")
        return item.isWritable;
    if (flag == "isFlatten")
        return item.isFlatten;
    if (flag == "isBinary")
        return item.isBinary;
    if (flag == "isUnsafe")
        return item.isUnsafe;
    // An unknown flag name in a layout text is reported here, once for each item tested, instead
    // of quietly passing as a flag nobody has.
    ADD_FAILURE() << "no flag " << flag;
    return false;
}

} // namespace

void expectLayout(const Layout& layout) {
    SCOPED_TRACE(layout.stream);
    std::map<int, const TagItem*> byIndex;
    for (const auto& item : layout.array())
        byIndex[item.index] = &item;
    const int items = static_cast<int>(byIndex.size());
    // Map keys are distinct, so n of them with least 0 and greatest n-1 must be exactly 0 to n-1.
    // The emptiness test comes first because begin() and rbegin() of an empty map must not be
    // dereferenced. Items sharing an index collapse into one entry here; expectWellFormed reports
    // such repeats.
    ASSERT_TRUE(items > 0 && byIndex.begin()->first == 0 && byIndex.rbegin()->first == items - 1)
        << "indexes are not 0 to n-1";
    for (const auto& [index, type] : labels(layout.types, "every other index", items))
        EXPECT_EQ(typeText(*byIndex[index]), type) << "type at index " << index;
    // Counts are compared as text, so the label "-1" matches a count of -1.
    for (const auto& [index, count] : labels(layout.counts, "every other item", items))
        EXPECT_EQ(std::to_string(byIndex[index]->count), count) << "count at index " << index;
    for (const auto& part : split(layout.flags, ';')) {
        const auto colon = part.find(':');
        const auto flag = trimmed(part.substr(0, colon));
        std::set<int> set;
        for (const auto& [index, item] : byIndex)
            if (flagOf(*item, flag))
                set.insert(index);
        // Comparing whole sets catches both missing and extra indexes. Only flags named in the
        // text are checked, so "none" is how a row states that no item has a flag.
        EXPECT_EQ(set, indexSet(trimmed(part.substr(colon + 1)), items)) << flag;
    }
}

void expectRunInAllCases(const char* stream, std::size_t first, std::size_t last) {
    SCOPED_TRACE(stream);
    const auto& all = TagItem::allCases();
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (streamText(all[i]) == stream)
            positions.push_back(i);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), first);
    EXPECT_EQ(positions.back(), last);
    // Positions were collected in rising order, so the run is unbroken exactly when its length
    // equals its span. Positions 4, 5, 7 are 3 items over a span of 4 and fail.
    EXPECT_EQ(positions.size(), positions.back() - positions.front() + 1) << "the run is broken";
}

void expectWellFormed(const char* stream, StreamArray array, std::size_t items) {
    SCOPED_TRACE(stream);
    const auto& all = array();
    EXPECT_EQ(all.size(), items);
    std::set<int> indexes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& item = all[i];
        EXPECT_EQ(streamText(item), stream) << keyText(item);
        EXPECT_EQ(item.tableName, stream) << keyText(item);
        if (i > 0) {
            // Strictly less, so a repeated key fails as well as one out of order.
            EXPECT_LT(keyText(all[i - 1]), keyText(item)) << "byte order at position " << i;
        }
        EXPECT_TRUE(indexes.insert(item.index).second) << "index " << item.index << " used twice";
    }
    // Together with the uniqueness test in the loop, least 0 and greatest n-1 leave no gaps. The
    // guard avoids dereferencing iterators of an empty set.
    if (!indexes.empty()) {
        EXPECT_EQ(*indexes.begin(), 0);
        EXPECT_EQ(*indexes.rbegin(), static_cast<int>(all.size()) - 1);
    }
}

Tally tally(std::span<const Stream> streams) {
    std::vector<TagItem> all;
    for (const auto& stream : streams)
        all.insert(all.end(), stream.array().begin(), stream.array().end());
    return tally(all);
}

void expectWellFormed(std::span<const Stream> streams) {
    for (const auto& stream : streams)
        expectWellFormed(stream.name, stream.array, stream.items);
}

// A failed ASSERT returns only from the single-row check, so the remaining rows are still
// compared.
void expectTotals(std::span<const Totals> table) {
    for (const auto& totals : table)
        expectTotals(totals);
}

void expectItems(std::span<const Item> table) {
    for (const auto& item : table)
        expectItem(item);
}

void expectOrders(std::span<const Order> table) {
    for (const auto& order : table)
        expectOrder(order);
}

void expectLayouts(std::span<const Layout> table) {
    for (const auto& layout : table)
        expectLayout(layout);
}

} // namespace catalogue
