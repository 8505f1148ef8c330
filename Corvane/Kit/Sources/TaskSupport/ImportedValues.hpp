#pragma once

#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TagEditor;

/// Puts values from outside a file (another file, its value sidecar, a row of a CSV table, pasted tags) into editors
/// as unsaved edits, by the rules every value import follows; which tags an import may set at all is its own choice.
class ImportedValues {
public:
    using Values = std::map<TagName, std::string>;
    /// What one editor takes: a text per tag (the empty text clears it), the groups each value comes from
    /// ("XMP-aux", "IFD0") with the value each holds where known, and the texts that were refused before they could
    /// be put ("4 x 5" pasted for a number), which are left out; one that is the editor's own value as it holds it
    /// is no loss.
    struct Share {
        std::shared_ptr<TagEditor> editor;
        Values values;
        std::map<TagName, GroupValues> groups;
        Values refused = {};
        /// The values describe another picture (imported from another file), not the file's own (its sidecar).
        bool ofAnotherPicture = false;
    };
    /// The values left out of each editor's file, in name order; an editor that left out none is absent.
    using Refusals = std::map<const TagEditor*, std::vector<TagName>>;

    /// Sets each share's values in its editor in one edition session: each as `setImportedValue` sets it (a text that
    /// reads as the file's own is no edit), written into the groups it comes from where the file holds no copy of the
    /// tag, each other value of those groups into its own (`setSourceGroups`); of a tag given several values, the
    /// one of the file's own group of the tag is the tag's value, given again where the file holds it as given but
    /// lacks an other value. The empty texts of a share are one clear (`clearValues`). With `trial`, the edits are
    /// first saved into private copies of the tool editors' files (`ETWriteTrial`): what a file cannot hold, or holds
    /// only against the standard (a tag of a later EXIF version), is left out, and given back. So is a value of a
    /// writable tag that the editor does not hold afterwards (one it cannot make in its file, as maker notes in a file
    /// without them), and the empty text of a tag the editor lacks but a list (an empty text clears a tag: the file
    /// cannot be given one); and so are the values its maker notes cannot take (`CameraBoundValues`), an EXIF version
    /// other than its own, in EXIF or XMP (`ExifVersionValue`) and every tag of a position beyond the globe
    /// (`PositionTags`).
    static Refusals put(std::vector<Share> shares, bool trial);
    /// The message that names the values left out of the editor's file.
    static std::string leftOutMessage(const TagEditor& editor, const std::vector<TagName>& names);

private:
    static Refusals refusedValues(const std::vector<Share>& shares);
    /// Takes for each tag given in several groups the value of the first group the file holds the tag in.
    static void chooseOwnGroupValues(Share& share);
};
