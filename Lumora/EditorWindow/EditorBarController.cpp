/*
 * Answers a bar's questions about the window, its file list and its tag table by asking the
 * section, which is held by reference, so the bar keeps no copies that could go stale. Loading
 * passes through two final overrides: the subclass makes the view, then the base sets it up,
 * starts the observations and refreshes it.
 */
#include "Lumora/EditorWindow/EditorBarController.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Platform/UserDefaults.hpp"

#include <QWidget>

EditorBarController::EditorBarController(EditorViewController& section)
    : section_(section) {}

EditorBarController::~EditorBarController() = default;

std::shared_ptr<EditorWindowController> EditorBarController::editorWindowController() const {
    return section_.editorWindowController();
}

std::shared_ptr<MetadataFileList> EditorBarController::metadataFileList() const {
    return section_.metadataFileList();
}

std::shared_ptr<TagValueTable> EditorBarController::tagValueTable() const {
    return section_.tagValueTable();
}

platform::UserDefaults& EditorBarController::userDefaults() const {
    return *platform::UserDefaults::standard();
}

void EditorBarController::reloadInterfaceState() {
    section_.reloadInterfaceState();
}

QWidget* EditorBarController::makeView() {
    return loadBarView();
}

void EditorBarController::viewDidLoad() {
    // Observations and the refresh may touch widgets, so the subclass finishes its setup before
    // either begins.
    setupView();
    startObservations();
    reloadInterfaceState();
    // The view may outlive the bar (its section keeps it): the watcher holds the bar weakly.
    new EventWatcher(view(), QEvent::Show, [weak = weak_from_this()] {
        // An expired pointer casts to null, and a show event that comes after the bar's release
        // does nothing.
        if (const auto bar = std::static_pointer_cast<EditorBarController>(weak.lock()))
            bar->reloadInterfaceState();
    });
}
