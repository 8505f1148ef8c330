/*
 * Builds the same tag table content on four threads from one shared request, once more on the test
 * thread, and checks that rows got a converted value. The editors, the application tag set and the
 * conversion are made first, and the test changes none of them while the threads run. Each thread
 * counts in a slot of its own, so the test needs no lock.
 */
#include "EditorFixture.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

class RowContentConcurrency : public valueeditors::EditorTest {};

// A table converts its rows on several threads at once: dates, numbers, fractions, countries, labels and words
// side by side, and the same rows on threads of their own.
TEST_F(RowContentConcurrency, RowsAreBuiltOnManyThreadsAtOnce) {
    const TagEditorList editors{
        file("a.jpg", {"-EXIF:ExposureTime=0.004", "-IPTC:Country-PrimaryLocationCode=FRA", "-EXIF:Orientation#=6",
                       "-IPTC:Keywords=a,b", "-EXIF:DateTimeOriginal=2021:06:15 10:30:00", "-EXIF:FNumber=5.6"}),
        file("b.jpg", {"-EXIF:ExposureTime=0.004", "-EXIF:DateTimeOriginal=2022:01:01 00:00:00"})};
    // The set names the EXIF and IPTC items of the whole list, so rows without a value in either
    // file are converted beside the few the files fill.
    std::vector<TagSet::FlatEntry> entries;
    for (const auto& item : TagItem::allCases())
        if (item.stream() == TagStream::streamEXIF() || item.stream() == TagStream::streamIPTC())
            entries.push_back(TagSet::FlatEntry::name(item.name));
    TagSetManager::shared().edit(TagSetManager::Domain::application, [&](const TagSet&) { return TagSet(entries); });
    TagValueTableRequest request(TagSetManager::Domain::application);
    request.editors = editors;
    request.convert = makeTagValueContentConversion();

    std::vector<std::thread> threads;
    // Sized before the first thread starts and not resized later, so each thread writes one
    // element that no other thread touches.
    std::vector<std::size_t> converted(4, 0);
    for (std::size_t index = 0; index < converted.size(); ++index)
        threads.emplace_back([&, index] {
            const TagValueTableContent content(request);
            // The pointer form of any_cast gives null for another type, so an unconverted row
            // lowers the count instead of throwing on a worker.
            for (const auto& entry : content.entries)
                if (const auto* row = entry.asValue(); row && std::any_cast<ContentValue>(&row->objectValue))
                    ++converted[index];
        });
    for (auto& thread : threads)
        thread.join();
    for (const auto count : converted)
        EXPECT_EQ(count, entries.size());

    // Both files hold 0.004, so the row has one common value: 1 / 0.004 is 250.
    const TagValueTableContent content(request);
    for (const auto& entry : content.entries)
        if (const auto* row = entry.asValue(); row && row->tagItem == TagItems::itemEXIFExposureTime()) {
            EXPECT_EQ(std::any_cast<ContentValue>(row->objectValue).item, ContentValue::Item::text("1 / 250"));
        }
}

} // namespace
