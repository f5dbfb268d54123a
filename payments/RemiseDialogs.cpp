// The dialogs of a remittance's validation.
#include "payments/RemiseDialogs.h"

#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "lists/grid/ListItems.h"
#include "payments/PaymentTexts.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Lets the user settle the date, format and codes of a remittance before it is made. Each dialog
// follows the same path: OnInitDialog shows the bank's details and loads the public members into
// the controls, and OnOK checks the input, then writes the list choices back for the caller to
// read after the dialog closes. The date members are bound to their edit, and the two dialogs with
// a format choice keep m_sepa current through OnFormat. A failed check leaves the dialog open with
// its message shown.
IMPLEMENT_DYNAMIC(CPrelevementDlg, GDialog)
IMPLEMENT_DYNAMIC(CLCRDlg, GDialog)
IMPLEMENT_DYNAMIC(CRemiseVirDlg, GDialog)

BEGIN_MESSAGE_MAP(CPrelevementDlg, GDialog)
ON_BN_CLICKED(CPrelevementDlg::kSepa, OnFormat)
ON_BN_CLICKED(CPrelevementDlg::kCfonb, OnFormat)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRemiseVirDlg, GDialog)
ON_BN_CLICKED(CRemiseVirDlg::kSepa, OnFormat)
ON_BN_CLICKED(CRemiseVirDlg::kCfonb, OnFormat)
END_MESSAGE_MAP()

namespace {

// The statics that show the remittance bank.
void AfficheBanque(CWnd& dialog, std::initializer_list<std::pair<UINT, std::string_view>> champs) {
    // A string_view need not end in a zero byte, so each text is copied into a std::string before
    // its c_str() goes to the control.
    for (const auto& [id, texte] : champs)
        dialog.SetDlgItemText(int(id), std::string(texte).c_str());
}

// The position of a text in `textes` is the code the dialog stores, so the order of the list must
// not change and the combo must not sort. With the entry codes, choosing kLcrEncaissementForfait,
// the third text, gives 2.
void Remplit(CComboBox& combo, std::initializer_list<uint32_t> textes, int choisi) {
    for (uint32_t texte : textes)
        combo.AddString(ResourceText(texte).c_str());
    combo.SetCurSel(choisi);
}

// The edit of a date the dialog proposes shows it.
void LieDate(CDateEdit& edit, CWnd& dialog, UINT id, sDate& date) {
    // The edit has to exist before it is bound, and ValueInString comes last to show the bound
    // value. The edit keeps the address of `date`, which must therefore live as long as the edit
    // does.
    tx::lists::CreateInPlaceOf(edit, dialog, id);
    edit.BindDate(&date);
    edit.ValueInString();
}

// The date the bank is asked to execute the order on, as the edit holds it: without it the file
// would carry the day it was made.
bool DateRenseignee(CWnd& dialog, CDateEdit& edit, const sDate& date, uint32_t message) {
    // OK can be reached while the typed date has not been left yet, so the edit is validated first
    // and the date it is bound to is tested only afterwards.
    if (edit.ValidateOnLeave(nullptr) && date.IsValid())
        return true;
    TaskMessageBox(&dialog, ResourceText(message), kTaskOk, nullptr, TaskIcon::Information, 0);
    edit.SetFocus();
    return false;
}

} // namespace

// Shared by the three OnOK methods. It shows its own message, so a caller only has to return on
// false.
bool VerifierIBANBanque(CWnd* parent, const tx::rec::Banque& banque) {
    EIBAN iban;
    // The IBAN is lifted as one run of bytes starting at its country field. This holds only while
    // EIBAN is a plain block of bytes laid out like the record's consecutive IBAN fields.
    std::memcpy(&iban, banque.Data() + tx::rec::Banque::kIBANPaysOffset, sizeof iban);
    if (iban.IsEmpty() || !iban.IsValid()) {
        TaskMessageBox(
            parent,
            ResourceText(iban.IsEmpty() ? ids::kIbanBanqueManquant : ids::kIbanBanqueInvalide),
            kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    return true;
}

CPrelevementDlg::CPrelevementDlg(const tx::rec::Banque& banque, CWnd* parent)
    : GDialog(IDD, parent), m_banque(banque) {}

// The lists and buttons must be subclassed before they are filled or checked, since those calls
// need a window handle.
BOOL CPrelevementDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    AfficheBanque(*this, {{27096, m_banque.NomBanque()},
                          {28346, m_banque.TexteBIC()},
                          {28347, m_banque.TexteIBAN()},
                          {27095, m_banque.NumEmetteur()},
                          {27097, m_banque.ICS()}});
    LieDate(m_editDate, *this, kDate, m_date);
    m_boutonSepa.SubclassDlgItem(kSepa, this);
    m_boutonCfonb.SubclassDlgItem(kCfonb, this);
    m_typesCfonb.SubclassDlgItem(kTypesCfonb, this);
    m_schemasSepa.SubclassDlgItem(kSchemasSepa, this);
    // Accents are written as single-byte hex escapes. An escape runs on through any hex digit that
    // follows it, so the next character must be a letter beyond f, as the l and v are here, or the
    // closing quote.
    m_typesCfonb.AddString("Pr\xE9l\xE8vement Ordinaire");
    m_typesCfonb.AddString("Pr\xE9l\xE8vement Acc\xE9l\xE9r\xE9");
    m_typesCfonb.SetCurSel(m_typeCfonb);
    m_schemasSepa.AddString("Pr\xE9l\xE8vement SEPA Core");
    m_schemasSepa.AddString("Pr\xE9l\xE8vement SEPA B2B");
    m_schemasSepa.SetCurSel(m_schemaSepa);
    m_boutonSepa.SetCheck(m_sepa ? 1 : 0);
    m_boutonCfonb.SetCheck(m_sepa ? 0 : 1);
    // SetCheck sends no click notification, so OnFormat is called by hand to enable the list that
    // matches the initial format.
    OnFormat();
    return TRUE;
}

// Handles a click on either button: only the SEPA button is read, and the other format is taken to
// be its opposite. The disabled list keeps its selection.
void CPrelevementDlg::OnFormat() {
    m_sepa = m_boutonSepa.GetCheck() != 0;
    m_typesCfonb.EnableWindow(!m_sepa);
    m_schemasSepa.EnableWindow(m_sepa);
}

void CPrelevementDlg::OnOK() {
    // The date is checked first and the || stops there on failure, so one click on OK shows one
    // message at most.
    if (!DateRenseignee(*this, m_editDate, m_date, tx::payments::kDatePrelevementRequise) ||
        !VerifierIBANBanque(this, m_banque))
        return;
    m_sepa = m_boutonSepa.GetCheck() != 0;
    // GetCurSel gives -1 when nothing is selected, and max turns that into 0, the first kind. Both
    // lists are stored whatever the format, so the caller must look at m_sepa to know which one
    // counts.
    m_typeCfonb = std::max(0, m_typesCfonb.GetCurSel());
    m_schemaSepa = std::max(0, m_schemasSepa.GetCurSel());
    GDialog::OnOK();
}

CLCRDlg::CLCRDlg(const tx::rec::Banque& banque, CWnd* parent)
    : GDialog(IDD, parent), m_banque(banque) {}

BOOL CLCRDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    AfficheBanque(*this, {{27096, m_banque.NomBanque()},
                          {27095, m_banque.NumEmetteur()},
                          {27007, m_banque.CodeBanqueRib()},
                          {26819, m_banque.CodeGuichetRib()},
                          {26947, m_banque.NumCompteRib()},
                          {27097, m_banque.CleRib()}});
    m_entrees.SubclassDlgItem(kEntree, this);
    m_acceptations.SubclassDlgItem(kAcceptation, this);
    // Remplit also selects the entry at the code given, so codes set by the caller before DoModal
    // appear as the initial choice.
    Remplit(m_entrees,
            {ids::kLcrEscompte, ids::kLcrEscompteValeur, ids::kLcrEncaissementForfait,
             ids::kLcrEncaissementDelai, ids::kLcrDaillyEscompte, ids::kLcrDaillyForfait,
             ids::kLcrDaillyDelai},
            m_codeEntree);
    Remplit(m_acceptations,
            {ids::kLcrNonAcceptee, ids::kLcrAcceptee, ids::kLcrBillet, ids::kLcrEndossee},
            m_codeAcceptation);
    LieDate(m_editDate, *this, kDateValeur, m_dateValeur);
    return TRUE;
}

void CLCRDlg::OnOK() {
    // The dialog displays the account in its RIB parts, yet the check bears on the IBAN of the
    // same bank record.
    if (!VerifierIBANBanque(this, m_banque))
        return;
    m_codeEntree = std::max(0, m_entrees.GetCurSel());
    m_codeAcceptation = std::max(0, m_acceptations.GetCurSel());
    GDialog::OnOK();
}

CRemiseVirDlg::CRemiseVirDlg(const tx::rec::Banque& banque, CWnd* parent)
    : GDialog(IDD, parent), m_banque(banque) {}

BOOL CRemiseVirDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    AfficheBanque(*this, {{27096, m_banque.NomBanque()},
                          {28346, m_banque.TexteBIC()},
                          {28347, m_banque.TexteIBAN()},
                          {27095, m_banque.NumEmetteur()}});
    LieDate(m_editDate, *this, kDate, m_date);
    m_boutonSepa.SubclassDlgItem(kSepa, this);
    m_boutonCfonb.SubclassDlgItem(kCfonb, this);
    m_operations.SubclassDlgItem(kOperations, this);
    Remplit(m_operations,
            {ids::kVirementAuMieux, ids::kVirementEcheanceE3, ids::kVirementEcheanceE2},
            m_operation);
    m_boutonSepa.SetCheck(m_sepa ? 1 : 0);
    m_boutonCfonb.SetCheck(m_sepa ? 0 : 1);
    OnFormat();
    return TRUE;
}

// The label is enabled and disabled along with its list. Both are looked up by identifier, and one
// absent from the dialog is passed over.
void CRemiseVirDlg::OnFormat() {
    m_sepa = m_boutonSepa.GetCheck() != 0;
    // The kind of transfer is the fixed-width format's only.
    for (UINT id : {UINT(kLibelleOperation), UINT(kOperations)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!m_sepa);
}

void CRemiseVirDlg::OnOK() {
    if (!DateRenseignee(*this, m_editDate, m_date, tx::payments::kDateVirementRequise) ||
        !VerifierIBANBanque(this, m_banque))
        return;
    // m_sepa is not read again here: OnFormat has set it at opening and at each click on a format
    // button. An empty selection is stored as 0, at best.
    m_operation = std::max(0, m_operations.GetCurSel());
    GDialog::OnOK();
}
