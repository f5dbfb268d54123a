/*
 * Turns the picture bytes of an images record into Qt images and pixmaps. Decode is the common
 * path: the tables' reader produces 32-bit pixels, which are copied into a QImage, and a null
 * result passes up as a null picture. StoredPictureImage tries Qt's own readers first and falls
 * back on Decode when they fail.
 */
#include "windows/controls/ImageBitmap.h"

#include "tables/base/ImageLecteurs.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <string>

namespace {

QImage Decode(const CImages& images) {
    // The bytes' own header names the format, whatever the record says.
    tx::tables::ImagePixels pixels;
    // The size test comes last because DecodeImagePixels is what fills the width and height.
    if (!images.HasImage() ||
        !tx::tables::DecodeImagePixels(images.Bytes(), FormatImage(images.Bytes()), pixels) ||
        pixels.largeur <= 0 || pixels.hauteur <= 0)
        return {};
    QImage image(pixels.largeur, pixels.hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.hauteur; ++y)
        std::memcpy(image.scanLine(y), pixels.argb.data() + size_t(y) * size_t(pixels.largeur),
                    size_t(pixels.largeur) * sizeof(uint32_t));
    return image;
}

} // namespace

QPixmap CreateBitmap(const CImages& images) {
    const QImage image = Decode(images);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QImage StoredPictureImage(const CImages& images) {
    if (!images.HasImage())
        return {};
    const std::string_view bytes = images.Bytes();
    const QImage own =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    return own.isNull() ? Decode(images) : own;
}

QPixmap CreateBitmapTransparent(const CImages& images) {
    const QImage image = Decode(images);
    // A non-null image has at least one pixel, which the pixel(0, 0) call below relies on.
    if (image.isNull())
        return {};
    QPixmap picture = QPixmap::fromImage(image);
    picture.setMask(
        QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
    return picture;
}

QPixmap GetBitmapValeur(const CGamme1& values, const QColor& background) {
    CImages images;
    const std::string owner(values.Rec().CodeImage());
    // A negative result means no record was found for the owner code; that and a record without a
    // picture both end as null.
    if (images.GetEqualImage(CImages::kValeurGamme, owner) < 0 || !images.HasImage())
        return {};
    const QPixmap picture = CreateBitmapTransparent(images);
    if (picture.isNull())
        return {};
    // A pixmap made from a size alone has undefined contents, so it is filled before the picture
    // is drawn over it.
    QPixmap bitmap(picture.size());
    bitmap.fill(background);
    QPainter painter(&bitmap);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return bitmap;
}
