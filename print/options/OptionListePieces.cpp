/*
 * Lets the user choose which kind of document a list prints and in which states. COptionPieces
 * fills the kinds, and each change of kind goes through OnKindChanged, which updates the choice
 * and the job's report family and lists the models again. RestoreChoice and TakeChoice read and
 * write the kept kind and quote state. COptionListePieces greys the boxes that do not suit the
 * kind, and TakeStates collects what remains.
 */
#include "print/options/OptionListePieces.h"

#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/os/RegKey.h"
#include "print/framework/PrintJob.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CDetailsEtatDevis.h"

#include <initializer_list>
#include <vector>

IMPLEMENT_DYNAMIC(COptionPieces, COptionPeriodeJournal)
IMPLEMENT_DYNAMIC(COptionListePieces, COptionPiecesJournal)

namespace {
using namespace tx::documents;
// The literal is cut after \xE8 because a hex escape takes in every hex digit that follows, and c
// and e are two of them.
constexpr const char* kKindValue = "Type de Pi\xE8"
                                   "ce";
constexpr const char* kQuoteStateValue = "Etat Devis";

// The state of the page's check box `id` (0 when the page has none).
int ListPageBoxState(const CWnd& page, UINT id) {
    CWnd* box = page.GetDlgItem(int(id));
    return box != nullptr ? int(box->SendMessage(BM_GETCHECK)) : 0;
}
void SetListPageBox(const CWnd& page, UINT id, bool checked) {
    if (CWnd* box = page.GetDlgItem(int(id)))
        box->SendMessage(BM_SETCHECK, checked ? 1 : 0);
}
} // namespace

// The result is a group and a name joined by an exclamation mark: a quote in the sales list gives
// "Liste Pièces Vente!Devis". A kind not named here falls back to "Facture", on either side.
Chaine DocumentListFamily(bool sales, int kind) {
    if (!sales)
        return Chaine("Liste Pi\xE8"
                      "ces Achat!") +
               (kind == kCommandeFournisseur ? "Commande"
                : kind == kReception         ? "Bons de r\xE9"
                                               "ception"
                                             : "Facture");
    const char* name = kind == kFactureAcompte   ? "Facture d'acompte"
                       : kind == kDevis          ? "Devis"
                       : kind == kCommandeClient ? "Commande"
                       : kind == kBonLivraison   ? "BL"
                       : kind == kTicket         ? "Ticket de caisse"
                                                 : "Facture";
    return Chaine("Liste Pi\xE8"
                  "ces Vente!") +
           name;
}

BEGIN_MESSAGE_MAP(COptionPieces, COptionPeriodeJournal)
ON_CBN_SELCHANGE(IDC_KIND, OnKindChanged)
ON_BN_CLICKED(IDC_TAX_INCLUDED, OnKindChanged)
ON_BN_CLICKED(IDC_DEFAULT_MODEL, OnDefaultModel)
END_MESSAGE_MAP()

void COptionPieces::SetChoice(DocumentListChoice* choice, FamilyOfKind family) {
    m_choice = choice;
    m_family = std::move(family);
    // With no family given, the kind alone decides and the tax flag is ignored. After this call
    // m_family is never empty, which OnKindChanged relies on.
    if (!m_family)
        m_family = [choice](tx::print::SPrintOption& job, int kind, bool) {
            job.ReportName = DocumentListFamily(choice->sales, kind);
        };
}

void COptionPieces::DoDataExchange(CDataExchange* pDX) {
    COptionPeriodeJournal::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KIND, m_kinds);
    DDX_Control(pDX, IDC_QUOTE_STATE, m_quoteStates);
}

BOOL COptionPieces::OnInitDialog() {
    COptionPeriodeJournal::OnInitDialog();
    ChoiceList states;
    CDetailsEtatDevis::FillComboEtats(states, 0, true);
    for (const ChoiceList::Item& item : states.Items())
        m_quoteStates.SetItemData(m_quoteStates.AddString(item.text.c_str()), DWORD_PTR(item.data));
    m_quoteStates.SetCurSel(0);
    if (m_choice == nullptr)
        return TRUE;
    std::vector<int> kinds;
    if (m_choice->sales)
        kinds.insert(kinds.end(),
                     {kFactureAcompte, kDevis, kCommandeClient, kBonLivraison, kFacture});
    if (m_choice->purchases)
        kinds.insert(kinds.end(), {kCommandeFournisseur, kReception, kFactureFournisseur});
    for (const int kind : kinds) {
        const Chaine* name = DocumentContext::Get().KindName(kind);
        const int index = m_kinds.AddString(name != nullptr ? name->c_str() : "");
        m_kinds.SetItemData(index, DWORD_PTR(kind));
        if (m_choice->kind == kind)
            m_kinds.SetCurSel(index);
    }
    if (m_kinds.GetCurSel() < 0)
        m_kinds.SetCurSel(0);
    // Both boxes are set before the two handlers run, because these read the boxes back into the
    // choice and would otherwise overwrite it with unticked ones.
    SetListPageBox(*this, IDC_TAX_INCLUDED, m_choice->taxIncluded);
    SetListPageBox(*this, IDC_DEFAULT_MODEL, m_choice->defaultModel);
    OnDefaultModel();
    OnKindChanged();
    return TRUE;
}

void COptionPieces::RestoreChoice(const Chaine& keyName) {
    // Noted even when nothing can be restored yet, since TakeChoice writes under it; the
    // selections are restored only if the combo already exists.
    m_choiceKey = keyName;
    if (keyName.IsEmpty() || !m_kinds.IsWindow())
        return;
    const ERegKey key(kRegAppUser, keyName);
    // The kind is found by its number, so a kept kind that this list lacks leaves the selection as
    // it is.
    const int32_t kept = ERegValue(key, kKindValue).Get(int32_t(-1));
    for (int i = 0; i < m_kinds.GetCount(); ++i)
        if (int32_t(m_kinds.GetItemData(i)) == kept)
            m_kinds.SetCurSel(i);
    const int32_t state = ERegValue(key, kQuoteStateValue).Get(int32_t(0));
    if (state >= 0 && state < m_quoteStates.GetCount())
        m_quoteStates.SetCurSel(state);
    // Selecting by code sends no CBN_SELCHANGE, so the change is carried through by hand.
    OnKindChanged();
}

void COptionPieces::OnKindChanged() {
    const int selected = m_kinds.GetCurSel();
    if (selected < 0 || m_choice == nullptr)
        return;
    const int kind = int(m_kinds.GetItemData(selected));
    const bool quotes = kind == kDevis;
    for (const UINT id : {UINT(IDC_QUOTE_GROUP), UINT(IDC_QUOTE_STATE)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(quotes ? SW_SHOW : SW_HIDE);
    m_choice->kind = int8_t(kind);
    // A page without the box keeps the tax setting already in the choice instead of turning it
    // off.
    if (GetDlgItem(int(IDC_TAX_INCLUDED)) != nullptr)
        m_choice->taxIncluded = ListPageBoxState(*this, IDC_TAX_INCLUDED) != 0;
    if (tx::print::SPrintOption* job = Job()) {
        // The job needs the new family first, because the models are listed for it.
        m_family(*job, kind, m_choice->taxIncluded);
        FillModelCombo();
    }
}

void COptionPieces::OnDefaultModel() {
    if (m_choice == nullptr || GetDlgItem(int(IDC_DEFAULT_MODEL)) == nullptr)
        return;
    // With each kind's default model, neither the model nor the prices' choice is asked.
    m_choice->defaultModel = ListPageBoxState(*this, IDC_DEFAULT_MODEL) != 0;
    for (const UINT id : {UINT(tx::print::IDC_MODEL_COMBO), UINT(IDC_TAX_INCLUDED),
                          UINT(tx::print::IDC_MODEL_BUTTON)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!m_choice->defaultModel);
}

void COptionPieces::TakeChoice() {
    const int selected = m_kinds.GetCurSel();
    if (m_choice == nullptr || selected < 0)
        return;
    m_choice->kind = int8_t(m_kinds.GetItemData(selected));
    const int state = m_quoteStates.GetCurSel();
    // A position above 0 counts only for quotes: position 2 gives that entry's item data for a
    // quote, but -1 for an order.
    m_choice->quoteState =
        m_choice->kind == kDevis && state > 0 ? int32_t(m_quoteStates.GetItemData(state)) : -1;
    if (m_choiceKey.IsEmpty())
        return;
    const ERegKey key(kRegAppUser, m_choiceKey);
    ERegValue(key, kKindValue).Set(int32_t(m_choice->kind));
    // The position is kept, not the item data, because RestoreChoice selects by position after
    // checking its bounds. It is written for the other kinds too.
    ERegValue(key, kQuoteStateValue).Set(int32_t(state));
}

BOOL COptionListePieces::OnSetActive() {
    // The credit-note box applies to invoices, the partial box to orders.
    const int kind = m_choice != nullptr ? m_choice->kind : 0;
    // Worked out on each activation, as the kind may have changed since the page was last shown.
    if (CWnd* box = GetDlgItem(int(IDC_CREDIT_NOTES)))
        box->EnableWindow(kind == (m_sales ? kFacture : kFactureFournisseur));
    if (CWnd* box = GetDlgItem(int(PartialBox())))
        box->EnableWindow(kind == (m_sales ? kCommandeClient : kCommandeFournisseur));
    return COptionPiecesJournal::OnSetActive();
}

// A greyed box gives 0 even if still ticked, so a tick left from another kind does not reach the
// states.
int COptionListePieces::BoxState(UINT id) const {
    const CWnd* box = GetDlgItem(int(id));
    return box != nullptr && box->IsWindowEnabled() ? ListPageBoxState(*this, id) : 0;
}

void COptionListePieces::TakeStates() const {
    // Without a window there are no boxes to read, and the states keep the values they had.
    if (m_choice == nullptr || !IsWindow())
        return;
    DocumentStates& states = m_choice->states;
    states.printed = BoxState(IDC_PRINTED);
    states.transferred = BoxState(IDC_TRANSFERRED);
    states.creditNotes = BoxState(IDC_CREDIT_NOTES);
    states.partial = BoxState(PartialBox());
}
