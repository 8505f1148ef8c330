#pragma once

class EditorWindowController;

/// Whether any file is selected in the window's file list.
bool hasFileSelection(const EditorWindowController& window);
