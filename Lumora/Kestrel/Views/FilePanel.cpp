/*
 * Builds Qt's file dialog from the panel's public settings and runs it through ModalSession.
 * beginSheetModal makes the dialog on first use and keeps it, so the settings makeDialog reads
 * must be in place by then, while canConfirm is asked anew each time. The dialog classes differ in
 * what accept() does, but each first checks refusesConfirmation(). The finished handler fills
 * urls_, remembers the folder and ends the session.
 */
#include "Lumora/Kestrel/Views/FilePanel.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <system_error>

namespace {

// Qt's file dialog that confirms only while its owner lets it: its confirming button stays disabled meanwhile
// (whatever the dialog itself decides for it, which is kept for when the owner lets it again).
class ConfirmingDialog : public QFileDialog {
public:
    std::function<bool()> canConfirm;

    bool refusesConfirmation() const { return canConfirm && !canConfirm(); }

    // A disabled button does not stop a double-clicked file from arriving here, so the owner is
    // asked again.
    void accept() override {
        if (!refusesConfirmation())
            QFileDialog::accept();
    }

    // Watches the confirming button once the dialog has made it.
    void watchConfirmButton() {
        const auto* box = findChild<QDialogButtonBox*>();
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                confirmButton_ = button;
                wanted_ = button->isEnabled();
                button->installEventFilter(this);
            }
        validate();
    }

    void validate() {
        if (!confirmButton_)
            return;
        // setEnabled sends EnabledChange straight to eventFilter, and adjusting_ keeps our own
        // change out of wanted_. If the dialog wants the button enabled and the owner refuses, the
        // button goes disabled while wanted_ stays true, so a later validate() can enable it
        // again.
        adjusting_ = true;
        confirmButton_->setEnabled(wanted_ && !refusesConfirmation());
        adjusting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Here the dialog itself switched the button: its choice is kept in wanted_, and an
        // enabling the owner refuses is undone at once.
        if (watched == confirmButton_ && event->type() == QEvent::EnabledChange && !adjusting_) {
            wanted_ = confirmButton_->isEnabled();
            if (wanted_ && refusesConfirmation())
                validate();
        }
        return QFileDialog::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> confirmButton_;
    bool wanted_ = true;
    bool adjusting_ = false;
};

// A file dialog whose Open button also takes the chosen folders, as they are, when folders may be chosen beside
// files (Qt's own dialog would go into the folder). Double-clicking a folder still goes into it.
class FilesAndFoldersDialog : public ConfirmingDialog {
public:
    void accept() override {
        if (refusesConfirmation())
            return;
        const QStringList chosen = selectedFiles();
        const bool allExist = !chosen.isEmpty() && std::all_of(chosen.begin(), chosen.end(), [](const QString& file) {
            return QFileInfo::exists(file);
        });
        // QDialog::accept closes the dialog without QFileDialog's own handling, which would enter
        // a folder. One missing name among the chosen sends the whole choice to Qt's accept
        // instead.
        if (allExist)
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

// A save dialog that asks before replacing an existing file in an alert of ours, a sheet on the dialog, instead of
// Qt's blocking box: Replace takes the file, Cancel (the default button) leaves the dialog open.
class SaveDialog : public ConfirmingDialog {
public:
    SaveDialog() { setOption(QFileDialog::DontConfirmOverwrite); }

    void accept() override {
        if (refusesConfirmation())
            return;
        const QStringList chosen = selectedFiles();
        const QFileInfo file(chosen.isEmpty() ? QString() : chosen.front());
        // While the question is already on the dialog, further confirmations are ignored, so
        // alerts cannot pile up.
        if (ModalSession::attachedSheet(this))
            return;
        if (chosen.isEmpty() || !file.exists() || file.isDir()) {
            QFileDialog::accept();
            return;
        }
        auto alert = Alert::make();
        alert->messageText = viewText("FilePanelReplaceMessageText", {file.fileName().toStdString()});
        alert->informativeText =
            viewText("FilePanelReplaceInformativeText", {QDir(file.absolutePath()).dirName().toStdString()});
        alert->addButton(viewText("FilePanelCancelButton"));
        alert->addButton(viewText("FilePanelReplaceButton"));
        // By the time the answer comes, the dialog may be destroyed or its session ended, and then
        // Replace does nothing. Replace was added second, hence firstButtonResponse + 1. The
        // qualified call matters: the virtual accept() would find the file still there and ask
        // again.
        alert->beginSheetModal(this, [dialog = QPointer<SaveDialog>(this)](int response) {
            if (dialog && response == Alert::firstButtonResponse + 1 && ModalSession::isRunning(dialog))
                dialog->QFileDialog::accept();
        });
    }
};

// The folder the last confirmed panel showed; empty before.
std::filesystem::path& lastDirectory() {
    // Shared by open and save panels alike, and kept only while the program runs.
    static std::filesystem::path folder;
    return folder;
}

bool isFolder(const std::filesystem::path& path) {
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Paths pass from Qt to the standard library in the 8-bit file name encoding; makeDialog goes back
// with decodeName, and the two must match for names beyond ASCII.
std::filesystem::path pathOf(const QString& folder) {
    return QFile::encodeName(folder).toStdString();
}

} // namespace

std::filesystem::path FilePanel::defaultDirectoryURL() {
    for (const auto& folder :
         {lastDirectory(), pathOf(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))})
        if (isFolder(folder))
            return folder;
    return pathOf(QDir::homePath());
}

FilePanel::~FilePanel() {
    // An accessory placed in the dialog is its child and dies with it, which clears accessory_;
    // the second delete then only matters for one never placed. Deleting the dialog here also
    // keeps its finished handler, which holds a plain pointer to the panel, from outliving it.
    delete dialog_.data();
    delete accessory_.data();
}

void FilePanel::setAccessoryView(QWidget* view) {
    if (accessory_ && accessory_ != view)
        delete accessory_.data();
    accessory_ = view;
}

std::optional<std::filesystem::path> FilePanel::url() const {
    if (urls_.empty())
        return std::nullopt;
    return urls_.front();
}

QFileDialog* FilePanel::makeDialog() {
    const bool filesAndFolders = mode_ == Mode::open && canChooseDirectories && canChooseFiles;
    ConfirmingDialog* dialog = nullptr;
    if (mode_ == Mode::save)
        dialog = new SaveDialog;
    else if (filesAndFolders)
        dialog = new FilesAndFoldersDialog;
    else
        dialog = new ConfirmingDialog;
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Held weakly, because the panel deletes the dialog only in its destructor: a strong reference
    // from the dialog would keep both alive for good.
    dialog->canConfirm = [weak = weak_from_this()] {
        const auto panel = weak.lock();
        return !panel || !panel->canConfirm || panel->canConfirm();
    };
    // Without a title of ours the dialog keeps its own ("Open", "Save As").
    if (!title.empty())
        dialog->setWindowTitle(QString::fromStdString(title));
    if (mode_ == Mode::save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(QString::fromStdString(nameFieldStringValue));
    } else if (canChooseDirectories && !canChooseFiles) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    // Types jpg and png give the filter "*.jpg *.png"; with the name Images it is "Images (*.jpg
    // *.png)", of which the dialog shows just the name. A save panel adds the first type to a name
    // typed without an extension.
    if (!allowedFileTypes.empty()) {
        QStringList patterns;
        for (const auto& type : allowedFileTypes)
            patterns << "*." + QString::fromStdString(type);
        if (allowedFileTypesName.empty()) {
            dialog->setNameFilter(patterns.join(' '));
        } else {
            dialog->setNameFilter(QString::fromStdString(allowedFileTypesName) + " (" + patterns.join(' ') + ")");
            dialog->setOption(QFileDialog::HideNameFilterDetails);
        }
        if (mode_ == Mode::save)
            dialog->setDefaultSuffix(QString::fromStdString(allowedFileTypes.front()));
    }
    const auto folder = isFolder(directoryURL) ? directoryURL : defaultDirectoryURL();
    dialog->setDirectory(QFile::decodeName(QByteArray(folder.c_str())));
    if (!prompt.empty())
        dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(prompt));
    if (!message.empty())
        dialog->setToolTip(QString::fromStdString(message));
    // rowCount() is one past the last row, so the accessory gets a new bottom row across all
    // columns.
    if (accessory_)
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
            grid->addWidget(accessory_, grid->rowCount(), 0, 1, grid->columnCount());
    // Comes after the settings above, so that wanted_ starts from the button state they left.
    dialog->watchConfirmButton();
    // Runs for confirming and cancelling alike. urls_ must be filled before the session ends,
    // since the completion reads it. Cancelling leaves the remembered folder alone, and an
    // accepted dialog without files still answers 0.
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog](int result) {
        urls_.clear();
        if (result == QDialog::Accepted) {
            for (const auto& file : dialog->selectedFiles())
                urls_.emplace_back(QFile::encodeName(file).toStdString());
            lastDirectory() = pathOf(dialog->directory().absolutePath());
        }
        ModalSession::end(dialog, result == QDialog::Accepted && !urls_.empty() ? 1 : 0);
    });
    return dialog;
}

void FilePanel::validateConfirmation() {
    // Does nothing before the dialog is made or after it is gone, as the cast then gives null.
    if (auto* dialog = dynamic_cast<ConfirmingDialog*>(dialog_.data()))
        dialog->validate();
}

void FilePanel::beginSheetModal(QWidget* window, ModalSession::Completion completion) {
    // A dialog destroyed along with its host leaves dialog_ null and is made anew. The session
    // holds the panel through shared_from_this(), so the caller need not keep it.
    if (!dialog_)
        dialog_ = makeDialog();
    urls_.clear();
    ModalSession::begin(window ? window->window() : nullptr, dialog_, ModalKind::panel, shared_from_this(),
                        std::move(completion));
}
