// The write-off of payment differences.
#include "payments/GenererEcartDlg.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "documents/DossierLock.h"
#include "lists/grid/ListItems.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/RadioGroup.h"
#include "print/options/RangeFilters.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CModeRegl.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::payments;
using tx::montants::Exact;

IMPLEMENT_DYNAMIC(COptionEcart, CPrintDefaultPage)
IMPLEMENT_DYNAMIC(CGenererEcartDlg, CPrintDlg)

BEGIN_MESSAGE_MAP(COptionEcart, CPrintDefaultPage)
ON_WM_DESTROY()
ON_BN_CLICKED(COptionEcart::kParSolde, OnParSolde)
ON_BN_CLICKED(COptionEcart::kParEcheance, OnParEcheance)
ON_BN_CLICKED(COptionEcart::kClients, OnClients)
ON_BN_CLICKED(COptionEcart::kFournisseurs, OnFournisseurs)
END_MESSAGE_MAP()

namespace {

// The registry value that keeps the mode: 1 for by balance, 0 for by due date. The accents are
// byte escapes; each ends where it should because the letter after it, n or r, is not a
// hexadecimal digit.
constexpr const char* kValeurGeneral = "Ecart G\xE9n\xE9ral";
// The controls OnInitDialog shows or hides together according to m_interne. The period's controls
// are among them, so a control added to the period belongs in both lists.
constexpr UINT kControlesMode[] = {COptionEcart::kGroupeMode,  COptionEcart::kParSolde,
                                   COptionEcart::kParEcheance, COptionEcart::kGroupePeriode,
                                   COptionEcart::kPeriode,     COptionEcart::kLibelleDu,
                                   COptionEcart::kDu,          COptionEcart::kLibelleAu,
                                   COptionEcart::kAu};
// The part of the list above that ActivePeriode enables by due date and greys by balance.
constexpr UINT kControlesPeriode[] = {COptionEcart::kGroupePeriode, COptionEcart::kPeriode,
                                      COptionEcart::kLibelleDu,     COptionEcart::kDu,
                                      COptionEcart::kLibelleAu,     COptionEcart::kAu};
// The progress window's icon while the customers, or the suppliers, are written off.
constexpr UINT kIconeClients = 4010, kIconeFournisseurs = 4013;

// The payment method of code `code` when it is of the write-off kind.
bool EstModeEcart(const Chaine& code) {
    CModeRegl modes;
    // The buffer starts zeroed and receives at most one character less than the key's width, so
    // the searched key is padded with zeros and a longer code is cut.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
    // An empty code is refused without a search. The method must exist and also be of the
    // write-off kind: an ordinary payment method does not do.
    return !code.IsEmpty() && modes.GetEqual(0, cle, int(sizeof cle)) >= 0 &&
           modes.Rec().TypeModeRegl() == CModeRegl::kEcart;
}

// The company's write-off method, else the last method of the write-off kind.
Chaine ModeEcartSociete(CSociete& societe) {
    Chaine code(std::string(societe.Rec().ModeReglEcart()).c_str());
    if (!code.IsEmpty())
        return code;
    CModeRegl modes;
    for (int32_t pos = modes.GetFirst(); pos >= 0; pos = modes.GetNext())
        if (modes.Rec().TypeModeRegl() == CModeRegl::kEcart)
            code = Chaine(std::string(modes.Rec().CodeModeRegl()).c_str());
    // Still empty when no method is of that kind; the field then opens blank and LitOptions
    // refuses to go on until one is chosen.
    return code;
}

// The dictionary's description of the customers' or suppliers' table; the side's own word
// (`mot`) when the dictionary gives none, so that the message never reads a bare plural.
Chaine DescriptionTable(uint32_t table, uint32_t mot) {
    // The schema, its dictionary and the table's entry may each be missing, and every one of these
    // cases ends on the side's own word.
    const ESchema* schema = ESchema::Current();
    const DRubricTable* rubric =
        schema && schema->GetDico() ? schema->GetDico()->GetTable(table) : nullptr;
    if (rubric != nullptr && !rubric->GetDescription().IsEmpty())
        return rubric->GetDescription();
    return tx::core::ResourceText(mot);
}

void Erreur(CWnd* parent, uint32_t texte) {
    TaskMessageBox(parent, tx::core::ResourceText(texte), kTaskOk, nullptr, TaskIcon::Error, 0);
}

} // namespace

// ----- "Options" -----

COptionEcart::COptionEcart(bool interne) : CPrintDefaultPage(IDD), m_interne(interne) {
    DisableSave(true);
}

void COptionEcart::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, int(kClients), m_radioClients);
    DDX_Control(pDX, int(kFournisseurs), m_radioFournisseurs);
    DDX_Control(pDX, int(kParSolde), m_radioSolde);
    DDX_Control(pDX, int(kParEcheance), m_radioEcheance);
    DDX_Control(pDX, int(kMode), m_mode);
}

BOOL COptionEcart::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    // The mode and the period are kept under the dialog's caption.
    const Chaine caption(GetPrintDlg() != nullptr ? GetPrintDlg()->GetWindowText().c_str() : "");
    m_cle.SetKey(kRegAppUser, caption);
    // The first time, with nothing stored yet, the mode is by balance.
    m_parSolde = ERegValue(m_cle, kValeurGeneral).GetBool(true);
    // The side and the mode are two choices: ticking the mode leaves the side ticked.
    GroupRadioButtons(*this, {kClients, kFournisseurs});
    GroupRadioButtons(*this, {kParSolde, kParEcheance});
    // The side is not remembered: the page opens on the customers, matching the range page the
    // dialog's constructor has added for them.
    m_radioClients.SetCheck(1);
    m_radioSolde.SetCheck(m_parSolde ? 1 : 0);
    m_radioEcheance.SetCheck(m_parSolde ? 0 : 1);
    m_dateEcart.Today();
    tx::lists::CreateInPlaceOf(m_date, *this, kDate);
    // The edit writes into m_dateEcart, the date LitOptions reads; the variable is set to today
    // first so that there is something to show.
    m_date.BindDate(&m_dateEcart);
    // Shown from the start: a date edit left empty would give the write-offs no date.
    m_date.ValueInString();
    m_periode.Cree(*this, m_cle, caption.c_str());
    if (CSociete* societe = AppTables::Get().societe) {
        // The bounds proposed are those the company's record keeps from the last run, written back
        // by OnOK.
        SetDlgItemText(kMinimal, TexteMontant(Exact(societe->Rec().EcartMinimal())).c_str());
        SetDlgItemText(kMaximal, TexteMontant(Exact(societe->Rec().EcartMaximal())).c_str());
        std::strncpy(m_codeMode, ModeEcartSociete(*societe).c_str(), sizeof m_codeMode - 1);
    }
    // The method is chosen among the payment methods, their list a click away.
    if (m_mode.Bind(kTypeZString, m_codeMode, int(sizeof m_codeMode) - 1) &&
        BindLookup(m_mode, LookupRef::ModeRegl))
        m_mode.ValueInString();
    // A control missing from the dialog's template is passed over.
    for (UINT id : kControlesMode)
        if (CWnd* controle = GetDlgItem(int(id)))
            controle->ShowWindow(m_interne ? SW_SHOW : SW_HIDE);
    ActivePeriode();
    return TRUE;
}

void COptionEcart::ActivePeriode() {
    // The period counts by due date alone, so by balance its controls are greyed while keeping
    // their contents.
    for (UINT id : kControlesPeriode)
        if (CWnd* controle = GetDlgItem(int(id)))
            controle->EnableWindow(!m_parSolde);
}

void COptionEcart::OnParSolde() {
    // The mode lives in m_parSolde, not in the buttons: LitOptions and OnDestroy read the
    // variable, so both handlers must keep it in step.
    m_parSolde = true;
    ActivePeriode();
}

void COptionEcart::OnParEcheance() {
    m_parSolde = false;
    ActivePeriode();
}

void COptionEcart::OnClients() {
    // 0 stands for the customers. The dialog tests for 0 alone and takes any other value as the
    // suppliers.
    ChoisitCote(0);
}

void COptionEcart::OnFournisseurs() {
    ChoisitCote(2);
}

void COptionEcart::ChoisitCote(uint8_t cote) {
    // A click on the side already chosen must do nothing: rebuilding the page would throw away the
    // range the user has entered there.
    if (cote == m_cote)
        return;
    m_cote = cote;
    if (auto* dialogue = dynamic_cast<CGenererEcartDlg*>(GetPrintDlg()))
        dialogue->PageDuCote(cote);
}

// Fills the options from the controls, then checks them. They are already filled when it returns
// false, so the caller must not use them then.
bool COptionEcart::LitOptions(sOptionsEcart& options) {
    Chaine mode(GetDlgItemText(kMode).c_str());
    // The method's code is searched in capitals, so that one typed in small letters is found too.
    mode.MakeUpper();
    options.cote = m_cote;
    options.parSolde = m_parSolde;
    options.minimal.Parse(GetDlgItemText(kMinimal).c_str());
    options.maximal.Parse(GetDlgItemText(kMaximal).c_str());
    // Both bounds are rounded to the currency's decimals before they are tested: with two
    // decimals, a maximum of 0.004 becomes zero and is refused below.
    options.minimal.Round(tx::montants::Decimales());
    options.maximal.Round(tx::montants::Decimales());
    options.mode = mode.c_str();
    options.commentaire = GetDlgItemText(kCommentaire);
    options.date = m_dateEcart;
    options.du = m_periode.Du();
    options.au = m_periode.Au();
    if (!EstModeEcart(mode)) {
        Erreur(this, ids::kModeEcartRequis);
        return false;
    }
    if (options.maximal == ECurrency()) {
        Erreur(this, ids::kEcartMaximalRequis);
        return false;
    }
    return true;
}

void COptionEcart::OnDestroy() {
    // Done as the window goes, so the mode and the period are kept even when the dialog is
    // cancelled.
    ERegValue(m_cle, kValeurGeneral).Set(int32_t(m_parSolde ? 1 : 0));
    m_periode.Garde(m_cle);
    CPrintDefaultPage::OnDestroy();
}

// ----- the dialog -----

CGenererEcartDlg::CGenererEcartDlg(bool interne, CWnd* parent)
    : CPrintDlg(tx::rec::Client::kTable, nullptr, IDD, parent), m_options(interne) {
    // The options page must be added first: PageDuCote comes back to it as page 0 of the sheet.
    AddPage(&m_options);
    PageDuCote(0);
}

CGenererEcartDlg::~CGenererEcartDlg() = default;

void CGenererEcartDlg::PageDuCote(uint8_t cote) {
    CPropertySheet& feuille = GetSheet();
    // The old range page leaves the sheet before the assignment below destroys it; otherwise the
    // sheet would keep a pointer to a deleted page.
    if (m_tiers != nullptr)
        feuille.RemovePage(feuille.GetPageIndex(m_tiers.get()));
    if (cote == 0)
        m_tiers = std::make_unique<COptionClientComplete>();
    else
        m_tiers = std::make_unique<COptionFournisseurComplete>();
    m_tiers->DisableSave(true);
    feuille.AddPage(m_tiers.get());
    // The constructor calls this before the sheet has a window, and then there is nothing to
    // activate. The first customers' page is therefore made when the user opens it, and until then
    // Genere takes every account.
    if (feuille.IsWindow()) {
        // Made at once, so that its bounds exist even if the user never opens it.
        feuille.SetActivePage(m_tiers.get());
        // The side is chosen on the options page, so the user is brought back there.
        feuille.SetActivePage(0);
    }
}

void CGenererEcartDlg::OnOK() {
    ValidateOptions();
    sOptionsEcart options;
    // LitOptions has already said why; the dialog stays open for a correction.
    if (!m_options.LitOptions(options))
        return;
    if (TaskMessageBox(this, tx::core::ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) != kResultYes)
        return;
    // Taken after the confirmation, so the company file is not held while the user thinks. Every
    // way out from here on must give it back.
    if (!SetDossierExclusive(true)) {
        Erreur(this, ids::kEcartsDossierOccupe);
        return;
    }
    // No customer payments window may be open while accounts are written off.
    const std::unique_ptr<MarkerFile> verrou = OpenLock(ids::kLockCustomerPayments);
    if (!verrou) {
        SetDossierExclusive(false);
        // The message about an open payments window is kept for a lock that is really taken, not
        // for a lock file that failed.
        if (!LockFileFailed())
            Erreur(this, ids::kQuitterSaisieReglements);
        return;
    }
    // Runs with both the exclusive access and the payments lock held. The lock is released when
    // OnOK returns, since `verrou` lives until then.
    const int traites = Genere(options);
    if (traites > 0) {
        const int decimales = tx::montants::Decimales();
        const uint32_t table = options.cote == 0 ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
        const ELanguageInfos& langue = ELoc::Instance().Language();
        Chaine message;
        const uint32_t mot =
            options.cote == 0 ? ids::kEcartsComptesClients : ids::kEcartsComptesFournisseurs;
        message.FormatRes(ids::kEcartsTraites, traites, DescriptionTable(table, mot).c_str(),
                          langue.FormatAmount(options.minimal.ToDouble(), decimales).c_str(),
                          langue.FormatAmount(options.maximal.ToDouble(), decimales).c_str());
        TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Information, 0);
    } else {
        TaskMessageBox(this, tx::core::ResourceText(ids::kAucunEcart), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
    }
    // The bounds and the method are kept for the next run.
    if (CSociete* societe = AppTables::Get().societe) {
        // Stored whether or not an account was written off, with the rounded bounds and the method
        // in capitals, as LitOptions left them.
        societe->Rec().SetEcartMinimal(options.minimal.ToDouble());
        societe->Rec().SetEcartMaximal(options.maximal.ToDouble());
        societe->Rec().SetModeReglEcart(options.mode);
        societe->Update(-1);
    }
    SetDossierExclusive(false);
    EndDialog(IDOK);
}

int CGenererEcartDlg::Genere(const sOptionsEcart& options) {
    // The range page bounds the accounts once it has been made; untouched, it covers them all.
    const bool borne = m_tiers->IsWindow();
    // A page never made has no range to give; the default one then only feeds the two filters
    // below, which are left unused.
    const tx::print::RecordRange bornes = borne ? m_tiers->TakeRange() : tx::print::RecordRange{};
    const sCriteresClient criteres = tx::print::CriteresClient(bornes);
    const FiltreFourn filtre = tx::print::FiltreFournisseur(bornes);
    std::unique_ptr<GDataTable> comptes;
    if (options.cote == 0) {
        auto clients = std::make_unique<CClient>();
        // The table keeps a pointer to `criteres`, not a copy. The filters are declared before
        // `comptes` and so outlive it; moving them into this block would leave the pointer
        // dangling.
        clients->Criteres = borne ? &criteres : nullptr;
        comptes = std::move(clients);
    } else {
        auto fournisseurs = std::make_unique<CFourn>();
        fournisseurs->Filtre = borne ? &filtre : nullptr;
        comptes = std::move(fournisseurs);
    }
    if (borne)
        comptes->SetCondition(m_tiers->GetCondition());
    // Key 0 is the accounts' code, the key the bounds are set on; it is chosen before the records
    // are counted and walked.
    comptes->SetCurKey(0);
    CProgressClientIcon progression(options.cote == 0 ? kIconeClients : kIconeFournisseurs);
    progression.Create(this);
    // The upper end is at least 1, so that the bar has a valid range even when no account is
    // selected.
    progression.SetRange(0, int(std::max<int64_t>(comptes->GetNbDatas(true), 1)));
    progression.SetStep(1);
    // The work is done by GenererEcarts, which knows nothing of the window: it calls the function
    // given here to move the bar on. Its result is the number of accounts treated, and 0 makes
    // OnOK say there was nothing to write off.
    const int traites = GenererEcarts(options, *comptes, [&progression] { progression.StepIt(); });
    progression.DestroyWindow();
    return traites;
}
