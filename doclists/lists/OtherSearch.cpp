/*
 * Offers the orders of a table and an editor whose type follows the chosen one. Create only places
 * the controls; the first call that needs the orders fills them through ListOrders, even from
 * const readers. The number of fixed segments then serves as the index of the segment the value is
 * for. The table is kept by pointer and must outlive this object.
 */
#include "doclists/lists/OtherSearch.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/Controls.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/SearchPanel.h"

void COtherSearch::Create(CSearchPanel& panel, UINT group, const DRubricTable& table,
                          const SortKey& fixed, const std::set<int>& keys,
                          const std::set<uint32_t>& variables) {
    m_table = &table;
    m_fixedSegments = fixed;
    m_fixed = fixed.Count();
    // Creating the group again makes the next access list the orders of the new table.
    m_listed = false;
    if (m_orders.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200),
                        &panel, kOrderChoice)) {
        m_orders.SetExcludedKeys(keys);
        m_orders.SetExcludedVariables(variables);
        panel.AddControlItem(group, m_orders);
    }
    // The three edits inside the editor each get their own item in the group, and the editor
    // receives those items so that it can work with them.
    if (m_value.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 22), &panel, kValueEditor)) {
        ISearchPanelItem* text =
            panel.AddControlItem(group, static_cast<CWnd&>(m_value.TextEdit()));
        ISearchPanelItem* check =
            panel.AddControlItem(group, static_cast<CWnd&>(m_value.CheckBox()));
        ISearchPanelItem* date =
            panel.AddControlItem(group, static_cast<CWnd&>(m_value.DateEdit()));
        m_value.SetPanelItems(text, check, date);
    }
}

void COtherSearch::ListOrders() const {
    // Before the combo's window exists the flag stays clear, so a later call can still list the
    // orders.
    if (m_listed || m_table == nullptr || !m_orders.IsWindow())
        return;
    m_listed = true;
    m_orders.AttachFile(m_table, CTriVariableCombo::kCallersSegmentLength, m_fixedSegments);
    ShapeValue();
}

CTriVariableCombo& COtherSearch::Orders() {
    ListOrders();
    return m_orders;
}

EEditVariable& COtherSearch::ValueEditor() {
    ListOrders();
    return m_value;
}

void COtherSearch::ShowValueForOrder() {
    ListOrders();
    ShapeValue();
}

void COtherSearch::ShapeValue() const {
    const SortKey* order = m_orders.IsWindow() ? m_orders.GetSelectedIndex() : nullptr;
    // Segments count from 0: with one fixed segment, segment 1 shapes the editor. An order made of
    // the fixed segments alone leaves the editor as it was.
    if (order != nullptr && order->Count() > m_fixed && m_value.IsWindow() &&
        m_table->GetDico() != nullptr)
        m_value.SetVariable(*order, m_fixed, *m_table->GetDico());
}

bool COtherSearch::ChooseOrderOn(uint32_t field) {
    if (!m_orders.IsWindow() || m_table == nullptr)
        return false;
    ListOrders();
    for (int item = 0; item < m_orders.GetCount(); ++item) {
        // Each order is read through the selection, so the search moves it and the match is left
        // selected. The count test in the condition guards the segment index.
        m_orders.SetCurSel(item);
        const SortKey* order = m_orders.GetSelectedIndex();
        if (order != nullptr && order->Count() > m_fixed &&
            order->Segments()[size_t(m_fixed)].variable->GetAccelerator() == field) {
            ShowValueForOrder();
            return true;
        }
    }
    return false;
}

const SortKey* COtherSearch::Order() const {
    ListOrders();
    return m_orders.IsWindow() ? m_orders.GetSelectedIndex() : nullptr;
}

std::string COtherSearch::Value() const {
    ListOrders();
    CWnd* control = m_value.GetCurrentControl();
    if (control == nullptr)
        return {};
    // A box has its state, not its caption, as its value.
    if (control->GetDlgCtrlID() == int(EEditVariable::kCheckId))
        return control->SendMessage(BM_GETCHECK) != 0 ? "1" : "0";
    return control->GetWindowText().c_str();
}

UINT COtherSearch::ControlOf(UINT id) {
    switch (id) {
    case EEditVariable::kTextId:
    case EEditVariable::kCheckId:
    case EEditVariable::kDateId:
    case kValueEditor:
        return kValueEditor;
    case kOrderChoice:
        return kOrderChoice;
    default:
        return 0;
    }
}
