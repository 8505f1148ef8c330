#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include "Platform/PhotoContentEditingInput.hpp"

#include <filesystem>
#include <functional>
#include <memory>

class PhotoEditingViewController;

/// The window in which the viewer shows one file, standing in for the photo library's editing window: it holds the
/// viewer's controller, hands it an input made from the file and, once closed, finishes the editing (with no output:
/// nothing is saved).
class PhotoEditingWindowController : public WindowController {
public:
    explicit PhotoEditingWindowController(std::filesystem::path file);
    ~PhotoEditingWindowController() override;

    /// The input the library would hand over for the file: a movie's file as its audiovisual asset, any other file
    /// as its full-size image.
    static platform::PhotoContentEditingInput contentEditingInput(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    const std::shared_ptr<PhotoEditingViewController>& contentController() const { return contentController_; }
    bool hasFinished() const { return finished_; }

    /// Shows the window and starts the editing of the file, without a placeholder picture.
    void open();

    /// Runs once the editing has finished, after the window closed.
    std::function<void()> didFinish;

protected:
    QWidget* makeWindow() override;

private:
    void windowWillClose();

    std::filesystem::path file_;
    std::shared_ptr<PhotoEditingViewController> contentController_;
    bool finished_ = false;
};
