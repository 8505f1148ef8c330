#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

#include <functional>

/// Keeps a keyword outline's model in step with the keyword store while it runs: the store's and the nodes'
/// announcements reach the model, each followed by `didUpdate`. A model destroyed meanwhile is left alone.
class KeywordTreeFollower {
public:
    void start(KeywordTreeModel& model, std::function<void()> didUpdate = {});
    void stop();

private:
    NoteSubscriber keywordManagerDidChangeItemsSubscriber_;
    NoteSubscriber keywordItemDidChangeChildrenSubscriber_;
    NoteSubscriber keywordItemDidChangeInfoSubcriber_;
};
