#pragma once

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"

/// One session of the shared edition manager for the lifetime of the object.
class EditionSession {
public:
    EditionSession() { EditionManager::shared().beginSession(); }
    ~EditionSession() { EditionManager::shared().endSession(); }
    EditionSession(const EditionSession&) = delete;
    EditionSession& operator=(const EditionSession&) = delete;
};
