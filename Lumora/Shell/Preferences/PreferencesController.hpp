#pragma once

#include "Lumora/Lodestar/PreferencePanelController.hpp"

/// The preferences window: the General, Edition and Advanced panes, switched from one control in its toolbar.
class PreferencesController : public PreferencePanelController {
public:
    /// The application's one preferences window, made on first use and kept.
    static PreferencesController& shared();

protected:
    void setupInitialPanels() override;
};
