/*
 * Turns the ticked or partly delivered orders of a list into delivery notes or invoices, or
 * receipts and supplier invoices for purchases. OnOK drives everything: it reads the page, checks
 * rights and dates, collects the orders' positions, has Confirme ask, then runs Livre (one
 * document per order, in one transaction) or Regroupe (sales orders grouped together). Both leave
 * the new documents in m_generated and return the orders processed, which go one by one to
 * OnPieceTraitee before OnFinTraitement closes the run. The dialog then ends, or stays open as a
 * list of what it generated. Methods share the cursor of m_orders, so each repositions it before
 * reading a record.
 */
#include "doclists/transfers/TransfertCommandeDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/RegroupementPieces.h"
#include "entry/EntryHost.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "windows/RadioGroups.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTransfertCommandeDlg, GDialog)

BEGIN_MESSAGE_MAP(CTransfertCommandeDlg, GDialog)
ON_COMMAND_RANGE(CTransfertCommandeDlg::kRadioLivraison, CTransfertCommandeDlg::kRadioFacture,
                 OnKind)
ON_BN_CLICKED(CTransfertCommandeDlg::kNouvelleDate, OnNewDate)
ON_BN_CLICKED(CTransfertCommandeDlg::kRegrouper, OnRegroup)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CTransfertCommandeDlg::kListeGenerees, OnCheckChange)
ON_BN_CLICKED(CTransfertCommandeDlg::kModifier, OnModify)
ON_BN_CLICKED(CTransfertCommandeDlg::kImprimer, OnPrint)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using namespace tx::documents;

namespace {

constexpr const char* kCopierTextesValue = "Copier Textes";
constexpr const char* kDateValue = "Date";
constexpr const char* kDelaiValue = "DelaiLiv";

// BM_SETCHECK sends no click notification, so the handlers that follow a box must be called by
// hand after it, as OnInitDialog does. A control absent from the template is skipped.
void Check(CWnd& dialog, UINT id, bool on) {
    if (CWnd* box = dialog.GetDlgItem(int(id)))
        box->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

// A control absent from the template reads as not ticked.
bool Checked(CWnd& dialog, UINT id) {
    CWnd* box = dialog.GetDlgItem(int(id));
    return box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
}

// The two radios stand for four kinds, depending on the side: livraison false gives kFacture for a
// sale and kFactureFournisseur for a purchase.
uint8_t TargetOf(bool sales, bool livraison) {
    if (sales)
        return livraison ? kBonLivraison : kFacture;
    return livraison ? kReception : kFactureFournisseur;
}

} // namespace

// Sales and purchases have their own template and their own settings key, so the options of one
// never overwrite the other's. The key's literal is cut after \xE9 because a hex escape takes in
// every hex digit that follows, and the next letters, "ce", are hex digits.
CTransfertCommandeDlg::CTransfertCommandeDlg(CPieceCommandesGlobales& orders, bool livraison,
                                             CWnd* parent)
    : GDialog(orders.Kind() == kCommandeClient ? kTemplateVente : kTemplateAchat, parent),
      m_orders(orders),
      m_settings(kRegAppUser, orders.Kind() == kCommandeClient ? "Livraison Commandes Vente"
                                                               : "R\xE9"
                                                                 "ception Commandes Achat"),
      m_target(TargetOf(orders.Kind() == kCommandeClient, livraison)) {
    m_copyTexts = ERegValue(m_settings, kCopierTextesValue).GetBool(true) ? 1 : 0;
    m_newDate = ERegValue(m_settings, kDateValue).GetBool(false) ? 1 : 0;
    // The delivery delay is a purchase option: a sale neither reads nor writes it.
    if (!Sales())
        m_delay = ERegValue(m_settings, kDelaiValue).GetBool(true) ? 1 : 0;
}

// The options are kept whatever the dialog's outcome.
CTransfertCommandeDlg::~CTransfertCommandeDlg() {
    ERegValue(m_settings, kCopierTextesValue).SetBool(m_copyTexts != 0);
    ERegValue(m_settings, kDateValue).SetBool(m_newDate != 0);
    if (!Sales())
        ERegValue(m_settings, kDelaiValue).SetBool(m_delay != 0);
}

bool CTransfertCommandeDlg::Sales() const {
    return m_orders.Kind() == kCommandeClient;
}

void CTransfertCommandeDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDate, m_dateEdit);
    DDX_Control(pDX, kListeGenerees, m_list);
    DDX_Check(pDX, kNouvelleDate, m_newDate);
    DDX_Check(pDX, kCopierTextes, m_copyTexts);
    DDX_Check(pDX, kLignesLivrees, m_deliveredLines);
    DDX_Check(pDX, kLignesNonLivrees, m_undeliveredLines);
    if (Sales()) {
        DDX_Check(pDX, kRegrouper, m_regroup);
        DDX_Check(pDX, kSousTotalCommande, m_subtotal);
    }
    // The delay is a pair of radios read by hand, and only on the way in; OnInitDialog sets them
    // from m_delay on the way out.
    if (!Sales() && pDX->m_bSaveAndValidate)
        m_delay = Checked(*this, kDatePlusDelai) ? 1 : 0;
}

BOOL CTransfertCommandeDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    EDate today;
    today.Today();
    // The proposed date is worked out from today and the warehouse of the order m_orders stands on
    // when the dialog opens. The field is bound to m_date itself, the date later checked and put
    // on the documents.
    m_date = CDepot::GetDateMiniInventaire(today, std::string(m_orders.Rec().CodeDepot()).c_str());
    m_dateEdit.BindDate(&m_date);
    m_dateEdit.ValueInString();
    // The kind of document and the purchase's reception date are two choices of one page.
    tx::windows::GroupRadios(*this, {kRadioLivraison, kRadioFacture});
    tx::windows::GroupRadios(*this, {kDateSeule, kDatePlusDelai});
    const bool livraison = m_target == kBonLivraison || m_target == kReception;
    Check(*this, kRadioLivraison, livraison);
    Check(*this, kRadioFacture, !livraison);
    // The final call in each branch brings the dependent controls in line with the boxes, since no
    // click has happened yet.
    if (!Sales()) {
        Check(*this, kDateSeule, m_delay == 0);
        Check(*this, kDatePlusDelai, m_delay != 0);
        OnNewDate();
    } else {
        OnRegroup();
    }
    return TRUE;
}

// The message map sends the whole id range from kRadioLivraison to kRadioFacture here, so an id
// other than the first means an invoice.
void CTransfertCommandeDlg::OnKind(UINT id) {
    m_target = TargetOf(Sales(), id == kRadioLivraison);
}

// The two date radios only count when a new date is asked for. Options applies the same rule, so a
// greyed radio that is still ticked has no effect.
void CTransfertCommandeDlg::OnNewDate() {
    const BOOL on = Checked(*this, kNouvelleDate) ? TRUE : FALSE;
    for (const UINT id : {UINT(kDateSeule), UINT(kDatePlusDelai)})
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->EnableWindow(on);
}

// A subtotal per order only makes sense in a document grouping several.
void CTransfertCommandeDlg::OnRegroup() {
    if (CWnd* box = GetDlgItem(int(kSousTotalCommande)))
        box->EnableWindow(Checked(*this, kRegrouper) ? TRUE : FALSE);
}

// Cancelling still reads the controls into the members, because the destructor saves the options
// from there.
void CTransfertCommandeDlg::OnCancel() {
    UpdateData(TRUE);
    GDialog::OnCancel();
}

sTransfert CTransfertCommandeDlg::Options() const {
    sTransfert how;
    how.kind = m_target;
    how.marque = m_target;
    how.copierTextes = m_copyTexts != 0;
    how.zerosLivres = m_deliveredLines != 0;
    how.zerosNonLivres = m_undeliveredLines != 0;
    how.datesCible = m_newDate != 0;
    // Three conditions are needed: with m_delay at 1 but m_newDate at 0, a purchase gets false,
    // and a sale gets false whatever the boxes say.
    how.delaiFournisseur = m_newDate != 0 && m_delay != 0 && !Sales();
    // The run asked about the stock of every order at once.
    how.verifierStock = false;
    how.operation = "LIV";
    return how;
}

// Gives the quantities to deliver by line number for a partial order, and an empty map for one
// that is not partial or cannot be read. Article lines alone are listed; one with nothing to
// deliver is still entered, with 0. Leaves m_orders on the order when it was found.
std::map<int32_t, double> CTransfertCommandeDlg::QuantitesPartielles(int32_t pos) {
    std::map<int32_t, double> quantities;
    if (m_orders.RePos(pos) < 0 || !tx::doclists::IsPartial(m_orders.Rec()))
        return quantities;
    CLigne lines;
    const sPieceKey key = m_orders.Key();
    // The order's own key serves as the lower bound with no upper one given, which restricts the
    // scan to that order's lines.
    lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext())
        if (lines.Rec().TypeLigne() == CLigne::kArticle)
            quantities[lines.Rec().NumLigne()] = lines.Rec().QuantiteALivrer();
    return quantities;
}

// Transfers one order into one new document and records its position in m_generated. The options
// are copied because the quantities belong to this order alone. False means that no document was
// made for it.
bool CTransfertCommandeDlg::Transfere(int32_t pos, const sTransfert& options) {
    sTransfert how = options;
    how.quantites = QuantitesPartielles(pos);
    // QuantitesPartielles gives the same empty map for an order it cannot find, so the position is
    // tested again here, which also puts m_orders on the order to transfer.
    if (m_orders.RePos(pos) < 0)
        return false;
    CPiece target;
    m_orders.PrepareTransfert(target, m_target);
    target.Rec().SetDatePiece(m_date);
    const int32_t made = m_orders.TransferePiece(target, how);
    // Its delivery done (or refused), the order leaves this station's hold.
    m_orders.Libere(pos);
    if (made < 0)
        return false;
    m_generated.push_back(made);
    return true;
}

// Transfers the orders one by one inside a single transaction and returns those that went through.
// An order that fails is left out and the others continue: if the second of three fails, the first
// and third are returned.
std::vector<int32_t> CTransfertCommandeDlg::Livre(const std::vector<int32_t>& selected) {
    TableTransaction run(m_orders);
    if (!run.Started())
        return {};
    const sTransfert how = Options();
    CSociete company;
    std::vector<int32_t> processed;
    for (const int32_t pos : selected) {
        sNumeroPiece next;
        // Unlike a failed order, a refused number ends the loop; the orders transferred before it
        // are still submitted to Finish.
        if (!company.GetNextNumPiece(this, m_target, &next, false))
            break;
        if (Transfere(pos, how))
            processed.push_back(pos);
    }
    if (run.Finish(true))
        return processed;
    // The transaction did not go through, so the positions gathered in m_generated must not be
    // offered. The empty result also keeps OnPieceTraitee from being called for these orders.
    m_generated.clear();
    TaskMessageBox(this, tx::core::ResourceText(ids::kLivraisonNonEnregistree), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return {};
}

// Hands all the orders to one grouping run, which applies the grouping rules itself. Returns every
// order given to it when it succeeds and none when it fails, with no partial result as in Livre.
std::vector<int32_t> CTransfertCommandeDlg::Regroupe(const std::vector<int32_t>& selected) {
    OptionsRegroupement options;
    options.source = m_orders.Kind();
    options.cible = m_target;
    options.date = m_date;
    options.textes = m_copyTexts != 0;
    options.sousTotaux = m_subtotal != 0;
    options.nouvelleLivraison = m_newDate != 0;
    options.origine = true;
    options.texteSource = true;
    options.stockVerifie = true;
    options.operation = "LIV";
    options.zerosLivres = m_deliveredLines != 0;
    options.zerosNonLivres = m_undeliveredLines != 0;
    // One customer's orders come together, each customer's in the list's order.
    std::vector<std::pair<std::string, int32_t>> byCustomer;
    for (const int32_t pos : selected) {
        // Only partial orders get an entry, since an empty map means the order has no quantities
        // of its own.
        if (const auto quantities = QuantitesPartielles(pos); !quantities.empty())
            options.quantites[pos] = quantities;
        if (m_orders.RePos(pos) >= 0)
            byCustomer.emplace_back(std::string(m_orders.Rec().CodeTiers()), pos);
    }
    // The sort must be stable to keep the list's order within a customer: positions 5 (B), 7 (A)
    // and 9 (B) become 7, 5, 9.
    std::stable_sort(byCustomer.begin(), byCustomer.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> ordered;
    for (const auto& [customer, pos] : byCustomer)
        ordered.push_back(pos);
    RegroupementPieces run(options, this, nullptr);
    const bool done = run.RunSelection(m_orders, ordered);
    // The orders are released whether the run succeeded or not, so this comes before the test of
    // its result.
    for (const int32_t pos : ordered)
        m_orders.Libere(pos);
    if (!done)
        return {};
    m_generated = run.Generees();
    return ordered;
}

bool CTransfertCommandeDlg::AskConfirmation(const Chaine& question) {
    return TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}

bool CTransfertCommandeDlg::Confirme(const std::vector<int32_t>& /*selected*/) {
    return AskConfirmation(tx::core::ResourceText(ids::kConfirmezOperation));
}

void CTransfertCommandeDlg::OnOK() {
    // One run per opening: afterwards the dialog only lists what it generated.
    if (m_montrees || !UpdateData(TRUE) || !m_dateEdit.ValidateOnLeave(nullptr))
        return;
    // The right is that of the document to be made, not of the order, so it can only be checked
    // once the radio choice is final.
    if (!tx::entry::Host().HasRight(tx::entry::RightOfKind(m_target))) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    CSociete company;
    if (company.ReadSociete() < 0 ||
        !company.CheckChronologiePiece(this, m_target, m_date, Chaine("TRS"), nullptr, false))
        return;
    // A date before the warehouse's last inventory is only a warning here.
    CDepot::CheckDateInventaire(this, std::string(m_orders.Rec().CodeDepot()).c_str(), m_date,
                                true);
    // The positions are gathered before any work starts, because the steps that follow move the
    // cursor this loop depends on.
    std::vector<int32_t> selected;
    for (int32_t pos = m_orders.GetFirst(); pos >= 0; pos = m_orders.GetNext()) {
        const tx::rec::Piece order = m_orders.Rec();
        // A partial order is taken even when it is not ticked and whatever its transfer state. A
        // ticked one that is not partial needs a state of 0, so it is skipped once its state has
        // changed.
        if (tx::doclists::IsPartial(order) ||
            (tx::doclists::IsChecked(order) && order.EtatTransfert() == 0))
            selected.push_back(pos);
    }
    if (!Confirme(selected))
        return;
    // The stock is asked about once, over every order to go, before anything is written.
    if (Sales() && !m_orders.CheckRuptureStock(selected, nullptr))
        return;
    // Grouping is for sales alone; a purchase goes through Livre even if m_regroup is set. Both
    // return only the processed orders, so the hook never sees one that failed.
    for (const int32_t pos : m_regroup != 0 && Sales() ? Regroupe(selected) : Livre(selected))
        OnPieceTraitee(pos);
    OnFinTraitement();
    // With nothing generated, or on a No, the dialog closes at once.
    if (!m_generated.empty() && ProposeVisualisation(int(m_generated.size())))
        MontreGenerees();
    else
        EndDialog(IDOK);
}

bool CTransfertCommandeDlg::ProposeVisualisation(int count) {
    const Chaine text = Chaine().FormatRes(ids::kPiecesGenereesCommandes, count);
    const Chaine content = tx::core::ResourceText(ids::kImprimerModifierGenerees);
    return TaskMessageBox(this, text, kTaskYes | kTaskNo, &content, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}

// Turns the dialog into the list of generated documents: the hidden controls appear and OK is
// disabled, while m_montrees makes OnOK return at once so that the orders are not run a second
// time.
void CTransfertCommandeDlg::MontreGenerees() {
    m_montrees = true;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    for (const UINT id :
         {UINT(kGroupeGenerees), UINT(kListeGenerees), UINT(kModifier), UINT(kImprimer)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
    for (const UINT id : {UINT(kGroupeGenerees), UINT(kListeGenerees)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(TRUE);
    m_generees.Remplit(m_generated, false);
    m_list.SetFocus();
}

void CTransfertCommandeDlg::OnCheckChange() {
    m_generees.OnCheckChange();
}

void CTransfertCommandeDlg::OnModify() {
    m_generees.Ouvre();
    // The dialog closes with IDCANCEL although documents were made; m_acheve marks that the work
    // was carried through.
    m_acheve = true;
    EndDialog(IDCANCEL);
}

void CTransfertCommandeDlg::OnPrint() {
    // When Imprime returns false the dialog stays open, so the user can choose again or modify
    // instead.
    if (!m_generees.Imprime())
        return;
    m_acheve = true;
    EndDialog(IDCANCEL);
}
