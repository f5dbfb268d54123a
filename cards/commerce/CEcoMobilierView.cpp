#include "cards/commerce/CEcoMobilierView.h"

#include "dictionary/rec/EcoMobilier.h"
#include "dossier/DossierApp.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/EcoMobilier.h"
#include "windows/CardView.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/GEditCombo.h"

#include <cstring>
#include <string>

namespace {

using tx::rec::BaremeEcoMobilier;
using tx::rec::EcoMobilier;

constexpr int kFurnitureLevyRight = 235;
// The scales are found by their code (key 1).
constexpr int kScaleCodeKey = 1;

} // namespace

IMPLEMENT_DYNCREATE(CEcoMobilierView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CEcoMobilierView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnEcoFieldModified)
END_MESSAGE_MAP()

CEcoMobilierView::CEcoMobilierView()
    : ReferenceCard(28179, kCode, kFurnitureLevyRight, EcoMobilier::kCodeEcoOffset) {}

BOOL CEcoMobilierView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 27947) ||
        !Bind(*this, kLabel, 28073))
        return FALSE;
    // The body's value is its place in the list: 0 Valdelia, 1 Eco-Mobilier.
    auto* bodies = Bind<EComboBox>(*this, kBody, 27950);
    m_scale = Bind<GEditCombo>(*this, kScale, 28043);
    if (!bodies || !m_scale)
        return FALSE;
    ChoiceList organismes;
    CBaremeEcoMobilier::FillComboOrganismes(organismes);
    for (const ChoiceList::Item& item : organismes.Items())
        bodies->AddString(item.text.c_str());
    m_body = bodies;
    m_scale->AdoptTable(DossierApp::AllocTable(BaremeEcoMobilier::kTable), kScaleCodeKey, -1);
    return TRUE;
}

void CEcoMobilierView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    // A copy gets a number of its own when it is written.
    if (IsDuplicating() && GetRecordBuffer())
        std::memset(GetRecordBuffer(), 0, EcoMobilier::kCodeEcoMobilierWidth);
}

void CEcoMobilierView::TakeScaleBody() {
    EcoMobilier record(GetRecordBuffer());
    const std::string code(record.CodeBareme());
    if (code.empty())
        return;
    CBaremeEcoMobilier scales;
    char key[BaremeEcoMobilier::kCodeBaremeWidth] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    if (scales.GetEqual(kScaleCodeKey, key, int(sizeof key)) < 0)
        return;
    record.SetOrganisme(scales.Rec().Organisme());
    m_body->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

LRESULT CEcoMobilierView::OnEcoFieldModified(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = OnModification(wParam, lParam);
    if (UINT(wParam) == kScale && GetRecordBuffer() && IsModified())
        TakeScaleBody();
    return result;
}
