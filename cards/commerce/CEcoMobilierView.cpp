/*
 * Binds a furniture-levy item record to its card and keeps the collecting body in step with the
 * scale chosen. The scale lookup reports a scale it has taken through a callback; the card then
 * copies that scale's body into the record and redraws the body list. Create installs the callback
 * once both controls are bound.
 */
#include "cards/commerce/CEcoMobilierView.h"

#include "dictionary/rec/EcoMobilier.h"
#include "dossier/DossierApp.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/EcoMobilier.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/GEditCombo.h"

#include <cstring>

namespace {

using tx::rec::BaremeEcoMobilier;
using tx::rec::EcoMobilier;

constexpr int kFurnitureLevyRight = 235;
// The scales are looked up by their code (key 1).
constexpr int kScaleCodeKey = 1;

} // namespace

IMPLEMENT_DYNCREATE(CEcoMobilierView, tx::parties::ReferenceCard)

namespace tx::cards::commerce {

// The base class handles the position first and the callback reads the table's buffer after that.
// A negative position, or a lookup without a table, reports nothing.
void ScaleLookup::SetData(int32_t pos) {
    GEditCombo::SetData(pos);
    if (pos >= 0 && GetTable() && onTaken)
        onTaken(GetTable()->GetBuffer());
}

} // namespace tx::cards::commerce

CEcoMobilierView::CEcoMobilierView()
    : ReferenceCard(28179, kCode, kFurnitureLevyRight, EcoMobilier::kCodeEcoOffset) {}

BOOL CEcoMobilierView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 27947) ||
        !Bind(*this, kLabel, 28073))
        return FALSE;
    // The body's value is its place in the list: 0 Valdelia, 1 Eco-Mobilier.
    auto* bodies = Bind<EComboBox>(*this, kBody, 27950);
    m_scale = Bind<tx::cards::commerce::ScaleLookup>(*this, kScale, 28043);
    if (!bodies || !m_scale)
        return FALSE;
    ChoiceList organismes;
    CBaremeEcoMobilier::FillComboOrganismes(organismes);
    for (const ChoiceList::Item& item : organismes.Items())
        bodies->AddString(item.text.c_str());
    m_body = bodies;
    m_scale->AdoptTable(DossierApp::AllocTable(BaremeEcoMobilier::kTable), kScaleCodeKey, -1);
    // m_body is already set at this point: TakeScaleBody uses it without a null test.
    m_scale->onTaken = [this](unsigned char* scale) { TakeScaleBody(scale); };
    return TRUE;
}

void CEcoMobilierView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    // A copy gets a number of its own when it is written.
    if (IsDuplicating() && GetRecordBuffer())
        std::memset(GetRecordBuffer(), 0, EcoMobilier::kCodeEcoMobilierWidth);
}

// A scale whose first byte is 0 counts as none chosen, and the record then keeps the body it had.
void CEcoMobilierView::TakeScaleBody(unsigned char* scale) {
    if (!GetRecordBuffer() || !scale || scale[0] == 0)
        return;
    EcoMobilier(GetRecordBuffer()).SetOrganisme(BaremeEcoMobilier(scale).Organisme());
    m_body->ValueInString();
}
