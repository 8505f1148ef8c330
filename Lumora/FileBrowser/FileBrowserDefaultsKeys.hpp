#pragma once

#include "Lumora/FileBrowser/MetadataFileListFilter.hpp"
#include "Lumora/FileBrowser/MetadataFileListSort.hpp"
#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"

/// The file list's remembered sort and filters, typed keys of the standard user defaults stored as JSON; a value
/// that cannot be read reads as the default.
class FileBrowserDefaultsKeys {
public:
    FileBrowserDefaultsKeys() = delete;

    template <class Coder> using Key = EvaluedUserDefaultsKey<Coder>;
    /// "LastFileSelection": the filter the file filter sheet last selected files with.
    static const Key<JSONCodableUDC<MetadataFileListFilter>>& lastFileSelection();
    /// "LastFileFilter": declared with the others; nothing reads or writes it.
    static const Key<JSONCodableUDC<MetadataFileListFilter>>& lastFileFilter();
    /// "LastFileSort": the sort last confirmed in the file sort sheet (File:FileName ascending by default).
    static const Key<JSONCodableUDC<MetadataFileListSort>>& lastFileSort();
};
