// Tables of what a catalogue stream must hold, and the checks that compare them with the generated arrays.
// The rows hold texts and lists as constant data (pointers to literals, initializer lists), so that a table needs no
// code at start-up: one built of strings and vectors takes minutes to compile with the sanitizers.
#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalogue {

using StreamArray = const std::vector<TagItem>& (*)();
using ItemConstant = const TagItem& (*)();

// Tallies of a run of items (a whole stream array or a slice of it).
struct Tally {
    std::size_t items = 0;
    std::vector<std::pair<std::string, std::size_t>> types; // raw type → items, most frequent first
    std::size_t lists = 0, writable = 0, flattened = 0, binary = 0, unsafe = 0;
    std::size_t withChoices = 0, choiceTexts = 0;
    std::size_t countZero = 0, countVariable = 0, countFixed = 0;
};

Tally tally(const std::vector<TagItem>& items);

// The letters of the item's set flags: L list, W writable, F flatten, B binary, U unsafe.
std::string flagLetters(const TagItem& item);

// Items of one raw type.
struct TypeCount {
    const char* type;
    std::size_t items;
};

// What a stream (or the slice of its array from firstKey to lastKey, or of its indexes from firstIndex to
// lastIndex) adds up to. Unset fields are not checked; `types` lists every type of the run when `allTypes`.
struct Totals {
    const char* stream;
    StreamArray array;
    std::size_t items;
    std::initializer_list<TypeCount> types = {};
    bool allTypes = true;
    std::optional<std::size_t> lists = {}, writable = {}, flattened = {}, binary = {}, unsafe = {};
    std::optional<std::size_t> withChoices = {}, choiceTexts = {};
    std::optional<std::size_t> countZero = {}, countVariable = {}, countFixed = {};
    std::string_view firstKey = {}, lastKey = {};
    std::optional<int> firstIndex = {}, lastIndex = {};
};

void expectTotals(const Totals& totals);

// One named item: its constant, and the values it must hold. `flags` names the set flags by letter
// (L list, W writable, F flatten, B binary, U unsafe). The choices are the whole list unless `choiceCount`
// is set; then they are its first elements.
struct Item {
    ItemConstant constant;
    const char* stream;
    const char* key;
    int index;
    const char* type;
    int count;
    const char* flags;
    std::initializer_list<const char*> choices = {};
    std::optional<std::size_t> choiceCount = {};
};

void expectItem(const Item& item);

// Facts of a stream's array order: its first and last keys, keys that come one after the other (each key of
// an `ascending` chain before the next one), and the positions (from 0) of some keys.
struct Order {
    // A key and its position.
    struct Position {
        const char* key;
        std::size_t position;
    };

    const char* stream;
    StreamArray array;
    std::initializer_list<const char*> firstKeys;
    std::string_view lastKey;
    std::initializer_list<std::initializer_list<const char*>> ascending = {};
    std::initializer_list<Position> positions = {};
};

void expectOrder(const Order& order);

// A stream described by index: each text is a list of "label: indexes" parts joined by "; ". Indexes are numbers
// and ranges ("0-15, 42"), "none", "every item" or "every item except ..."; in `types` the label is a raw type and
// one part may read "every other index", in `counts` the label is a count and one part may read "every other
// item", in `flags` the label is isList, isWritable, isFlatten, isBinary or isUnsafe.
struct Layout {
    const char* stream;
    StreamArray array;
    const char* types;
    const char* counts;
    const char* flags;
};

void expectLayout(const Layout& layout);

// The keys of the items whose position in the array equals their index.
std::vector<std::string> keysAtTheirIndex(const std::vector<TagItem>& items);

// How many positions of the array a case-blind sort of its keys would fill with another key.
std::size_t caseBlindMisplacements(const std::vector<TagItem>& items);

// Checks that the stream's items stand in `TagItem::allCases()` as one unbroken run from `first` to `last`
// (positions counted from 0).
void expectRunInAllCases(const char* stream, std::size_t first, std::size_t last);

// A stream array and the number of items it holds.
struct Stream {
    const char* name;
    StreamArray array;
    std::size_t items;
};

// What holds for every stream array: one stream and table name, keys in byte order without repeats, and
// indexes 0 to n-1, each used once.
void expectWellFormed(const char* stream, StreamArray array, std::size_t items);

// The tallies of several streams added up.
Tally tally(std::span<const Stream> streams);

// The checks above, row by row of a table.
void expectWellFormed(std::span<const Stream> streams);
void expectTotals(std::span<const Totals> table);
void expectItems(std::span<const Item> table);
void expectOrders(std::span<const Order> table);
void expectLayouts(std::span<const Layout> table);

} // namespace catalogue
