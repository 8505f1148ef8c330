#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

/// An immutable list of editors shared by pointer: copies share one list, so that a table's request, its rows and
/// its value set hold the editors of a request without copying them. Reads like the list it holds; equal lists
/// hold the same editors (by identity) in the same order.
class SharedTagEditorList {
public:
    SharedTagEditorList() = default;
    SharedTagEditorList(TagEditorList editors)
        : list_(std::make_shared<const TagEditorList>(std::move(editors))) {}
    SharedTagEditorList(std::initializer_list<std::shared_ptr<TagEditor>> editors)
        : SharedTagEditorList(TagEditorList(editors)) {}

    const TagEditorList& list() const { return list_ ? *list_ : noEditors(); }
    operator const TagEditorList&() const { return list(); }

    TagEditorList::const_iterator begin() const { return list().begin(); }
    TagEditorList::const_iterator end() const { return list().end(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const std::shared_ptr<TagEditor>& operator[](std::size_t index) const { return list()[index]; }

    bool operator==(const SharedTagEditorList& other) const { return list_ == other.list_ || list() == other.list(); }

private:
    static const TagEditorList& noEditors() {
        static const TagEditorList none;
        return none;
    }

    std::shared_ptr<const TagEditorList> list_;
};
