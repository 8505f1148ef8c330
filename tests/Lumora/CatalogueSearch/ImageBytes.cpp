/*
 * Fills an image with one colour and encodes it into memory through a buffer, so the tests need no
 * picture files.
 */
#include "ImageBytes.hpp"

#include <QBuffer>
#include <QImage>

namespace cataloguetest {

std::string imageBytes(int width, int height, QColor colour, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

} // namespace cataloguetest
