#include "preferences/PrefPage.h"

#include "fields/ErBuffer.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(PrefPage, GResizablePage)

BEGIN_MESSAGE_MAP(PrefPage, GResizablePage)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

PrefPage::PrefPage(UINT nIDTemplate, unsigned char* company)
    : GResizablePage(nIDTemplate, 0), m_company(company) {}

PrefPage::~PrefPage() = default;

LRESULT PrefPage::OnFieldModified(WPARAM, LPARAM lParam) {
    auto* control = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(lParam));
    if (control && control->IsInMinMax())
        control->StoreValue();
    return 0;
}

EEdit* PrefPage::BindCompanyEdit(UINT id, int16_t type, uint32_t offset, int width) {
    auto edit = std::make_unique<EEdit>();
    tx::windows::CreateInPlaceOf(*edit, *this, id);
    if (!edit->IsWindow() || !edit->Bind(type, m_company + offset, width, 0))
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
