/*
 * Finds the icon of a range or of one of its values by building the owner code under which the
 * picture is stored. The public functions all end in StoredIcon, and a null icon from it is the
 * signal to fall back, first from value to range, then from range to the style's folder icon.
 */
#include "windows/controls/GammeIcons.h"

#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "windows/controls/ImageBitmap.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <cstdio>

namespace {

// The stored picture of an owner made an icon, its top-left colour transparent; null without a
// picture that decodes.
QIcon StoredIcon(int kind, const Chaine& code) {
    CImages images;
    if (images.GetEqualImage(kind, std::string_view(code.c_str())) < 0)
        return {};
    const QPixmap picture = CreateBitmapTransparent(images);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace

QIcon GetIconGamme(int range) {
    char code[16];
    std::snprintf(code, sizeof code, "Gamme%d", range);
    QIcon icon = StoredIcon(CImages::kPlageGamme, Chaine(code));
    // The style belongs to the application object, so without one the icon stays null.
    if (icon.isNull() && qApp)
        icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    return icon;
}

QIcon GetIconValeurGamme(int range, const Chaine& code, bool fallback) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%d", range);
    // The owner code is the range number directly followed by the value code: range 2 with code
    // "AB" gives "2AB".
    Chaine owner(prefix);
    owner += code;
    QIcon icon = StoredIcon(CImages::kValeurGamme, owner);
    if (icon.isNull() && fallback)
        icon = GetIconGamme(range);
    return icon;
}

QIcon GetIconNiveau(const CGamme1& values) {
    return GetIconGamme(values.Niveau());
}

QIcon GetIconValeur(const CGamme1& values, const Chaine& code, bool fallback) {
    return GetIconValeurGamme(values.Niveau(), code, fallback);
}

QIcon GetIconCourant(const CGamme1& values, bool fallback) {
    if (values.GetCurrent() < 0)
        return fallback ? GetIconNiveau(values) : QIcon();
    const std::string_view code = values.Rec().Code();
    // The view carries its own length, which is passed on so that nothing relies on a terminator.
    return GetIconValeur(values, Chaine(code.data(), int(code.size())), fallback);
}
