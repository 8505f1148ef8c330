/*
 * Caps the picture's memory and sets the processor-time allowance before each decode, so both
 * limits stand whatever allocation the caller wrote into the request.
 */
#include "Glimmer/Renderers/RendererDecoding.hpp"

#include "Glimmer/Decoder/DecoderAnswer.hpp"
#include "Glimmer/QuickLook/DrawingLimits.hpp"
#include "Platform/DecoderPool.hpp"
#include "Platform/ProcessLimits.hpp"

std::optional<DecodedPicture> RendererDecoding::decode(platform::PictureRequest request) {
    request.allocationMegabytes = DrawingLimits::maxPictureMegabytes;
    platform::ProcessLimits::allowProcessorTime(platform::DecoderPool::processorSeconds);
    return DecodedPicture::fromAnswer(DecoderAnswer::to(request));
}
