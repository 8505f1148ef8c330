#pragma once

#include "Platform/PictureAnswer.hpp"

#include <QImage>
#include <QSize>

#include <optional>

/// A picture the decoder program answers with: the picture (none when the file's kind was known but nothing
/// decoded), how it stands, and the file's full displayed size where the decoder knows it.
struct DecodedPicture {
    using Form = platform::PictureAnswer::Form;

    QImage picture;
    Form form = Form::stored;
    QSize fullSize;

    /// The answer that carries it.
    platform::PictureAnswer answer() const;
    /// The picture an answer carries; none when it says there is none (or is too large).
    static std::optional<DecodedPicture> fromAnswer(const platform::PictureAnswer& answer);
};
