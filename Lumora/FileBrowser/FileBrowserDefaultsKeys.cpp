/*
 * Holds each key in a function-local static, built at the first call and shared from then on, so
 * the keys do not depend on the order in which global objects are initialised.
 */
#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"

const FileBrowserDefaultsKeys::Key<JSONCodableUDC<MetadataFileListFilter>>&
FileBrowserDefaultsKeys::lastFileSelection() {
    // The string is the name the value is stored under: changing it leaves the remembered filter
    // behind, and the default is read instead.
    static const Key<JSONCodableUDC<MetadataFileListFilter>> key("LastFileSelection", MetadataFileListFilter());
    return key;
}

const FileBrowserDefaultsKeys::Key<JSONCodableUDC<MetadataFileListFilter>>& FileBrowserDefaultsKeys::lastFileFilter() {
    static const Key<JSONCodableUDC<MetadataFileListFilter>> key("LastFileFilter", MetadataFileListFilter());
    return key;
}

const FileBrowserDefaultsKeys::Key<JSONCodableUDC<MetadataFileListSort>>& FileBrowserDefaultsKeys::lastFileSort() {
    static const Key<JSONCodableUDC<MetadataFileListSort>> key("LastFileSort", MetadataFileListSort());
    return key;
}
