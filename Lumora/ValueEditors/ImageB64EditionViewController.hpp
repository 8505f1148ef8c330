#pragma once

#include "Lumora/SharedViews/DropFilesView.hpp"
#include "Lumora/ValueEditors/GenericEditionViewController.hpp"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <memory>
#include <vector>

class QBoxLayout;
class Responder;

/// The editor of images carried as text, "base64:" and the Base64 of the image file (cover art, artwork): it shows
/// the image, takes a new one chosen in a panel or dropped, deletes it, crops it to one of eight ratios or scales
/// it into one of ten squares, and always gives back JPEG data at full quality. A value that does not decode
/// shows no image. No file above 64 MiB is read, and decoding keeps Qt's allocation limit.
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
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    const std::optional<TagItem>& tagItem() const { return tagItem_; }
    const std::optional<QImage>& image() const { return image_; }
    /// The answers to the editor's actions, which its buttons and menu send.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    void reloadComponents() override;
    /// Empties the view and the image, and installs the drop handlers.
    void resetComponents() override;
    void focusComponents() override;
    /// "base64:" and the Base64 of the image as JPEG at full quality; the empty text without an image.
    std::optional<std::string> getEditedStringValue() const override;
    void setPresetRowValue(const std::optional<PresetEditionTableRowValue>& row) override;
    void setTagValueSet(const std::optional<TagValueTableValueSet>& valueSet) override;
    void setShouldShrinkContent(bool shrink) override;

    bool canChooseImage() const { return true; }
    bool canEditImage() const { return image_.has_value(); }
    bool canDeleteImage() const { return image_.has_value(); }
    /// Asks for an image file in a sheet on the editor's window; nothing without a window.
    void chooseImage();
    void deleteImage();
    /// The largest middle part of the ratio.
    void crop(int width, int height);
    /// The image scaled into a square of the size, its ratio kept (never enlarged).
    void resize(int size);
    /// Replaces the image by the first file's; false, changing nothing, when it is no readable image.
    bool importFiles(const std::vector<std::filesystem::path>& files);

protected:
    QWidget* makeInterface() override;

private:
    /// Loads a stored value: its image, or none when it does not decode.
    void load(const std::string& value);
    /// Makes `image` the edited image and marks a change.
    void changeImage(std::optional<QImage> image);
    void makeResponder();

    QPointer<DropFilesView> dropFilesView_;
    QBoxLayout* layoutStackView_ = nullptr;
    QPointer<QLabel> imageView_;
    QPointer<QPushButton> chooseButton_;
    QPointer<QPushButton> deleteButton_;
    QPointer<QToolButton> editButton_;
    QPointer<QMenu> editMenu_;
    QPointer<QProgressBar> progressIndicator_;
    std::optional<TagItem> tagItem_;
    std::optional<QImage> image_;
    std::shared_ptr<Responder> responder_;
};
