#pragma once

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace valuetasktest {

/// An editor of a source that nothing was read from.
inline std::shared_ptr<TagEditor> emptyEditor(const std::filesystem::path& path) {
    return ETTagEditor::make(TagStorage(storagetest::source(path)));
}

using testtags::artist;
using testtags::keywords;
using testtags::xmpTitle;
inline const TagName modifyDate("File", "FileModifyDate");

/// An InDesign interchange document whose XMP packet has the title "Layout title": the tool reads it as FileType INX,
/// and copies it whole when asked for an XMP sidecar of it.
inline std::string inDesignDocument() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<?aid style=\"50\" type=\"document\" DOMVersion=\"5.0\" readerVersion=\"4.0\" featureSet=\"257\"?>\n"
           "<Document Self=\"d\"><Metadata><![CDATA[<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt>"
           "<rdf:li xml:lang=\"x-default\">Layout title</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF>"
           "</x:xmpmeta>\n<?xpacket end=\"r\"?>]]></Metadata><Spread Self=\"s\"/></Document>\n";
}

/// Sets the kit's engines for one scope, such as the run of a task that reads them.
class ScopedEngines {
public:
    explicit ScopedEngines(EngineOption option)
        : previous_(KitSettings::shared().engineOption()) {
        KitSettings::shared().setEngineOption(option);
    }
    ~ScopedEngines() { KitSettings::shared().setEngineOption(previous_); }
    ScopedEngines(const ScopedEngines&) = delete;
    ScopedEngines& operator=(const ScopedEngines&) = delete;

private:
    EngineOption previous_;
};

} // namespace valuetasktest
