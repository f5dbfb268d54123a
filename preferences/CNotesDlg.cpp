#include "preferences/CNotesDlg.h"

#include "platform/ui/DataExchange.h"
#include "preferences/NotesDossier.h"

CNotesDlg::CNotesDlg(const Chaine& chemin, CWnd* parent) : CDialog(IDD, parent), m_chemin(chemin) {
    const tx::preferences::NotesDossier notes = tx::preferences::LitNotes(m_chemin);
    m_texte = notes.texte;
    m_masquer = notes.masquer;
}

Chaine CNotesDlg::CheminNotes(const Chaine& dossier) {
    return dossier + "/Notes.nts";
}

void CNotesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kTexte, m_texte);
    DDV_MaxChars(pDX, m_texte, kNotesMax);
    DDX_Check(pDX, kMasquer, m_masquer);
}

// A file that cannot be written is left as it was, without a message. The notes keep their
// lines ended by a carriage return and a line feed, as they have always been stored.
void CNotesDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    Chaine texte = m_texte;
    texte.Replace("\r\n", "\n");
    texte.Replace("\n", "\r\n");
    tx::preferences::EcritNotes(m_chemin, {texte, m_masquer});
}
