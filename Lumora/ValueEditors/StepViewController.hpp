#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <string>

/// The base of the steps of the two wizards (the editor wizard's and the preset entry sheet's): loading the view
/// makes the step's controls, then runs `setupComponents()`, `startObservations()` and `reloadComponents()`.
class StepViewController : public ViewController {
public:
    /// The name of the step's interface, its view's object name.
    virtual std::string defaultNibName() const = 0;
    virtual void setupComponents() {}
    virtual void reloadComponents() {}
    virtual void startObservations() {}
    virtual void stopObservations() {}

protected:
    StepViewController() = default;

    /// Makes the step's controls.
    virtual QWidget* makeInterface() = 0;

private:
    QWidget* makeView() final;
};
