#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// Writes sidecars of one of the tool's kinds (EXIF, EXV, ICC, MIE, VRD, XMP), each by tool commands of its own, so
/// that what goes wrong with one file is reported for that file alone. The sidecar of a file on disk is the tool's
/// copy of what `ETSidecarArguments` names, with the storage's pending edits of the streams the kind holds written over
/// it (of a file with nothing to copy, those streams' values), and replaces the sidecar at once when it is complete;
/// where the tool would copy the whole file instead (an InDesign or SVG document into an XMP sidecar), the sidecar is
/// made of the values. Any other storage (a folder, a Photos item, a file not on disk) writes its current values into
/// the sidecar, made or updated in place. Nothing of the File stream is written. Of the storages that share a sidecar,
/// the first that has something to put in it gets it; each other one is named with the one that got it.
class ETSidecarMaker {
public:
    struct Sidecar {
        TagStorage storage;
        std::filesystem::path url;
    };
    /// The share of the work done, from 0 to 1.
    using ProgressHandler = std::function<void(double)>;

    ETSidecarMaker(MediaType type, std::vector<Sidecar> sidecars, ProgressHandler onProgress);

    /// Writes the sidecars; one message for each that was not written, naming its file.
    std::vector<std::string> write();

    /// Puts a complete private copy in place of the sidecar in one step, making the folders above it; throws an
    /// error naming the sidecar, which then keeps what it held.
    static void replaceSidecar(const std::filesystem::path& copy, const std::filesystem::path& sidecar);
    /// Whether the tool's copy of the storage's file into a sidecar of the type is the whole file rather than the
    /// kind's blocks, as the tool copies a document it reads as the kind's type (InDesign, SVG into XMP).
    static bool isWholeFile(const TagStorage& storage, const MediaType& type, const std::filesystem::path& copy);
    /// A sidecar just made from the storage's file: where it is, and the sidecar the user knows it as.
    struct Made {
        const TagStorage* storage = nullptr;
        std::filesystem::path file;
        std::filesystem::path sidecar;
    };
    /// Writes into each sidecar what the tool leaves out of a new file (`ETSidecarArguments::completing`), in one
    /// job; the tool's messages about each one it could not complete, by file, naming the sidecar.
    static std::map<std::filesystem::path, std::string> completeSidecars(const MediaType& type,
                                                                         const std::vector<Made>& made);

private:
    struct Copy;
    /// The sidecars written, each with the file it was written for.
    using Claims = std::map<std::filesystem::path, std::filesystem::path>;

    /// Whether the sidecar comes from its file's blocks.
    static bool isCopied(const TagStorage& storage);
    /// Copies the blocks of each file; the message of each copy that failed.
    void copyBlocks(std::vector<Copy>& copies, std::vector<std::string>& messages) const;
    /// Writes into each copy what the tool leaves out of a new file; the message of each copy that failed.
    void completeCopies(std::vector<Copy>& copies, std::vector<std::string>& messages) const;
    /// Writes the edits of the copies and the values of the other sidecars.
    void writeValues(std::vector<Copy>& copies, Claims& claims, std::vector<std::string>& messages) const;
    void putInPlace(const std::vector<Copy>& copies, Claims& claims, std::vector<std::string>& messages) const;
    std::string holdsNothing(const Sidecar& sidecar) const;
    /// Claims the sidecar for its storage; false, with a message naming the one it was written for, when another one
    /// has it.
    static bool claim(const Sidecar& sidecar, Claims& claims, std::vector<std::string>& messages);
    /// Whether the storage has values the tool may copy into a sidecar of the kind: of the streams the kind holds,
    /// or for XMP those the standard mapping draws from.
    bool holdsCopiedValues(const TagStorage& storage) const;
    /// The current values of the names in the streams the kind holds, the File stream left out.
    std::map<TagName, std::string> keptValues(const TagStorage& storage, const std::vector<TagName>& names) const;

    MediaType type_;
    std::vector<Sidecar> sidecars_;
    ProgressHandler onProgress_;
};
