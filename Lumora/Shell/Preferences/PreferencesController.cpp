/*
 * Supplies the preferences window's single instance and its three panes, which build their views
 * only when first asked for them.
 */
#include "Lumora/Shell/Preferences/PreferencesController.hpp"

#include "Lumora/Shell/Preferences/AdvancedPreferencesViewController.hpp"
#include "Lumora/Shell/Preferences/EditionPreferencesViewController.hpp"
#include "Lumora/Shell/Preferences/GeneralPreferencesViewController.hpp"

PreferencesController& PreferencesController::shared() {
    // Never destroyed: its window must not outlive the Qt application in a static destructor.
    static const auto* controller =
        new std::shared_ptr<PreferencesController>(std::make_shared<PreferencesController>());
    return **controller;
}

void PreferencesController::setupInitialPanels() {
    showToolbarAsControl = true;
    // The panes must be made as shared_ptr, because makeView calls shared_from_this on them.
    setPanels({std::make_shared<GeneralPreferencesViewController>(),
               std::make_shared<EditionPreferencesViewController>(),
               std::make_shared<AdvancedPreferencesViewController>()});
}
