/*
 * Lays a stored font description over a base font: an empty face or a zero height keeps the
 * base's, while weight and style flags replace the base's.
 */
#include "platform/ui/LogFont.h"

#include "platform/ui/Text.h"

#include <cstdlib>

namespace tx::ui {

QFont FontFromLogFont(const LOGFONT& lf, QFont base) {
    if (lf.lfFaceName[0] != 0)
        base.setFamily(FromCp1252(lf.lfFaceName));
    // The sign is dropped, so -13 and 13 both give 13 pixels.
    if (lf.lfHeight != 0)
        base.setPixelSize(std::abs(int(lf.lfHeight)));
    base.setBold(lf.lfWeight >= 600);
    base.setItalic(lf.lfItalic != 0);
    base.setUnderline(lf.lfUnderline != 0);
    base.setStrikeOut(lf.lfStrikeOut != 0);
    return base;
}

} // namespace tx::ui
