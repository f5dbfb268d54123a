/*
 * Binds the controls of two reference cards to their record variables, and leaves editing rights
 * and the code check to ReferenceCard. Each Create runs the base creation first, because Bind
 * works on the controls it makes, and any failed step makes the whole creation fail. Both dialogs
 * share the same code and label control numbers.
 */
#include "cards/parties/TermsCards.h"

#include "tables/base/ChoiceList.h"
#include "tables/items/EcoMobilier.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EComboBox.h"

namespace {

enum : UINT { kCodeId = 25262, kLabelId = 25264 };
constexpr int kDeliveryTermsRight = 98, kLevyScalesRight = 235;

} // namespace

IMPLEMENT_DYNCREATE(CCondLivView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CCondLivView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

CCondLivView::CCondLivView() : ReferenceCard(4005, kCodeId, kDeliveryTermsRight) {}

BOOL CCondLivView::Create(CWnd* pParent, CCreateContext* pContext) {
    return CFichiersView::Create(pParent, pContext) && Bind(*this, kCodeId, 71401) &&
           Bind(*this, kLabelId, 71402) && Bind(*this, 26369, 15820);
}

BOOL CCondLivView::ValidateRecord() {
    return CheckCode();
}

IMPLEMENT_DYNCREATE(CBaremeEcoMobilierView, tx::parties::ReferenceCard)

CBaremeEcoMobilierView::CBaremeEcoMobilierView()
    : ReferenceCard(28181, kCodeId, kLevyScalesRight) {}

BOOL CBaremeEcoMobilierView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCodeId, 31880))
        return FALSE;
    // The body's value is its place in the list: 0 Valdelia, 1 Eco-Mobilier.
    auto* bodies = Bind<EComboBox>(*this, 26241, 31881);
    if (!bodies)
        return FALSE;
    ChoiceList organismes;
    CBaremeEcoMobilier::FillComboOrganismes(organismes);
    // Add the strings in the order of Items(), skipping none: the position is what the record
    // stores, so a shifted entry would change the body shown for existing scales.
    for (const ChoiceList::Item& item : organismes.Items())
        bodies->AddString(item.text.c_str());
    return Bind(*this, 26533, 31882) && Bind<EButton>(*this, 28330, 31883);
}

BOOL CBaremeEcoMobilierView::ValidateRecord() {
    return CheckCode();
}
