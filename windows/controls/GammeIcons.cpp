#include "windows/controls/GammeIcons.h"

#include "tables/CImages.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <cstdio>

namespace {

// The stored picture of an owner made an icon; null without a picture Qt can read.
QIcon StoredIcon(int kind, const Chaine& code) {
    CImages images;
    if (images.GetEqualImage(kind, std::string_view(code.c_str())) < 0 || !images.HasImage())
        return {};
    const std::string_view bytes = images.Bytes();
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), qsizetype(bytes.size())))
        return {};
    return QIcon(QPixmap::fromImage(picture));
}

} // namespace

QIcon GetIconGamme(int range) {
    char code[16];
    std::snprintf(code, sizeof code, "Gamme%d", range);
    QIcon icon = StoredIcon(CImages::kPlageGamme, Chaine(code));
    if (icon.isNull() && qApp)
        icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    return icon;
}

QIcon GetIconValeurGamme(int range, const Chaine& code, bool fallback) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%d", range);
    Chaine owner(prefix);
    owner += code;
    QIcon icon = StoredIcon(CImages::kValeurGamme, owner);
    if (icon.isNull() && fallback)
        icon = GetIconGamme(range);
    return icon;
}
