/*
 * Turns the core's pictures and frames into Qt images. Pictures are computed pixel by pixel and
 * then cached, while a frame is only wrapped, its own memory serving as the image's.
 */
#include "qtscene.h"

#include <array>

QImage makePicture(Picture which)
{
    const Size size = pictureSize(which);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    for (int y = 0; y < size.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width; ++x)
            row[x] = picturePixel(which, x, y);
    }
    return image;
}

const QImage& picture(Picture which)
{
    // Made on first use: the one-colour pictures are drawn as fills and
    // never need their image.
    static std::array<QImage, kPictureCount> pictures;
    QImage& image = pictures[std::size_t(which) % kPictureCount];
    if (image.isNull())
        image = makePicture(which);
    return image;
}

QImage frameImage(Frame& frame)
{
    const QImage::Format format =
        frame.order() == PixelOrder::Rgba ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
    // The row length is given outright, four bytes a pixel: a frame 300 wide has rows of 1200
    // bytes.
    QImage image(frame.bytes(), frame.width(), frame.height(), qsizetype(frame.width()) * 4, format);
    image.setDevicePixelRatio(frame.scale());
    return image;
}
