// The write-off of payment differences.
#include "payments/GenererEcartDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "lists/grid/ListItems.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CModeRegl.h"

#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::payments;
using tx::montants::Exact;

IMPLEMENT_DYNAMIC(CGenererEcartDlg, GDialog)

BEGIN_MESSAGE_MAP(CGenererEcartDlg, GDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(CGenererEcartDlg::kParSolde, OnParSolde)
ON_BN_CLICKED(CGenererEcartDlg::kParEcheance, OnParEcheance)
ON_BN_CLICKED(CGenererEcartDlg::kClients, OnClients)
ON_BN_CLICKED(CGenererEcartDlg::kFournisseurs, OnFournisseurs)
END_MESSAGE_MAP()

namespace {

constexpr const char* kValeurGeneral = "Ecart G\xE9n\xE9ral";
constexpr UINT kControlesMode[] = {CGenererEcartDlg::kGroupeMode,  CGenererEcartDlg::kParSolde,
                                   CGenererEcartDlg::kParEcheance, CGenererEcartDlg::kGroupePeriode,
                                   CGenererEcartDlg::kPeriode,     CGenererEcartDlg::kLibelleDu,
                                   CGenererEcartDlg::kDu,          CGenererEcartDlg::kLibelleAu,
                                   CGenererEcartDlg::kAu};
constexpr UINT kControlesPeriode[] = {CGenererEcartDlg::kGroupePeriode, CGenererEcartDlg::kPeriode,
                                      CGenererEcartDlg::kLibelleDu,     CGenererEcartDlg::kDu,
                                      CGenererEcartDlg::kLibelleAu,     CGenererEcartDlg::kAu};

// The payment method of code `code` when it is of the write-off kind.
bool EstModeEcart(const Chaine& code) {
    CModeRegl modes;
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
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
    return code;
}

Chaine DescriptionTable(uint32_t table) {
    const ESchema* schema = ESchema::Current();
    const DRubricTable* rubric =
        schema && schema->GetDico() ? schema->GetDico()->GetTable(table) : nullptr;
    return rubric ? rubric->GetDescription() : Chaine();
}

} // namespace

CGenererEcartDlg::CGenererEcartDlg(bool interne, CWnd* parent)
    : GDialog(IDD, parent), m_interne(interne) {}

BOOL CGenererEcartDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    Chaine caption;
    GetWindowText(caption);
    m_cle.SetKey(kRegAppUser, caption);
    m_options.parSolde = ERegValue(m_cle, kValeurGeneral).GetBool(true);
    m_clients.SubclassDlgItem(kClients, this);
    m_fournisseurs.SubclassDlgItem(kFournisseurs, this);
    m_parSolde.SubclassDlgItem(kParSolde, this);
    m_parEcheance.SubclassDlgItem(kParEcheance, this);
    m_clients.SetCheck(1);
    m_parSolde.SetCheck(m_options.parSolde ? 1 : 0);
    m_parEcheance.SetCheck(m_options.parSolde ? 0 : 1);
    m_dateEcart.Today();
    tx::lists::CreateInPlaceOf(m_date, *this, kDate);
    m_date.BindDate(&m_dateEcart);
    // Shown from the start: a date edit left empty would give the write-offs no date.
    m_date.ValueInString();
    m_periode.Cree(*this, m_cle, caption.c_str());
    if (CSociete* societe = AppTables::Get().societe) {
        SetDlgItemText(kMinimal, TexteMontant(Exact(societe->Rec().EcartMinimal())).c_str());
        SetDlgItemText(kMaximal, TexteMontant(Exact(societe->Rec().EcartMaximal())).c_str());
        SetDlgItemText(kMode, ModeEcartSociete(*societe).c_str());
    }
    for (UINT id : kControlesMode)
        if (CWnd* controle = GetDlgItem(int(id)))
            controle->ShowWindow(m_interne ? SW_SHOW : SW_HIDE);
    ActivePeriode();
    return TRUE;
}

void CGenererEcartDlg::ActivePeriode() {
    for (UINT id : kControlesPeriode)
        if (CWnd* controle = GetDlgItem(int(id)))
            controle->EnableWindow(!m_options.parSolde);
}

void CGenererEcartDlg::OnParSolde() {
    m_options.parSolde = true;
    ActivePeriode();
}

void CGenererEcartDlg::OnParEcheance() {
    m_options.parSolde = false;
    ActivePeriode();
}

void CGenererEcartDlg::OnClients() {
    m_options.cote = 0;
}

void CGenererEcartDlg::OnFournisseurs() {
    m_options.cote = 2;
}

bool CGenererEcartDlg::LitOptions() {
    Chaine minimal(GetDlgItemText(kMinimal).c_str());
    Chaine maximal(GetDlgItemText(kMaximal).c_str());
    Chaine mode(GetDlgItemText(kMode).c_str());
    Chaine commentaire(GetDlgItemText(kCommentaire).c_str());
    mode.MakeUpper();
    m_options.minimal.Parse(minimal.c_str());
    m_options.maximal.Parse(maximal.c_str());
    m_options.minimal.Round(tx::montants::Decimales());
    m_options.maximal.Round(tx::montants::Decimales());
    m_options.mode = mode.c_str();
    m_options.commentaire = commentaire.c_str();
    m_options.date = m_dateEcart;
    m_options.du = m_periode.Du();
    m_options.au = m_periode.Au();
    if (!EstModeEcart(mode)) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kModeEcartRequis), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    if (m_options.maximal == ECurrency()) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kEcartMaximalRequis), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    return true;
}

void CGenererEcartDlg::OnOK() {
    if (!LitOptions())
        return;
    if (TaskMessageBox(this, tx::core::ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) != kResultYes)
        return;
    // No customer payments window may be open while accounts are written off.
    const std::unique_ptr<MarkerFile> verrou = tx::payments::OpenLock(ids::kLockCustomerPayments);
    if (!verrou) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kQuitterSaisieReglements), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return;
    }
    std::unique_ptr<GDataTable> comptes;
    if (m_options.cote == 0)
        comptes = std::make_unique<CClient>();
    else
        comptes = std::make_unique<CFourn>();
    comptes->SetCurKey(0);
    const int traites = GenererEcarts(m_options, *comptes, [] {});
    if (traites > 0) {
        const int decimales = tx::montants::Decimales();
        Chaine message;
        message.FormatRes(ids::kEcartsTraites, traites,
                          DescriptionTable(comptes->GetTableNumber()).c_str(), decimales,
                          m_options.minimal.ToDouble(), decimales, m_options.maximal.ToDouble());
        TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Information, 0);
    } else {
        TaskMessageBox(this, tx::core::ResourceText(ids::kAucunEcart), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
    }
    // The bounds and the method are kept for the next run.
    if (CSociete* societe = AppTables::Get().societe) {
        societe->Rec().SetEcartMinimal(m_options.minimal.ToDouble());
        societe->Rec().SetEcartMaximal(m_options.maximal.ToDouble());
        societe->Rec().SetModeReglEcart(m_options.mode);
        societe->Update(-1);
    }
    GDialog::OnOK();
}

void CGenererEcartDlg::OnDestroy() {
    ERegValue(m_cle, kValeurGeneral).Set(int32_t(m_options.parSolde ? 1 : 0));
    m_periode.Garde(m_cle);
    GDialog::OnDestroy();
}
