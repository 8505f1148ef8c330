#pragma once

#include "Lumora/Kestrel/Core/ImageDecodingQueue.hpp"
#include "Lumora/SharedViews/DropFilesView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class QBoxLayout;
class Responder;

/// The editor of images carried as text, "base64:" and the Base64 of the image file (cover art, artwork): it shows
/// the image, takes a new one chosen in a panel or dropped, deletes it, crops it to one of eight ratios or scales
/// it into one of ten squares, and always gives back JPEG data at full quality. Pictures are decoded in the decoder
/// program off the main thread: the editor shows one when it arrives, and names one that does not decode (and then
/// holds no image). No file above 64 MiB is read, and decoding keeps Qt's allocation limit.
class ImageB64EditionViewController : public GenericEditionViewController {
public:
    class Type : public EditionViewControllerType {
    public:
        Type();
        /// A format label, never the image.
        ContentValue contentFromTagValue(const TagValueTableRowValue& row) const override;
        /// Keep, remove, restore, copy and trim.
        std::vector<FlatPresetEdition> supportedFlatPresetEditions() const override;
        /// Whether a custom value is blank, in words.
        ContentValue contentFromPresetEntry(const PresetEditionTableRowValue& row) const override;
        std::shared_ptr<GenericEditionViewController> make() const override;
    };
    static const Type& type();
    const EditionViewControllerType& editorType() const override { return type(); }

    static constexpr const char* b64ImagePrefix = "base64:";
    static constexpr std::uintmax_t maximumFileSize = 64u << 20;

    /// The eight crop actions and their width-to-height ratios.
    struct Crop {
        const char* selector;
        int width;
        int height;
    };
    static const std::vector<Crop>& crops();
    /// The ten resize actions and their square sizes.
    struct Resize {
        const char* selector;
        int size;
    };
    static const std::vector<Resize>& resizes();

    DropFilesView* dropFilesView() const { return dropFilesView_; }
    QBoxLayout* layoutStackView() const { return layoutStackView_; }
    QLabel* imageView() const { return imageView_; }
    QPushButton* chooseButton() const { return chooseButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    /// The menu of the delete, crop and resize actions.
    QMenu* editMenu() const { return editMenu_; }
    /// Shown while a picture is decoded.
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    /// Names a picture that did not decode; hidden otherwise.
    QLabel* messageLabel() const { return messageLabel_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }
    const std::optional<QImage>& image() const { return image_; }
    /// The answers to the editor's actions, which its buttons and menu send.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    void reloadComponents() override;
    /// Empties the view and the image, and installs the drop handlers.
    void resetComponents() override;
    void focusComponents() override;
    /// "base64:" and the Base64 of the image as JPEG at full quality; the empty text without an image; the value as
    /// loaded while its picture is decoded.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;
    void setShouldShrinkContent(bool shrink) override;

    bool canChooseImage() const { return true; }
    bool canEditImage() const { return image_.has_value(); }
    bool canDeleteImage() const { return image_.has_value(); }
    /// Asks for an image file in a sheet on the editor's window, whose picture then replaces the image (none when it
    /// does not decode); nothing without a window.
    void chooseImage();
    void deleteImage();
    /// The largest middle part of the ratio.
    void crop(int width, int height);
    /// The image scaled into a square of the size, its ratio kept (never enlarged).
    void resize(int size);
    /// Replaces the image by the first file's picture once decoded; false, changing nothing, when the first is no file
    /// of at most 64 MiB. A file that does not decode changes nothing and is named.
    bool importFiles(const std::vector<std::filesystem::path>& files);

protected:
    QWidget* makeInterface() override;

private:
    using Arrival = std::function<void(ImageB64EditionViewController&, KestrelImage::Decoding)>;

    /// Loads a stored value: no image until its picture is decoded, then its image, or none when it does not decode.
    void load(const std::string& value);
    /// Makes `image` the edited image and marks a change; a picture still being decoded is dropped.
    void changeImage(std::optional<QImage> image);
    /// Shows the progress of a decode that drops the one before; the completion runs `arrival` unless the editor
    /// changed its image or was reset meanwhile.
    ImageDecodingQueue::Completion beginDecoding(Arrival arrival);
    /// Names a decode that gave no picture.
    void showFailure(const KestrelImage::Decoding& decoded);
    void makeResponder();

    QPointer<DropFilesView> dropFilesView_;
    QBoxLayout* layoutStackView_ = nullptr;
    QPointer<QLabel> imageView_;
    QPointer<QPushButton> chooseButton_;
    QPointer<QPushButton> deleteButton_;
    QPointer<QToolButton> editButton_;
    QPointer<QMenu> editMenu_;
    QPointer<QProgressBar> progressIndicator_;
    QPointer<QLabel> messageLabel_;
    std::optional<TagItem> tagItem_;
    std::optional<QImage> image_;
    /// The decode whose picture is awaited; each start, change and reset makes a new one.
    std::uint64_t decodingTicket_ = 0;
    bool isDecoding_ = false;
    /// The value loaded while its picture is decoded.
    std::optional<std::string> loadingValue_;
    std::shared_ptr<Responder> responder_;
};
