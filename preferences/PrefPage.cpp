/*
 * Creates bound controls in place of the template's controls, each tied to bytes of the company
 * record or to a buffer of the page's own. A control reports a change by message; OnFieldModified
 * stores the value if it lies within its limits, then calls the virtual hook of the derived page.
 * m_controls owns the controls created here, so the pointers handed back are for use only and are
 * null when creation or binding failed. The rest are small helpers for combos, radio buttons and
 * raw record bytes.
 */
#include "preferences/PrefPage.h"

#include "fields/ErBuffer.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(PrefPage, GResizablePage)

BEGIN_MESSAGE_MAP(PrefPage, GResizablePage)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

PrefPage::PrefPage(UINT nIDTemplate, unsigned char* company)
    : GResizablePage(nIDTemplate, 0), m_company(company) {}

PrefPage::~PrefPage() = default;

LRESULT PrefPage::OnFieldModified(WPARAM, LPARAM lParam) {
    auto* control = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(lParam));
    if (control == nullptr)
        return 0;
    if (control->IsInMinMax())
        control->StoreValue();
    // The hook runs even when the limits refused the value, so an override can read the typed text
    // and correct it.
    OnCompanyFieldChanged(*reinterpret_cast<CWnd*>(lParam));
    return 0;
}

EEdit* PrefPage::BindCompanyEdit(UINT id, int16_t type, uint32_t offset, int width, int decimals) {
    return BindEdit(id, type, m_company + offset, width, decimals);
}

EEdit* PrefPage::BindEdit(UINT id, int16_t type, void* field, int width, int decimals) {
    auto edit = std::make_unique<EEdit>();
    tx::windows::CreateInPlaceOf(*edit, *this, id);
    // On failure the unique_ptr destroys the half-made edit, so callers must test for null.
    if (!edit->IsWindow() || !edit->Bind(type, field, width, decimals))
        return nullptr;
    edit->InitControl();
    edit->SetFlag(EControl::kImmediateUpdate, true);
    edit->ValueInString();
    return static_cast<EEdit*>(m_controls.emplace_back(std::move(edit)).get());
}

EButton* PrefPage::BindCompanyCheck(UINT id, uint32_t offset) {
    auto check = std::make_unique<EButton>();
    tx::windows::CreateInPlaceOf(*check, *this, id, true);
    if (!check->IsWindow() || !check->Bind(kTypeUInt8, m_company + offset, 1))
        return nullptr;
    check->ValueInString();
    return static_cast<EButton*>(m_controls.emplace_back(std::move(check)).get());
}

void PrefPage::RebindCompany(EControl& control, int16_t type, uint32_t offset, int width,
                             int decimals) {
    if (control.Bind(type, m_company + offset, width, decimals))
        control.ValueInString();
}

void PrefPage::FillCombo(CComboBox& combo, const ChoiceList& list) {
    // AddString returns the position the item really took, so text and data stay paired even in a
    // sorted combo.
    for (const ChoiceList::Item& item : list.Items())
        combo.SetItemData(combo.AddString(item.text.c_str()), DWORD_PTR(item.data));
}

bool PrefPage::SelectComboData(CComboBox& combo, int data) {
    for (int i = 0; i < combo.GetCount(); ++i)
        if (int(combo.GetItemData(i)) == data) {
            combo.SetCurSel(i);
            return true;
        }
    return false;
}

bool PrefPage::IsButtonChecked(UINT id) const {
    CWnd* button = GetDlgItem(int(id));
    return button != nullptr && button->SendMessage(BM_GETCHECK) == 1;
}

void PrefPage::SetButtonCheck(UINT id, bool checked) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, checked ? 1 : 0);
}

void PrefPage::ChooseRadio(UINT on, UINT off) {
    tx::windows::SetRadioCheck(*this, off, false);
    tx::windows::SetRadioCheck(*this, on, true);
}

void PrefPage::StoreTypedLength(EEdit& edit, uint32_t offset, int maximum) {
    unsigned char& length = m_company[offset];
    // Clamping comes before the narrowing to a byte: a typed 300 becomes 255 and is then lowered
    // to `maximum`, whereas a bare cast would wrap it to 44.
    length = uint8_t(std::clamp(atoi(edit.GetWindowText().c_str()), 0, 255));
    if (length > maximum) {
        length = uint8_t(maximum);
        edit.ValueInString();
    }
}

void PrefPage::CopyName(Name& to, const Chaine& text) {
    to.fill(0);
    // At most 32 of the 33 zeroed bytes are written, so the name stays terminated.
    std::memcpy(to.data(), text.c_str(), std::min<size_t>(size_t(text.GetLength()), kNameLength));
}

double PrefPage::DoubleAt(const unsigned char* record, uint32_t offset) {
    double value = 0;
    // Copied bytewise because a record offset need not be aligned for a double.
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}
