// UTImageList: a list of same-size images that remembers its image size and creation flags,
// takes its colour depth from the display or from the source picture, cuts a picture strip
// into images with a mask colour made transparent, and draws an image in a grey, disabled look.
#pragma once

#include "platform/ui/Icons.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;

class UTImageList {
public:
    // Creation flags.
    static constexpr uint32_t ILC_MASK = 0x0001;
    static constexpr uint32_t ILC_COLOR4 = 0x0004;
    static constexpr uint32_t ILC_COLOR8 = 0x0008;
    static constexpr uint32_t ILC_COLOR16 = 0x0010;
    static constexpr uint32_t ILC_COLOR32 = 0x0020;
    static constexpr uint32_t kColourBits = 0x003C;
    // Drawing state bit of the grey look.
    static constexpr uint32_t kStateGrey = 0x1000;
    // Mask colour that stands for the colour of the picture's top-left pixel.
    static constexpr int64_t kMaskFromCorner = -1;

    // Without a colour depth in `flags`, a display of more than 256 colours gives 32 bits.
    bool Create(int cx, int cy, uint32_t flags, int initial, int grow);
    // Create at the size the desktop shows the program's file icon small or large; one image
    // to begin with, growing by one.
    bool CreateSmall(uint32_t flags);
    bool CreateLarge(uint32_t flags);
    // Cuts `strip` into images `cx` wide (0: one image of the whole width); pixels of the mask
    // colour become transparent when a mask is kept.
    bool CreateFromBitmap(const QImage& strip, int64_t mask, uint32_t flags, int cx, int grow);
    // One image of the icon at its own (largest) size.
    bool CreateFromIcon(HICON icon, uint32_t flags, int grow);
    // From resource `id`: an icon resource as CreateFromIcon, else its bitmap (BitmapStrip) as
    // CreateFromBitmap; false when neither exists.
    bool Load(UINT id, int64_t mask, uint32_t flags, int cx, int grow);
    bool LoadMasked(UINT id, int cx, int grow, int64_t mask) {
        return Load(id, mask, ILC_MASK, cx, grow);
    }
    // Appends the images of `strip`; the index of the first, or -1.
    int AddMasked(const QImage& strip, int64_t mask);
    // Appends resource `id`: an icon drawn at the list's size, else its bitmap with the mask
    // colour of its top-left pixel; the index, or -1 when neither exists.
    int AddResource(UINT id);
    // Replaces image `index` in the same way; false for a missing resource or index.
    bool ReplaceResource(int index, UINT id);
    // Replaces image `index` by `bitmap`, transparent where `mask` is white (no mask: opaque).
    bool ReplaceBitmap(int index, const QImage& bitmap, const QImage& mask);
    // A grey copy of every image of `source`; a source without images gives an empty list.
    bool CreateGreyCopy(const UTImageList& source);

    int GetCx() const { return m_cx; }
    int GetCy() const { return m_cy; }
    uint32_t GetFlags() const { return m_flags; }
    int GetImageCount() const { return int(m_images.size()); }
    const QImage& GetImage(int index) const { return m_images.at(size_t(index)); }

    // Draws image `index` into `rect`: in grey at the rectangle's size when `state` holds
    // kStateGrey, else as it is. False for an index outside the list.
    static bool DrawIconAdv(const UTImageList& list, int index, QPainter& painter,
                            const QRect& rect, uint32_t state);
    bool DrawIcon(int index, QPainter& painter, const QRect& rect, uint32_t state) const {
        return DrawIconAdv(*this, index, painter, rect, state);
    }

    // The grey level of a colour: the length of its (r, g, b) vector divided by the square root
    // of 3, so that white stays 255.
    static int GreyLevel(int r, int g, int b);
    // A grey copy of a picture: the colour table of an indexed picture, the pixels otherwise
    // (5 bits a channel for 16-bit pictures); transparency is kept.
    static QImage GreyBitmapCopy(const QImage& image);

private:
    uint32_t DepthOf(const QImage& image, uint32_t flags) const;
    // The image resource `id` gives at the list's size; null when there is none.
    QImage ResourceImage(UINT id) const;

    int m_cx = 0;
    int m_cy = 0;
    uint32_t m_flags = 0;
    int m_grow = 0;
    std::vector<QImage> m_images;
};

// A new grey icon of `icon` (the caller destroys it), nullptr for none.
HICON CreateGreyIcon(HICON icon);
