// The settlement dialog of a document.
#include "entry/ReglerPieceDlg.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "entry/ReglementPiece.h"
#include "lists/grid/ListItems.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <cstring>

namespace ids = tx::res::ids;

// Gathers the choices for settling one document and passes them to ReglePiece when OK is pressed.
// OnInitDialog loads the party's defaults into members, then builds the controls from them. From
// then on MajMandat reads the method and the mandate reference back from the controls and enables
// the mandate group to match, each time either changes. OnOK relies on that enabled state to
// decide whether a mandate goes with the payment, and the dialog closes only once the settlement
// has succeeded.
IMPLEMENT_DYNAMIC(CReglerPieceDlg, GDialog)

BEGIN_MESSAGE_MAP(CReglerPieceDlg, GDialog)
ON_EN_CHANGE(CReglerPieceDlg::kMode, OnChangeMode)
ON_EN_CHANGE(CReglerPieceDlg::kRUM, OnChangeRUM)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnModeChosen)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModeChosen)
END_MESSAGE_MAP()

namespace {

constexpr const char* kValeurCopie = "Copie Paiement dans la Pi\xE8"
                                     "ce";
// The position in this list is the sequence value itself: it preselects the customer's stored
// sequence and is written to the payment as chosen. Reordering the entries would change the
// meaning of stored values; position 0 is the blank entry.
constexpr const char* kSequences[] = {" ", "Pr\xE9l\xE8vement ponctuel (ONE-OFF)",
                                      "Premier pr\xE9l\xE8vement d\x92une s\xE9rie (FIRST)",
                                      "Pr\xE9l\xE8vement suivant d\x92une s\xE9rie (RECURRENT)",
                                      "Dernier pr\xE9l\xE8vement d\x92une s\xE9rie (FINAL)"};
constexpr UINT kControlesMandat[] = {
    CReglerPieceDlg::kGroupeMandat,     CReglerPieceDlg::kLibelleRUM,
    CReglerPieceDlg::kLibelleSignature, CReglerPieceDlg::kRUM,
    CReglerPieceDlg::kSignature,        CReglerPieceDlg::kSequence};

// The code is copied into a zero-filled key of fixed width, cut if needed so that the last byte
// stays null. An empty or unknown code is not a direct debit.
bool EstPrelevement(const std::string& code) {
    CModeRegl modes;
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
    return !code.empty() && modes.GetEqual(0, cle, int(sizeof cle)) >= 0 &&
           modes.Rec().TypeModeRegl() == CModeRegl::kPrelevement;
}

void Active(CWnd& dialog, UINT id, bool on) {
    if (CWnd* controle = dialog.GetDlgItem(int(id)))
        controle->EnableWindow(on);
}

} // namespace

CReglerPieceDlg::CReglerPieceDlg(CPiece& pieces, CWnd* parent)
    : GDialog(IDD, parent), m_pieces(pieces) {}

bool CReglerPieceDlg::EstFacture() const {
    return m_pieces.Rec().TypePiece() == tx::documents::kFacture;
}

void CReglerPieceDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSequence, m_sequence);
    DDX_Control(pDX, kCopie, m_copie);
}

// The party's payment method and, for a customer, its first mandate.
void CReglerPieceDlg::PrendTiers() {
    // The signature date starts as today and is replaced only by a valid date from the customer's
    // first mandate. If the party is not found, the method and the reference stay empty and the
    // user fills them in.
    const auto code = tx::parties::CodeKey(m_pieces.Rec().CodeTiers());
    m_dateSignature.Today();
    if (EstFacture()) {
        CClient clients;
        if (clients.GetEqual(0, code.data(), tx::parties::kCodeWidth) < 0)
            return;
        const tx::rec::Client client = clients.Rec();
        m_mode = std::string(client.ModeReglement());
        m_rum = std::string(client.MandatRUM(0));
        m_indexSequence = client.MandatSequence(0);
        if (client.MandatDateSignature(0).IsValid())
            m_dateSignature = client.MandatDateSignature(0);
    } else {
        CFourn fournisseurs;
        if (fournisseurs.GetEqual(0, code.data(), tx::parties::kCodeWidth) >= 0)
            m_mode = std::string(fournisseurs.Rec().ModeReglement());
    }
}

BOOL CReglerPieceDlg::OnInitDialog() {
    m_dateReglement.Today();
    PrendTiers();
    GDialog::OnInitDialog();
    Chaine caption;
    GetWindowText(caption);
    // The bare caption serves as the settings key, so it must be read before the document's title
    // is added to it; otherwise the remembered choice would be kept separately for each document.
    m_cle.SetKey(kRegAppUser, caption);
    Chaine titre;
    titre.Format("%s %s", caption.c_str(), m_pieces.GetTitre(false).c_str());
    SetWindowText(titre.c_str());
    Chaine montant;
    // The text already in the amount control is kept as a prefix to the formatted net and the
    // currency symbol.
    montant.Format("%s%s %s", GetDlgItemText(kMontant).c_str(),
                   ELoc::Instance()
                       .Language()
                       .FormatAmount(m_pieces.Rec().NetAPayer(), tx::montants::Decimales())
                       .c_str(),
                   CDevises::Symbole(m_pieces.Rec().CodeDevise()).c_str());
    SetDlgItemText(kMontant, montant.c_str());
    tx::lists::CreateInPlaceOf(m_date, *this, kDate);
    m_date.BindDate(&m_dateReglement);
    tx::lists::CreateInPlaceOf(m_signature, *this, kSignature);
    m_signature.BindDate(&m_dateSignature);
    m_date.ValueInString();
    m_signature.ValueInString();
    for (const char* sequence : kSequences)
        m_sequence.AddString(sequence);
    // The list has five entries, so a stored sequence of 0 to 4 is selected, while a value such as
    // 7 selects nothing.
    m_sequence.SetCurSel(m_indexSequence < std::size(kSequences) ? m_indexSequence : -1);
    tx::windows::CreateInPlaceAtItsTurn(m_modeEdit, *this, kMode);
    std::strncpy(m_modeCode, m_mode.c_str(), sizeof m_modeCode - 1);
    if (m_modeEdit.Bind(kTypeZString, m_modeCode, int(sizeof m_modeCode) - 1)) {
        m_modeEdit.AdoptTable(DossierApp::AllocTable(tx::rec::ModeRegl::kTable), 0, -1);
        m_modeEdit.InitControl();
        m_modeEdit.SetFlag(EControl::kImmediateUpdate, true);
    }
    SetDlgItemText(kMode, m_mode.c_str());
    SetDlgItemText(kRUM, m_rum.c_str());
    m_copie.SetWindowText(tx::core::ResourceText(ids::kCopierPaiementPiece).c_str());
    m_copie.SetCheck(ERegValue(m_cle, kValeurCopie).GetBool(false) ? 1 : 0);
    // Comes after the method and reference texts are set, because it reads both from the controls.
    MajMandat();
    return TRUE;
}

LRESULT CReglerPieceDlg::OnOpenList(WPARAM, LPARAM) {
    tx::windows::OpenLookupDialog(m_modeEdit, this);
    MajMandat();
    return -1;
}

LRESULT CReglerPieceDlg::OnModeChosen(WPARAM, LPARAM) {
    MajMandat();
    return 0;
}

void CReglerPieceDlg::MajMandat() {
    Chaine mode(GetDlgItemText(kMode).c_str());
    mode.MakeUpper();
    const bool mandat = EstFacture() && EstPrelevement(mode.c_str());
    for (UINT id : kControlesMandat)
        Active(*this, id, mandat);
    // Narrows what the loop has just set. For a customer invoice paid by direct debit with no
    // reference, the loop enables the whole group, then the date and the sequence are disabled
    // again; the reference edit stays enabled so that one can be typed.
    if (GetDlgItemText(kRUM).empty()) {
        Active(*this, kSignature, false);
        Active(*this, kSequence, false);
    }
}

void CReglerPieceDlg::OnChangeRUM() {
    // A sequence has no meaning without a reference, so clearing the reference also clears the
    // selection.
    if (GetDlgItemText(kRUM).empty())
        m_sequence.SetCurSel(-1);
    MajMandat();
}

void CReglerPieceDlg::OnOK() {
    Chaine mode(GetDlgItemText(kMode).c_str());
    mode.MakeUpper();
    // Without a method nothing is settled: the focus goes back to the method's edit and the dialog
    // stays open.
    if (mode.IsEmpty()) {
        GetDlgItem(kMode)->SetFocus();
        return;
    }
    sReglementPiece choix;
    choix.mode = mode.c_str();
    choix.date = m_dateReglement;
    choix.commentaire = GetDlgItemText(kCommentaire);
    const CWnd* rum = GetDlgItem(kRUM);
    // The enabled state of the reference edit carries the last decision of MajMandat, so the
    // invoice and direct-debit tests are not repeated here.
    choix.mandat = rum != nullptr && rum->IsWindowEnabled();
    if (choix.mandat) {
        choix.rum = GetDlgItemText(kRUM);
        choix.signature = m_dateSignature;
        // No selection is -1, which would become 255 in the unsigned byte; the max turns it into
        // 0, the blank entry.
        choix.sequence = uint8_t(std::max(0, m_sequence.GetCurSel()));
    }
    choix.copierDansPiece = m_copie.GetCheck() != 0;
    // Both failures show a message and return with the dialog still open, so the user can change
    // the choices and try again.
    switch (ReglePiece(m_pieces, choix)) {
    case ResultatReglement::AucuneEcheance:
        TaskMessageBox(this, tx::core::ResourceText(ids::kAucuneEcheanceMontantReglement), kTaskOk,
                       nullptr, TaskIcon::Warning, 0);
        return;
    case ResultatReglement::Echec:
        TaskMessageBox(this, tx::core::ResourceText(ids::kReglementEchoue), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    case ResultatReglement::Regle:
        break;
    }
    // Reached only after a successful settlement, so a cancelled or failed attempt does not change
    // the remembered choice.
    ERegValue(m_cle, kValeurCopie).SetBool(choix.copierDansPiece);
    GDialog::OnOK();
}
