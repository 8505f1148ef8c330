/*
 * Gives the panes their common layout helpers and the fixed sequence that brings a view to life.
 * makeView calls the subclass's hooks in order, wires the close action and subscribes to setting
 * changes. From then on, each edited key name is matched against followedKeys, and the matching
 * entry refreshes its control.
 */
#include "Lumora/Shell/Preferences/PreferencePane.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Platform/UserDefaults.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

PreferencePane::PreferencePane(std::string identifier, std::string title, std::string icon, std::string toolTip)
    : identifier_(std::move(identifier))
    , title_(std::move(title))
    , icon_(std::move(icon))
    , toolTip_(std::move(toolTip)) {}

PreferencePane::~PreferencePane() = default;

QIcon PreferencePane::panelIcon() const {
    return systemOrNamed(icon_);
}

void PreferencePane::close() {
    if (QWidget* holder = window())
        holder->close();
}

QFormLayout* PreferencePane::makeForm(QWidget& content) {
    auto* outer = new QVBoxLayout(&content);
    outer->setContentsMargins(24, 20, 24, 20);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    outer->addLayout(form);
    outer->addStretch(1);
    return form;
}

QWidget* PreferencePane::makeRow(std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // Only the first control gets the common width of at least 280; a larger minimum is kept, so 0
    // becomes 280 and 320 stays 320.
    if (widgets.size() > 0)
        (*widgets.begin())->setMinimumWidth(std::max((*widgets.begin())->minimumWidth(), 280));
    layout->addStretch(1);
    return holder;
}

QPushButton* PreferencePane::makeRestoreButton(std::function<void()> restore, const std::string& title) {
    auto* button =
        new QPushButton(QString::fromStdString(title.empty() ? TL("PreferencesRestoreDefaultButton") : title));
    QObject::connect(button, &QPushButton::clicked, receiver(), [restore = std::move(restore)] { restore(); });
    return button;
}

QWidget* PreferencePane::makeView() {
    QWidget* content = makeContent();
    prepareControls();

    // Needs the pane to be owned by a shared_ptr already; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    const auto self = std::static_pointer_cast<PreferencePane>(shared_from_this());
    responder_ = std::make_shared<Responder>();
    // The pane owns the responder, so a shared_ptr captured here would form a cycle and keep the
    // pane alive for good.
    responder_->addAction("close:", [weak = std::weak_ptr<PreferencePane>(self)](QObject*) {
        if (auto pane = weak.lock())
            pane->close();
    });
    ActionRegistry::shared().attach(content, responder_);

    dynamicTouchBar_.addItemSet([] { return true; });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    TouchBarButtonSettings close;
    close.width = 160;
    close.title = TL("GeneralPreferencesCloseTouchBar");
    close.action = "close:";
    dynamicTouchBar_.addButton(std::move(close));

    const auto* standard = platform::UserDefaults::standard().get();
    userDefaultsDidSetKeySubscriber_.subscribe<PreferencePane>(
        platform::UserDefaults::didSetKeyNotification(), standard, NoteDelivery::postingThread, self,
        [](PreferencePane& pane, const platform::Notification& note) {
            // A note that carries no key name is ignored.
            if (const auto name = platform::UserDefaults::editedKeyName(note))
                pane.userDefaultsDidSetKey(*name);
        });

    // Comes after the subscription, so a setting written in between is not missed, and after
    // prepareControls, which empties the fields.
    showSettings();
    return content;
}

void PreferencePane::userDefaultsDidSetKey(const std::string& name) {
    // The list is built anew for each change and the first match ends the search, so a key listed
    // twice would refresh only its first entry. Names not followed do nothing.
    for (const auto& [key, show] : followedKeys())
        if (key == name) {
            show();
            return;
        }
}
