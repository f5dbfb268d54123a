// Image resources: the table filled from the compiled resources, and icon handles.
#include "platform/ui/Icons.h"
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QStyle>
#include <map>
#include <string>

namespace tx::ui {

namespace {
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
    if (it == kinds.end() || !qApp)
        return {};
    return QApplication::style()->standardIcon(it->second);
}
} // namespace

QIcon ImageResource(UINT id) {
    detail::EnsureCompiledResources();
    auto it = Sources().find(id);
    if (it == Sources().end())
        return {};
    const std::string& src = it->second;
    if (src.rfind("std:", 0) == 0)
        return StandardIcon(src.substr(4));
    return QIcon(QString::fromStdString(src));
}

bool IsIconResource(UINT id) {
    detail::EnsureCompiledResources();
    auto it = Sources().find(id);
    if (it == Sources().end())
        return false;
    const QString src = QString::fromStdString(it->second).toLower();
    return src.startsWith("std:") || src.endsWith(".ico") || src.endsWith(".svg");
}

void RegisterImageResource(UINT id, const char* source) {
    Sources()[id] = source;
}

} // namespace tx::ui

HICON LoadIcon(UINT id) {
    return new IconObject{tx::ui::ImageResource(id)};
}

BOOL DestroyIcon(HICON icon) {
    delete icon;
    return icon != nullptr;
}
