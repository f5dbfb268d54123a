// Image resources: the table filled from the compiled resources, and icon handles.
#include "platform/ui/Icons.h"
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>
#include <map>
#include <string>

namespace tx::ui {

namespace {
// Being local to the function, the table exists from its first use, so a registration that runs
// during static initialisation still finds it built.
std::map<UINT, std::string>& Sources() {
    static std::map<UINT, std::string> sources;
    return sources;
}

QIcon StandardIcon(const std::string& name) {
    static const std::map<std::string, QStyle::StandardPixmap> kinds = {
        {"information", QStyle::SP_MessageBoxInformation},
        {"warning", QStyle::SP_MessageBoxWarning},
        {"error", QStyle::SP_MessageBoxCritical},
        {"question", QStyle::SP_MessageBoxQuestion},
        {"file", QStyle::SP_FileIcon},
        {"folder", QStyle::SP_DirIcon},
        {"print", QStyle::SP_DialogSaveButton},
        {"computer", QStyle::SP_ComputerIcon},
        {"refresh", QStyle::SP_BrowserReload},
        {"trash", QStyle::SP_TrashIcon},
    };
    auto it = kinds.find(name);
    // QApplication::style() needs an application, so before one exists the answer is a null icon,
    // as it is for a name not in the table.
    if (it == kinds.end() || !qApp)
        return {};
    return QApplication::style()->standardIcon(it->second);
}

// The program's pictures are those of the theme it installs, whatever the desktop's theme.
constexpr char kIconTheme[] = "Adwaita";

QIcon ThemeIcon(const QString& name) {
    // The set-up runs only while another theme is current; once kIconTheme is set, later calls go
    // straight to the lookup.
    if (QIcon::themeName() != kIconTheme) {
        // Without a desktop (off-screen, or a bare session) the toolkit knows no theme folder:
        // the system's data folders hold them.
        QStringList folders = QIcon::themeSearchPaths();
        for (const QString& folder : QStandardPaths::locateAll(
                 QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!folders.contains(folder))
                folders << folder;
        QIcon::setThemeSearchPaths(folders);
        QIcon::setThemeName(kIconTheme);
        QIcon::setFallbackThemeName("hicolor");
    }
    // An unknown name gives a null icon, which makes CommandIcon fall back to the drawn letter.
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

QIcon InitialIcon(const QString& name) {
    constexpr int kSide = 24;
    QPixmap picture(kSide, kSide);
    // A new pixmap's contents are undefined; without this fill the corners outside the rounded
    // square would show leftover pixels.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(70, 90, 120));
    painter.setBrush(QColor(220, 230, 245));
    // The half-pixel inset puts the one-pixel pen on whole pixels: for a side of 24 the edges lie
    // at 1.5 and 22.5, so the outline covers 1 to 2 and 22 to 23.
    painter.drawRoundedRect(QRectF(1.5, 1.5, kSide - 3, kSide - 3), 4, 4);
    // The mnemonic mark goes first, so "&Open" gives "O" and not "&"; a name with nothing left
    // gives "?".
    const QString letters = QString(name).remove('&').trimmed();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter,
                     letters.isEmpty() ? QStringLiteral("?") : letters.left(1).toUpper());
    return QIcon(picture);
}
// A greyed command must look greyed whatever its picture: the style's disabled picture of a
// dark one (a black magnifier) is as dark as the enabled one, so the disabled picture is the
// grey of the picture, faded.
QIcon WithFadedDisabled(const QIcon& icon) {
    constexpr int kSides[] = {16, 20, 22, 24, 32, 48};
    constexpr double kDisabledOpacity = 0.35;
    QIcon both;
    for (const int side : kSides) {
        const QPixmap normal = icon.pixmap(side, side);
        if (normal.isNull())
            continue;
        both.addPixmap(normal, QIcon::Normal);
        // The loop below reads each line as QRgb values with plain alpha, so the format must be
        // ARGB32; with a premultiplied one the colours would have to be scaled along with the
        // alpha.
        QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                const int level = qGray(line[x]);
                // Opaque red (255, 0, 0) becomes grey level 87 with alpha 89 (255 * 0.35, cut to
                // an integer); a transparent pixel stays transparent.
                line[x] = qRgba(level, level, level, int(qAlpha(line[x]) * kDisabledOpacity));
            }
        }
        both.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    }
    // When no size gave a picture, the icon goes back as it came, null or not.
    return both.isNull() ? icon : both;
}
} // namespace

QIcon ImageResource(UINT id) {
    detail::EnsureCompiledResources();
    auto it = Sources().find(id);
    if (it == Sources().end())
        return {};
    const std::string& src = it->second;
    // Only the start of the source is tested: "std:warning" asks StandardIcon for "warning",
    // "theme:document-new" asks ThemeIcon for "document-new", and a source with neither prefix is
    // taken as a file path.
    if (src.rfind("std:", 0) == 0)
        return StandardIcon(src.substr(4));
    if (src.rfind("theme:", 0) == 0)
        return ThemeIcon(QString::fromStdString(src.substr(6)));
    return QIcon(QString::fromStdString(src));
}

QIcon CommandIcon(UINT id, const QString& name) {
    const QIcon icon = ImageResource(id);
    // The letter replaces a missing picture before the fading, so it gets a disabled version too.
    return WithFadedDisabled(icon.isNull() ? InitialIcon(name) : icon);
}

bool IsIconResource(UINT id) {
    detail::EnsureCompiledResources();
    auto it = Sources().find(id);
    if (it == Sources().end())
        return false;
    const QString src = QString::fromStdString(it->second).toLower();
    return src.startsWith("std:") || src.startsWith("theme:") || src.endsWith(".ico") ||
           src.endsWith(".svg");
}

void RegisterImageResource(UINT id, const char* source) {
    // The text is copied, so the caller's buffer need not last, but it must not be null.
    // Registering an id again replaces its source.
    Sources()[id] = source;
}

} // namespace tx::ui

HICON LoadIcon(UINT id) {
    // An unknown id still gives a handle, with a null icon inside, so a non-null handle does not
    // show that the resource exists.
    return new IconObject{tx::ui::ImageResource(id)};
}

BOOL DestroyIcon(HICON icon) {
    delete icon;
    return icon != nullptr;
}
