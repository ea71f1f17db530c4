#include "pictures.h"

#include "colours.h"

#include <QPainter>

#include <cstdint>
#include <optional>

namespace {

// Width and height of each picture, in the order of Picture.
constexpr QSize kSizes[kPictureCount] = {
    {33, 40},   // Gate
    {5, 5},     // Bubble
    {572, 2},   // WireLowH
    {2, 414},   // WireLowV
    {1000, 3},  // WireHighH
    {3, 1000},  // WireHighV
    {5, 5},     // DotLow
    {4, 4},     // DotLowSquare
    {5, 5},     // DotHigh
    {2, 1000},  // SourceLine
    {4, 1000},  // SwitchBar
    {800, 3},   // OverBar
};

// The ampersand of the gate, as grey levels (0 black, 255 white), for
// columns 17 to 24 and rows 5 to 14 of the gate picture.
constexpr int kAmpersandLeft = 17;
constexpr int kAmpersandTop = 5;
constexpr std::uint8_t kAmpersand[10][8] = {
    // 17   18   19   20   21   22   23   24
    {255, 233, 104,   0, 104, 233, 255, 255}, //  5
    {255, 104,   0, 240,   0, 104, 255, 255}, //  6
    {255,  77,   0, 225,   0,  77, 255, 255}, //  7
    {255, 208,   0,  77,   0, 199, 255, 255}, //  8
    {255, 217,  77,   0, 189, 255, 255, 255}, //  9
    {208,   0,  77,   0, 104, 255, 178, 240}, // 10
    { 77,   0, 225, 167,   0, 104,   0, 225}, // 11
    {  0,   0, 255, 233,   0,   0,  77, 255}, // 12
    {167,   0, 225, 233,   0,   0,  77, 225}, // 13
    {255, 167,   0,   0, 124, 199, 124, 167}, // 14
};

// Small patterns, one string per row: K black, W white, G green.
constexpr const char* kBubble[5] = {"KKKKW", "KWKKK", "KWWKK", "KWKKK", "KKKKW"};
constexpr const char* kDotLow[5] = {"WGGGW", "GGGGG", "GGGGG", "GGGGG", "WGGGW"};

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage pattern(const char* const (&rows)[5])
{
    QImage image(5, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y, c == 'K' ? kBlack : c == 'G' ? kGreen : kWhite);
        }
    return image;
}

QImage gate()
{
    QImage image = solid(kSizes[int(Picture::Gate)], kBlack);
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 31; ++x)
            image.setPixel(x, y, kWhite);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 8; ++column) {
            const int grey = kAmpersand[row][column];
            image.setPixel(kAmpersandLeft + column, kAmpersandTop + row, qRgb(grey, grey, grey));
        }
    return image;
}


} // namespace

QSize pictureSize(Picture picture)
{
    Q_ASSERT(picture != Picture::Label);
    return kSizes[static_cast<std::size_t>(picture)];
}

std::optional<QRgb> solidColour(Picture picture)
{
    switch (picture) {
    case Picture::WireLowH:
    case Picture::WireLowV:
    case Picture::DotLowSquare:
    case Picture::SourceLine: return kGreen;
    case Picture::WireHighH:
    case Picture::WireHighV:
    case Picture::DotHigh: return kRed;
    case Picture::SwitchBar:
    case Picture::OverBar: return kBlack;
    default: return std::nullopt;
    }
}

QImage makePicture(Picture picture)
{
    switch (picture) {
    case Picture::Gate: return gate();
    case Picture::Bubble: return pattern(kBubble);
    case Picture::DotLow: return pattern(kDotLow);
    case Picture::Label: return {};
    default: return solid(pictureSize(picture), *solidColour(picture));
    }
}

const QImage& picture(Picture which)
{
    // Made on first use: the one-colour pictures are drawn as fills and
    // never need their image.
    static std::array<QImage, kPictureCount> pictures;
    Q_ASSERT(which != Picture::Label);
    QImage& image = pictures[static_cast<std::size_t>(which)];
    if (image.isNull())
        image = makePicture(which);
    return image;
}

void drawPicture(QPainter& painter, Picture which, const QRect& box)
{
    const QRect drawn = box & QRect(box.topLeft(), pictureSize(which));
    // Most pictures are one colour: filling is the same pixels, and cheaper.
    if (const std::optional<QRgb> colour = solidColour(which))
        painter.fillRect(drawn, QColor(*colour));
    else
        painter.drawImage(drawn.topLeft(), picture(which), QRect(QPoint(), drawn.size()));
}
