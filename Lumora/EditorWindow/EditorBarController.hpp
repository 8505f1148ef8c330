#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <memory>
#include <utility>

class EditorViewController;
class EditorWindowController;
class MetadataFileList;
class TagValueTable;

namespace platform {
class UserDefaults;
} // namespace platform

/// The base of the panes inside a content section (file bars, tag bar, editing sidebar, map bar …), owned by their
/// section controller. When the view has loaded the base runs `setupView()`, `startObservations()` and
/// `reloadInterfaceState()`; each time the view is shown, `reloadInterfaceState()` again; when the bar is released,
/// `saveViewState()` and then `stopObservations()`. Bars are made with `make<T>(…)`, which runs those at release.
class EditorBarController : public ViewController {
public:
    /// A bar of type `T` made with the arguments, held so that its release saves its state and stops its
    /// observations first.
    template <class T, class... Arguments> static std::shared_ptr<T> make(Arguments&&... arguments) {
        return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), [](T* bar) {
            bar->saveViewState();
            bar->stopObservations();
            delete bar;
        });
    }

    ~EditorBarController() override;

    /// The section that owns the bar (it outlives the bar).
    EditorViewController& editorViewController() const { return section_; }
    /// The section's window, its file list and tag table (null once the window is gone).
    std::shared_ptr<EditorWindowController> editorWindowController() const;
    std::shared_ptr<MetadataFileList> metadataFileList() const;
    std::shared_ptr<TagValueTable> tagValueTable() const;
    platform::UserDefaults& userDefaults() const;

    /// First step after the view has loaded.
    virtual void setupView() {}
    /// The section's refresh; overrides call it and add their own.
    virtual void reloadInterfaceState();
    /// Saves what the bar keeps between uses (a scroll position); runs first at release.
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    /// Makes the bar's main view (file table, grid, map, tag table) the focus.
    virtual void focusContent() {}
    virtual void scrollToSelection() {}
    virtual void windowWillStartLiveResize() {}
    virtual void windowDidEndLiveResize() {}
    virtual void splitViewWillStartResizing() {}
    virtual void splitViewDidEndResizing() {}
    virtual void startObservations() {}
    virtual void stopObservations() {}

protected:
    explicit EditorBarController(EditorViewController& section);

    /// The bar's view, made once.
    virtual QWidget* loadBarView() = 0;

    QWidget* makeView() final;
    void viewDidLoad() final;

private:
    EditorViewController& section_;
};
