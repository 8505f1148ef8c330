/*
 * Checks how the options set on an ArgumentsMaker turn into the argument list of a job. One group
 * of tests changes a fresh maker through a callback and compares the complete result of make(), so
 * a missing, extra or misplaced argument fails. The last test works on ETInput itself, whose
 * addArguments builds such lists for one callback or for each element of a collection and appends
 * them to what is already there.
 */
#include "Tagwright/Kit/ExifTool/ETInput.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include "Support/ScopedExtraArguments.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Maker = ETInput::ArgumentsMaker;
using Strings = std::vector<std::string>;

// Starts from the defaults, so a test names just the options it changes. The first case below
// shows what those defaults emit.
Strings made(const std::function<void(Maker&)>& change) {
    Maker maker;
    change(maker);
    return maker.make();
}

using testsupport::ScopedExtraArguments;

} // namespace

TEST(ETInputArgumentsMaker, EmitsEachOptionInItsFixedPlace) {
    const std::vector<std::pair<std::function<void(Maker&)>, Strings>> cases = {
        {[](Maker&) {}, {"-q", "-charset", "UTF8", "-sep", ",", "-ee", "-b"}},
        {[](Maker& m) { m.language = ETLanguage::local; },
         {"-q", "-lang", "en", "-charset", "UTF8", "-sep", ",", "-ee", "-b"}},
        {[](Maker& m) { m.language = ETLanguage::german, m.charset.reset(); },
         {"-q", "-lang", "de", "-sep", ",", "-ee", "-b"}},
        {[](Maker& m) {
             // Additional arguments come first in the list. Turning the default settings off
             // removes "-q" but leaves the character set, the separator and the extraction
             // options, which have switches of their own.
             m.additional = {"-g0:1", "-j"}, m.addDefaultSettings = false;
         },
         {"-g0:1", "-j", "-charset", "UTF8", "-sep", ",", "-ee", "-b"}},
        {[](Maker& m) {
             m = Maker{};
             m.charset.reset(), m.enableSeparator = false, m.extractsEmbedded = false, m.extractsBinaries = false;
             m.addDefaultSettings = false;
             // These are set in another order than the expected list shows, because make() decides
             // each argument's place.
             m.overwriteInPlace = true, m.forceRawLocation = true, m.recurseSubfolders = true;
             m.enableShortTags = true, m.enableRawValues = true, m.disableComposite = true;
             m.enableCorrection = true, m.ignoreMinorErrors = true;
         },
         {"-s", "-n", "-e", "-F", "-m", "-overwrite_original", "-P", "-c", "%.6f", "-r"}},
        {[](Maker& m) {
             m.addDefaultSettings = false, m.charset.reset(), m.enableSeparator = false;
             m.extractsEmbedded = false, m.extractsBinaries = false;
             // Each suffix gets its own "-ext". The sources follow as sourceURL, sourceURLs and
             // sourcePath, and the folder loses its trailing slash.
             m.filePathFilter = ETPathFilter::suffix({"jpg", "CR2"});
             m.password = "p";
             m.sourceURL = "/photos/a b.jpg";
             m.sourceURLs = {"/photos/c.jpg", "/photos/folder/"};
             // An empty sourcePath is still emitted, as an empty argument.
             m.sourcePath = "";
             m.forceExecute = true;
         },
         {"-ext", "jpg", "-ext", "CR2", "-password", "p", "/photos/a b.jpg", "/photos/c.jpg", "/photos/folder", "",
          "-execute"}},
        {[](Maker& m) {
             m.addDefaultSettings = false, m.charset.reset(), m.enableSeparator = false;
             m.extractsEmbedded = false, m.extractsBinaries = false;
             // An empty password and a filter without suffixes emit nothing, unlike the empty
             // sourcePath above.
             m.password = "", m.filePathFilter = ETPathFilter::suffix({}), m.sourceURL = "/photos/";
         },
         {"/photos"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(made(cases[i].first), cases[i].second) << "case " << i;
}

TEST(ETInputArgumentsMaker, SharedExtraArgumentsFollowTheQuietOptionOnly) {
    ScopedExtraArguments extra({"-api", "LargeFileSupport=1"});
    // The extra arguments belong to the default settings: they stand right after "-q" and vanish
    // when addDefaultSettings is off. Asking for warnings drops "-q" alone.
    EXPECT_EQ(made([](Maker& m) { m.additional = {"-j"}; }),
              (Strings{"-j", "-q", "-api", "LargeFileSupport=1", "-charset", "UTF8", "-sep", ",", "-ee", "-b"}));
    EXPECT_EQ(made([](Maker& m) { m.addDefaultSettings = false; }),
              (Strings{"-charset", "UTF8", "-sep", ",", "-ee", "-b"}));
    EXPECT_EQ(made([](Maker& m) { m.showsWarnings = true; }),
              (Strings{"-api", "LargeFileSupport=1", "-charset", "UTF8", "-sep", ",", "-ee", "-b"}))
        << "a command that shows its warnings keeps the extra arguments without its own \"-q\"";
}

TEST(ETInputArgumentsMaker, RelativeSourcesAreMadeAbsoluteAgainstTheHostFolder) {
    const auto arguments = made([](Maker& m) {
        m.addDefaultSettings = false, m.charset.reset(), m.enableSeparator = false;
        m.extractsEmbedded = false, m.extractsBinaries = false;
        m.sourceURL = "photo.jpg";
    });
    EXPECT_EQ(arguments, Strings{(std::filesystem::current_path() / "photo.jpg").string()});
}

TEST(ETInput, AddArgumentsOnlyAppends) {
    ETInput input;
    input.arguments = {"-first"};
    // An empty collection adds nothing, not even the default arguments.
    input.addArguments(std::vector<int>{}, [](int, Maker&) {});
    EXPECT_EQ(input.arguments, Strings{"-first"});
    // The callback runs for each element in order, so every path is followed by its own
    // "-execute".
    input.addArguments(std::vector<std::string>{"/a", "/b", "/c"}, [](const std::string& path, Maker& m) {
        m = Maker{};
        m.addDefaultSettings = false, m.charset.reset(), m.enableSeparator = false;
        m.extractsEmbedded = false, m.extractsBinaries = false, m.forceExecute = true;
        m.sourcePath = path;
    });
    EXPECT_EQ(input.arguments, (Strings{"-first", "/a", "-execute", "/b", "-execute", "/c", "-execute"}));
    input.addArguments([](Maker& m) { m.additional = {"-j"}; });
    // Seven arguments were there: "-first" and three pairs. The eight new ones are "-j" and the
    // seven defaults.
    EXPECT_EQ(input.arguments.size(), 7u + 8u);
    EXPECT_EQ(input.arguments[7], "-j");
}
