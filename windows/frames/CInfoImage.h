// The information of a picture: its size in points and its number of colours.
#pragma once

#include "windows/frames/GDialog.h"

#include <QImage>

#include <string>

namespace tx::windows {

class CInfoImage : public GDialog {
public:
    enum : UINT { kTemplate = 4162, kDimensions = 27023, kColours = 27024 };

    CInfoImage(const QImage& bitmap, CWnd* parent);
    BOOL OnInitDialog() override;

private:
    QImage m_bitmap;
};

// "%d x %d points" of the picture's width and height.
std::string ImageDimensionsText(const QImage& bitmap);
// 2 raised to the bits a pixel's colour takes, written in full (2, 256, 16777216...).
std::string ImageColoursText(const QImage& bitmap);

} // namespace tx::windows
