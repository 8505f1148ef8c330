/*
 * Builds a sheet with a service name, a switch and, for some services, a masked key field, and
 * moves values between these controls and plain members. The setters change the members,
 * reloadComponents() copies them into the controls, and readComponents() copies the user's input
 * back for the getters.
 */
#include "Lumora/CatalogueSearch/CatalogueAccessWindowController.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CatalogueAccessWindowController::CatalogueAccessWindowController(std::string serviceIdentifier, std::string serviceName)
    : OptionsSheetWindowController({"CatalogueAccessTitle", "CatalogueAccessMessage", "CatalogueAccessApplyButton",
                                    "EditorPanelApplyTouchButton", "applySheet:", nullptr, true})
    , serviceIdentifier_(std::move(serviceIdentifier))
    , serviceName_(std::move(serviceName)) {}

const char* CatalogueAccessWindowController::credentialLabelKey(const std::string& serviceIdentifier) {
    if (serviceIdentifier == "TheMovieDB")
        return "CatalogueAccessTokenLabel";
    if (serviceIdentifier == "TheTVDB")
        return "CatalogueAccessKeyLabel";
    // Null makes addControls() leave the key field out, so the other methods test credentialField_
    // before using it.
    return nullptr;
}

void CatalogueAccessWindowController::setEnabled(bool enabled) {
    setShownValue(enabled_, enabled);
}

void CatalogueAccessWindowController::setHasStoredCredential(bool stored) {
    setShownValue(hasStoredCredential_, stored);
}

void CatalogueAccessWindowController::addControls(QGridLayout& grid) {
    auto* service = new QLabel(QString::fromStdString(serviceName_));
    addRow(grid, "CatalogueAccessServiceLabel", service);
    enabledButton_ = new QCheckBox(QString::fromStdString(TL("CatalogueAccessEnabledCheckbox")));
    grid.addWidget(enabledButton_, grid.rowCount(), 1, 1, 2);
    if (const char* labelKey = credentialLabelKey(serviceIdentifier_)) {
        credentialField_ = new QLineEdit;
        credentialField_->setEchoMode(QLineEdit::Password);
        credentialField_->setMinimumWidth(320);
        addRow(grid, labelKey, credentialField_);
        // textEdited reports only the user's own edits, not text set by the program. Emptying the
        // field again leaves the switch as it is.
        QObject::connect(credentialField_, &QLineEdit::textEdited, enabledButton_, [this](const QString& text) {
            if (!text.isEmpty())
                enabledButton_->setChecked(true);
        });
    }
}

void CatalogueAccessWindowController::reloadComponents() {
    enabledButton_->setChecked(enabled_);
    // Only the placeholder tells whether a key is stored; the key itself is not put into the
    // field.
    if (credentialField_)
        credentialField_->setPlaceholderText(QString::fromStdString(
            TL(hasStoredCredential_ ? "CatalogueAccessStoredPlaceholder" : "CatalogueAccessMissingPlaceholder")));
}

void CatalogueAccessWindowController::readComponents() {
    enabled_ = enabledButton_->isChecked();
    if (credentialField_) {
        typedCredential_ = credentialField_->text().toStdString();
        // The field does not keep the secret once it is read. A second read without new typing
        // would therefore replace typedCredential_ with the empty text.
        credentialField_->clear();
    }
}
