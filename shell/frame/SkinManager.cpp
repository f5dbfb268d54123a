/*
 * Reads a style sheet from a skin's folder, lays it over the application and remembers which one
 * is in force. SaveSkin writes that choice to the user's settings and LoadSavedSkin feeds it back
 * through LoadSkin, so both ways of choosing a skin meet the same checks.
 */
#include "shell/frame/SkinManager.h"

#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

ERegKey SkinSettingsKey() {
    return ERegKey(ERegKey(kRegAppUser, "Settings"), "Themes");
}

} // namespace

ESkinManager& ESkinManager::Instance() {
    static ESkinManager manager;
    return manager;
}

bool ESkinManager::LoadSkin(const Chaine& path, const Chaine& iniFileName) {
    const QString variant = tx::ui::FromCp1252(iniFileName.GetFileTitlePart().c_str());
    if (variant.isEmpty())
        return false;
    QFile sheet(
        QDir(QString::fromStdString(tx::core::NativePath(path))).filePath(variant + ".qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    const QString styleSheet = QString::fromUtf8(sheet.readAll());
    // Recorded only once the sheet has been read, so a failed load keeps the former skin. Without
    // a QApplication the choice is still recorded and the result is true.
    m_path = path;
    m_iniFileName = iniFileName;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        application->setStyleSheet(styleSheet);
    return true;
}

void ESkinManager::LoadSavedSkin() {
    const ERegKey key = SkinSettingsKey();
    const Chaine path = ERegValue(key, "ResourceFile").Get("");
    if (!path.IsEmpty())
        LoadSkin(path, ERegValue(key, "IniFileName").Get(""));
}

void ESkinManager::SaveSkin() const {
    if (m_path.IsEmpty())
        return;
    const ERegKey key = SkinSettingsKey();
    ERegValue(key, "ResourceFile").Set(m_path);
    ERegValue(key, "IniFileName").Set(m_iniFileName);
}
