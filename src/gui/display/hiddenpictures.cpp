#include "gui/display/hiddenpictures.h"

#include <array>
#include <cmath>

namespace webloom {

namespace {

constexpr QRgb Face = qRgb(192, 192, 192);
constexpr QRgb Shadow = qRgb(128, 128, 128);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr int Side = 15;

QImage blank(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A sunken square: shadow and black along the top and left, white and face
// along the bottom and right, white inside.
QImage checkBox(bool ticked)
{
    QImage image = blank(Side, White);
    for (int i = 0; i < Side; ++i) {
        image.setPixel(i, 0, i < Side - 1 ? Shadow : White);
        image.setPixel(0, i, i < Side - 1 ? Shadow : White);
        image.setPixel(i, Side - 1, White);
        image.setPixel(Side - 1, i, White);
    }
    for (int i = 1; i < Side - 1; ++i) {
        image.setPixel(i, 1, i < Side - 2 ? Black : Face);
        image.setPixel(1, i, i < Side - 2 ? Black : Face);
        image.setPixel(i, Side - 2, Face);
        image.setPixel(Side - 2, i, Face);
    }
    if (ticked)
        for (int i = 3; i <= 11; ++i) {
            image.setPixel(i, i, Black);
            image.setPixel(Side - 1 - i, i, Black);
        }
    return image;
}

// A sunken circle: its upper left rim shadow over black, its lower right rim
// white over face, white inside; the selected one has a black dot.
QImage radioButton(bool selected)
{
    QImage image = blank(Side, qRgba(0, 0, 0, 0));
    const double centre = Side / 2.0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double d = std::sqrt(dx * dx + dy * dy);
            const bool upperLeft = dx + dy < 0;
            if (d > 6.5)
                continue;
            if (d > 5.5)
                image.setPixel(x, y, upperLeft ? Shadow : White);
            else if (d > 4.5)
                image.setPixel(x, y, upperLeft ? Black : Face);
            else
                image.setPixel(x, y, selected && d <= 2.0 ? Black : White);
        }
    return image;
}

enum class Arrow { None, Up, Down };

// A raised button: face and white along the top and left, shadow and black
// along the bottom and right, with an optional black arrow.
QImage scrollButton(Arrow arrow)
{
    QImage image = blank(Side, Face);
    for (int i = 0; i < Side; ++i) {
        image.setPixel(i, Side - 1, Black);
        image.setPixel(Side - 1, i, Black);
    }
    for (int i = 0; i < Side - 1; ++i) {
        image.setPixel(i, Side - 2, i == 0 ? Face : Shadow);
        image.setPixel(Side - 2, i, i == 0 ? Face : Shadow);
    }
    for (int i = 1; i < Side - 2; ++i) {
        image.setPixel(i, 1, White);
        image.setPixel(1, i, White);
    }
    if (arrow != Arrow::None)
        for (int row = 0; row < 4; ++row) {
            const int y = arrow == Arrow::Up ? 5 + row : 8 - row;
            for (int x = 7 - row; x <= 7 + row; ++x)
                image.setPixel(x - 1, y, Black); // centred on the face inside the shadow
        }
    return image;
}

std::array<QImage, 8> makePictures()
{
    return {checkBox(false),           checkBox(true),
            radioButton(false),        radioButton(true),
            scrollButton(Arrow::Up),   scrollButton(Arrow::Down),
            scrollButton(Arrow::None), blank(5, Black)};
}

} // namespace

const QImage& hiddenPicture(HiddenImage image)
{
    static const std::array<QImage, 8> pictures = makePictures();
    const int index = static_cast<int>(image) - 1;
    return pictures[static_cast<std::size_t>(index >= 0 && index < 8 ? index : 7)];
}

} // namespace webloom
