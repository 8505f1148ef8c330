#pragma once

#include "Corvane/Kit/Sources/TagTable/PresetEditionTableRowValue.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/ValueEditors/EditionViewControllerType.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class ValueEditionHost;

/// The base of the value editors: a view controller that edits one value, for the tags of a selection (a value
/// set) or for one preset entry (a preset row), and gives it back as the text to store. Hosts make an editor with
/// its type's `make()`, load its view (which sets up its controls and starts its observations), hand it the value,
/// register a changes handler and later read `hasValueChanges()`, `valueRefusal()` and `getEditedStringValue()`. The
/// handler is told of each flip of the change flag, once, and of each change of the refusal. Made and used on the
/// main thread, always held by std::shared_ptr.
class GenericEditionViewController : public ViewController {
public:
    GenericEditionViewController() = default;

    /// The class-level operations of the editor's class.
    virtual const EditionViewControllerType& editorType() const = 0;

    /// Once, when the view has been made.
    virtual void setupComponents() {}
    /// Refreshes the controls from what the editor holds.
    virtual void reloadComponents() {}
    /// Empties the controls for a new value; the base clears the change flag.
    virtual void resetComponents();
    /// When the editor takes the keyboard focus.
    virtual void focusComponents() {}

    bool hasValueChanges() const { return hasValueChanges_; }
    /// Replaces the handler told of each flip of `hasValueChanges()`.
    void registerValueChangesHandler(std::function<void()> handler);
    /// Clears the change flag, telling the handler when it was set.
    void clearValueChanges();

    /// The text to store for the edited value; none in the base.
    virtual std::optional<std::string> getEditedStringValue() const { return std::nullopt; }
    /// Why the value the user edited cannot be written as it stands, which the editor shows beside its controls;
    /// none when it can, and in the base. Hosts neither apply nor save a refused value.
    virtual std::optional<std::string> valueRefusal() const { return std::nullopt; }
    /// Loads a preset entry's value; the base resets.
    virtual void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row);
    /// Loads the value of a selection; the base resets.
    virtual void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet);
    /// Whether the host is narrow (the editor window's sidebar): editors that can stack their controls do.
    virtual void setShouldShrinkContent(bool) {}

    /// Followed while the editor lives (from the loading of its view); an editor with observations stops them
    /// itself when released.
    virtual void startObservations() {}
    virtual void stopObservations() {}

    /// A control changed the value: sets the change flag.
    void propagateEdition(QObject* sender = nullptr);
    /// Ends the sheet of the window showing the editor with 0, when that window has a value-edition host.
    void cancelEdition(QObject* sender = nullptr);
    /// Asks the host of the window showing the editor to go on; nothing without one.
    void validateEdition(QObject* sender = nullptr);

    /// The host of the window showing the editor's view; none when it has none.
    std::shared_ptr<ValueEditionHost> editionHost() const;

protected:
    /// The custom value of a preset row whose edition is one; none without a row or for other editions.
    static const PresetEdition::UseCustomValueSettings*
    customValue(const std::optional<PresetEditionTableRowValue>& row);
    /// The single value of a value set; none without a set, or for several values or none.
    static const std::string* singleValue(const std::optional<TagValueTableValueSet>& valueSet);

    /// Makes the editor's controls (its interface) and keeps them in the editor's fields.
    virtual QWidget* makeInterface() = 0;
    /// Shows `valueRefusal()` in the label, hidden without one, telling the handler when it changed.
    void showRefusal(QLabel& label);

    /// A callback that runs `action` on this editor as long as it lives (for the signals of its controls).
    template <class Self, class... Arguments> auto send(void (Self::*action)(Arguments...)) {
        const auto weak = std::weak_ptr<Self>(std::static_pointer_cast<Self>(shared_from_this()));
        return [weak, action](Arguments... arguments) {
            if (const auto editor = weak.lock())
                ((*editor).*action)(arguments...);
        };
    }

private:
    QWidget* makeView() final;

    std::function<void()> changesHandler_ = [] {};
    bool hasValueChanges_ = false;
    std::optional<std::string> shownRefusal_;
};
