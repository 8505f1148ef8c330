#pragma once

#include <QImage>
#include <QSize>

#include <optional>
#include <string>
#include <string_view>

/// What the decoder program answers: the picture (none when the file's kind was known but nothing decoded), how it
/// stands, and the file's full displayed size where the decoder knows it; carried as a short header and the pixels
/// row after row.
struct DecodedPicture {
    enum class Form {
        stored,    ///< in the file's stored pixel orientation
        upright,   ///< turned as the file says
        developed, ///< a raw development, upright
        preview,   ///< a preview the file holds, upright
    };

    QImage picture;
    Form form = Form::stored;
    QSize fullSize;

    /// The answer as the program writes it.
    std::string encoded() const;
    /// The answer in `bytes`; none when they are not one whole answer.
    static std::optional<DecodedPicture> fromEncoded(std::string_view bytes);
};
