// Image list: grey levels, a strip cut into masked images, grey drawing of a pixel, colour
// depth chosen from the display or kept as asked.
#include "windows/controls/GreyImageList.h"
#include "windows/controls/OptionImages.h"

#include "platform/ui/SystemMetrics.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The expected levels agree with the root mean square of the three channels, cut to an integer:
// pure red gives sqrt(255 * 255 / 3) = 147.2, so 147, and 10, 20, 30 gives sqrt(1400 / 3) = 21.6,
// so 21. A plain average would give 85 and 20. Equal channels keep their value, so black, white
// and greys do not change.
TEST(GreyImageList, GreyLevels) {
    const struct {
        int r, g, b, level;
    } cases[] = {{255, 255, 255, 255},
                 {255, 0, 0, 147},
                 {0, 0, 0, 0},
                 {10, 20, 30, 21},
                 {192, 192, 192, 192}};
    for (const auto& c : cases)
        EXPECT_EQ(UTImageList::GreyLevel(c.r, c.g, c.b), c.level)
            << c.r << "," << c.g << "," << c.b;
}

// Red must reach the same level whether the copy meets a colour table, packed five-bit channels or
// 32-bit pixels; only the precision differs.
TEST(GreyImageList, PicturesOfEachDepthTurnGrey) {
    QImage indexed(2, 1, QImage::Format_Indexed8);
    // The table is set before the pixels: in an indexed image setPixel takes a table index, not a
    // colour, and Qt refuses an index the table does not hold.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(255, 255, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const QImage greyIndexed = UTImageList::GreyBitmapCopy(indexed);
    EXPECT_EQ(greyIndexed.pixel(0, 0), qRgb(147, 147, 147));
    EXPECT_EQ(greyIndexed.pixel(1, 0), qRgb(255, 255, 255));

    QImage five(1, 1, QImage::Format_RGB555);
    five.fill(QColor(255, 0, 0)); // red 31 << 3 = 248: level 143, 17 in five bits
    const QRgb fiveGrey = UTImageList::GreyBitmapCopy(five).pixel(0, 0);
    // Reading the pixel widens each five-bit channel to eight bits, so its low bits are only
    // filling. The shift drops them and leaves 143 >> 3 = 17.
    for (int channel : {qRed(fiveGrey), qGreen(fiveGrey), qBlue(fiveGrey)})
        EXPECT_EQ(channel >> 3, 17);

    QImage argb(1, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    EXPECT_EQ(UTImageList::GreyBitmapCopy(argb).pixel(0, 0), qRgba(147, 147, 147, 255));
}

QImage Strip() {
    // Four 16 by 16 images; the top-left pixel of each is the mask colour.
    QImage strip(64, 16, QImage::Format_RGB32);
    strip.fill(qRgb(255, 0, 0));
    // The mask pixels stand at x = 0, 16, 32 and 48. Their colour, 0xC0C0C0, reads the same with
    // red or blue first, so these tests do not pin the byte order of the mask argument.
    for (int i = 0; i < 4; ++i)
        strip.setPixel(i * 16, 0, qRgb(192, 192, 192));
    return strip;
}

TEST(GreyImageList, StripCutIntoMaskedImages) {
    UTImageList list;
    ASSERT_TRUE(list.CreateFromBitmap(Strip(), 0xC0C0C0, UTImageList::ILC_MASK, 16, 0));
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_EQ(list.GetCx(), 16);
    EXPECT_EQ(list.GetCy(), 16);
    // Only ILC_MASK was passed, so the depth bits found here were set by the list itself.
    EXPECT_EQ(list.GetFlags() & UTImageList::kColourBits, UTImageList::ILC_COLOR32);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(qAlpha(list.GetImage(i).pixel(0, 0)), 0) << i;
        // The neighbour must stay fully opaque: qRgb sets alpha to 255 and the comparison covers
        // alpha too.
        EXPECT_EQ(list.GetImage(i).pixel(1, 0), qRgb(255, 0, 0)) << i;
    }
    // A mask taken from the corner pixel.
    UTImageList corner;
    ASSERT_TRUE(corner.CreateFromBitmap(Strip(), UTImageList::kMaskFromCorner,
                                        UTImageList::ILC_MASK, 16, 0));
    EXPECT_EQ(qAlpha(corner.GetImage(3).pixel(0, 0)), 0);
}

TEST(GreyImageList, DrawsGreyOnlyWhenAsked) {
    UTImageList list;
    ASSERT_TRUE(list.CreateFromBitmap(Strip(), 0xC0C0C0, UTImageList::ILC_MASK, 16, 0));
    const struct {
        uint32_t state;
        QRgb pixel;
    } cases[] = {{UTImageList::kStateGrey, qRgb(147, 147, 147)}, {0, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        QImage canvas(32, 32, QImage::Format_RGB32);
        // White is neither the picture's red nor its grey, so a pixel still white after drawing
        // was left untouched.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        EXPECT_TRUE(list.DrawIcon(1, painter, QRect(0, 0, 16, 16), c.state));
        // Index 4 is one past the last image and is refused in both states.
        EXPECT_FALSE(list.DrawIcon(4, painter, QRect(0, 0, 16, 16), c.state));
        // The painter ends before the canvas is read, so that all the drawing is in the image.
        painter.end();
        EXPECT_EQ(canvas.pixel(5, 5), c.pixel) << c.state;
        EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255)) << "the masked pixel shows through";
    }
    UTImageList grey;
    ASSERT_TRUE(grey.CreateGreyCopy(list));
    EXPECT_EQ(grey.GetImageCount(), 4);
    EXPECT_EQ(grey.GetImage(2).pixel(3, 3), qRgb(147, 147, 147));
    // Copying an empty list succeeds and still replaces what the target held: grey goes from four
    // images to none.
    UTImageList empty;
    EXPECT_TRUE(grey.CreateGreyCopy(empty));
    EXPECT_EQ(grey.GetImageCount(), 0);
}

TEST(GreyImageList, ColourDepthFromDisplayOrAsked) {
    UTImageList list;
    ASSERT_TRUE(list.Create(16, 16, 0, 1, 1));
    EXPECT_EQ(list.GetFlags() & UTImageList::kColourBits, UTImageList::ILC_COLOR32);
    // Create may be called again on a list already created; a depth given by the caller then
    // replaces the 32 bits found above.
    ASSERT_TRUE(list.Create(16, 16, UTImageList::ILC_COLOR8, 1, 1));
    EXPECT_EQ(list.GetFlags() & UTImageList::kColourBits, UTImageList::ILC_COLOR8);
}

TEST(GreyImageList, ShellIconSizes) {
    using tx::ui::ShellIconScale;
    const struct {
        ShellIconScale scale;
        bool (UTImageList::*create)(uint32_t);
        int metricX, metricY;
    } cases[] = {
        {ShellIconScale::Small, &UTImageList::CreateSmall, SM_CXSMICON, SM_CYSMICON},
        {ShellIconScale::Large, &UTImageList::CreateLarge, SM_CXICON, SM_CYICON},
    };
    for (const auto& c : cases) {
        UTImageList list;
        // The inner parentheses are required: a call binds tighter than .*, so the member pointer
        // must be applied to the list first.
        ASSERT_TRUE((list.*c.create)(UTImageList::ILC_MASK));
        const QSize shell = tx::ui::ShellIconSize(c.scale);
        EXPECT_EQ(QSize(list.GetCx(), list.GetCy()), shell);
        // The desktop's size never exceeds the icon metric of its scale.
        EXPECT_GT(shell.width(), 0);
        EXPECT_LE(shell.width(), GetSystemMetrics(c.metricX));
        EXPECT_LE(shell.height(), GetSystemMetrics(c.metricY));
        EXPECT_EQ(list.GetFlags() & UTImageList::ILC_MASK, UTImageList::ILC_MASK);
    }
    EXPECT_LT(tx::ui::ShellIconSize(ShellIconScale::Small).width(),
              tx::ui::ShellIconSize(ShellIconScale::Large).width());
}

TEST(GreyImageList, GreyIcon) {
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    IconObject icon{QIcon(QPixmap::fromImage(red))};
    HICON grey = CreateGreyIcon(&icon);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->icon.pixmap(16, 16).toImage().pixel(4, 4), qRgb(147, 147, 147));
    // The grey icon is the caller's to destroy, once its pixel has been read. The source is a
    // local object and must not go through DestroyIcon.
    DestroyIcon(grey);
    EXPECT_EQ(CreateGreyIcon(nullptr), nullptr);
}

} // namespace

TEST(GreyImageList, OptionPicturesAreDrawnWhenTheProgramHasNone) {
    for (UINT id : {UINT(IDB_OPTION_CHECKS), UINT(IDB_OPTION_RADIOS)}) {
        UTImageList list;
        // rgb() puts alpha in the top byte; the AND leaves the 24 colour bits expected as a mask
        // colour.
        ASSERT_TRUE(list.LoadMasked(id, kOptionImageSize, 0, kOptionMaskColour.rgb() & 0xFFFFFF));
        ASSERT_EQ(list.GetImageCount(), 4) << id;
        for (int i = 0; i < 4; ++i) {
            const QImage& image = list.GetImage(i);
            EXPECT_EQ(image.size(), QSize(16, 16));
            int clear = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    clear += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
            EXPECT_GT(clear, 0) << "the mask colour is transparent";
            EXPECT_LT(clear, 256) << "the box is drawn";
        }
        EXPECT_NE(list.GetImage(0), list.GetImage(1)) << "off and on differ";
    }
    UTImageList none;
    EXPECT_FALSE(none.LoadMasked(27999, 16, 0, 0)) << "no such bitmap";
}

TEST(GreyImageList, IconAndBitmapResources) {
    // Icon 4010 is one image at its own size; bitmap 27262 a strip cut in four.
    UTImageList icon;
    ASSERT_TRUE(icon.Load(4010, UTImageList::kMaskFromCorner, 0, 16, 1));
    EXPECT_EQ(icon.GetImageCount(), 1);
    EXPECT_EQ(icon.GetImage(0).size(), QSize(icon.GetCx(), icon.GetCy()));
    UTImageList none;
    EXPECT_FALSE(none.Load(27999, UTImageList::kMaskFromCorner, 0, 16, 1));

    UTImageList list;
    ASSERT_TRUE(list.Create(16, 16, UTImageList::ILC_MASK, 1, 1));
    // The rows share one list and build on each other, so their order matters: the icon takes
    // index 0, the strip's four images take 1 to 4, and the unknown id leaves the count at 5.
    const struct {
        UINT id;
        int index; // of the first image added, -1 for none
        int count; // after the add
    } adds[] = {{4010, 0, 1}, {IDB_OPTION_CHECKS, 1, 5}, {27999, -1, 5}};
    for (const auto& a : adds) {
        EXPECT_EQ(list.AddResource(a.id), a.index) << a.id;
        EXPECT_EQ(list.GetImageCount(), a.count) << a.id;
    }
    EXPECT_EQ(list.GetImage(0).size(), QSize(16, 16)) << "the icon at the list's size";
    // The strip's top-left colour (the mask colour) is transparent.
    EXPECT_EQ(qAlpha(list.GetImage(1).pixel(0, 0)), 0);

    // Held by value, so that replacing the image in the list cannot change what it is compared
    // with.
    const QImage before = list.GetImage(2);
    EXPECT_TRUE(list.ReplaceResource(2, 4014));
    EXPECT_NE(list.GetImage(2), before);
    // The list holds indexes 0 to 4. Each refusal has one wrong argument, first the index, then
    // the resource.
    EXPECT_FALSE(list.ReplaceResource(9, 4014)) << "no such image";
    EXPECT_FALSE(list.ReplaceResource(2, 27999)) << "no such resource";

    // A replacing bitmap is transparent where its mask is white.
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage mask(16, 16, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixel(3, 4, qRgb(255, 255, 255));
    ASSERT_TRUE(list.ReplaceBitmap(0, red, mask));
    EXPECT_EQ(qAlpha(list.GetImage(0).pixel(3, 4)), 0);
    EXPECT_EQ(list.GetImage(0).pixel(5, 5), qRgb(255, 0, 0));
    // Index 0 exists, yet an 8 by 8 picture with a null mask is refused by a list of 16 by 16
    // images.
    EXPECT_FALSE(list.ReplaceBitmap(0, QImage(8, 8, QImage::Format_RGB32), QImage()));
}
