/*
 * Lets the user choose, in a grid, which candidate payments the wizard will generate. The grid and
 * the dialog work on the same candidate table, owned by the wizard sheet. Lines edited in the grid
 * reach the count and total through AfterWriteLine, while Pointe writes the records itself and
 * calls Compte for each one changed. MajBoutons and AfficheTotal then bring the window in line
 * with those two figures. The columns and placement are loaded at opening and saved in OnDestroy
 * under one name.
 */
#include "payments/ValiderRegDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Banque.h"
#include "payments/GenererReglements.h"
#include "payments/ModifRIBDlg.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentTexts.h"
#include "resources/StringIds.h"
#include "tables/payments/CModeRegl.h"

IMPLEMENT_DYNAMIC(CValiderRegDlg, GDialog)

BEGIN_MESSAGE_MAP(CValiderRegDlg, GDialog)
ON_COMMAND(CValiderRegDlg::kToutPointer, OnPointerTout)
ON_COMMAND(CValiderRegDlg::kMenuToutPointer, OnPointerTout)
ON_COMMAND(CValiderRegDlg::kToutDepointer, OnDepointerTout)
ON_COMMAND(CValiderRegDlg::kMenuToutDepointer, OnDepointerTout)
ON_UPDATE_COMMAND_UI(CValiderRegDlg::kMenuToutPointer, OnUpdateToutPointer)
ON_UPDATE_COMMAND_UI(CValiderRegDlg::kMenuToutDepointer, OnUpdateToutDepointer)
ON_COMMAND(CValiderRegDlg::kModifierBanque, OnModifierBanque)
ON_COMMAND(CValiderRegDlg::kProprietes, OnProprietes)
ON_UPDATE_COMMAND_UI(CValiderRegDlg::kModifierBanque, OnUpdateSiLignes)
ON_UPDATE_COMMAND_UI(CValiderRegDlg::kProprietes, OnUpdateSiLignes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

using tx::rec::Paiement;

namespace {
// The payment fields never offered as columns.
const std::vector<uint32_t> kCachesValiderReg{1943,  1976,  13741, 14690, 15480, 1961,
                                              1960,  15484, 15483, 15512, 15511, 4176,
                                              15509, 15510, 17137, 19483, 19484};
} // namespace

// Both the sheet and its candidates are held by reference, so the wizard must outlive this dialog.
CValiderRegDlg::CValiderRegDlg(CWizGenererRegl& sheet, CWnd* parent)
    : GDialog(IDD, parent), m_sheet(sheet), m_candidats(sheet.Candidats()) {}

// The bank columns matter for bills of exchange and direct debits only; this also selects which
// saved layout is used.
bool CValiderRegDlg::BanqueVisible() const {
    return m_sheet.TypeMode() == CModeRegl::kLettreDeChange ||
           m_sheet.TypeMode() == CModeRegl::kPrelevement;
}

BOOL CValiderRegDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // The caption is taken before the payment type is appended to the title below, so the layout
    // name does not vary with each type.
    const Chaine caption = GetWindowText().c_str();
    m_grid.CreateInPlace(this, kGrille);
    m_grid.AttachMsg(this);
    m_grid.AttachData(&m_candidats);
    m_grid.SetModeInsert(false);
    // Layouts with and without bank columns are kept apart: a caption "X" gives "X2" for a direct
    // debit and "X1" for a cheque.
    m_nom = caption + (BanqueVisible() ? "2" : "1");
    // Default columns are added only when no saved layout loads: seven of them, or fourteen with
    // the bank's.
    if (!m_layout.Load(m_grid, m_nom)) {
        std::vector<uint32_t> colonnes{kColCoche,   kColTiers,       kColMode,    kColDate,
                                       kColMontant, kColCommentaire, kColEcheance};
        if (BanqueVisible())
            colonnes.insert(colonnes.end(), {kColBanque, kColCodeBanque, kColGuichet, kColCompte,
                                             kColCle, kColRefTire, kColNomTireur});
        for (const uint32_t colonne : colonnes)
            m_grid.AddCol(colonne);
    }
    EGridSettings settings(m_nom.c_str());
    settings.RestoreWindowPlacement(this, m_nom.c_str());
    m_grid.Reset();
    // This button depends on the number of rows, known once the grid is reset, and is set here
    // only. MajBoutons looks after the buttons that depend on ticks.
    if (CWnd* tout = GetDlgItem(kToutPointer))
        tout->EnableWindow(m_grid.GetRowCount() > 0);
    MajBoutons();
    AfficheTotal();
    if (m_sheet.TypeMode() >= CModeRegl::kCheque && m_sheet.TypeMode() <= CModeRegl::kEcart)
        SetWindowText(
            (caption +
             Chaine().Format(" (%s)", CModeRegl::GetLibelleType(m_sheet.TypeMode()).c_str()))
                .c_str());
    return TRUE;
}

// The bank columns are left out on purpose: an account is changed through OnModifierBanque.
bool CValiderRegDlg::IsEditCol(uint32_t column) {
    return column == kColCoche || column == kColCommentaire || column == kColRefTire ||
           column == kColNomTireur;
}

// An unticked line changes nothing. With lines of 80 and 120 ticked, the count is 2 and the total
// 200; taking out the 80 leaves 1 and 120. The count is not lowered below zero.
void CValiderRegDlg::Compte(bool coche, double montant, int signe) {
    if (signe < 0 && m_nombre > 0)
        m_nombre -= coche ? 1 : 0;
    else if (signe > 0)
        m_nombre += coche ? 1 : 0;
    if (coche)
        m_total += signe * montant;
}

// Takes the line out as it was and puts it back as it is now, which covers a tick, an untick and a
// change of amount alike. The grid's old buffer gives the former state and the candidates' current
// record the new one; the cast is only for reading.
void CValiderRegDlg::AfterWriteLine() {
    const Paiement avant(const_cast<unsigned char*>(m_grid.GetOldBufferLine()));
    Compte(avant.Coche() != 0, avant.Montant(), -1);
    const Paiement apres = m_candidats.Rec();
    Compte(apres.Coche() != 0, apres.Montant(), 1);
    MajBoutons();
    AfficheTotal();
}

void CValiderRegDlg::OnSetFocusLine(int, uint32_t) {
    MajBoutons();
    AfficheTotal();
}

void CValiderRegDlg::MajBoutons() {
    for (const UINT id : {UINT(kToutDepointer), UINT(IDOK)})
        if (CWnd* bouton = GetDlgItem(int(id)))
            bouton->EnableWindow(m_nombre != 0);
}

void CValiderRegDlg::AfficheTotal() {
    SetDlgItemText(kTotal, tx::payments::TexteMontant(ECurrency(m_total)).c_str());
}

// The menu entry copies the state of its button, so the rule for enabling is kept in one place.
void CValiderRegDlg::OnUpdateToutPointer(CCmdUI* pCmdUI) {
    CWnd* bouton = GetDlgItem(kToutPointer);
    pCmdUI->Enable(bouton != nullptr && bouton->IsWindowEnabled());
}

void CValiderRegDlg::OnUpdateToutDepointer(CCmdUI* pCmdUI) {
    CWnd* bouton = GetDlgItem(kToutDepointer);
    pCmdUI->Enable(bouton != nullptr && bouton->IsWindowEnabled());
}

void CValiderRegDlg::OnUpdateSiLignes(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.GetRowCount() > 0);
}

void CValiderRegDlg::Pointe(bool coche) {
    // A line still being edited is written first, so that its change is counted by AfterWriteLine
    // before the records are walked.
    m_grid.SaveCurrent();
    for (int32_t pos = m_candidats.GetFirst(); pos >= 0; pos = m_candidats.GetNext()) {
        // Lines already in the wanted state are skipped, or they would be counted twice: ticking
        // all of five lines with two ticked calls Compte three times.
        if ((m_candidats.Rec().Coche() != 0) == coche)
            continue;
        if (!m_candidats.Lock(pos))
            return;
        Paiement p = m_candidats.Rec();
        p.SetCoche(coche ? 1 : 0);
        if (m_candidats.Update(pos) != pos)
            return;
        // The mark passed is true both ways, because a changed line either becomes ticked and is
        // added, or was ticked and is taken out.
        Compte(true, p.Montant(), coche ? 1 : -1);
    }
    m_grid.Reset();
    MajBoutons();
    AfficheTotal();
}

void CValiderRegDlg::OnModifierBanque() {
    const int ligne = m_grid.GetFocusRow();
    if (ligne < 0 || !m_grid.SaveCurrent())
        return;
    const int32_t pos = m_grid.GetRowPosition(ligne);
    // The record is held while the bank dialog is open, so both ways out must let it go: Update
    // after OK, Unlock otherwise.
    if (m_candidats.RePos(pos, true) < 0)
        return;
    CModifRIBDlg dialogue(m_candidats, this);
    if (dialogue.DoModal() == IDOK)
        m_candidats.Update(pos);
    else
        m_candidats.Unlock();
    // Reset redraws the grid from the table, after which the focus is put back on the line the
    // user was on.
    m_grid.Reset();
    m_grid.SetFocusLine(ligne);
}

void CValiderRegDlg::OnProprietes() {
    m_layout.ShowProperties(m_grid, this, kCachesValiderReg, {tx::rec::Banque::kTable});
}

void CValiderRegDlg::OnMenu(int zone, CPoint point) {
    if (zone == 1) {
        EGridLayout::ShowHeadingMenu(m_grid, point, this);
        return;
    }
    // The point arrives in the grid's client coordinates, while the payment menu is placed in the
    // screen's.
    m_grid.ClientToScreen(&point);
    tx::payments::ShowPaymentMenu(kMenu, *this, point);
}

void CValiderRegDlg::OnOK() {
    m_grid.SaveCurrent();
    // Tested after SaveCurrent, since writing the pending line may have removed the last tick.
    if (m_nombre == 0) {
        m_grid.Reset();
        return;
    }
    if (::TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kConfirmezOperation),
                         kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) == IDYES)
        EndDialog(IDOK);
}

void CValiderRegDlg::OnCancel(int) {
    OnCancel();
}

void CValiderRegDlg::OnCancel() {
    // The grid tells of its cancelled line through OnCancel(row), which comes back here.
    if (m_annulation)
        return;
    // Set before the grid is told to cancel, because its call back arrives during that call.
    m_annulation = true;
    m_grid.OnCancel();
    EndDialog(IDCANCEL);
}

// The layout and placement are read from live windows, so they are saved before the base class
// handles the destruction.
void CValiderRegDlg::OnDestroy() {
    m_layout.Save(m_grid);
    EGridSettings settings(m_nom.c_str());
    settings.SaveWindowPlacement(this, m_nom.c_str());
    GDialog::OnDestroy();
}
