/*
 * Runs the print dialog of a commercial document, with its optional second document and deposit
 * invoices. OnInitDialog loads the choices from the job and the user's settings, decides which of
 * the two optional groups to show, then closes up the layout. While the dialog is open, the
 * handlers keep the members, the job and the enabled state of the controls in step.
 * ValidateOptions runs a last exchange, which writes the job, then saves the choices under m_key
 * and hands over to the base. After closing, m_second and m_deposit carry the chosen models to the
 * caller.
 */
#include "print/documents/DlgPrintPieces.h"

#include "dictionary/rec/Piece.h"
#include "documents/DocumentContext.h"
#include "dossier/PieceKinds.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/Printers.h"
#include "print/documents/PieceModels.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintServices.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include "platform/ui/DialogTemplate.h"

#include <QWidget>

#include <algorithm>

using tx::documents::kBonLivraison;
using tx::documents::kCommandeClient;

using tx::documents::kDevis;
using tx::documents::kFacture;

using namespace tx::print;

namespace {

constexpr UINT kPrintMenu = 6975;
// The icons of the kinds of the second document, quote to invoice, and of the printers.
constexpr UINT kKindIcons[] = {4597, 4596, 4595, 4125};
constexpr UINT kIconFax = 15037, kIconPdf = 15036, kIconNetworkPrinter = 15035,
               kIconPrinter = 15034;
// Where the layout of the deposit and second-document groups starts, in dialog units.
constexpr int kDepositTop = 98, kSecondTop = 148, kSeparatorTop = 256;

// Relies on the kinds from quote to invoice being consecutive. Kind 0, which m_kind keeps when no
// document could be read, falls outside the range and so gets no second group.
bool IsQuoteToInvoice(int kind) {
    return kind >= kDevis && kind <= kFacture;
}

// Gives the printer to propose until the user has saved a choice. Kind 0, passed when the kind
// list has no selection, ends in the default case.
int DefaultPrinter(int kind) {
    switch (kind) {
    case kDevis:
        return tx::report::kPrinterDevis;
    case kCommandeClient:
        return tx::report::kPrinterCommande;
    case kBonLivraison:
        return tx::report::kPrinterBL;
    case kFacture:
        return tx::report::kPrinterFacture;
    default:
        return tx::report::kPrinterDefault;
    }
}

// May be null; the callers here test the pointer before they read the record.
const CSociete* Company() {
    return AppTables::Get().societe;
}

} // namespace

// In the map below, the second kind list and the second tax box share OnChangeTypePiece2, because
// kind and tax together choose the model family. The three spins share OnSpin, which tells them
// apart by control id.
IMPLEMENT_DYNAMIC(CDlgPrintPieces, CDlgPrintDefault)

BEGIN_MESSAGE_MAP(CDlgPrintPieces, CDlgPrintDefault)
ON_BN_CLICKED(IDC_SECOND_CHECK, OnImprimerAutreModele)
ON_BN_CLICKED(IDC_DEPOSIT_CHECK, OnInclureAcomptes)
ON_CBN_DROPDOWN(IDC_DEPOSIT_MODEL, OnDepositDropDown)
ON_MESSAGE(kMsgValueChanged, OnCopiesChanged)
ON_CBN_SELCHANGE(IDC_SECOND_KIND, OnChangeTypePiece2)
ON_NOTIFY(UDN_DELTAPOS, IDC_COPIES_SPIN, OnSpin)
ON_NOTIFY(UDN_DELTAPOS, IDC_SECOND_COPIES_SPIN, OnSpin)
ON_NOTIFY(UDN_DELTAPOS, IDC_DEPOSIT_COPIES_SPIN, OnSpin)
ON_BN_CLICKED(IDC_MODELS_TTC, OnModelesTTC)
ON_BN_CLICKED(IDC_SECOND_TTC, OnChangeTypePiece2)
ON_BN_CLICKED(IDC_DEFAULT_MODEL, OnModeleDefaut)
ON_BN_CLICKED(IDC_SECOND_DEFAULT_MODEL, OnModeleDefautPiece2)
END_MESSAGE_MAP()

CDlgPrintPieces::CDlgPrintPieces(SPrintPiece* job, PieceSource* source, UINT templateId,
                                 CWnd* parent)
    : CDlgPrintDefault(0, job, templateId != 0 ? templateId : kTemplate, parent), m_pieceJob(job),
      m_source(source) {
    // The base and m_pieceJob hold the same job, so what either one writes is seen by the other.
    // The job and the source are kept as plain pointers and must outlive the dialog.
    SetMenuId(kPrintMenu);
}

// Without a company record the answer is no, and OnInitDialog then hides the default-model boxes
// and clears their flags.
bool CDlgPrintPieces::KeepsModelPerDocument() const {
    const CSociete* company = Company();
    return company != nullptr && company->Rec().ModeleParPiece() != 0;
}

// Works in both directions: UpdateData(FALSE) fills the controls from the members,
// UpdateData(TRUE) reads them back and passes the values on to the job. The boxes that switch the
// second document and the deposits on are not exchanged here; their click handlers track them in
// m_printSecond and m_printDeposits.
void CDlgPrintPieces::DoDataExchange(CDataExchange* pDX) {
    CDlgPrintDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SECOND_KIND, m_secondKindCombo);
    DDX_Control(pDX, IDC_SECOND_MODEL, m_secondModelCombo);
    DDX_Control(pDX, IDC_SECOND_PRINTER, m_secondPrinterCombo);
    DDX_Control(pDX, IDC_DEPOSIT_MODEL, m_depositModelCombo);
    DDX_Control(pDX, IDC_COPIES_SPIN, m_copiesSpin);
    DDX_Control(pDX, IDC_SECOND_COPIES_SPIN, m_secondCopiesSpin);
    DDX_Control(pDX, IDC_DEPOSIT_COPIES_SPIN, m_depositCopiesSpin);
    // The copies edits take only a number of the spins' range.
    DDX_Text(pDX, IDC_COPIES, m_copies);
    DDV_MinMaxInt(pDX, m_copies, 0, 99);
    // A hidden group stays out of the exchange, so its edit cannot stop the dialog with a range
    // error, and a derived template may lack the edit altogether. The member then keeps the value
    // it got at opening.
    if (GetDlgItem(IDC_DEPOSIT_COPIES) != nullptr && m_depositShown) {
        DDX_Text(pDX, IDC_DEPOSIT_COPIES, m_depositCopies);
        DDV_MinMaxInt(pDX, m_depositCopies, 0, 99);
    }
    if (GetDlgItem(IDC_SECOND_COPIES) != nullptr && m_secondShown) {
        DDX_Text(pDX, IDC_SECOND_COPIES, m_secondCopies);
        DDV_MinMaxInt(pDX, m_secondCopies, 0, 99);
    }
    DDX_Check(pDX, IDC_DEFAULT_MODEL, m_defaultModel);
    DDX_Check(pDX, IDC_SECOND_DEFAULT_MODEL, m_secondDefaultModel);
    // On the save pass a value out of range ends the exchange before this point, so the job
    // receives the five values together or not at all.
    if (pDX->m_bSaveAndValidate && m_pieceJob != nullptr) {
        m_pieceJob->NbExemplaires = int16_t(m_copies);
        m_pieceJob->NbExemplairesPiece2 = int16_t(m_secondCopies);
        m_pieceJob->NbExemplairesAcompte = int16_t(m_depositCopies);
        m_pieceJob->ModeleDefaut = m_defaultModel != 0;
        m_pieceJob->ModeleDefautPiece2 = m_secondDefaultModel != 0;
    }
}

// The order of the steps matters. Members come first, then the base, then the document's kind, tax
// mode and deposits, which decide the groups to show; enabling and layout come last because they
// depend on the groups shown.
BOOL CDlgPrintPieces::OnInitDialog() {
    // The values the bound controls show come from the job before the base fills them.
    m_copies = m_pieceJob->NbExemplaires;
    m_defaultModel = m_pieceJob->ModeleDefaut ? 1 : 0;
    m_secondDefaultModel = m_pieceJob->ModeleDefautPiece2 ? 1 : 0;
    // The key is set here and nowhere else, so the settings read and saved by this dialog stay
    // under the family the job had at opening, even if another tax mode is chosen later.
    m_key = m_pieceJob->ReportName;
    const ERegKey settings(kRegAppUser, m_key);
    // Zero copies in the job means that no number was set: the user's saved number for this family
    // is taken, or 1 if there is none.
    if (m_copies == 0)
        m_copies = ERegValue(settings, "Nombre Exemplaires").Get(1);
    // Starting values: filling a group replaces its number with the one saved for its own family.
    m_secondCopies = m_depositCopies = m_copies;
    CDlgPrintDefault::OnInitDialog();
    m_caption = GetWindowText().c_str();
    const CSociete* company = Company();
    if (m_euroCheck.IsWindow()) {
        const Chaine label = company != nullptr
                                 ? Chaine(std::string(company->Rec().LibelleDevise()).c_str())
                                 : Chaine();
        if (!label.IsEmpty())
            m_euroCheck.SetWindowText(label.c_str());
        m_euroCheck.SetCheck(m_pieceJob->InEuro);
    }
    for (CSpinButtonCtrl* spin : {&m_copiesSpin, &m_secondCopiesSpin, &m_depositCopiesSpin})
        if (spin->IsWindow())
            spin->SetRange(0, 99);
    CButton* ttc = static_cast<CButton*>(GetDlgItem(IDC_MODELS_TTC));
    double deposits = 0;
    bool several = false;
    if (m_source != nullptr) {
        // Turns the setting "Print BL" into the pair "Print Piece 2" and "Type Piece 2", 22 being
        // the delivery note, then deletes it so that this happens once. It must run before the two
        // values are read further down, by this method and by FillTypesPiece2.
        ERegValue printBl(settings, "Print BL");
        if (printBl.Exists()) {
            const bool second = printBl.GetBool(false);
            ERegValue(settings, "Print Piece 2").SetBool(second);
            if (second)
                ERegValue(settings, "Type Piece 2").Set(22);
            printBl.Delete();
        }
        m_kind = m_source->Kind();
        m_taxIncluded = m_source->TaxIncluded();
        deposits = m_source->Deposits();
    } else if (!m_pieceJob->Selection.empty()) {
        several = m_pieceJob->Selection.size() > 1;
        CPiece& pieces = *m_pieceJob->Pieces;
        // The first selected document stands for the whole selection. If its position is not
        // valid, m_kind stays 0 and neither optional group appears.
        if (pieces.IsPosValide(m_pieceJob->Selection.front())) {
            pieces.CalcReglements(nullptr, m_pieceJob->InEuro != 0);
            m_kind = pieces.Rec().TypePiece();
            deposits = pieces.Rec().AcomptesFactures();
            // Selected documents can differ in tax mode, so for several the company's setting
            // decides; a single document uses its own mode.
            m_taxIncluded = several ? company != nullptr && company->Rec().TTCDefautSelection() != 0
                                    : pieces.Rec().ModeTTC() != 0;
        }
    }
    if (ttc != nullptr)
        ttc->SetCheck(m_taxIncluded ? 1 : 0);
    if (IsQuoteToInvoice(m_kind)) {
        // Read before ShowSecondGroup, which sets the check box from this member.
        m_printSecond = ERegValue(settings, "Print Piece 2").GetBool(false);
        if (CButton* atValidation = static_cast<CButton*>(GetDlgItem(IDC_PRINT_AT_VALIDATION)))
            atValidation->SetCheck(ERegValue(settings, "Print Fact").GetBool(false) ? 1 : 0);
        ShowSecondGroup();
    }
    // The deposits were read from the first document alone, so a selection of several shows the
    // group even when that amount is zero.
    if (m_kind > 19 && m_kind != 24 && (several || deposits != 0))
        ShowDepositGroup();
    EnableSecondControls();
    const bool keeps = KeepsModelPerDocument() && IsQuoteToInvoice(m_kind);
    // The model controls are greyed only when both hold: the default-model box is on and the
    // company keeps a model per document. Otherwise the user must be able to pick a model.
    for (const UINT id : {UINT(IDC_MODEL_COMBO), UINT(IDC_MODELS_TTC), UINT(IDC_MODEL_BUTTON)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!(m_defaultModel != 0 && keeps));
    if (!keeps) {
        for (const UINT id : {IDC_DEFAULT_MODEL, IDC_SECOND_DEFAULT_MODEL})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
        m_defaultModel = m_secondDefaultModel = 0;
        m_pieceJob->ModeleDefaut = m_pieceJob->ModeleDefautPiece2 = false;
        // Clears the hidden boxes as well as the members; otherwise the next save pass would read
        // their old state back into the job.
        UpdateData(FALSE);
    }
    // Must follow the two Show calls, since the gap is worked out from m_secondShown and
    // m_depositShown.
    CompactLayout();
    return TRUE;
}

// Needs the check boxes IDC_SECOND_CHECK and IDC_SECOND_TTC in the template. The tax box is set
// before the lists are filled because FillModelesPiece2 reads it to choose the family, and the
// kinds are filled before the printers because the proposed printer depends on the kind.
void CDlgPrintPieces::ShowSecondGroup() {
    for (const UINT id :
         {IDC_SECOND_GROUP, IDC_SECOND_CHECK, IDC_SECOND_COPIES_LABEL, IDC_SECOND_COPIES,
          IDC_SECOND_COPIES_SPIN, IDC_SECOND_KIND_LABEL, IDC_SECOND_KIND, IDC_SECOND_DEFAULT_MODEL,
          IDC_SECOND_TTC, IDC_SECOND_MODEL, IDC_SECOND_PRINTER_LABEL, IDC_SECOND_PRINTER})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
    static_cast<CButton*>(GetDlgItem(IDC_SECOND_CHECK))->SetCheck(m_printSecond ? 1 : 0);
    static_cast<CButton*>(GetDlgItem(IDC_SECOND_TTC))->SetCheck(m_taxIncluded ? 1 : 0);
    FillTypesPiece2(m_kind);
    FillImprimantesPiece2();
    // Set before UpdateData, as the exchange skips the copies edit while the flag is false.
    m_secondShown = true;
    UpdateData(FALSE);
}

void CDlgPrintPieces::ShowDepositGroup() {
    m_printDeposits = ERegValue(ERegKey(kRegAppUser, m_key), "Print FA").GetBool(false);
    for (const UINT id : {IDC_DEPOSIT_GROUP, IDC_DEPOSIT_CHECK, IDC_DEPOSIT_COPIES_LABEL,
                          IDC_DEPOSIT_COPIES, IDC_DEPOSIT_COPIES_SPIN, IDC_DEPOSIT_MODEL})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
    static_cast<CButton*>(GetDlgItem(IDC_DEPOSIT_CHECK))->SetCheck(m_printDeposits ? 1 : 0);
    FillModelesAcompte();
    m_depositShown = true;
    UpdateData(FALSE);
}

void CDlgPrintPieces::EnableSecondControls() {
    for (const UINT id : {IDC_SECOND_COPIES, IDC_SECOND_COPIES_SPIN, IDC_SECOND_COPIES_LABEL,
                          IDC_SECOND_PRINTER, IDC_SECOND_DEFAULT_MODEL})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(m_printSecond);
    // The second model can be chosen unless each document brings its own, which takes the ticked
    // box, the company's setting and a kind from quote to invoice.
    const bool ownModel =
        !(m_secondDefaultModel != 0 && KeepsModelPerDocument() && IsQuoteToInvoice(m_secondKind));
    for (const UINT id : {IDC_SECOND_TTC, IDC_SECOND_MODEL})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(m_printSecond && ownModel);
    // The second kind can be changed only from an invoice (23); for the other kinds the list shows
    // the kind but stays disabled.
    if (CWnd* kind = GetDlgItem(IDC_SECOND_KIND))
        kind->EnableWindow(m_printSecond && m_kind == 23);
    if (CWnd* deposit = GetDlgItem(IDC_DEPOSIT_MODEL))
        deposit->EnableWindow(m_printDeposits);
}

void CDlgPrintPieces::CompactLayout() {
    // The groups' places are those of this dialog's own template; a derived template has its own.
    if (GetTemplateId() != kTemplate)
        return;
    // Moves up by `dlu` the controls that lie from `top` to `bottom` (dialog units).
    const auto shift = [this](int top, int bottom, int dlu) {
        // Only direct children are moved, because deeper widgets follow their parent. The upper
        // bound is excluded, so a control lying exactly on a group's border belongs to the group
        // below.
        const int from = tx::ui::DluToPixelsY(top), to = tx::ui::DluToPixelsY(bottom);
        for (QWidget* child :
             GetWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->y() >= from && child->y() < to)
                child->move(child->x(), child->y() - tx::ui::DluToPixelsY(dlu));
    };
    // With these tops the deposit group is 148 - 98 = 50 units high and the second group 256 - 148
    // = 108. The gap is therefore 50 with the deposits hidden, 108 with the second group hidden,
    // 158 with both hidden and 0 with both shown.
    const int depositHeight = kSecondTop - kDepositTop;
    const int secondHeight = kSeparatorTop - kSecondTop;
    int gap = 0;
    if (m_secondShown && !m_depositShown) {
        // Must come before the shift of the lower part. In the reverse order, controls from 256
        // would first move to 206, fall inside the range 148 to 256 and be moved a second time.
        shift(kSecondTop, kSeparatorTop, depositHeight);
        gap = depositHeight;
    } else if (!m_secondShown) {
        gap = secondHeight + (m_depositShown ? 0 : depositHeight);
    }
    if (gap == 0)
        return;
    // The huge bottom value means no lower limit: everything from the separator down moves up, and
    // the dialog then loses the same height.
    shift(kSeparatorTop, 1 << 20, gap);
    GetWidget()->resize(GetWidget()->width(), GetWidget()->height() - tx::ui::DluToPixelsY(gap));
}

// Returns false, with nothing saved, when an edit holds a value that the exchange refuses.
// Otherwise the exchange has filled the job, and the copies saved below are taken from it.
bool CDlgPrintPieces::ValidateOptions() {
    if (!UpdateData(TRUE))
        return false;
    const ERegKey settings(kRegAppUser, m_key);
    ERegValue(settings, "Print Piece 2").SetBool(m_printSecond);
    ERegValue(settings, "Print FA").SetBool(m_printDeposits);
    if (auto* atValidation = static_cast<CButton*>(GetDlgItem(IDC_PRINT_AT_VALIDATION)))
        ERegValue(settings, "Print Fact").SetBool(atValidation->GetCheck() != 0);
    ERegValue(settings, "Nombre Exemplaires").Set(m_pieceJob->NbExemplaires);
    // Gives an empty name when the combo has no window or no selection.
    const auto chosen = [](CIconCombo& combo) {
        return combo.IsWindow() && combo.GetCurSel() >= 0
                   ? Chaine(combo.GetLBText(combo.GetCurSel()).c_str())
                   : Chaine();
    };
    m_second.Model = chosen(m_secondModelCombo);
    m_deposit.Model = chosen(m_depositModelCombo);
    m_second.ModelPath = GetModelPath(m_second.ReportName, m_second.Model);
    m_deposit.ModelPath = GetModelPath(m_deposit.ReportName, m_deposit.Model);
    if (m_secondShown) {
        // The member is brought in line with the list here; changing the list does not update it.
        // With no selection the earlier value stays, so a saved printer that is missing from the
        // list is not lost.
        if (m_secondKindCombo.GetCurSel() >= 0)
            m_secondKind = int(m_secondKindCombo.GetItemData(m_secondKindCombo.GetCurSel()));
        if (m_secondPrinterCombo.GetCurSel() >= 0)
            m_secondPrinter =
                int(m_secondPrinterCombo.GetItemData(m_secondPrinterCombo.GetCurSel()));
        ERegValue(settings, "Imprimante Piece2").Set(m_secondPrinter);
        ERegValue(settings, "Type Piece 2").Set(m_secondKind);
        // The second document's copies are kept under its family; under the document's own
        // family they would replace the copies just chosen for the document.
        if (m_second.ReportName != m_key)
            ERegValue(ERegKey(kRegAppUser, m_second.ReportName), "Nombre Exemplaires")
                .Set(m_pieceJob->NbExemplairesPiece2);
        // The second model is stored under the first document's family, with the second family as
        // the value's name. Each pair of families thus remembers its own model, and
        // FillModelesPiece2 reads it from the same place.
        ERegValue(settings, m_second.ReportName).Set(m_second.Model);
    } else if (m_depositShown) {
        const ERegKey deposit(kRegAppUser, m_deposit.ReportName);
        ERegValue(deposit, "Modele").Set(m_deposit.Model);
        ERegValue(deposit, "Nombre Exemplaires").Set(m_pieceJob->NbExemplairesAcompte);
    }
    return CDlgPrintDefault::ValidateOptions();
}

// Proposes the saved kind, or the document's own kind when none is saved.
void CDlgPrintPieces::FillTypesPiece2(int kind) {
    m_secondKind = ERegValue(ERegKey(kRegAppUser, m_key), "Type Piece 2").Get(kind);
    m_secondKindCombo.ResetContent();
    const DocumentContext& context = DocumentContext::Get();
    for (int k = 20; k <= 23; ++k) {
        const Chaine* name = context.KindName(k);
        const int item =
            m_secondKindCombo.AddString(name != nullptr ? name->c_str() : "", kKindIcons[k - 20]);
        m_secondKindCombo.SetItemData(item, DWORD_PTR(k));
        if (k == m_secondKind)
            m_secondKindCombo.SetCurSel(item);
    }
    // Reached when the saved kind is not in the list. The entries are added in order of kind, so
    // kind 22 gives index 2, and the clamp keeps the index between 0 and 3.
    if (m_secondKindCombo.GetCurSel() < 0)
        m_secondKindCombo.SetCurSel(std::clamp(kind, 20, 23) - 20);
    FillModelesPiece2(m_secondKindCombo.GetCurSel());
}

void CDlgPrintPieces::FillImprimantesPiece2() {
    const int selected = m_secondKindCombo.GetCurSel();
    const int kind = selected >= 0 ? int(m_secondKindCombo.GetItemData(selected)) : 0;
    // A saved printer wins over the kind's default, so changing the kind changes the proposal only
    // until a printer has been saved.
    m_secondPrinter =
        ERegValue(ERegKey(kRegAppUser, m_key), "Imprimante Piece2").Get(DefaultPrinter(kind));
    m_pieceJob->PrinterId = m_secondPrinter;
    m_secondPrinterCombo.ResetContent();
    using tx::report::QVXPrn;
    for (const int id : QVXPrn::GetPrintersID()) {
        const tx::report::EPrinter* printer = QVXPrn::GetEPrinter(id);
        if (printer == nullptr)
            continue;
        const Chaine device = printer->GetDeviceName();
        // A device name that starts with two backslashes is a network path, hence the network
        // icon.
        const UINT icon = id == tx::report::kPrinterFax   ? kIconFax
                          : id == tx::report::kPrinterPdf ? kIconPdf
                          : device.Left(2) == "\\\\"      ? kIconNetworkPrinter
                                                          : kIconPrinter;
        const int item = m_secondPrinterCombo.AddString(printer->GetDisplayName().c_str(), icon);
        m_secondPrinterCombo.SetItemData(item, DWORD_PTR(id));
        if (id == m_secondPrinter)
            m_secondPrinterCombo.SetCurSel(item);
    }
}

// Takes an index in the kind list, not a kind; the kind is the item's data. A negative index
// leaves the model list empty.
void CDlgPrintPieces::FillModelesPiece2(int entry) {
    m_secondModelCombo.ResetContent();
    if (entry < 0)
        return;
    const int kind = int(m_secondKindCombo.GetItemData(entry));
    auto* ttc = static_cast<CButton*>(GetDlgItem(IDC_SECOND_TTC));
    GetPieceModel(kind, ttc != nullptr && ttc->GetCheck() != 0, m_second, nullptr, false);
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
    const ERegKey settings(kRegAppUser, m_key);
    // The model saved for this pair of families replaces the one from GetPieceModel, which remains
    // when nothing is saved.
    m_second.Model = ERegValue(settings, m_second.ReportName).Get(m_second.Model);
    m_secondCopies =
        ERegValue(ERegKey(kRegAppUser, m_second.ReportName), "Nombre Exemplaires").Get(1);
    if (FillModels(m_secondModelCombo, m_second.ReportName, m_second.Model) > 0)
        m_second.ModelPath = GetModelPath(m_second.ReportName, m_second.Model);
    // Written directly because no exchange follows when the user changes the kind or the tax mode.
    SetDlgItemText(IDC_SECOND_COPIES, std::to_string(m_secondCopies).c_str());
}

// Runs at opening and again each time the deposit list drops down. Kind 19 is asked for with tax
// in every case, as deposit invoices have a single family.
void CDlgPrintPieces::FillModelesAcompte() {
    GetPieceModel(19, true, m_deposit, nullptr, false);
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
    m_depositCopies =
        ERegValue(ERegKey(kRegAppUser, m_deposit.ReportName), "Nombre Exemplaires").Get(1);
    if (FillModels(m_depositModelCombo, m_deposit.ReportName, m_deposit.Model) > 0)
        m_deposit.ModelPath = GetModelPath(m_deposit.ReportName, m_deposit.Model);
    SetDlgItemText(IDC_DEPOSIT_COPIES, std::to_string(m_depositCopies).c_str());
}

// Flips the member without reading the box. The two agree because ShowSecondGroup set the box from
// the same member; code that sets one must set the other.
void CDlgPrintPieces::OnImprimerAutreModele() {
    m_printSecond = !m_printSecond;
    EnableSecondControls();
}

void CDlgPrintPieces::OnInclureAcomptes() {
    m_printDeposits = !m_printDeposits;
    EnableSecondControls();
}

// The box can be clicked only when the company keeps a model per document, since OnInitDialog
// hides it otherwise; that condition needs no new test here.
void CDlgPrintPieces::OnModeleDefaut() {
    UpdateData(TRUE);
    for (const UINT id : {UINT(IDC_MODEL_COMBO), UINT(IDC_MODELS_TTC), UINT(IDC_MODEL_BUTTON)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(m_defaultModel == 0);
}

// Its box is enabled only while the second document is switched on, so m_printSecond is not tested
// again.
void CDlgPrintPieces::OnModeleDefautPiece2() {
    UpdateData(TRUE);
    for (const UINT id : {IDC_SECOND_MODEL, IDC_SECOND_TTC})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(m_secondDefaultModel == 0);
}

void CDlgPrintPieces::OnModelesTTC() {
    auto* ttc = static_cast<CButton*>(GetDlgItem(IDC_MODELS_TTC));
    const CSociete* company = Company();
    m_taxIncluded = ttc != nullptr ? ttc->GetCheck() != 0
                                   : company != nullptr && company->Rec().ArrondiTTCDefaut() != 0;
    // The current name belongs to the family being left, so it is emptied before the model of the
    // new tax mode is looked up.
    m_pieceJob->Model = Chaine();
    GetPieceModel(m_kind, m_taxIncluded, *m_pieceJob, nullptr, false);
    FillModelCombo();
}

// Models are filled before the enabled states are set again, and the printers are proposed anew
// for the kind now selected.
void CDlgPrintPieces::OnChangeTypePiece2() {
    if (m_secondKindCombo.GetCurSel() < 0)
        return;
    FillModelesPiece2(m_secondKindCombo.GetCurSel());
    FillImprimantesPiece2();
    EnableSecondControls();
}

void CDlgPrintPieces::OnDepositDropDown() {
    FillModelesAcompte();
}

// A zero result lets the spin make its change; a nonzero one would refuse it.
void CDlgPrintPieces::OnSpin(NMHDR* header, LRESULT* result) {
    // The spin has written its buddy: the copies are read from it once the change is done.
    const UINT edit = header->idFrom == IDC_COPIES_SPIN          ? IDC_COPIES
                      : header->idFrom == IDC_SECOND_COPIES_SPIN ? IDC_SECOND_COPIES
                                                                 : IDC_DEPOSIT_COPIES;
    PostMessage(kMsgValueChanged, WPARAM(edit));
    *result = 0;
}

// Updates one number in both the member and the job, without a full exchange that would also check
// the other edits. Typed numbers reach the job through UpdateData instead.
LRESULT CDlgPrintPieces::OnCopiesChanged(WPARAM id, LPARAM) {
    const int copies = DecimalPrefix(GetDlgItemText(int(id)));
    switch (id) {
    case IDC_COPIES:
        m_copies = copies;
        m_pieceJob->NbExemplaires = int16_t(copies);
        break;
    case IDC_SECOND_COPIES:
        m_secondCopies = copies;
        m_pieceJob->NbExemplairesPiece2 = int16_t(copies);
        break;
    case IDC_DEPOSIT_COPIES:
        m_depositCopies = copies;
        m_pieceJob->NbExemplairesAcompte = int16_t(copies);
        break;
    default:
        break;
    }
    return 0;
}
