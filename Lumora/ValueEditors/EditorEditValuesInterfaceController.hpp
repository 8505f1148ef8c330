#pragma once

#include "Lumora/ValueEditors/EditorEditionCache.hpp"

/// The host of the editor wizard's steps (the editing window, the editor window's sidebar): the steps read and
/// write its cache and ask it to move between steps. Main thread only.
class EditorEditValuesInterfaceController {
public:
    virtual ~EditorEditValuesInterfaceController() = default;

    virtual EditorEditionCache& cache() = 0;
    /// Whether value editors should use their compact layout.
    virtual bool shouldShrinkContent() const = 0;
    /// Refreshes the host's buttons for the current step.
    virtual void reloadEditionComponents() = 0;
    /// Shows a new controller of the step.
    virtual void reloadEditContent(EditorEditionCache::Step step, bool animated) = 0;
    virtual void goBackEdition() = 0;
    /// Saves the current step and goes on, or applies and finishes.
    virtual void continueEdition() = 0;
};
