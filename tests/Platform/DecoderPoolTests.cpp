#include "Platform/BitmapImage.hpp"
#include "Platform/DecoderGroup.hpp"
#include "Platform/DecoderPool.hpp"

#include "Support/DngFixture.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/StandInDecoder.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffWriter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sched.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

using platform::DecoderPool;
using platform::PictureAnswer;
using platform::PictureRequest;
using Failure = DecoderPool::Failure;
using Kind = PictureRequest::Kind;

namespace {

/// While it lives, the calling thread (and the threads and processes it starts) may run on the first `count` of the
/// processors it was given, as under `taskset`.
class FewerProcessors {
public:
    // Saves the current mask, then copies its first `count` members into a new one. If the thread
    // may use processors 2, 3, 6 and 7, a count of 2 keeps 2 and 3; if fewer are allowed than
    // asked for, all of them stay.
    explicit FewerProcessors(int count) {
        sched_getaffinity(0, sizeof previous_, &previous_);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int processor = 0, kept = 0; processor < CPU_SETSIZE && kept < count; ++processor)
            if (CPU_ISSET(processor, &previous_)) {
                CPU_SET(processor, &fewer);
                ++kept;
            }
        EXPECT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    }
    // Restores the mask of the thread that runs it, so the object has to be destroyed on the
    // thread that made it. Threads started in the meantime keep the smaller mask.
    ~FewerProcessors() { sched_setaffinity(0, sizeof previous_, &previous_); }
    FewerProcessors(const FewerProcessors&) = delete;
    FewerProcessors& operator=(const FewerProcessors&) = delete;

    /// The processors the process was given.
    static int given() {
        // Reads the mask as it is now, so the answer is smaller while a FewerProcessors lives on
        // this thread.
        cpu_set_t mask;
        sched_getaffinity(0, sizeof mask, &mask);
        return CPU_COUNT(&mask);
    }

private:
    cpu_set_t previous_{};
};

platform::BitmapImage grey(std::uint32_t width, std::uint32_t height) {
    platform::BitmapImage image{width, height, 3, {}};
    // The width is widened first so that the product is formed in size_t rather than in 32 bits.
    image.pixels.assign(std::size_t{width} * height * 3, 128);
    return image;
}

/// The bytes of a big-endian number of four bytes.
std::string bigEndian(std::uint32_t value) {
    // The highest byte goes first: 30000 is 0x7530 and becomes 00 00 75 30.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// A PNG chunk: its length, type, data and CRC.
std::string pngChunk(const std::string& type, const std::string& data) {
    // The checksum covers type and data but not the length. It starts with all bits set and is
    // inverted when written.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : type + data) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(~crc);
}

/// An RGB PNG that declares `side` × `side` pixels and holds its first rows, flat black, uncompressed.
std::string squarePng(std::uint32_t side) {
    // The length 5 keeps the NUL bytes, which would otherwise end the text early.
    const std::string header = bigEndian(side) + bigEndian(side) + std::string("\x08\x02\x00\x00\x00", 5);
    std::string rows = "\x78\x01"; // zlib, then stored blocks that do not end the stream
    // Four blocks hold 262,140 zero bytes. At a side of 30000 a row takes one filter byte and
    // 90,000 colour bytes, so two whole rows and part of a third are there.
    for (int block = 0; block < 4; ++block)
        rows += std::string("\x00\xFF\xFF\x00\x00", 5) + std::string(65535, '\0');
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + pngChunk("IDAT", rows) + pngChunk("IEND", "");
}

/// A JPEG whose frame declares `side` × `side` pixels over the scans of a small picture.
std::string squareJpeg(std::uint16_t side) {
    std::string jpeg = *grey(16, 16).jpegData();
    const auto frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    // After the two marker bytes come two of segment length and one of precision, which puts the
    // height at offset 5 and the width at offset 7. Only these four bytes change, so the segment
    // keeps its length.
    for (const std::size_t offset : {frame + 5, frame + 7}) {
        jpeg[offset] = static_cast<char>(side >> 8);
        jpeg[offset + 1] = static_cast<char>(side);
    }
    return jpeg;
}

/// An RGB TIFF that declares `side` × `side` pixels over a strip of a few bytes.
std::string squareTiff(std::uint32_t side) {
    testsupport::TiffDirectory directory;
    directory.longs(256, {side});
    directory.longs(257, {side});
    directory.shorts(258, {8, 8, 8});
    directory.shorts(259, {1});
    directory.shorts(262, {2});
    directory.shorts(277, {3});
    // One strip claims all the rows, though its 64 bytes are far less than a single row of a large
    // side.
    directory.longs(278, {side});
    directory.strip = std::string(64, '\x7f');
    return testsupport::writeTiff({directory});
}

/// A HEIF picture whose image spatial extents (each item's) declare `side` × `side` pixels over the coded picture of a
/// small one.
std::string squareHeif(const testsupport::TempDir& folder, std::uint32_t side) {
    const auto jpeg = folder.write("small.jpg", *grey(64, 48).jpegData());
    std::string heif = testsupport::readFile(testsupport::writeHeic(folder / "small.heic", jpeg));
    std::size_t patched = 0;
    for (auto extents = heif.find("ispe"); extents != std::string::npos; extents = heif.find("ispe", extents + 1)) {
        // The size fields follow the four letters of the type and four bytes of version and flags.
        // Eight bytes replace eight, so the box lengths and offsets elsewhere in the file stay
        // valid.
        heif.replace(extents + 8, 8, bigEndian(side) + bigEndian(side));
        ++patched;
    }
    // Without a patched box the picture would keep its small size, and the test using it would no
    // longer be about a huge one.
    EXPECT_GT(patched, 0u);
    return heif;
}

} // namespace

TEST(PictureMessages, RequestsAndAnswersTravelWholeAndAnythingElseIsRefused) {
    auto request = PictureRequest::ofFile(Kind::covering, 300, "/tmp/a picture.jpg");
    request.allocationMegabytes = 64;
    request.texts = {{"Thumb::URI", "file:///tmp/a%20picture.jpg"}, {"Thumb::MTime", "17"}};
    const std::string encoded = request.encoded();
    // The header alone gives the full length, so a receiver can tell how much to read before it
    // has the rest.
    EXPECT_EQ(PictureRequest::encodedLength(encoded.substr(0, PictureRequest::headerLength)), encoded.size());
    const auto back = PictureRequest::fromEncoded(encoded);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, Kind::covering);
    EXPECT_EQ(back->size, 300);
    EXPECT_EQ(back->allocationMegabytes, 64);
    EXPECT_EQ(back->file, "/tmp/a picture.jpg");
    EXPECT_EQ(back->texts, request.texts);
    const std::string bytes = PictureRequest::ofBytes(Kind::check, 0, "\xFF\xD8 bytes").encoded();
    EXPECT_EQ(PictureRequest::fromEncoded(bytes)->bytes, "\xFF\xD8 bytes");

    PictureAnswer answer;
    answer.status = PictureAnswer::Status::picture;
    answer.format = PictureAnswer::Format::rgb888;
    answer.width = 2;
    answer.height = 1;
    // Two pixels of three bytes need 6; the line is 8 with padding, and one row of 8 matches the 8
    // bytes of pixels.
    answer.bytesPerLine = 8;
    answer.fullWidth = 20;
    answer.fullHeight = 10;
    answer.pixels = "abcdefgh";
    const auto picture = PictureAnswer::fromEncoded(answer.encoded());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, "abcdefgh");
    EXPECT_EQ(picture->fullWidth, 20);

    // In turn: one byte short, one byte too many, a different start, a request that names no
    // picture, and one whose bytes are empty.
    for (const std::string& damaged :
         {encoded.substr(0, encoded.size() - 1), encoded + "x", std::string("LDQ9") + encoded.substr(4),
          PictureRequest().encoded(), PictureRequest::ofBytes(Kind::image, 0, "").encoded()})
        EXPECT_FALSE(PictureRequest::fromEncoded(damaged));
    PictureAnswer tooFewRows = answer;
    tooFewRows.bytesPerLine = 5; // less than two pixels of three bytes
    for (const std::string& damaged : {answer.encoded() + "x", answer.encoded().substr(0, 40), tooFewRows.encoded()})
        EXPECT_FALSE(PictureAnswer::fromEncoded(damaged));
}

TEST(DecoderPool, JpegBytesAreCheckedAndDecodedApartAndAHugeDeclaredPictureIsRefusedUndecoded) {
    const auto jpeg = *grey(640, 480).jpegData();
    // Each case pairs a request with the status and size its answer must carry; 0 × 0 goes with
    // answers that bring no picture along.
    struct Case {
        PictureRequest request;
        PictureAnswer::Status status;
        int width, height;
    };
    auto huge = PictureRequest::ofBytes(Kind::check, 0, jpeg);
    huge.allocationMegabytes = 1; // 640 × 480 at four bytes is more
    // A check says only whether the bytes decode, so it has no size even on success. The reader
    // fits the picture into 100, turning 640 × 480 into 100 × 75.
    const std::vector<Case> cases{
        {PictureRequest::ofBytes(Kind::check, 0, jpeg), PictureAnswer::Status::picture, 0, 0},
        {PictureRequest::ofBytes(Kind::image, 0, jpeg), PictureAnswer::Status::picture, 640, 480},
        {PictureRequest::ofBytes(Kind::reader, 100, jpeg), PictureAnswer::Status::picture, 100, 75},
        {PictureRequest::ofBytes(Kind::check, 0, "\xFF\xD8\xFF\xDB no picture"), PictureAnswer::Status::nothing, 0, 0},
        {PictureRequest::ofBytes(Kind::image, 0, "plain text"), PictureAnswer::Status::nothing, 0, 0},
        {huge, PictureAnswer::Status::tooLarge, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.request.kind));
        const auto result = DecoderPool::decode(c.request);
        // Refusing a picture is still an orderly answer: the process has not failed, even for
        // plain text or a picture that is too large.
        ASSERT_EQ(result.failure, Failure::none);
        ASSERT_TRUE(result.answer);
        EXPECT_EQ(result.answer->status, c.status);
        EXPECT_EQ(result.answer->width, c.width);
        EXPECT_EQ(result.answer->height, c.height);
    }
}

TEST(DecoderPool, OneProcessServesOneRequestAfterAnotherAndACrashCostsOnlyItsRequest) {
    for (const std::string signal : {"SIGSEGV", "SIGXCPU"}) {
        SCOPED_TRACE(signal);
        // The signal strikes at the third request, as the expected failures below show.
        const testsupport::StandInDecoder decoder({1, 1, {0, 0, 0}, false, false, 3, signal});
        std::vector<Failure> failures;
        for (int index = 0; index < 5; ++index)
            failures.push_back(DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure);
        // SIGXCPU is what the system sends when a process has used up its processor time, so it is
        // reported as a timeout and not as a crash.
        const Failure lost = signal == "SIGXCPU" ? Failure::timedOut : Failure::crashed;
        EXPECT_EQ(failures, (std::vector<Failure>{Failure::none, Failure::none, lost, Failure::none, Failure::none}));
        const auto served = decoder.received();
        // The lost request counts too, since its process had received it. Each entry is a number
        // identifying the process that took the request.
        ASSERT_EQ(served.size(), 5u);
        // The first process took the first three, the one started after the crash the last two.
        EXPECT_EQ(std::set<int>(served.begin(), served.begin() + 3).size(), 1u);
        EXPECT_EQ(served[3], served[4]);
        EXPECT_NE(served[2], served[3]);
    }
}

TEST(DecoderPool, ADecoderThatSpinsIsEndedAtTheWallClockBoundAndAMissingOneIsNamed) {
    testsupport::TempDir folder;
    const auto spins = folder.write("spins", "#!/bin/sh\nwhile :; do :; done\n");
    // The script must be executable, or the start itself would fail and the time limit would never
    // come into play.
    std::filesystem::permissions(spins, std::filesystem::perms::owner_all);
    // The limit applies to the whole pool. The setter returns the old value, which is put back
    // below so that later decodes get their usual time.
    const auto previous = DecoderPool::setTimeLimit(std::chrono::milliseconds(500));
    {
        const testsupport::ScopedEnvironment decoder{"LUMORA_DECODER", spins.c_str()};
        EXPECT_EQ(DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure, Failure::timedOut);
    }
    DecoderPool::setTimeLimit(previous);
    const testsupport::ScopedEnvironment missing{"LUMORA_DECODER", (folder / "missing").c_str()};
    // Nothing was started, so this is told apart from a decoder that ran and crashed or timed out.
    EXPECT_EQ(DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure, Failure::notStarted);
}

TEST(DecoderPool, RunsHalfTheProcessorsItMayRunOnFromTwoToEightDecodersAtOnce) {
    struct Case {
        int processors;
        std::size_t decoders;
    };
    // Half is rounded down and then held between 2 and 8: 7 gives 3, 1 would give 0 and is raised
    // to 2, and 40 would give 20 and is lowered to 8.
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{4, 2}, Case{7, 3}, Case{12, 6}, Case{16, 8}, Case{40, 8}}) {
        // A machine with fewer processors cannot stand in for a larger one, so the case is
        // skipped. The count is taken before the mask is narrowed.
        if (c.processors > FewerProcessors::given())
            continue;
        SCOPED_TRACE(std::to_string(c.processors) + " processors");
        const FewerProcessors fewer(c.processors);
        EXPECT_EQ(DecoderPool::maxProcesses(), c.decoders);
    }

    // Under two processors, four requests at once: two decoders take them, the others wait for one of those.
    const FewerProcessors two(2);
    testsupport::StandInDecoder::Settings settings;
    settings.holdsAnswers = true;
    settings.announces = true;
    testsupport::StandInDecoder decoder(settings);
    // Starts with a value that would fail the check below, so a request that never stored its
    // result is noticed. The vector keeps its size, so the references held by the threads stay
    // valid.
    std::vector<Failure> failures(4, Failure::notStarted);
    std::vector<std::thread> requests;
    for (auto& failure : failures)
        requests.emplace_back(
            [&failure] { failure = DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure; });
    // Both decoders have a request in hand before any answer is released, so neither can serve the
    // others early.
    decoder.waitForReceived(2);
    decoder.release();
    for (auto& request : requests)
        request.join();
    EXPECT_EQ(failures, std::vector<Failure>(4, Failure::none));
    const auto served = decoder.received();
    EXPECT_EQ(served.size(), 4u);
    // Four requests by two distinct processes: the waiting ones reused a decoder instead of
    // starting a third.
    EXPECT_EQ(std::set<int>(served.begin(), served.end()).size(), 2u);
}

// A picture that declares 30000 × 30000 pixels is refused by that size, whatever its format, before any of it is
// decoded (a PNG's reader would decode it reduced as it goes, for as long as its time lasts); a raw of that size is not
// developed.
TEST(DecoderPool, APictureDeclaringMorePixelsThanTheDecoderTakesIsRefusedByItsDeclaredSizeInEveryFormat) {
    testsupport::TempDir folder;
    // That makes 900,000,000 pixels, while the files themselves hold only a small part of the data
    // they declare.
    constexpr std::uint32_t side = 30000;
    const std::vector<Kind> everyKind{Kind::reader, Kind::upright, Kind::covering, Kind::image, Kind::check};
    // The whole pictures (images of outside bytes) come from the image readers alone, which know no HEIF.
    const std::vector<Kind> fitted{Kind::reader, Kind::upright, Kind::covering};
    const struct {
        const char* format;
        std::string bytes;
        std::vector<Kind> kinds;
    } pictures[] = {
        {"JPEG", squareJpeg(side), everyKind},
        {"PNG", squarePng(side), everyKind},
        {"TIFF", squareTiff(side), everyKind},
        {"HEIF", squareHeif(folder, side), fitted},
    };
    for (const auto& [format, bytes, kinds] : pictures) {
        // Each file is named after its format, and the same file serves all the kinds tried with
        // it.
        const auto file = folder.write(std::string("huge-") + format, bytes);
        for (const Kind kind : kinds) {
            SCOPED_TRACE(std::string(format) + " kind " + std::to_string(static_cast<int>(kind)));
            const auto result = DecoderPool::decode(PictureRequest::ofFile(kind, 256, file));
            ASSERT_EQ(result.failure, Failure::none);
            ASSERT_TRUE(result.answer);
            EXPECT_EQ(result.answer->status, PictureAnswer::Status::tooLarge);
            // A refusal still reports the declared size, so the caller learns how large the
            // picture claims to be.
            EXPECT_EQ(result.answer->fullWidth, static_cast<int>(side));
            EXPECT_EQ(result.answer->fullHeight, static_cast<int>(side));
            EXPECT_TRUE(result.answer->pixels.empty());
        }
    }

    testsupport::DngFixture raw;
    raw.width = side;
    raw.height = side;
    // Only two rows of sensor data are written, so the declared size comes from the header alone.
    raw.writtenRows = 2;
    const auto dng = folder.write("huge.dng", testsupport::makeDng(raw));
    const auto result = DecoderPool::decode(PictureRequest::ofFile(Kind::raw, 4, dng));
    ASSERT_EQ(result.failure, Failure::none);
    ASSERT_TRUE(result.answer);
    // For the raw, the test asks only that no pixels come back and that the declared width is
    // known.
    EXPECT_TRUE(result.answer->pixels.empty());
    EXPECT_EQ(result.answer->fullWidth, static_cast<int>(side));
}

TEST(DecoderPool, EndingAGroupEndsItsRequestsRunningAndWaitingAndRefusesItsLaterOnesAtOnce) {
    // Two processors give two decoders, so the third request of the group finds none free.
    const FewerProcessors two(2);
    testsupport::StandInDecoder::Settings holding;
    holding.holdsAnswers = true;
    holding.announces = true;
    testsupport::StandInDecoder decoder(holding);
    platform::DecoderGroup group;
    // Two requests of the group take the two decoders; the third waits for one.
    std::vector<Failure> failures(3, Failure::none);
    // The results begin as "none", so "ended" can only come from the decode itself.
    std::vector<std::thread> requests;
    for (auto& failure : failures)
        requests.emplace_back([&group, &failure] {
            // Each thread opens its own scope on the shared group, which ties the decode below to
            // it.
            const platform::DecoderGroup::Scope scope(group);
            failure = DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure;
        });
    // Once two requests have been received, end() meets both running. The third is either waiting
    // or not yet asked, and it must come back as ended in both cases.
    decoder.waitForReceived(2);
    group.end();
    for (auto& request : requests)
        request.join();
    EXPECT_EQ(failures, std::vector<Failure>(3, Failure::ended));
    {
        const platform::DecoderGroup::Scope scope(group);
        EXPECT_EQ(DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure, Failure::ended);
    }
    // Still two: neither the third request nor the one made after the end reached a decoder. No
    // answers were given, because both processes were ended while holding theirs.
    EXPECT_EQ(decoder.received().size(), 2u);
    EXPECT_TRUE(decoder.answered().empty());

    // A request of no group goes on as before.
    decoder.release();
    EXPECT_EQ(DecoderPool::decode(PictureRequest::ofBytes(Kind::image, 0, "x")).failure, Failure::none);
    EXPECT_EQ(decoder.answered().size(), 1u);
}
