/*
 * Builds a section's widget tree and turns a stored ratio into pixel sizes for its splitter. Event
 * watchers on the section's view drive it: showing and resizing read the ratio and set the sizes,
 * hiding measures the first pane and writes the ratio. Both the ratio and the divider position are
 * taken against the view's full width, sidebar included, so saving and restoring agree.
 */
#include "Lumora/EditorWindow/EditorSplitPanes.hpp"

#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The key is held by reference, so it must outlive this object.
EditorSplitPanes::EditorSplitPanes(const UserDefaultsKeys::Key<CGFloatUDC>& ratio)
    : ratio_(ratio)
    , view_(new QWidget)
    , splitView_(new QSplitter(Qt::Horizontal))
    , fileContainerView_(new QWidget)
    , contentContainerView_(new QWidget)
    // Out of the splitter while there is no sidebar.
    , sidebarContainerView_(new QWidget) {
    // Done before the layout and the splitter get their parent, which makes this object the view's
    // first child.
    setParent(view_);
    auto* layout = new QVBoxLayout(view_);
    // Without margins the splitter is as wide as the view, so a share of the view's width is also
    // a position in the splitter.
    layout->setContentsMargins(0, 0, 0, 0);
    splitView_->setChildrenCollapsible(false);
    sidebarContainerView_->setParent(view_);
    sidebarContainerView_->hide();
    splitView_->addWidget(fileContainerView_);
    splitView_->addWidget(contentContainerView_);
    splitView_->setStretchFactor(0, 1);
    splitView_->setStretchFactor(1, 1);
    layout->addWidget(splitView_);
    // Appearing, the section puts the divider back; hidden, it keeps where it was. The section's width settles
    // with the window's layout, so each resize of the section keeps the ratio too.
    const auto step = [panes = QPointer(this)](void (EditorSplitPanes::*action)()) {
        return [panes, action] {
            if (panes)
                (panes.data()->*action)();
        };
    };
    new EventWatcher(view_, QEvent::Show, step(&EditorSplitPanes::restoreSplitRatio));
    new EventWatcher(view_, QEvent::Resize, step(&EditorSplitPanes::restoreSplitRatio));
    new EventWatcher(view_, QEvent::Hide, step(&EditorSplitPanes::saveSplitRatio));
}

void EditorSplitPanes::setSidebar(QWidget* sidebar) {
    sidebar_ = sidebar;
    if (!sidebar) {
        sidebarContainerView_->hide();
        // Taking a new parent is what removes the pane from the splitter, whose count drops back
        // to two.
        sidebarContainerView_->setParent(view_);
        setFilledSubview(*sidebarContainerView_, nullptr);
        return;
    }
    splitView_->addWidget(sidebarContainerView_);
    // With no stretch, the sidebar leaves extra width to the other two panes.
    splitView_->setStretchFactor(2, 0);
    sidebarContainerView_->show();
    setFilledSubview(*sidebarContainerView_, sidebar);
}

int EditorSplitPanes::sectionWidth() const {
    return view_->width();
}

int EditorSplitPanes::sidebarWidth() const {
    if (!sidebar_)
        return 0;
    // Its pane's width once the splitter has laid it out; until then the narrowest the sidebar can be.
    const QList<int> sizes = splitView_->sizes();
    if (sizes.size() > 2 && sizes[2] > 0)
        return sizes[2];
    return std::max(sidebar_->minimumWidth(), sidebar_->minimumSizeHint().width());
}

void EditorSplitPanes::setDividerPosition(int position) {
    if (splitView_->count() < 2)
        return;
    QList<int> sizes = splitView_->sizes();
    int handles = 0;
    // Starts at 1 because a splitter's handle 0 is always hidden.
    for (int index = 1; index < splitView_->count(); ++index)
        handles += splitView_->handle(index)->isVisibleTo(splitView_) ? splitView_->handleWidth() : 0;
    const int sidebar = sizes.size() > 2 ? sidebarWidth() : 0;
    const int available = splitView_->width() - handles;
    // For example, 1000 wide with two 5-pixel handles leaves 990; with a sidebar of 200 and
    // position 300 the sizes become 300, 490 and 200. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    const int first = std::clamp(position, 0, std::max(0, available - sidebar));
    sizes[0] = first;
    sizes[1] = std::max(0, available - sidebar - first);
    if (sizes.size() > 2)
        sizes[2] = sidebar;
    splitView_->setSizes(sizes);
}

void EditorSplitPanes::saveSplitRatio() {
    const int width = sectionWidth();
    if (width <= 0)
        return;
    ratio_.write(static_cast<double>(fileContainerView_->width()) / width);
}

void EditorSplitPanes::restoreSplitRatio() {
    setDividerPosition(static_cast<int>(std::lround(ratio_.read() * sectionWidth())));
}

// With a width of 1000 and a sidebar of 200 the position is 400 and the stored ratio 0.4.
void EditorSplitPanes::centreSplit() {
    const int width = sectionWidth();
    const double position = (width - sidebarWidth()) * 0.5;
    setDividerPosition(static_cast<int>(std::lround(position)));
    if (width > 0)
        ratio_.write(position / width);
}
