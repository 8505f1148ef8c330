#pragma once

#include <QIcon>
#include <QWidget>

#include <string>

/// One pane of the preferences window: its view and how the window's toolbar names it.
class PreferencePanel {
public:
    virtual ~PreferencePanel() = default;

    /// The pane's view, made on first use; the window holds it once shown.
    virtual QWidget* panelView() = 0;
    /// A plain identifier, not shown.
    virtual std::string panelIdentifier() const = 0;
    virtual std::string panelTitle() const = 0;
    virtual QIcon panelIcon() const = 0;
    virtual std::string panelToolTip() const = 0;
};
