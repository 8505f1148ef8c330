/*
 * Asks the window's file list at each call and keeps nothing.
 */
#include "Lumora/EditorWindow/WindowFileSelection.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"

bool hasFileSelection(const EditorWindowController& window) {
    return !window.metadataFileList()->isFileSelectionEmpty();
}
