/*
 * Keeps equally sized pictures in a vector and makes grey versions of them. Each way of filling a
 * list first goes through Create, which fixes the image size and flags that the later cutting,
 * masking and replacing rely on. Strips are cut by AddMasked, while icons bring their own
 * transparency and are stored without a mask colour. Greying works on copies, so the stored or
 * given pictures stay as they were.
 */
#include "windows/controls/GreyImageList.h"

#include "windows/controls/OptionImages.h"

#include "platform/ui/SystemMetrics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kIconSide = 32;

QRgb MaskColour(const QImage& image, int64_t mask) {
    // A null picture has no corner pixel to read, so it gives 0.
    if (mask == UTImageList::kMaskFromCorner)
        return image.isNull() ? 0 : image.pixel(0, 0);
    return QRgb(0xFF000000u | uint32_t(mask));
}

} // namespace

int UTImageList::GreyLevel(int r, int g, int b) {
    const float scale = std::sqrt(3.0f);
    // Pure red (255, 0, 0) has length 255, and 255 / 1.732 gives 147 once the fraction is cut off.
    return int(std::sqrt(float(r * r + g * g + b * b)) / scale);
}

QImage UTImageList::GreyBitmapCopy(const QImage& image) {
    QImage grey = image.copy();
    // Indexed pictures keep their pixel indexes; rewriting the colour table alone turns every
    // pixel grey.
    if (grey.format() == QImage::Format_Indexed8 || grey.format() == QImage::Format_Mono ||
        grey.format() == QImage::Format_MonoLSB) {
        QList<QRgb> table = grey.colorTable();
        for (QRgb& c : table) {
            const int level = GreyLevel(qRed(c), qGreen(c), qBlue(c));
            c = qRgba(level, level, level, qAlpha(c));
        }
        grey.setColorTable(table);
        return grey;
    }
    const bool fiveBits = grey.format() == QImage::Format_RGB555;
    // Any other format is converted first, so that the loop can write plain 8-bit channels with
    // setPixel; the alpha channel is kept where there is one.
    if (!fiveBits && grey.format() != QImage::Format_ARGB32 &&
        grey.format() != QImage::Format_RGB32)
        grey = grey.convertToFormat(grey.hasAlphaChannel() ? QImage::Format_ARGB32
                                                           : QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = grey.pixel(x, y);
            if (fiveBits) {
                // Each 5-bit channel shifted left by 3; the level written back in 5 bits.
                const int level = GreyLevel(qRed(c) & 0xF8, qGreen(c) & 0xF8, qBlue(c) & 0xF8);
                // Dropping the low three bits leaves a level that five bits can hold. Pure red
                // comes in as 248, gives level 143, then 143 / 8 = 17 and 17 << 3 = 136.
                const int five = (level / 8) << 3;
                grey.setPixel(x, y, qRgb(five, five, five));
                continue;
            }
            const int level = GreyLevel(qRed(c), qGreen(c), qBlue(c));
            grey.setPixel(x, y, qRgba(level, level, level, qAlpha(c)));
        }
    return grey;
}

bool UTImageList::Create(int cx, int cy, uint32_t flags, int initial, int grow) {
    // Callers that pass a colour depth, as CreateFromBitmap and CreateFromIcon do through DepthOf,
    // bypass the display altogether.
    if ((flags & kColourBits) == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int depth = screen ? screen->depth() : 32;
        if (depth > 8) // 2^depth colours exceed 256
            flags |= ILC_COLOR32;
    }
    // A refused size returns before any member changes, so the list keeps its former images and
    // size.
    if (cx <= 0 || cy <= 0)
        return false;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    m_grow = grow;
    m_images.clear();
    // The initial count only reserves room and the list still starts empty. A negative count is
    // raised to 0, since as size_t it would become a huge request.
    m_images.reserve(size_t(qMax(0, initial)));
    return true;
}

bool UTImageList::CreateSmall(uint32_t flags) {
    const QSize size = tx::ui::ShellIconSize(tx::ui::ShellIconScale::Small);
    return Create(size.width(), size.height(), flags, 1, 1);
}

bool UTImageList::CreateLarge(uint32_t flags) {
    const QSize size = tx::ui::ShellIconSize(tx::ui::ShellIconScale::Large);
    return Create(size.width(), size.height(), flags, 1, 1);
}

uint32_t UTImageList::DepthOf(const QImage& image, uint32_t flags) const {
    if ((flags & kColourBits) != 0)
        return flags;
    // The depth is rounded up to the next flag: a 1-bit picture gets ILC_COLOR4 and a 24-bit one
    // ILC_COLOR32.
    const int bits = image.depth();
    return flags | (bits <= 4    ? ILC_COLOR4
                    : bits <= 8  ? ILC_COLOR8
                    : bits <= 16 ? ILC_COLOR16
                                 : ILC_COLOR32);
}

bool UTImageList::CreateFromBitmap(const QImage& strip, int64_t mask, uint32_t flags, int cx,
                                   int grow) {
    // Cleared before the checks, so a failed call leaves no images of the former content.
    m_images.clear();
    if (strip.isNull())
        return false;
    const int width = cx == 0 ? strip.width() : cx;
    if (!Create(width, strip.height(), DepthOf(strip, flags), strip.width() / width, grow))
        return false;
    // A strip narrower than the image width passes Create but yields no image; AddMasked then
    // returns -1 and the call fails.
    return AddMasked(strip, mask) >= 0;
}

bool UTImageList::CreateFromIcon(HICON icon, uint32_t flags, int grow) {
    m_images.clear();
    if (icon == nullptr || icon->icon.isNull())
        return false;
    const QList<QSize> sizes = icon->icon.availableSizes();
    // A drawn icon has no size of its own: the desktop's large icon size.
    const QSize size =
        sizes.isEmpty() ? tx::ui::ShellIconSize(tx::ui::ShellIconScale::Large) : sizes.back();
    const QImage image = icon->icon.pixmap(size).toImage();
    // The list takes its size from the picture actually drawn, which can differ from the size
    // asked for.
    if (image.isNull() || !Create(image.width(), image.height(), DepthOf(image, flags), 1, grow))
        return false;
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return true;
}

bool UTImageList::Load(UINT id, int64_t mask, uint32_t flags, int cx, int grow) {
    if (tx::ui::IsIconResource(id)) {
        HICON icon = LoadIcon(id);
        // The icon must live until its pixels have been copied into the list, so it is destroyed
        // only afterwards.
        const bool made = CreateFromIcon(icon, flags, grow);
        DestroyIcon(icon);
        return made;
    }
    return CreateFromBitmap(BitmapStrip(id), mask, flags, cx, grow);
}

QImage UTImageList::ResourceImage(UINT id) const {
    // Before a successful Create there is no size to draw at; the null image makes AddResource and
    // ReplaceResource fail.
    if (m_cx <= 0 || m_cy <= 0)
        return {};
    // QIcon may return a pixmap smaller than asked for, so scaled() brings it to exactly the
    // list's size.
    if (tx::ui::IsIconResource(id))
        return tx::ui::ImageResource(id)
            .pixmap(m_cx, m_cy)
            .toImage()
            .scaled(m_cx, m_cy)
            .convertToFormat(QImage::Format_ARGB32);
    return BitmapStrip(id);
}

int UTImageList::AddResource(UINT id) {
    const QImage image = ResourceImage(id);
    if (image.isNull())
        return -1;
    if (tx::ui::IsIconResource(id)) {
        m_images.push_back(image);
        return GetImageCount() - 1;
    }
    // A bitmap wider than the list's images adds several at once; the index returned is that of
    // the first.
    return AddMasked(image, kMaskFromCorner);
}

bool UTImageList::ReplaceResource(int index, UINT id) {
    if (index < 0 || index >= GetImageCount())
        return false;
    const QImage image = ResourceImage(id);
    if (image.isNull())
        return false;
    if (tx::ui::IsIconResource(id)) {
        m_images[size_t(index)] = image;
        return true;
    }
    return ReplaceBitmap(index, image, QImage());
}

bool UTImageList::ReplaceBitmap(int index, const QImage& bitmap, const QImage& mask) {
    // The bitmap must cover a whole image. A larger one is accepted and only its top-left part is
    // used.
    if (index < 0 || index >= GetImageCount() || bitmap.width() < m_cx || bitmap.height() < m_cy)
        return false;
    QImage image = bitmap.copy(0, 0, m_cx, m_cy).convertToFormat(QImage::Format_ARGB32);
    if (!mask.isNull())
        for (int y = 0; y < m_cy && y < mask.height(); ++y)
            for (int x = 0; x < m_cx && x < mask.width(); ++x)
                if ((mask.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu)
                    image.setPixel(x, y, 0);
    m_images[size_t(index)] = std::move(image);
    return true;
}

int UTImageList::AddMasked(const QImage& strip, int64_t mask) {
    // The width must be positive, because the cutting loop advances by it and would not end with
    // 0.
    if (strip.isNull() || m_cx <= 0 || strip.width() < m_cx)
        return -1;
    // The colour is read once from the whole strip, so every image cut from it shares the mask
    // colour of the strip's corner. Alpha is removed here and in the comparison below.
    const QRgb transparent = MaskColour(strip, mask) & 0xFFFFFFu;
    const int first = GetImageCount();
    // Only full widths are cut: a strip 40 wide with images of 16 gives those at 0 and 16, and the
    // last 8 columns are dropped.
    for (int left = 0; left + m_cx <= strip.width(); left += m_cx) {
        QImage image = strip.copy(left, 0, m_cx, m_cy).convertToFormat(QImage::Format_ARGB32);
        // In a list created without ILC_MASK the mask colour stays visible.
        if (m_flags & ILC_MASK)
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFFu) == transparent)
                        image.setPixel(x, y, 0);
        m_images.push_back(std::move(image));
    }
    return first;
}

bool UTImageList::CreateGreyCopy(const UTImageList& source) {
    m_images.clear();
    if (source.GetImageCount() == 0)
        return true;
    if (!Create(source.m_cx, source.m_cy, source.m_flags, source.GetImageCount(), 1))
        return false;
    for (const QImage& image : source.m_images)
        m_images.push_back(GreyBitmapCopy(image));
    return true;
}

bool UTImageList::DrawIconAdv(const UTImageList& list, int index, QPainter& painter,
                              const QRect& rect, uint32_t state) {
    if (index < 0 || index >= list.GetImageCount())
        return false;
    const QImage& image = list.m_images[size_t(index)];
    // The grey copy is made anew at each draw and stretched to the rectangle; the normal image
    // uses only the rectangle's corner and keeps its own size.
    if (state & kStateGrey)
        painter.drawImage(rect, GreyBitmapCopy(image));
    else
        painter.drawImage(rect.topLeft(), image);
    return true;
}

HICON CreateGreyIcon(HICON icon) {
    if (icon == nullptr || icon->icon.isNull())
        return nullptr;
    // actualSize never exceeds the size asked for, so the grey icon is drawn at 32 by 32 at most
    // and a smaller icon is not enlarged.
    QSize size = icon->icon.actualSize(QSize(kIconSide, kIconSide));
    const QImage image = icon->icon.pixmap(size).toImage();
    if (image.isNull())
        return nullptr;
    auto* grey = new IconObject;
    grey->icon = QIcon(QPixmap::fromImage(UTImageList::GreyBitmapCopy(image)));
    return grey;
}
