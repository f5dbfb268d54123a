/*
 * Shows the components of one document line in a grid where only the weight, the weight unit and
 * the user's own fields can be typed. Opening the dialog limits the component table to that line's
 * key, and the handler then decides cell by cell what is editable. Changing a weight or a unit
 * raises a flag for the caller. Both OK and Cancel save the current row and end with IDCANCEL, so
 * the caller has to ask IsModifie and not rely on the dialog's result.
 */
#include "entry/kits/PieceComposantsDlg.h"

#include "dictionary/rec/Ligne.h"
#include "entry/FactureDoc.h"
#include "lists/grid/EGridSettings.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"

#include <string>

IMPLEMENT_DYNAMIC(CPieceComposantsDlg, GDialog)

BEGIN_MESSAGE_MAP(CPieceComposantsDlg, GDialog)
ON_COMMAND(CPieceComposantsDlg::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

using tx::rec::Ligne;

namespace {
constexpr const char* kDisposition = "Grilles/Lignes Composants";
} // namespace

bool CComposantsMsg::IsEditCol(uint32_t column) {
    if (m_dialog.GetComposants().Rec().CodeArticle().empty())
        return false;
    // The user's own fields are numbered below zero.
    return column == CPieceComposantsDlg::kColPoids ||
           column == CPieceComposantsDlg::kColUnitePoids || int32_t(column) < 0;
}

bool CComposantsMsg::OnModifyControl(uint32_t column, const Chaine&) {
    // A change to one of the user's own fields does not raise the flag.
    if (column == CPieceComposantsDlg::kColPoids || column == CPieceComposantsDlg::kColUnitePoids)
        m_dialog.SetModifie();
    return true;
}

void CComposantsMsg::OnMenu(int, CPoint point) {
    if (GetGrid() != nullptr)
        EGridLayout::ShowHeadingMenu(*GetGrid(), point, &m_dialog);
}

CPieceComposantsDlg::CPieceComposantsDlg(CFactureDoc& doc, const unsigned char* ligne, CWnd* parent)
    : GDialog(kTemplate, parent), m_doc(doc), m_ligne(ligne, ligne + Ligne::kBufferLength),
      m_msg(*this) {
    m_composants.SetHeader(doc.Copie().GetBuffer());
}

BOOL CPieceComposantsDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const Ligne ligne(m_ligne.data());
    SetWindowText(Chaine()
                      .Format("%s %s %s", GetWindowText().c_str(),
                              std::string(ligne.CodeArticle()).c_str(),
                              std::string(ligne.Designation()).c_str())
                      .c_str());
    // The range is set before the table is attached, so the grid starts with this line's
    // components alone.
    m_composants.SetKeyRange(0, m_ligne.data(), CLigneComp::kLineKeyLength, nullptr, 0);
    if (!m_grille.CreateInPlace(this, kGrille))
        return TRUE;
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&m_composants);
    if (!m_layout.Load(m_grille, kDisposition))
        for (uint32_t column : {kColArticle, kColDesignation, kColQuantite})
            m_grille.AddCol(column);
    ChoiceList unites;
    CSociete::FillComboUnitesPoids(unites);
    m_grille.SetColChoices(kColUnitePoids, unites);
    EGridSettings(kDisposition).RestoreWindowPlacement(this, nullptr);
    m_grille.SetModeInsert(false);
    // Insertion is off in every case, and a document that cannot be modified also locks the
    // weights.
    m_grille.SetReadOnly(!(m_doc.IsModifiable() && m_doc.MayModify()));
    m_grille.SetActiveCol(kColArticle);
    m_grille.Reset();
    return TRUE;
}

void CPieceComposantsDlg::OnDestroy() {
    m_layout.Save(m_grille);
    EGridSettings(kDisposition).SaveWindowPlacement(this, nullptr);
    GDialog::OnDestroy();
}

void CPieceComposantsDlg::Ferme() {
    // If the row cannot be saved, the dialog stays open.
    if (m_grille.SaveCurrent())
        EndDialog(IDCANCEL);
}
