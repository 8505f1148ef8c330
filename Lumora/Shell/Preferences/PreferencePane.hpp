#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Lodestar/PreferencePanel.hpp"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QFormLayout;
class QPushButton;

/// What the preference panes share: the view made on first use (controls, then their lists, then the touch bar
/// with its Close button, then the subscription to setting changes, then every setting shown), the pane's names in
/// the window's toolbar, and the close action. A setting written anywhere shows again at once in its control.
class PreferencePane : public ViewController, public PreferencePanel {
public:
    ~PreferencePane() override;

    QWidget* panelView() override { return view(); }
    std::string panelIdentifier() const override { return identifier_; }
    std::string panelTitle() const override { return title_; }
    QIcon panelIcon() const override;
    std::string panelToolTip() const override { return toolTip_; }

    DynamicTouchBar& dynamicTouchBar() { return dynamicTouchBar_; }
    /// Closes the window that holds the pane; nothing while it is in no window.
    void close();

    /// The form the pane's rows go into.
    static QFormLayout* makeForm(QWidget& content);
    /// A control's text.
    static QString text(const std::string& value) { return QString::fromStdString(value); }
    /// A row of controls, left-aligned, its first control as wide as the first controls of the other rows.
    static QWidget* makeRow(std::initializer_list<QWidget*> widgets);
    /// A button that restores a default (titled "Restore Default" unless `title` is given).
    QPushButton* makeRestoreButton(std::function<void()> restore, const std::string& title = {});

protected:
    /// A key the pane follows: its name and what shows its value again.
    using FollowedKey = std::pair<std::string, std::function<void()>>;

    PreferencePane(std::string identifier, std::string title, std::string icon, std::string toolTip);

    /// The pane's controls, laid out.
    virtual QWidget* makeContent() = 0;
    /// Fills the pop-up lists and clears the fields.
    virtual void prepareControls() {}
    /// Shows every setting in its control.
    virtual void showSettings() = 0;
    /// The keys followed, in the order they are compared.
    virtual std::vector<FollowedKey> followedKeys() = 0;

    /// The receiver of the controls' signals: the connections end with the pane, also when its view lives on in
    /// the window (whose controls still signal while it is destroyed).
    QObject* receiver() { return &receiver_; }

private:
    QWidget* makeView() final;
    void userDefaultsDidSetKey(const std::string& name);

    std::string identifier_;
    std::string title_;
    std::string icon_;
    std::string toolTip_;
    QObject receiver_;
    DynamicTouchBar dynamicTouchBar_;
    /// Answers the touch bar's close action for the pane's view.
    std::shared_ptr<Responder> responder_;
    NoteSubscriber userDefaultsDidSetKeySubscriber_;
};
