#include "doclists/lists/DocSearchPanel.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "platform/ui/Document.h"
#include "platform/ui/ThreeStateCheckBox.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/AppTables.h"
#include "tables/reference/CDepot.h"
#include "windows/CardView.h"

#include <cstring>

namespace ids = tx::res::ids;
using tx::doclists::Side;
using namespace tx::documents;

QWidget* CThreeStateBox::CreateWidget(QWidget* parent) {
    auto* box = new tx::ui::ThreeStateCheckBox(parent);
    box->setTristate(true);
    return box;
}

CDocSearchPanel::CDocSearchPanel(Side side, Chaine listTitle)
    : m_side(side), m_title(std::move(listTitle)),
      m_settings(kRegAppUser, side == Side::Sales ? "FiltresPiecesVente" : "FiltresPiecesAchat") {}

std::array<CDocSearchPanel::BoxSpec, CDocSearchPanel::kBoxes> CDocSearchPanel::Specs() const {
    if (m_side == Side::Stock)
        return {{
            {kValidated, ids::kFiltreInventairesValides, nullptr},
            {kRotating, ids::kFiltreInventairesTournants, nullptr},
        }};
    const bool sales = m_side == Side::Sales;
    return {{
        {kPrinted, ids::kFiltreImprimees, "Imprime"},
        {kTransferred, ids::kFiltreTransferees, "Transfere"},
        {kCreditNotes, ids::kFiltreAvoirs, "Avoir"},
        {sales ? UINT(kPartialSales) : UINT(kPartialPurchase),
         sales ? ids::kFiltreLivresPartiellement : ids::kFiltreReceptionneesPartiellement,
         "Partiel"},
        {kValidated, ids::kFiltreValidees, "Validees"},
    }};
}

void CDocSearchPanel::CreateSearchGroups() {
    const bool sales = m_side == Side::Sales;
    AddGroup(kGroupDate, tx::core::ResourceText(ids::kGroupeDate));
    SearchPeriodSetup period;
    period.subKey = m_title;
    period.table = tx::rec::Piece::kTable;
    period.kind = m_kind;
    m_dates.SetHostPanel(this);
    if (m_dates.Create(this, period))
        AddControlItem(kGroupDate, m_dates);

    if (m_side == Side::Stock) {
        CreateStockGroups();
    } else {
        const UINT codeGroup = sales ? kGroupCodeClient : kGroupCodeFournisseur;
        AddGroup(codeGroup, tx::core::ResourceText(sales ? ids::kGroupeCodeClient
                                                         : ids::kGroupeCodeFournisseur));
        if (m_code.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                          CRect(0, 0, 200, 20), this, sales ? kCodeClient : kCodeFournisseur))
            AddControlItem(codeGroup, m_code);
    }

    AddGroup(kGroupFilters, tx::core::ResourceText(ids::kGridFilters), false);
    const auto specs = Specs();
    for (size_t i = 0; i < kBoxes; ++i) {
        CThreeStateBox& box = m_boxes[i];
        if (specs[i].id == 0 || !box.Create(nullptr, tx::core::ResourceText(specs[i].text).c_str(),
                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                            CRect(0, 0, 200, 20), this, specs[i].id))
            continue;
        // A state that cannot be read counts as clear.
        const int32_t state = specs[i].value ? ERegValue(m_settings, specs[i].value).Get(0) : 0;
        box.SetCheck(state >= 0 && state <= 2 ? state : 0);
        m_boxItems[i] = AddControlItem(kGroupFilters, box);
    }
    UpdateForDocumentKind();
}

void CDocSearchPanel::CreateStockGroups() {
    AddGroup(kGroupNumber, tx::core::ResourceText(ids::kGroupeNumeroPiece));
    if (m_number.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                        CRect(0, 0, 200, 20), this, kNumber)) {
        m_number.InitMask();
        m_number.SetPieceKey(&m_numberTyped);
        AddControlItem(kGroupNumber, m_number);
    }
    if (!AppTables::Get().PlusieursDepots())
        return;
    AddGroup(kGroupDepot, tx::core::ResourceText(ids::kGroupeDepot));
    if (m_depot.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200), this,
                       kDepot)) {
        ChoiceList list;
        CDepot::FillComboDepots(list, "", true, tx::core::ResourceText(ids::kTousDepotsStock),
                                false);
        for (const ChoiceList::Item& item : list.Items())
            m_depot.AddString(item.text);
        m_depot.SetCurSel(0);
        AddControlItem(kGroupDepot, m_depot);
    }
}

void CDocSearchPanel::SetKind(uint8_t kind) {
    m_kind = kind;
    if (m_dates.IsWindow())
        m_dates.PeriodCombo().SetTable(tx::rec::Piece::kTable, kind);
    UpdateForDocumentKind();
}

bool CDocSearchPanel::IsShownForKind(UINT id) const {
    const bool sales = m_side == Side::Sales;
    const bool deposits = m_kind == kFactureAcompte || m_kind == kTicket;
    switch (id) {
    case kTransferred:
        return !sales || !deposits;
    case kCreditNotes:
        return m_kind == (sales ? kFacture : kFactureFournisseur);
    case kPartialSales:
        return m_kind == kCommandeClient;
    case kPartialPurchase:
        return m_kind == kCommandeFournisseur;
    case kValidated:
        return m_side == Side::Stock || (sales && m_kind == kFacture);
    default:
        return true;
    }
}

void CDocSearchPanel::UpdateForDocumentKind() {
    for (size_t i = 0; i < kBoxes; ++i)
        if (m_boxItems[i] != nullptr)
            m_boxItems[i]->SetItemVisible(IsShownForKind(UINT(m_boxes[i].GetDlgCtrlID())));
    RefreshLayout();
}

CThreeStateBox* CDocSearchPanel::Box(UINT id) {
    for (CThreeStateBox& box : m_boxes)
        if (box.IsWindow() && UINT(box.GetDlgCtrlID()) == id)
            return &box;
    return nullptr;
}

void CDocSearchPanel::ReadCriteria(tx::doclists::ListCriteria& criteria) const {
    auto& self = const_cast<CDocSearchPanel&>(*this);
    criteria.side = m_side;
    criteria.start = m_dates.GetStartDate();
    criteria.end = m_dates.GetEndDate();
    if (!criteria.start.IsValid() || !criteria.end.IsValid())
        criteria.start.SetNull(), criteria.end.SetNull();
    criteria.partyCode = m_code.IsWindow() ? m_code.GetWindowText() : std::string();
    const auto state = [&](UINT id) {
        CThreeStateBox* box = self.Box(id);
        return box != nullptr && IsShownForKind(id) ? box->GetCheck() : 0;
    };
    criteria.printed = state(kPrinted);
    criteria.transferred = state(kTransferred);
    criteria.creditNotes = state(kCreditNotes);
    criteria.partial = state(m_side == Side::Sales ? kPartialSales : kPartialPurchase);
    criteria.validated = state(kValidated);
    if (m_side == Side::Stock)
        ReadStockCriteria(criteria);
}

void CDocSearchPanel::ReadStockCriteria(tx::doclists::ListCriteria& criteria) const {
    criteria.prefix = std::string(m_numberTyped.prefixe, strnlen(m_numberTyped.prefixe, 3));
    criteria.number = m_numberTyped.numero;
    // The first entry stands for every warehouse; the others follow the application's list.
    const int selected = m_depot.IsWindow() ? m_depot.GetCurSel() : 0;
    const auto& depots = AppTables::Get().ListeDepots;
    criteria.depot = selected > 0 && size_t(selected) < depots.size()
                         ? std::string(depots[size_t(selected)].code.c_str())
                         : std::string();
    CThreeStateBox* rotating = const_cast<CDocSearchPanel&>(*this).Box(kRotating);
    criteria.rotating = rotating ? rotating->GetCheck() : 0;
}

void CDocSearchPanel::StoreBox(UINT id, int state) {
    for (const BoxSpec& spec : Specs())
        if (spec.id == id && spec.value != nullptr)
            ERegValue(m_settings, spec.value).Set(int32_t(state));
}

LRESULT CDocSearchPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The code typed and the boxes clicked reach the list as the period's changes do.
    if (message == WM_COMMAND && lParam != 0) {
        const UINT id = LOWORD(wParam), code = HIWORD(wParam);
        CThreeStateBox* box = code == BN_CLICKED ? Box(id) : nullptr;
        const bool codeEdit =
            (code == EN_CHANGE && m_code.IsWindow() && UINT(m_code.GetDlgCtrlID()) == id) ||
            (code == CBN_SELCHANGE && id == kDepot);
        if (box != nullptr)
            StoreBox(id, box->GetCheck());
        if (box != nullptr || codeEdit) {
            if (CView* view = GetActiveView())
                view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(id), lParam);
            return 0;
        }
    }
    return CSearchPanel::WindowProc(message, wParam, lParam);
}
