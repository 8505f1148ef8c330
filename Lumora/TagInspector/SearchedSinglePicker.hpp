#pragma once

#include "Lumora/TagInspector/FoundElements.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"
#include "Lumora/TagInspector/SinglePickerWindowController.hpp"

#include <memory>

/// A sheet that picks one of the entries its own engine finds: the rows are the engine's last result; a sheet says
/// which entry is the picked one and what choosing a row does.
template <class Engine> class SearchedSinglePicker : public SinglePickerWindowController {
public:
    using Element = typename Engine::Element;

    const std::shared_ptr<Engine>& searchEngine() const { return searchEngine_; }

protected:
    SearchedSinglePicker()
        : searchEngine_(Engine::make()) {}

    virtual bool isPicked(const Element& element) const = 0;
    /// The user chose the element's row; none for a row past the results.
    virtual void pick(const Element* element) = 0;

    void registerSearchCallbacks() override { registerCallbacks(*searchEngine_); }
    std::size_t foundCount() const override { return found().size(); }
    QVariant foundObjectValue(std::size_t row) const override {
        return row < found().size() ? PickerNameTableCellView::objectValue(found()[row]) : QVariant();
    }
    bool isPickedRow(std::size_t row) const override { return row < found().size() && isPicked(found()[row]); }
    void pickRow(std::size_t row) override { pick(row < found().size() ? &found()[row] : nullptr); }
    bool isSearching() const override { return searchEngine_->isSearching(); }

private:
    const std::vector<Element>& found() const { return foundElements(*searchEngine_); }

    std::shared_ptr<Engine> searchEngine_;
};
