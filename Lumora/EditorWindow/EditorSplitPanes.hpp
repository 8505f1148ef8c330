#pragma once

#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <QObject>
#include <QPointer>
#include <QSplitter>

/// The panes of a content section in a splitter: the file bar's, the content's and, while there is one, the
/// sidebar's last. The first divider is kept as a ratio of the section's width under a key: put back each time the
/// section shows or resizes, stored when it hides. The panes belong to the section's view they make.
class EditorSplitPanes : public QObject {
public:
    /// A new section view holding the panes, its ratio stored under `ratio`.
    explicit EditorSplitPanes(const UserDefaultsKeys::Key<CGFloatUDC>& ratio);

    /// The section's view, which owns the panes.
    QWidget* view() const { return view_; }
    QSplitter* splitView() const { return splitView_; }
    QWidget* fileContainerView() const { return fileContainerView_; }
    QWidget* contentContainerView() const { return contentContainerView_; }
    QWidget* sidebarContainerView() const { return sidebarContainerView_; }

    /// Fills the sidebar's pane with `sidebar`, added as the last pane; null takes the pane out of the splitter.
    void setSidebar(QWidget* sidebar);
    /// Stores the first pane's width as a ratio of the section's.
    void saveSplitRatio();
    /// Puts the divider at the stored ratio.
    void restoreSplitRatio();
    /// Puts the divider in the middle of the width the sidebar leaves, and stores that ratio.
    void centreSplit();

private:
    /// Puts the first divider `position` pixels from the left, the sidebar keeping its width.
    void setDividerPosition(int position);
    int sectionWidth() const;
    /// The sidebar's width; 0 without one.
    int sidebarWidth() const;

    const UserDefaultsKeys::Key<CGFloatUDC>& ratio_;
    // The view and its panes outlive this object, their view's first child.
    QWidget* view_;
    QSplitter* splitView_;
    QWidget* fileContainerView_;
    QWidget* contentContainerView_;
    QWidget* sidebarContainerView_;
    QPointer<QWidget> sidebar_;
};
