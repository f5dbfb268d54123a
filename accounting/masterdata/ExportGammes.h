// The choice of the range table to export and of its codes: one radio per range (captioned
// with its dictionary header), the codes "Du" and "Au" looked up in that range's table. At
// first, and whenever the range changes, the "from" box is empty and the "to" box shows the
// table's last code, so that every value is exported.
#pragma once

#include "windows/controls/LookupEdits.h"
#include "windows/frames/GDialog.h"

class CExportGammes : public GDialog {
public:
    enum : UINT { IDD = 4617 };
    enum : UINT { IDC_GAMME1 = 27478, IDC_GAMME2 = 26368, IDC_GAMME3 = 26369 };
    enum : UINT { IDC_CODE_DU = 27567, IDC_CODE_AU = 27568 };
    // The bytes of a range code the export bounds.
    static constexpr int kCodeBytes = 10;

    explicit CExportGammes(CWnd* parent);
    ~CExportGammes() override;

    int m_gamme = 1;
    // The codes chosen, kept when the user confirms.
    Chaine m_codeDu;
    Chaine m_codeAu;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnGamme1() { Choisit(1); }
    void OnGamme2() { Choisit(2); }
    void OnGamme3() { Choisit(3); }
    void Choisit(int gamme);
    // Both boxes on the table of the range chosen: "from" empty, "to" on its last code.
    void SelectGamme();
    LRESULT OnOpenList(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    EEditGamme m_du;
    EEditGamme m_au;
    char m_texteDu[64] = {};
    char m_texteAu[64] = {};
};
