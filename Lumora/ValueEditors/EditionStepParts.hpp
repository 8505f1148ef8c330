#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetEdition.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"

#include <QString>

#include <initializer_list>
#include <memory>

class QHBoxLayout;
class QLabel;
class QWidget;

// Pieces the wizard steps share.

/// A wrapped line in the secondary colour with the text of the key.
QLabel* makeStepInfoField(const char* key);
/// One entry of the edition per tag of the set, applied at once to the set's editors (no task).
void applyEditionToTags(const TagValueTableValueSet& valueSet, const PresetEdition& edition);
/// The wizard windows' touch bar: one always-enabled set of Cancel, a flexible space, Go Back and Continue, each
/// enabled while the responder validates its action ("cancelEdition:", "goBackEdition:", "continueEdition:").
void setupWizardTouchBar(DynamicTouchBar& touchBar, const std::shared_ptr<Responder>& responder);
/// The wizard windows' bottom row: the leading control, a stretch, then the buttons.
QHBoxLayout* makeWizardButtonRow(QWidget* leading, std::initializer_list<QWidget*> buttons);
/// Makes `view` the step shown in `container`. The previous step's view goes on the next turn of the loop: the step
/// may be replaced from one of its own controls' signals (a button, a double click).
void showStepView(QWidget& container, QWidget* view);
