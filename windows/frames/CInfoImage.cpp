/*
 * Turns a picture into two texts, its dimensions and its colour count, and puts them in a dialog;
 * the text functions need no window.
 */
#include "windows/frames/CInfoImage.h"

#include "core/Chaine.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <cstdint>

namespace tx::windows {

std::string ImageDimensionsText(const QImage& bitmap) {
    Chaine text;
    text.FormatRes(tx::res::ids::kImageDimensions, bitmap.width(), bitmap.height());
    return text.c_str();
}

std::string ImageColoursText(const QImage& bitmap) {
    // The colour bits, not the storage: a 24-bit picture held in 32-bit pixels has 16777216.
    const int bits = bitmap.isNull() ? 0 : bitmap.bitPlaneCount();
    // A null picture counts 0 bits and gives "1"; 8 bits give "256". The shift is done on 64 bits
    // because a count of 32 would overflow a 32-bit 1.
    return std::to_string(uint64_t(1) << bits);
}

CInfoImage::CInfoImage(const QImage& bitmap, CWnd* parent)
    : GDialog(kTemplate, parent), m_bitmap(bitmap) {}

BOOL CInfoImage::OnInitDialog() {
    GDialog::OnInitDialog();
    SetDlgItemText(int(kDimensions), ImageDimensionsText(m_bitmap).c_str());
    SetDlgItemText(int(kColours), ImageColoursText(m_bitmap).c_str());
    return TRUE;
}

} // namespace tx::windows
