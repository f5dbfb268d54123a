// The dossier's notes: the free text kept in the dossier's notes file, and whether it stays
// hidden when the dossier opens. The dialog reads the file when it is made and writes it on OK.
#pragma once

#include "platform/ui/Dialog.h"

class CNotesDlg : public CDialog {
public:
    enum : UINT { IDD = 4054, kTexte = 26827, kMasquer = 25904 };
    // The longest text the notes take.
    static constexpr int kNotesMax = 0x4000;

    // `chemin`: the dossier's notes file.
    CNotesDlg(const Chaine& chemin, CWnd* parent);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The notes are not shown when the dossier opens.
    bool Masquer() const { return m_masquer != 0; }

    // The notes file of the dossier whose data lie in `dossier`.
    static Chaine CheminNotes(const Chaine& dossier);

private:
    Chaine m_chemin;
    Chaine m_texte;
    int m_masquer = 1;
};
