#pragma once

#include <QTableView>

#include <cstddef>
#include <memory>
#include <optional>

class EditorFileListBarController;

/// The table of a file list bar: it draws the rows and hands the bar its keys, the drags of its rows and the drops
/// on it, between rows or onto one. Header clicks change nothing.
class FileListTableView : public QTableView {
public:
    /// Where a drop lands: onto a row, or between rows above it (the row count: below the last row).
    enum class DropOperation { on, above };
    struct DropPosition {
        std::size_t row = 0;
        DropOperation operation = DropOperation::above;
    };

    explicit FileListTableView(std::weak_ptr<EditorFileListBarController> bar, QWidget* parent = nullptr);

    /// Where a drop at this point of the viewport lands.
    DropPosition dropPosition(const QPoint& point) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The actions the bar takes for the drag at its point; none to refuse it.
    Qt::DropActions dropActions(const QDropEvent& event) const;
    void showDropIndicator(std::optional<DropPosition> position);

    std::weak_ptr<EditorFileListBarController> bar_;
    std::optional<DropPosition> indicator_;
};
