#include "Lumora/EditorWindow/EditorBarController.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Platform/UserDefaults.hpp"

#include <QEvent>

namespace {

// Runs a step each time the watched view is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* view, std::function<void()> step)
        : QObject(view)
        , step_(std::move(step)) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            step_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> step_;
};

} // namespace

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
    setupView();
    startObservations();
    reloadInterfaceState();
    // The view may outlive the bar (its section keeps it): the watcher holds the bar weakly.
    new ShowWatcher(view(), [weak = weak_from_this()] {
        if (const auto bar = std::static_pointer_cast<EditorBarController>(weak.lock()))
            bar->reloadInterfaceState();
    });
}
