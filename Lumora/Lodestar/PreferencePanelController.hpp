#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Lodestar/PreferencePanel.hpp"

#include <memory>
#include <optional>
#include <vector>

class QStackedWidget;
class QToolBar;

/// The preferences window: a toolbar with one button per pane that switches the pane shown below it. Subclasses
/// give the panes in `setupInitialPanels()`, which runs once, when the window is first made; the first pane shows
/// first. The window is titled after the pane shown; Escape and Ctrl+W close it.
class PreferencePanelController : public WindowController {
public:
    /// Shows the toolbar's buttons as one centred control instead of leading buttons.
    bool showToolbarAsControl = false;

    const std::vector<std::shared_ptr<PreferencePanel>>& panels() const { return panels_; }
    void setPanels(std::vector<std::shared_ptr<PreferencePanel>> panels) { panels_ = std::move(panels); }

    /// Shows the pane at `index` (nothing for an index past the panes).
    void selectPanel(std::size_t index);
    std::optional<std::size_t> selectedPanelIndex() const { return selected_; }
    /// The toolbar of pane buttons (null before the window is made).
    QToolBar* panelToolbar() const { return toolbar_; }

protected:
    virtual void setupInitialPanels() = 0;
    QWidget* makeWindow() override;

private:
    std::vector<std::shared_ptr<PreferencePanel>> panels_;
    std::optional<std::size_t> selected_;
    QToolBar* toolbar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};
