#include "cards/parties/ClientPage.h"

#include "cards/parties/ClientView.h"
#include "fields/ErBuffer.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

namespace tx::parties {

void PageEdit::OnTextChanged() {
    EEdit::OnTextChanged();
    if (onTyped && !EControl::g_LockNotify)
        onTyped();
}

void PageEdit::OnModifyValue() {
    if (IsMsgUpdate() && IsInMinMax())
        StoreValue();
    EEdit::OnModifyValue();
}

const DDico& ClientPage::Dico() const {
    return *static_cast<const DRubricTable*>(m_card.GetTable()->GetRubric())->GetDico();
}

PageEdit* ClientPage::BindRecordEdit(UINT id, uint32_t variable, int element) {
    auto edit = std::make_unique<PageEdit>();
    tx::windows::CreateInPlaceOf(*edit, *this, id);
    if (!edit->IsWindow() ||
        !edit->BindVariable(Dico(), variable, m_card.GetRecordBuffer(), element))
        return nullptr;
    edit->InitControl();
    edit->SetFlag(EControl::kImmediateUpdate, true);
    return static_cast<PageEdit*>(m_controls.emplace_back(std::move(edit)).get());
}

EButton* ClientPage::BindRecordCheck(UINT id, uint32_t variable) {
    auto check = std::make_unique<EButton>();
    tx::windows::CreateInPlaceOf(*check, *this, id, true);
    if (!check->IsWindow() || !check->BindVariable(Dico(), variable, m_card.GetRecordBuffer()))
        return nullptr;
    return static_cast<EButton*>(m_controls.emplace_back(std::move(check)).get());
}

PageEdit* ClientPage::BindBufferEdit(UINT id, char* field, int length) {
    auto edit = std::make_unique<PageEdit>();
    tx::windows::CreateInPlaceOf(*edit, *this, id);
    if (!edit->IsWindow() || !edit->Bind(kTypeZString, field, length))
        return nullptr;
    edit->InitControl();
    return static_cast<PageEdit*>(m_controls.emplace_back(std::move(edit)).get());
}

EButton* ClientPage::BindBufferFlag(UINT id, uint8_t* field) {
    auto check = std::make_unique<EButton>();
    tx::windows::CreateInPlaceOf(*check, *this, id, true);
    if (!check->IsWindow() || !check->Bind(kTypeUInt8, field, 1))
        return nullptr;
    return static_cast<EButton*>(m_controls.emplace_back(std::move(check)).get());
}

void ClientPage::CheckButton(UINT id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

bool ClientPage::IsButtonChecked(UINT id) {
    CWnd* button = GetDlgItem(int(id));
    return button && button->SendMessage(BM_GETCHECK) == 1;
}

void ClientPage::CheckOne(std::initializer_list<UINT> group, UINT on) {
    for (UINT id : group)
        CheckButton(id, id == on);
}

void ClientPage::Redisplay() {
    if (!m_card.GetRecordBuffer())
        return;
    for (const auto& control : m_controls)
        control->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

void ClientPage::Reload() {
    Redisplay();
}

} // namespace tx::parties
