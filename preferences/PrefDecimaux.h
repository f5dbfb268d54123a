// The decimals page: the number of decimals of each precision category of the dictionary, in
// the category editor; the sheet writes them into the dictionary on OK when one changed.
#pragma once

#include "preferences/PrefPage.h"
#include "windows/controls/CategoryEditorCtrl.h"

class DDicoHandler;

class CNewPrefDecimaux : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefDecimaux)
public:
    enum : UINT { IDD = 4366, kGrid = 25549 };

    CNewPrefDecimaux(unsigned char* company, DDicoHandler* dico)
        : PrefPage(IDD, company), m_dico(dico) {}
    BOOL OnInitDialog() override;

    // True when the page was shown and a category's decimals changed.
    bool IsModified() const { return IsShown() && m_editor.IsModified(); }
    ECategoryEditorCtrl& Editor() { return m_editor; }

private:
    DDicoHandler* m_dico;
    ECategoryEditorCtrl m_editor;
};
