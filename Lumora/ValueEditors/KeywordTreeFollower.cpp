/*
 * Subscribes a model to three announcements, the manager's item changes and the nodes' child and
 * info changes, and hands each to the matching model method; `stop` ends all three.
 */
#include "Lumora/ValueEditors/KeywordTreeFollower.hpp"

#include <QPointer>

void KeywordTreeFollower::start(KeywordTreeModel& model, std::function<void()> didUpdate) {
    using Change = void (KeywordTreeModel::*)(const platform::Notification&);
    // The guarded pointer turns null when the model is destroyed, so a later announcement does
    // nothing. `didUpdate` runs after the model's method and can read the new rows.
    const auto forward = [shown = QPointer<KeywordTreeModel>(&model), didUpdate](Change change) {
        return [shown, didUpdate, change](const platform::Notification& note) {
            if (!shown)
                return;
            (shown.data()->*change)(note);
            if (didUpdate)
                didUpdate();
        };
    };
    keywordManagerDidChangeItemsSubscriber_.subscribe(KeywordManager::didChangeItemsNotification(),
                                                      &KeywordManager::shared(), NoteDelivery::postingThread,
                                                      forward(&KeywordTreeModel::managerDidChangeItems));
    // No sender is named, as the announcement can come from many nodes; the model looks up which
    // rows show the one that sent it.
    keywordItemDidChangeChildrenSubscriber_.subscribe(KeywordItem::didChangeChildrenNotification(), nullptr,
                                                      NoteDelivery::postingThread,
                                                      forward(&KeywordTreeModel::itemDidChangeChildren));
    keywordItemDidChangeInfoSubcriber_.subscribe(KeywordItem::didChangeInfoNotification(), nullptr,
                                                 NoteDelivery::postingThread,
                                                 forward(&KeywordTreeModel::itemDidChangeInfo));
}

void KeywordTreeFollower::stop() {
    keywordManagerDidChangeItemsSubscriber_.unsubscribe();
    keywordItemDidChangeChildrenSubscriber_.unsubscribe();
    keywordItemDidChangeInfoSubcriber_.unsubscribe();
}
