#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

/// A view that takes dropped files: a drag is offered only when it carries local files and `canImportHandler`
/// accepts them (as a copy); a drop hands them to `importHandler`, whose answer tells whether it succeeded. Both
/// handlers refuse until the owner sets them. The view draws nothing of its own.
class DropFilesView : public QWidget {
public:
    using Handler = std::function<bool(const std::vector<std::filesystem::path>&)>;

    explicit DropFilesView(QWidget* parent = nullptr);

    Handler canImportHandler = [](const std::vector<std::filesystem::path>&) { return false; };
    Handler importHandler = [](const std::vector<std::filesystem::path>&) { return false; };

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
