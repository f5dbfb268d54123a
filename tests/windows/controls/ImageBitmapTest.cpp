// The stored pictures drawn by the windows: every format the table accepts decodes (a TGA too),
// and a value's picture stands on the window's background with its top-left colour transparent.
#include "windows/controls/ImageBitmap.h"

#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QBuffer>
#include <QImage>

#include <string>

namespace {

using ImageBitmapTest = ControlsTest;

// `image` written by Qt in `format`.
std::string Written(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(image.save(&buffer, format));
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// A TGA of 2 x 1 pixels, uncompressed, top row first: green then red.
std::string Tga() {
    std::string b(18, '\0');
    b[2] = 2;                                        // true colour
    b[12] = 2;                                       // width
    b[14] = 1;                                       // height
    b[16] = 24;                                      // bits per pixel
    b[17] = 0x20;                                    // rows from the top
    b += std::string("\x00\xFF\x00\x00\x00\xFF", 6); // blue, green, red of each pixel
    return b;
}

// White all round, red inside.
QImage Framed() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

void Store(int kind, const char* owner, const std::string& bytes) {
    CImages images;
    images.InitBuffer();
    images.SetBlob(0, bytes);
    ASSERT_GE(images.ReplaceImage(kind, owner), 0);
}

TEST_F(ImageBitmapTest, EveryStoredFormatDecodes) {
    const struct {
        const char* owner;
        std::string bytes;
        QSize size;
        QColor first; // invalid: not compared (a lossy format)
    } cases[] = {
        {"B", Written(Framed(), "BMP"), {4, 4}, Qt::white},
        {"J", Written(Framed(), "JPG"), {4, 4}, QColor()},
        {"T", Tga(), {2, 1}, Qt::green},
    };
    for (const auto& c : cases) {
        Store(CImages::kPlageGamme, c.owner, c.bytes);
        CImages images;
        ASSERT_GE(images.GetEqualImage(CImages::kPlageGamme, c.owner), 0) << c.owner;
        const QPixmap bitmap = CreateBitmap(images);
        ASSERT_FALSE(bitmap.isNull()) << c.owner;
        EXPECT_EQ(bitmap.size(), c.size) << c.owner;
        if (c.first.isValid()) {
            EXPECT_EQ(bitmap.toImage().pixelColor(0, 0), c.first) << c.owner;
        }
    }
    CImages none;
    none.InitBuffer();
    EXPECT_TRUE(CreateBitmap(none).isNull());
}

TEST_F(ImageBitmapTest, ValuePictureOverTheWindowBackground) {
    Store(CImages::kValeurGamme, "1S", Written(Framed(), "BMP"));
    CGamme1 values;
    values.InitBuffer();
    values.Rec().SetCodeImage("1S");
    const QImage bitmap = GetBitmapValeur(values, Qt::blue).toImage();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::blue)) << "the frame's colour lets it through";
    EXPECT_EQ(bitmap.pixelColor(1, 1), QColor(Qt::red));
    values.Rec().SetCodeImage("1M");
    EXPECT_TRUE(GetBitmapValeur(values, Qt::blue).isNull()) << "a value without a picture";
}

} // namespace
