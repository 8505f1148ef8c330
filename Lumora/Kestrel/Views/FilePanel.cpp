#include "Lumora/Kestrel/Views/FilePanel.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>

#include <algorithm>

namespace {

// A file dialog whose Open button also takes the chosen folders, as they are, when folders may be chosen beside
// files (Qt's own dialog would go into the folder). Double-clicking a folder still goes into it.
class FilesAndFoldersDialog : public QFileDialog {
public:
    void accept() override {
        const QStringList chosen = selectedFiles();
        const bool allExist = !chosen.isEmpty() && std::all_of(chosen.begin(), chosen.end(), [](const QString& file) {
            return QFileInfo::exists(file);
        });
        if (allExist)
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

// A save dialog that asks before replacing an existing file in an alert of ours, a sheet on the dialog, instead of
// Qt's blocking box: Replace takes the file, Cancel (the default button) leaves the dialog open.
class SaveDialog : public QFileDialog {
public:
    SaveDialog() { setOption(QFileDialog::DontConfirmOverwrite); }

    void accept() override {
        const QStringList chosen = selectedFiles();
        const QFileInfo file(chosen.isEmpty() ? QString() : chosen.front());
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
        alert->beginSheetModal(this, [dialog = QPointer<SaveDialog>(this)](int response) {
            if (dialog && response == Alert::firstButtonResponse + 1 && ModalSession::isRunning(dialog))
                dialog->QFileDialog::accept();
        });
    }
};

} // namespace

FilePanel::~FilePanel() {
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
    QFileDialog* dialog = nullptr;
    if (mode_ == Mode::save)
        dialog = new SaveDialog;
    else if (filesAndFolders)
        dialog = new FilesAndFoldersDialog;
    else
        dialog = new QFileDialog;
    dialog->setOption(QFileDialog::DontUseNativeDialog);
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
    if (!directoryURL.empty())
        dialog->setDirectory(QFile::decodeName(QByteArray(directoryURL.c_str())));
    if (!prompt.empty())
        dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(prompt));
    if (!message.empty())
        dialog->setToolTip(QString::fromStdString(message));
    if (accessory_)
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
            grid->addWidget(accessory_, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog](int result) {
        urls_.clear();
        if (result == QDialog::Accepted)
            for (const auto& file : dialog->selectedFiles())
                urls_.emplace_back(QFile::encodeName(file).toStdString());
        ModalSession::end(dialog, result == QDialog::Accepted && !urls_.empty() ? 1 : 0);
    });
    return dialog;
}

void FilePanel::beginSheetModal(QWidget* window, ModalSession::Completion completion) {
    if (!dialog_)
        dialog_ = makeDialog();
    urls_.clear();
    ModalSession::begin(window ? window->window() : nullptr, dialog_, ModalKind::panel, shared_from_this(),
                        std::move(completion));
}
