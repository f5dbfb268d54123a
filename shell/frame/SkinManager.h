// The skin of the whole interface: a style sheet the program lays over every window. A skin is
// a folder holding its "Themes.ini" (the variants it offers, see ThemesIni.h) and, for each
// variant "X.ini", the style sheet "X.qss" beside it. The skin in force is kept per user
// under "Settings\Themes" ("ResourceFile": the skin's folder; "IniFileName": the variant) and
// laid again when the main frame is made.
#pragma once

#include "core/Chaine.h"

class ESkinManager {
public:
    static ESkinManager& Instance();

    // Lays the variant `iniFileName` of the skin at `path` (the program's form of its folder) over
    // the interface; false, changing nothing, when the skin has no style sheet for that variant.
    bool LoadSkin(const Chaine& path, const Chaine& iniFileName);
    const Chaine& GetResourcePath() const { return m_path; }
    const Chaine& GetIniFileName() const { return m_iniFileName; }

    // The skin the user chose last, laid again (nothing when none was saved or it is gone).
    void LoadSavedSkin();
    // Keeps the skin in force as the user's (nothing while none is).
    void SaveSkin() const;

private:
    Chaine m_path;
    Chaine m_iniFileName;
};
