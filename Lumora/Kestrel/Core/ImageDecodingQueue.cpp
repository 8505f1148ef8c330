#include "Lumora/Kestrel/Core/ImageDecodingQueue.hpp"

#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

namespace {

/// As many at once as there are decoder processes.
platform::OperationQueue& queue() {
    static platform::OperationQueue shared(platform::DecoderPool::maxProcesses(), "ImageDecodingQueue");
    return shared;
}

void run(std::function<KestrelImage::Decoding()> work, ImageDecodingQueue::Completion completion) {
    queue().addOperation([work = std::move(work), completion = std::move(completion)]() mutable {
        KestrelImage::Decoding decoded;
        try {
            decoded = work();
        } catch (const std::exception&) {
            // Out of memory for the bytes: no image, and the caller still hears of it.
        }
        platform::MainQueue::async([decoded = std::move(decoded), completion = std::move(completion)]() mutable {
            completion(std::move(decoded));
        });
    });
}

} // namespace

void ImageDecodingQueue::decode(std::string data, Completion completion) {
    run([data = std::move(data)] { return KestrelImage::decoding(data); }, std::move(completion));
}

void ImageDecodingQueue::decode(std::filesystem::path file, std::uintmax_t maximumBytes, Completion completion) {
    run([file = std::move(file), maximumBytes] { return KestrelImage::decoding(file, maximumBytes); },
        std::move(completion));
}
