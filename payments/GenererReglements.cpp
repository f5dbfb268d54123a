/*
 * Runs a wizard whose pages write their choices into the sheet they share, then turns the matching
 * due dates into payments. Each page copies its controls into the sheet as it is left, because the
 * windows are gone when Executer starts. Executer then works in a fixed order: keep the choices,
 * set the party filters, scan the due dates into a working table, let the user tick, and create
 * the payments in one transaction. Documents locked during the scan stay held through the
 * validation and the creation, and the sheet's destructor frees them.
 */
#include "payments/GenererReglements.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CPiece.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/ValiderRegDlg.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CStatut.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/PaiementRemise.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodControls.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

IMPLEMENT_DYNAMIC(CWizGenererRegl, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::GEcheance;
using tx::rec::Paiement;

// The rights of the customers' and of the suppliers' payments.
constexpr int kDroitClientsGenerer = 31, kDroitFournisseursGenerer = 39;
// The kinds of the invoices whose due dates are paid.
// The commands the end of the run offers: the remittance and the disbursement windows.
constexpr UINT kCmdRemiseGenerer = 5748, kCmdDecaissementsGenerer = 6300;
constexpr UINT kLibelleDeGenerer = 7434, kLibelleAGenerer = 7435, kLibelleFamilleDeGenerer = 7436,
               kLibelleFamilleAGenerer = 7437;
constexpr unsigned kFamilleDeGenerer = 25535, kFamilleAGenerer = 25536;

// Both bounds are included. With bounds "B" and "D", the codes "B" and "D" pass while "D1" does
// not; bounds given in the wrong order let no code through.
bool DansLaPlageGenerer(const std::string& code, const std::string& de, const std::string& a) {
    // Byte-wise, characters as unsigned values: an empty upper bound stops every code.
    const auto compare = [](const std::string& x, const std::string& y) {
        // The extra byte takes in the terminator of the shorter text, so a prefix sorts before the
        // longer code. For "CB" against "CB2" three bytes are compared and the zero is below '2'.
        // Without it the two would count as equal. Equal texts compare equal, terminator included.
        return std::memcmp(x.c_str(), y.c_str(), std::min(x.size(), y.size()) + 1);
    };
    return compare(code, de) >= 0 && compare(code, a) <= 0;
}

// Fills a fixed-width criteria field. Zeroing first pads the whole field, and the cut at taille -
// 1 keeps a final zero: with a field of 9 bytes, a 12-character value keeps its first 8.
void CopieBorneGenerer(char* cible, size_t taille, const std::string& valeur) {
    std::memset(cible, 0, taille);
    std::memcpy(cible, valeur.data(), std::min(valeur.size(), taille - 1));
}

} // namespace

// ----- The candidates -----

void CPaiementTempValidRegl::CalcExtensions() {
    // The base fields are computed even when the due date is switched off. Past that test the
    // method moves the sheet's due-date table, so it must not run while that table is being
    // walked. A due date that can no longer be reached leaves the field as the base set it.
    CPaiementTemp::CalcExtensions();
    if (!m_extensions)
        return;
    CGEcheance& echeances = m_sheet.Echeances();
    if (echeances.RePos(Rec().NumLettrage()) >= 0)
        Rec().SetDateEcheance(echeances.Rec().DateEcheance());
}

// ----- 4629 -----

CWizGenererRegl1::CWizGenererRegl1(CWizGenererRegl& sheet) : CPageDeFeuille(sheet, IDD) {}

BOOL CWizGenererRegl1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    EDate today;
    today.Today();
    // Both dates are set before the period controls are created, since those controls are given
    // pointers to them and work directly on the sheet's fields.
    m_sheet.m_debut = today;
    m_sheet.m_fin = today;
    Coche(kClients, true);
    tx::windows::CreatePeriodControls(*this, m_periode, kPeriode, m_du, kDu, m_au, kAu,
                                      &m_sheet.m_debut, &m_sheet.m_fin);
    // The dossier's currency, chosen, then the others it knows, the marked ones left out.
    m_devises.SubclassDlgItem(kDevise, this);
    const Chaine dossier = AppTables::Get().DeviseDossier();
    m_codesDevises.push_back(dossier);
    // The dossier's currency already heads the list, so the second test keeps it from appearing
    // twice.
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        if (info.deviseIN == 0 && info.code != dossier)
            m_codesDevises.push_back(info.code);
    // Each entry carries its index in m_codesDevises, so OnWizardNext finds the code from the
    // entry's data and does not rely on its place in the combo.
    for (size_t i = 0; i < m_codesDevises.size(); ++i)
        m_devises.SetItemData(m_devises.AddString(m_codesDevises[i].c_str()), DWORD_PTR(i));
    m_devises.SetCurSel(0);
    return TRUE;
}

// Also called by OnCommand when the side changes, because the right to go on depends on the side.
// A user without the right for customers but with the one for suppliers starts with no Next button
// and gets it on choosing suppliers.
BOOL CWizGenererRegl1::OnSetActive() {
    using tx::payments::HasPaymentRight;
    Active(kClients, HasPaymentRight(kDroitClientsGenerer));
    Active(kFournisseurs, HasPaymentRight(kDroitFournisseursGenerer));
    const bool permis =
        HasPaymentRight(m_sheet.m_fournisseurs ? kDroitFournisseursGenerer : kDroitClientsGenerer);
    Boutons(permis ? DWORD(PSWIZB_NEXT) : DWORD(PSWIZB_DISABLEDFINISH));
    return TRUE;
}

BOOL CWizGenererRegl1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    // Clicks on the two side buttons are handled here; everything else goes to the base class.
    if (HIWORD(wParam) != BN_CLICKED || (id != kClients && id != kFournisseurs))
        return CPageDeFeuille::OnCommand(wParam, lParam);
    CocheSeul({kClients, kFournisseurs}, id);
    // The side must be stored before OnSetActive, which reads it to choose the right to check.
    m_sheet.m_fournisseurs = id == kFournisseurs;
    OnSetActive();
    return TRUE;
}

LRESULT CWizGenererRegl1::OnWizardNext() {
    // The field is cleared first, so going back and choosing a shorter code leaves no trailing
    // characters of the former one. The copy stops one byte short of the field, which keeps the
    // text terminated; with no selection the currency stays empty.
    std::memset(m_sheet.m_devise, 0, sizeof m_sheet.m_devise);
    const int choix = m_devises.GetCurSel();
    if (choix >= 0) {
        const Chaine& code = m_codesDevises[size_t(m_devises.GetItemData(choix))];
        std::memcpy(m_sheet.m_devise, code.c_str(),
                    std::min(size_t(code.GetLength()), sizeof m_sheet.m_devise - 1));
    }
    // The returned dialog number makes the wizard jump to that page. The customers' and suppliers'
    // pages are neighbours in the sheet, so plain succession would lead from one to the other.
    return m_sheet.m_fournisseurs ? CWizGenererRegl::kPageFournisseurs
                                  : CWizGenererRegl::kPageClients;
}

// ----- 4630 and 4633 -----

BEGIN_MESSAGE_MAP(CWizGenererReglTiers, CWizPropertyPage)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnLookupChanged)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnLookupChanged)
END_MESSAGE_MAP()

CWizGenererReglTiers::CWizGenererReglTiers(CWizGenererRegl& sheet, bool fournisseurs)
    : CPageDeFeuille(
          sheet, fournisseurs ? CWizGenererRegl::kPageFournisseurs : CWizGenererRegl::kPageClients,
          fournisseurs ? ids::kGenererReglFournisseurs : ids::kGenererReglClients,
          fournisseurs ? ids::kGenererReglFournisseursSousTitre
                       : ids::kGenererReglClientsSousTitre),
      m_fournisseurs(fournisseurs),
      m_codes(m_codeDe, m_codeA, fournisseurs ? 25085 : 25067, fournisseurs ? 25087 : 25068,
              kLibelleDeGenerer, kLibelleAGenerer,
              fournisseurs ? tx::windows::kFournisseurs : tx::windows::kClients),
      m_familles(m_familleDe, m_familleA, kFamilleDeGenerer, kFamilleAGenerer,
                 kLibelleFamilleDeGenerer, kLibelleFamilleAGenerer,
                 fournisseurs ? tx::windows::kFamillesFournisseurs
                              : tx::windows::kFamillesClients) {}

BOOL CWizGenererReglTiers::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    m_codes.Init(*this);
    m_familles.Init(*this);
    // A dialog without this control leaves m_filtres with no window, which Condition later tests
    // before using it.
    if (m_filtres.SubclassDlgItem(kFiltre, this))
        m_stockFiltres.Fill(m_filtres, m_sheet.Rubrique(m_fournisseurs));
    // The suppliers' page leaves this combo without a window, and Classification then answers 0.
    // The first entry also carries 0, so "all" and "no such control" mean the same to the run.
    if (!m_fournisseurs && m_classifications.SubclassDlgItem(kClassification, this)) {
        m_classifications.SetItemData(
            m_classifications.AddString(ResourceText(ids::kTousLesDepots).c_str()), 0);
        const ModeStatuts mode = ModeStatuts::Societe();
        // With a mode of 0 the combo offers just its first entry, hence no restriction.
        if (mode.mode != 0)
            for (const CStatut::Entree& entree : CStatut().EntreesCombo(mode, false))
                m_classifications.SetItemData(m_classifications.AddString(entree.libelle.c_str()),
                                              DWORD_PTR(entree.valeur));
        m_classifications.SetCurSel(0);
    }
    return TRUE;
}

// The two messages mapped here carry a value that is handed to both pairs, with no test of which
// one it concerns.
LRESULT CWizGenererReglTiers::OnLookupChanged(WPARAM wParam, LPARAM) {
    m_codes.Refresh(unsigned(wParam));
    m_familles.Refresh(unsigned(wParam));
    return -1;
}

// Reads the combo, so it has to be called while the page still has its windows.
std::shared_ptr<const CCondition> CWizGenererReglTiers::Condition() {
    if (!m_filtres.IsWindow())
        return nullptr;
    return m_stockFiltres.Chosen(m_filtres, m_sheet.Rubrique(m_fournisseurs));
}

int16_t CWizGenererReglTiers::Classification() const {
    if (!m_classifications.IsWindow() || m_classifications.GetCurSel() < 0)
        return 0;
    return int16_t(m_classifications.GetItemData(m_classifications.GetCurSel()));
}

// Both party pages write the same sheet fields. If the user goes back and changes side, the other
// page replaces the codes, families, classification and filter on its own Next, so the run works
// with those of the last page passed.
LRESULT CWizGenererReglTiers::OnWizardNext() {
    m_sheet.m_tiersDe = m_codes.De();
    m_sheet.m_tiersA = m_codes.A();
    m_sheet.m_familleDe = m_familles.De();
    m_sheet.m_familleA = m_familles.A();
    m_sheet.m_classification = Classification();
    m_sheet.m_condition = Condition();
    return CWizGenererRegl5::IDD;
}

LRESULT CWizGenererReglTiers::OnWizardBack() {
    return CWizGenererRegl1::IDD;
}

// ----- 4634 -----

namespace {
constexpr tx::windows::CodeLabel kModesGenerer{LookupRef::ModeRegl, 7, 7, 33};
} // namespace

CWizGenererRegl5::CWizGenererRegl5(CWizGenererRegl& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kGenererReglModes, ids::kGenererReglModesSousTitre,
                     tx::windows::BornesPaire(m_modeDe, m_modeA, 25678, 25679, kLibelleDeGenerer,
                                              kLibelleAGenerer, kModesGenerer)) {}

BOOL CWizGenererRegl5::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    m_types.SubclassDlgItem(kType, this);
    // The first entry carries kTousTypes, the value Accepte treats as no restriction on the kind.
    m_types.SetItemData(m_types.AddString(ResourceText(ids::kTousLesDepots).c_str()),
                        DWORD_PTR(CWizGenererRegl::kTousTypes));
    ChoiceList types;
    CModeRegl::FillComboModes(types, true, true, true, true);
    for (const ChoiceList::Item& item : types.Items())
        m_types.SetItemData(m_types.AddString(item.text.c_str()), DWORD_PTR(item.data));
    return TRUE;
}

BOOL CWizGenererRegl5::OnSetActive() {
    CPageDeFeuille::OnSetActive();
    // The registry is read on the first activation. Later returns to the page keep the kind that
    // OnKillActive stored, instead of putting the saved one back over it.
    if (!m_registreLu) {
        // A kind never kept, or kept as 0, comes back as the side's usual one.
        m_registreLu = true;
        const int32_t lu = ERegValue(m_sheet.CleRegistre(), tx::payments::kValeurTypeMode).Get(0);
        m_sheet.m_typeMode =
            lu != 0 ? lu
                    : (m_sheet.m_fournisseurs ? CModeRegl::kVirement : CModeRegl::kPrelevement);
    }
    // A kind above kEcart selects the entry for every kind, even when its number is not that of
    // any entry.
    for (int i = 0; i < m_types.GetCount(); ++i)
        if (int32_t(m_types.GetItemData(i)) == m_sheet.m_typeMode ||
            (m_sheet.m_typeMode > CModeRegl::kEcart &&
             int32_t(m_types.GetItemData(i)) == CWizGenererRegl::kTousTypes))
            m_types.SetCurSel(i);
    return TRUE;
}

// Copies the kind and the bounds while the controls exist. Without a selection the sheet keeps its
// former kind.
BOOL CWizGenererRegl5::OnKillActive() {
    if (m_types.GetCurSel() >= 0)
        m_sheet.m_typeMode = int32_t(m_types.GetItemData(m_types.GetCurSel()));
    m_sheet.m_modeDe = Bornes().De();
    m_sheet.m_modeA = Bornes().A();
    return CPageDeFeuille::OnKillActive();
}

LRESULT CWizGenererRegl5::OnWizardNext() {
    return CWizGenererRegl3::IDD;
}

LRESULT CWizGenererRegl5::OnWizardBack() {
    return m_sheet.m_fournisseurs ? CWizGenererRegl::kPageFournisseurs
                                  : CWizGenererRegl::kPageClients;
}

// ----- 4631 -----

CWizGenererRegl3::CWizGenererRegl3(CWizGenererRegl& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kGenererReglEtapeFinale,
                     ids::kGenererReglEtapeFinaleSousTitre) {}

BOOL CWizGenererRegl3::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    m_sheet.m_commentaire.Empty();
    // Payments are dated today unless the user says otherwise.
    EDate today;
    today.Today();
    // The date is set before the control is bound to it, so the control starts from today and the
    // user's change goes straight to the sheet.
    m_sheet.m_datePaiement = today;
    tx::windows::CreateInPlaceOf(m_date, *this, kDate);
    m_date.BindDate(&m_sheet.m_datePaiement);
    // One character less than the record's text field, which leaves room for the terminator.
    if (CWnd* commentaire = GetDlgItem(kCommentaire))
        commentaire->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(Paiement::kTexteWidth - 1));
    return TRUE;
}

BOOL CWizGenererRegl3::OnSetActive() {
    // This is the last page, so Finish takes the place of Next.
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizGenererRegl3::OnKillActive() {
    // The comment is read here because AjouteCandidat uses it after the window has been destroyed.
    m_sheet.m_commentaire = GetDlgItemText(kCommentaire).c_str();
    return CPageDeFeuille::OnKillActive();
}

LRESULT CWizGenererRegl3::OnWizardBack() {
    return CWizGenererRegl5::IDD;
}

// ----- The sheet -----

CWizGenererRegl::CWizGenererRegl()
    : CPropertySheet(ids::kGenererReglTitre, nullptr, 0), m_page1(*this), m_page2(*this, false),
      m_page4(*this, true), m_page5(*this), m_page3(*this), m_candidats(*this) {
    SetWizardMode();
    // The user does not follow this order: each page names its successor and predecessor by dialog
    // number. A page added here needs those returns adapted too.
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&m_page1, &m_page2, &m_page4, &m_page5, &m_page3})
        AddPage(page);
}

CWizGenererRegl::~CWizGenererRegl() {
    // The documents the scan held are let go with their candidates.
    if (m_pieces)
        for (int32_t pos = m_candidats.GetFirst(); pos >= 0; pos = m_candidats.GetNext()) {
            // The document key is the one AjouteCandidat copied into the candidate. CreerPaiements
            // clears it in the payment's own buffer, not in the candidate, so it can still be read
            // here.
            sPieceKey cle;
            std::memcpy(&cle, m_candidats.GetBuffer() + Paiement::kTypePieceOffset, sizeof cle);
            if (m_pieces->GetEqualPiece(cle) >= 0)
                m_pieces->Unlock();
        }
}

// The key depends on the side, so it must be asked for after the first page has settled it.
ERegKey CWizGenererRegl::CleRegistre() const {
    return ERegKey(kRegAppUser, m_fournisseurs ? tx::payments::kCleGenererFourn
                                               : tx::payments::kCleGenererClients);
}

// The sheet lives on this stack frame: the documents held by the scan are freed when Run returns,
// whether the payments were made, refused or cancelled. Leaving the wizard other than by Finish
// keeps no choice and scans nothing.
void CWizGenererRegl::Run(CWnd* parent) {
    CWizGenererRegl sheet;
    sheet.m_pParentWnd = parent;
    if (sheet.DoModal() == ID_WIZFINISH)
        sheet.Executer();
}

void CWizGenererRegl::EnregistreChoix() {
    const ERegKey cle = CleRegistre();
    using namespace tx::payments;
    ERegValue(cle, kValeurTypeMode).Set(m_typeMode);
    ERegValue(cle, kValeurDevise).Set(Chaine(m_devise));
    ERegValue(cle, kValeurDateGeneres).Set(TexteDate(m_datePaiement));
    // The method is kept when the range comes down to one. "VIR" to "VIR" stores "VIR", whereas
    // "CHQ" to "VIR" stores an empty text.
    ERegValue(cle, kValeurModeGeneres).Set(Chaine(m_modeDe == m_modeA ? m_modeDe.c_str() : ""));
}

// Tests the current due date, cheapest checks first, then reads its party and, if a kind was
// chosen, its payment method. The date is tested by Parcourt beforehand.
bool CWizGenererRegl::Accepte(CModeRegl& modes) {
    const GEcheance e = m_echeances.Rec();
    const std::string mode(e.CodeModeRegl());
    // A due date needs a method and the chosen currency, and must have an amount, not be settled
    // and not be matched already.
    if (mode.empty() || std::string(e.CodeDevise()) != m_devise || e.Montant() == 0 ||
        e.Regle() != 0 || e.NumLettrage() != 0)
        return false;
    const auto code = tx::parties::CodeKey(e.CodeTiers());
    GDataTable& tiers = e.Cote() == 0 ? static_cast<GDataTable&>(m_clients) : m_fournisseursTable;
    // GetEqual makes the party the current record, and the filter and the condition are then
    // tested on that record, so the order matters. A party that cannot be found rules the due date
    // out.
    if (tiers.GetEqual(0, code.data(), int(code.size())) < 0 || !tiers.IsInFilter() ||
        !tiers.IsInCondition())
        return false;
    if (!DansLaPlageGenerer(mode, m_modeDe, m_modeA))
        return false;
    // A kind outside kCheque to kEcart restricts nothing, so the method's record is not even read.
    if (m_typeMode < CModeRegl::kCheque || m_typeMode > CModeRegl::kEcart)
        return true;
    // The key is searched at its full width, so the code is padded with zeros and cut to leave a
    // final one.
    char cleMode[Paiement::kCodeModeReglWidth] = {};
    std::memcpy(cleMode, mode.data(), std::min(mode.size(), sizeof cleMode - 1));
    return modes.GetEqual(0, cleMode, int(sizeof cleMode)) >= 0 &&
           modes.Rec().TypeModeRegl() == m_typeMode;
}

// Copies the current due date into a new working record. The caller must have m_echeances on the
// record at posEcheance, since the amounts come from the former and the later lookup from the
// latter.
void CWizGenererRegl::AjouteCandidat(int32_t posEcheance) {
    const GEcheance e = m_echeances.Rec();
    m_candidats.InitBuffer();
    Paiement p = m_candidats.Rec();
    p.SetCodeTiers(std::string(e.CodeTiers()).c_str());
    // Two due dates of one party may carry the same number in two documents: the candidates are
    // numbered in turn and each keeps the position of its due date in its matching number,
    // which the payment made of it gets anew.
    p.SetNumPaiement(++m_numeroCandidat);
    p.SetOrdre(e.Ordre());
    p.SetNumLettrage(posEcheance);
    p.SetCodeModeRegl(std::string(e.CodeModeRegl()).c_str());
    p.SetDatePaiement(EDate(m_datePaiement));
    // The document key opens the due date's record. It is kept in the candidate so that the
    // destructor can find the document to unlock.
    std::memcpy(p.Data() + Paiement::kTypePieceOffset, e.Data(), sizeof(sPieceKey));
    // The amount and the assigned amount are equal, in both currencies: a candidate settles its
    // due date in full.
    p.SetMontant(e.Montant());
    p.SetMontantAffecte(e.Montant());
    p.SetMontantDevise(e.MontantDevise());
    p.SetMontantAffecteDevise(e.MontantDevise());
    p.SetTexte(m_commentaire.c_str());
    p.SetCote(e.Cote());
    p.SetCodeDevise(std::string(e.DeviseReglement()).c_str());
    p.SetCodeDeviseRef(std::string(e.CodeDevise()).c_str());
    p.SetTauxDevise(1);
    ::CompleteBanqueDuTiers(p, m_clients, m_fournisseursTable);
    m_candidats.Insert();
}

// Walks the due dates of the side's invoices, adds those accepted and locks their documents. False
// means that the user cancelled or that a document stopped the scan; Executer then creates
// nothing.
bool CWizGenererRegl::Parcourt() {
    CProgressPrintDlg progress(m_pParentWnd, TRUE);
    const bool montre = progress.Create(m_pParentWnd) != FALSE;
    if (montre)
        progress.SetCaption(ResourceText(ids::kInvPreparationEnCours).c_str());
    CModeRegl modes;
    // Held by the sheet and not by this method, because the locks must outlast the scan.
    m_pieces = std::make_unique<CPiece>();
    std::set<std::string> piecesVues;
    const int8_t genre = m_fournisseurs ? kFactureFournisseur : kFacture;
    // The one-byte key prefix limits the walk to invoices of the chosen side.
    m_echeances.SetKeyRange(0, &genre, 1, &genre, 1);
    bool arret = false;
    for (int32_t pos = m_echeances.GetFirst(); pos >= 0 && !arret; pos = m_echeances.GetNext()) {
        const GEcheance e = m_echeances.Rec();
        const EDate date(e.DateEcheance());
        // Both ends of the period are included: for the 1st to the 31st, a due date on the 31st
        // passes.
        if (date < EDate(m_debut) || EDate(m_fin) < date || !Accepte(modes))
            continue;
        AjouteCandidat(pos);
        const std::string document(reinterpret_cast<const char*>(e.Data()), sizeof(sPieceKey));
        // A document is handled at its first accepted due date. An invoice with three due dates
        // gives three candidates but is locked once.
        if (piecesVues.insert(document).second) {
            sPieceKey cle;
            std::memcpy(&cle, e.Data(), sizeof cle);
            const int32_t posPiece = m_pieces->GetEqualPiece(cle);
            // A true answer stops the whole scan; the document is not simply left out. A document
            // that cannot be found is neither locked nor shown, and its due date stays a
            // candidate.
            if (posPiece >= 0 && m_pieces->IsPieceLocked(m_pParentWnd, posPiece, true, true))
                arret = true;
            else if (posPiece >= 0 && montre)
                progress.SetDetailText(m_pieces->GetTitre(false).c_str());
        }
        if (montre && progress.IsCancelled())
            arret = true;
    }
    // Lifted whether the scan ended or stopped, so later uses of m_echeances are not confined to
    // one kind of document.
    m_echeances.SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (montre)
        progress.DestroyWindow();
    return !arret;
}

// The sheet's window is gone when its Finish runs: what follows opens over the sheet's parent.
void CWizGenererRegl::Executer() {
    EnregistreChoix();
    if (m_fournisseurs) {
        FiltreFourn& f = m_filtreFournisseurs;
        // The bounds are set before the scan because Accepte asks the party table whether its
        // current record passes them. The table receives the address of the sheet's own filter,
        // which therefore has to stay in place during the run.
        CopieBorneGenerer(f.CodeDebut, sizeof f.CodeDebut, m_tiersDe);
        CopieBorneGenerer(f.CodeFin, sizeof f.CodeFin, m_tiersA);
        CopieBorneGenerer(f.FamilleDebut, sizeof f.FamilleDebut, m_familleDe);
        CopieBorneGenerer(f.FamilleFin, sizeof f.FamilleFin, m_familleA);
        // The page has no classification: every state.
        f.Etat = 2;
        m_fournisseursTable.Filtre = &f;
        m_fournisseursTable.SetCondition(m_condition);
    } else {
        sCriteresClient& c = m_filtreClients;
        CopieBorneGenerer(c.codeMin, sizeof c.codeMin, m_tiersDe);
        CopieBorneGenerer(c.codeMax, sizeof c.codeMax, m_tiersA);
        CopieBorneGenerer(c.familleMin, sizeof c.familleMin, m_familleDe);
        CopieBorneGenerer(c.familleMax, sizeof c.familleMax, m_familleA);
        // A classification of 0 stands for all customers.
        c.statut = m_classification;
        m_clients.Criteres = &c;
        m_clients.SetCondition(m_condition);
    }
    // Computing a candidate's extra fields repositions m_echeances, the table Parcourt is walking,
    // and would make it lose its place. They are switched back on for the validation window, where
    // the due date is shown.
    m_candidats.m_extensions = false;
    const bool complet = Parcourt();
    m_candidats.m_extensions = true;
    if (!complet)
        return;
    if (m_candidats.GetFirst() < 0) {
        ::TaskMessageBox(m_pParentWnd, ResourceText(ids::kAucuneEcheanceTrouvee), kTaskOk, nullptr,
                         TaskIcon::Information, 0);
        return;
    }
    CValiderRegDlg validation(*this, m_pParentWnd);
    if (validation.DoModal() != IDOK)
        return;
    // The creation is written whole or not at all (the candidates live in a working table of
    // their own: the transaction is the dossier's); a transaction that cannot start or commit
    // creates nothing.
    const int32_t nombre = EnUneTransaction(m_echeances, [&] { return CreerPaiements(); });
    // Covers a failed or cancelled creation as well as one where no ticked line could still be
    // paid.
    if (nombre <= 0)
        return;
    Chaine question;
    question.FormatRes(m_fournisseurs ? ids::kPaiementsGeneresDecaissement
                                      : ids::kPaiementsGeneresRemise,
                       long(nombre));
    // The command is posted, not sent, so it is handled after Run has returned and the sheet has
    // freed its documents.
    if (::TaskMessageBox(m_pParentWnd, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                         0) == IDYES)
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_COMMAND,
                              m_fournisseurs ? kCmdDecaissementsGenerer : kCmdRemiseGenerer);
}

// Must run inside the transaction opened by Executer: a return of -1 can come after payments have
// already been inserted, and it is the transaction that undoes them.
int32_t CWizGenererRegl::CreerPaiements() {
    CProgressPrintDlg progress(m_pParentWnd, TRUE);
    const bool montre = progress.Create(m_pParentWnd) != FALSE;
    if (montre)
        progress.SetCaption(ResourceText(ids::kGenerationPaiementsEnCours).c_str());
    CPaiement paiements;
    CDevises devises;
    const Chaine dossier = AppTables::Get().DeviseDossier();
    int32_t nombre = 0;
    bool arret = false;
    for (int32_t pos = m_candidats.GetFirst(); pos >= 0 && !arret; pos = m_candidats.GetNext()) {
        const Paiement candidat = m_candidats.Rec();
        if (candidat.Coche() != 0) {
            // The stored part of the candidate becomes the new payment's buffer. The changes that
            // follow are made there and leave the candidate as it was.
            std::memcpy(paiements.GetBuffer(), candidat.Data(), Paiement::kStoredLength);
            paiements.SetNextNumLigne(false);
            Paiement p = paiements.Rec();
            // The candidate's matching number is the position of its due date, read again here
            // because it may have been settled or matched since the scan. Such a line is passed
            // over without an error: with five ticked and one settled meanwhile, the result is 4.
            const bool libre = m_echeances.RePos(candidat.NumLettrage()) >= 0 &&
                               m_echeances.Rec().Regle() == 0 &&
                               m_echeances.Rec().NumLettrage() == 0;
            if (libre) {
                // One failure abandons the whole run, not just this line.
                if (!paiements.AffecteEcheance(m_echeances, false))
                    return -1;
                const auto code = tx::parties::CodeKey(p.CodeTiers());
                const bool client = p.Cote() == 0;
                GDataTable& tiers =
                    client ? static_cast<GDataTable&>(m_clients) : m_fournisseursTable;
                const bool tiersLu = tiers.GetEqual(0, code.data(), int(code.size())) >= 0;
                // The document key is cleared just before the insertion, so the stored payment
                // does not carry it.
                std::memset(p.Data() + Paiement::kTypePieceOffset, 0, sizeof(sPieceKey));
                if (paiements.Insert() < 0)
                    return -1;
                // The party's total is kept in the dossier's currency. A payment in another one is
                // converted by dividing by the rate of the payment's date: 110 at a rate of 1.1
                // adds 100. A rate of 0 leaves the payment's own amount in use.
                double montant = p.Montant();
                if (Chaine(std::string(p.CodeDevise()).c_str()) != dossier) {
                    const double taux =
                        devises.GetTauxConversion(Chaine(std::string(p.CodeDevise()).c_str()),
                                                  dossier, EDate(p.DatePaiement()), false);
                    if (taux != 0)
                        DivideRound(p.MontantDevise(), montant, taux, tx::montants::Decimales());
                }
                // The running total is re-read and added to under the party's lock.
                if (tiersLu && client)
                    m_clients.UpdateMontantCumule(montant, true);
                else if (tiersLu)
                    m_fournisseursTable.UpdateMontantCumule(montant, true);
                ++nombre;
            }
        }
        if (montre) {
            sPieceKey piece;
            std::memcpy(&piece, m_echeances.GetBuffer(), sizeof piece);
            if (m_pieces && m_pieces->GetEqualPiece(piece) >= 0)
                progress.SetDetailText(m_pieces->GetTitre(false).c_str());
            // Cancelling is looked at after each line, ticked or not.
            arret = progress.IsCancelled();
        }
    }
    if (montre)
        progress.DestroyWindow();
    // A cancellation gives -1 even when it comes on the last line, and not the count reached so
    // far.
    return arret ? -1 : nombre;
}
