#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

// Every tag of the file, as the tool lists it by group and as numbers.
std::string numberListing(const std::filesystem::path& file) {
    return testsupport::exiftool({"-a", "-G1", "-s", "-n", "--File:all", "--ExifTool:all", file.string()});
}

} // namespace

// Force over every tag of a file writes each value again as the file holds it: a rational keeps its own fraction,
// an empty text stays an empty text, and the tool lists the file as before.
TEST(ForcedValues, ForceOverEveryTagLeavesTheFileAsItWas) {
    for (const char* name : {"carried/DNG.dng", "OlympusE1.jpg"}) {
        SCOPED_TRACE(name);
        testsupport::TempDir dir;
        const auto file = dir / std::filesystem::path(name).filename();
        std::filesystem::copy_file(testsupport::sharedFixture(name), file);
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        const auto before = numberListing(file);
        const auto editor = tasktest::readEditors({file}).front();
        forceValues({editor}, editor->currentTagNames());
        EXPECT_TRUE(editor->isEdited());
        EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});
        EXPECT_EQ(numberListing(file), before);
    }
}

namespace {

// An XMP packet that the tool changes when it writes it again, though no value of it is edited: it "fixes" the
// namespace URI of a second RatingPercent, which lacks its last slash, and keeps one of the two. Beside it an empty
// structure and an empty property of a namespace the tool does not know.
const char* const rewrittenPacket =
    "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
    "<x:xmpmeta xmlns:x='adobe:ns:meta/' x:xmptk='XMP Core 4.4.0-Exiv2'>\n"
    "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
    " <rdf:Description rdf:about='' xmlns:MicrosoftPhoto='http://ns.microsoft.com/photo/1.0/'>\n"
    "  <MicrosoftPhoto:RatingPercent>50</MicrosoftPhoto:RatingPercent>\n"
    " </rdf:Description>\n"
    " <rdf:Description rdf:about='' xmlns:MicrosoftPhoto='http://ns.microsoft.com/photo/1.0'>\n"
    "  <MicrosoftPhoto:RatingPercent>75</MicrosoftPhoto:RatingPercent>\n"
    " </rdf:Description>\n"
    " <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'\n"
    "   xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:cm2e='http://example.com/cm2e/1.0/'\n"
    "   xmlns:Iptc4xmpCore='http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/'>\n"
    "  <dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Stones</rdf:li></rdf:Alt></dc:title>\n"
    "  <dc:subject><rdf:Bag><rdf:li>henge</rdf:li><rdf:li>dawn</rdf:li></rdf:Bag></dc:subject>\n"
    "  <xmp:Rating>3</xmp:Rating>\n"
    "  <xmp:CreateDate>2004-06-21</xmp:CreateDate>\n"
    "  <Iptc4xmpCore:CreatorContactInfo rdf:parseType='Resource'/>\n"
    "  <cm2e:Family></cm2e:Family>\n"
    " </rdf:Description>\n"
    "</rdf:RDF>\n"
    "</x:xmpmeta>\n"
    "<?xpacket end='w'?>";

std::string fullListing(const std::filesystem::path& file) {
    return testsupport::exiftool({"-a", "-G1", "-s", "-n", "--File:all", "--ExifTool:all", file.string()});
}

} // namespace

// Force over the XMP values a file holds, its own toolkit included, gives the tool nothing: writing the packet
// again, the tool would change it (the listing shows what it loses), and the file stays byte for byte as it was. But
// the value shown of a tag the packet holds twice is one of two: forced, it becomes the tag's one value.
TEST(ForcedValues, ForceOverTheXMPAFileHoldsLeavesItsPacketAsItWas) {
    testsupport::TempDir dir;
    const auto file = dir.write("bug937.jpg", testsupport::tinyJpeg());
    const auto packet = dir.write("packet.xmp", rewrittenPacket);
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-XMP<=" + packet.string(), file.string()});
    const auto before = fullListing(file);
    ASSERT_NE(before.find("RatingPercent                   : 75"), std::string::npos) << before;
    ASSERT_NE(before.find("[XMP-cm2e]      Family"), std::string::npos) << before;
    const auto bytes = testsupport::readFile(file);

    const auto rewritten = dir / "rewritten.jpg";
    std::filesystem::copy_file(file, rewritten);
    testsupport::exiftool(
        {"-q", "-q", "-m", "-overwrite_original", "-XMP-x:XMPToolkit=XMP Core 4.4.0-Exiv2", rewritten.string()});
    const auto lost = fullListing(rewritten);
    EXPECT_EQ(lost.find("RatingPercent                   : 75"), std::string::npos) << "the tool keeps one: " << lost;

    const auto editor = tasktest::readEditors({file}).front();
    const TagName ratingPercent("XMP", "RatingPercent");
    ASSERT_EQ(editor->currentValue(ratingPercent), "50");
    std::vector<TagName> xmp{TagName("XMP", "XMPToolkit")};
    for (const auto& name : editor->currentTagNames())
        if (name.stream == TagStream::streamXMP() && name != ratingPercent)
            xmp.push_back(name);
    SaveTagEditorsTask::Settings settings({editor});
    // As the window saves.
    settings.enableCorrection = true;
    settings.forceIPTCDigest = IPTCDigestUpdate::updateIfExists;
    forceValues({editor}, xmp);
    EXPECT_TRUE(editor->isValueEdited(TagName("XMP", "Rating")));
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(settings)), tasktest::Strings{});
    EXPECT_EQ(fullListing(file), before);
    EXPECT_EQ(testsupport::readFile(file), bytes) << "the whole packet as it was";

    forceValues({editor}, {ratingPercent});
    EXPECT_TRUE(editor->isValueEdited(ratingPercent));
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(settings)), tasktest::Strings{});
    const auto kept = testsupport::exiftool({"-a", "-s3", "-XMP-microsoft:RatingPercent", file.string()});
    EXPECT_NE(kept.find("50"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("75"), std::string::npos) << kept;
    EXPECT_EQ(testsupport::exiftool({"-a", "-s3", "-n", "-XMP-dc:all", "-XMP-xmp:all", "-XMP-cm2e:all", file.string()}),
              "henge, dawn\nStones\n2004:06:21\n3\n\n");
}
