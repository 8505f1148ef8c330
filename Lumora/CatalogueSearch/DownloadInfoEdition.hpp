#pragma once

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the catalogue sheet reads from the selected files and writes into them.

/// A tag and the text the sheet writes into it.
using DownloadInfoValue = std::pair<TagItem, std::string>;

/// The name the search starts with: of QuickTime Name, Title and DisplayName in turn, the first whose set of the
/// editors' current values begins with a text (an empty one included); an editor without the value puts none at
/// the set's beginning and passes on to the next tag. Empty when none does.
std::string initialSearchTitle(const TagEditorList& editors);

/// The values in their order, then, with an artwork, QuickTime CoverArt as "base64:" and the artwork.
std::vector<DownloadInfoValue> editionValues(std::vector<DownloadInfoValue> values,
                                             const std::optional<std::string>& artworkB64);

/// An untitled edition that sets the values in order into every editor, the editors concurrently, each text
/// through its tag's converter; a text the converter gives nothing for is left out, so the editor keeps its value.
std::shared_ptr<EditionTask> makeEditionTask(TagEditorList editors, std::vector<DownloadInfoValue> values);
