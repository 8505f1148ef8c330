#pragma once

#include "Corvane/Kit/Sources/Helpers/PreparedPhotoAssets.hpp"
#include "Platform/PhotoLibrary.hpp"

#include <exception>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

class TagEditor;

// How the tasks edit Photos items: each item's file is copied to its editor's temporary location, the copy is
// written, and the written copy is then added as the item's new version carrying the old one's date, location,
// favourite and hidden state as they are then (the capture date of the tags and the place the operation changed
// instead);
// the editor is switched to the new item and the old item is deleted, unless the library put the new version in its
// place. All of these block the calling thread (a task's thread, never the main thread).

/// Runs the block on every element, in order, inside one change that the library applies as a whole; throws the
/// library's error when the change fails.
template <class Element, class Block>
void performChangesAndWait(platform::PhotoLibrary& library, const std::vector<Element>& elements, Block block) {
    library.performChangesAndWait([&](platform::PhotoLibraryChange& change) {
        for (const Element& element : elements)
            block(change, element);
    });
}

/// The level's status; when it is not determined, asks the user and waits for the answer.
platform::PhotoAuthorizationStatus askAutorizationIfNeeded(platform::PhotoLibrary& library,
                                                           platform::PhotoAccessLevel level);

/// Whether a task may use the library at the level: every status but not determined and denied. When not
/// determined, asks the user without waiting (the answer serves later runs) and gives false.
bool mayAccessPhotoLibrary(platform::PhotoLibrary& library, platform::PhotoAccessLevel level);

/// Puts a fresh copy of each Photos item's file, with its modification time, at its editor's temporary location;
/// file errors are ignored (the write of a missing copy then fails on its own). Gives the place the editors' tags
/// hold before the operation.
PreparedPhotoAssets prepareAssetsForUpdate(platform::PhotoLibrary& library,
                                           const std::vector<std::shared_ptr<TagEditor>>& editors);

/// The editors whose items kept their old version, each with the library's error.
using UnreplacedAssets = std::vector<std::pair<std::shared_ptr<TagEditor>, std::exception_ptr>>;

/// Adds the written copy of each Photos item as its new version, each in a change of its own (one item the library
/// refuses leaves the others theirs), switches each editor to its new item and deletes the replaced items that are
/// still there in a last change. A new version takes the item's flags as the library has them now; the capture date
/// of the editor's tags, else the item's date; the place of the tags where it differs from `prepared` or the item
/// has none, else the item's. The editors in `unwritten` (their write failed) keep their item. Every temporary copy
/// is removed, whatever happens. Gives the editors whose change failed, which keep their item; throws the
/// library's error of the last change.
UnreplacedAssets updateAndReplaceAssets(platform::PhotoLibrary& library,
                                        const std::vector<std::shared_ptr<TagEditor>>& editors,
                                        const PreparedPhotoAssets& prepared,
                                        const std::unordered_set<const TagEditor*>& unwritten = {});
