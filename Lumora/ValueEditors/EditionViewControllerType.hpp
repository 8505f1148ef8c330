#pragma once

#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/ValueEditors/FlatActionEdition.hpp"
#include "Lumora/ValueEditors/FlatPresetEdition.hpp"

#include <memory>
#include <string>
#include <vector>

class GenericEditionViewController;

/// What a kind of value editor answers without an editor: how rows of its tags look in the tag table and the
/// preset tables, which actions the wizards offer for it, the name of its interface, and a new editor. One shared
/// instance per editor class (`T::type()`), compared by identity; the editor choice answers them. The base answers
/// for the generic editor. From any thread, but `make()` on the main thread.
class EditionViewControllerType {
public:
    virtual ~EditionViewControllerType() = default;
    EditionViewControllerType(const EditionViewControllerType&) = delete;
    EditionViewControllerType& operator=(const EditionViewControllerType&) = delete;

    /// The editor class's name ("TextEditionViewController").
    const std::string& className() const { return className_; }
    /// The name of the editor's interface ("TextEditionView"), its view's object name.
    const std::string& defaultNibName() const { return defaultNibName_; }

    /// The tag's display name, its full name, the merged value as text (a placeholder for several values or
    /// none), the edited flag, a subtitle when it cannot be edited, its note, and the row as source.
    virtual ContentValue contentFromTagValue(const TagValueTableRowValue& row) const;
    /// The twelve operations in declaration order.
    virtual std::vector<FlatPresetEdition> supportedFlatPresetEditions() const;
    /// The supported preset operations, each as an action.
    virtual std::vector<FlatActionEdition> supportedFlatActionEditions() const;
    /// Whether a custom value may go before or after the current one.
    virtual bool supportsAppendPrependAction() const;
    /// The entry's tag, and the entry's edition in words as a placeholder.
    virtual ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const;

    /// A new editor of this class, its view not made yet.
    virtual std::shared_ptr<GenericEditionViewController> make() const = 0;

    /// The single value of a merged value; none for several or none.
    static const std::string* singleValue(const MultiValuedString& string);
    /// The custom value of a custom-value edition; none for other editions.
    static const PresetEdition::UseCustomValueSettings* customValue(const PresetEdition& edition);
    /// The operations, less those given.
    static std::vector<FlatPresetEdition> allFlatPresetEditionsExcept(const std::vector<FlatPresetEdition>& removed);

protected:
    EditionViewControllerType(std::string className, std::string defaultNibName)
        : className_(std::move(className))
        , defaultNibName_(std::move(defaultNibName)) {}

private:
    std::string className_;
    std::string defaultNibName_;
};
