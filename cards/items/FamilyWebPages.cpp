/*
 * Runs the web pages of the family card, binding plain controls to fields of the family record and
 * handling the texts, picture, reason radios and delay in code of its own. The reason and the
 * delay go into the family record at once, while the texts and picture are held by the page until
 * Store is called with a family code. Handlers that change something themselves finish with
 * TellCard, so that the card enters edit mode. The relay overrides let the base class act first
 * and then add their own step.
 */
#include "cards/items/FamilyWebPages.h"

#include "cards/items/CArtWebModifLibelles.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/WebReasons.h"
#include "dictionary/rec/Famille.h"
#include "windows/CardView.h"

using tx::windows::CardPicture;

namespace tx::cards::items {

using tx::rec::Famille;

// ---- "Web" ----

BOOL CFamWeb::OnInitDialog() {
    FamilyPage::OnInitDialog();
    if (EButton* onSale = BindRecordCheck(kOnSale, FamilyVariable("bWeb")))
        onSale->EnableWindow(TRUE);
    Reload();
    return TRUE;
}

LRESULT CFamWeb::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = FamilyPage::RelayToCardView(wParam, lParam);
    // Runs after the base relay and for every relayed control, not just the on-sale box, so it is
    // also called when that box has not changed.
    m_card.UpdateWebPages();
    return result;
}

// ---- "Web::Principal" ----

BEGIN_MESSAGE_MAP(CFamWebPrincipal, FamilyPage)
ON_COMMAND(CardPicture::kChoose, OnChooseImage)
ON_BN_CLICKED(CardPicture::kInsert, OnChooseImage)
ON_COMMAND(CardPicture::kDelete, OnDeleteImage)
ON_COMMAND(CardPicture::kInfo, OnImageInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CFamWebPrincipal::CFamWebPrincipal(CFamilleView& card) : FamilyPage(card, kTemplate) {}

std::string_view CFamWebPrincipal::Code() const {
    return Family().CodeFam();
}

BOOL CFamWebPrincipal::OnInitDialog() {
    FamilyPage::OnInitDialog();
    m_description.Create(*this, kDescription, [this] { TellCard(kDescription); });
    m_header.Create(*this, kHeader, [this] { TellCard(kHeader); });
    m_image.Create(*this, kImage);
    return TRUE;
}

BOOL CFamWebPrincipal::OnSetActive() {
    // Position -1 stands for a new record, and each read is told so. The reads come before Show so
    // that the picture drawn belongs to the current code.
    const bool isNew = m_card.GetPosition() == -1;
    m_image.Read(Code(), isNew);
    m_description.Read(Code(), isNew);
    m_header.Read(Code(), isNew);
    m_image.Show(*this);
    return FamilyPage::OnSetActive();
}

void CFamWebPrincipal::Forget() {
    m_description.Forget();
    m_header.Forget();
    m_image.Forget();
}

void CFamWebPrincipal::Store(std::string_view code) {
    // Without a window the Create calls of OnInitDialog are not in effect, so there is nothing to
    // write.
    if (!IsWindow())
        return;
    m_description.Store(code);
    m_header.Store(code);
    m_image.Store(code);
}

void CFamWebPrincipal::OnChooseImage() {
    // When no picture is chosen, the display stays as it is and the card is not put into edit
    // mode.
    if (!m_image.Choose(&m_card, Code()))
        return;
    m_image.Show(*this);
    TellCard(kImage);
}

void CFamWebPrincipal::OnDeleteImage() {
    m_image.Clear();
    m_image.Show(*this);
    TellCard(kImage);
}

void CFamWebPrincipal::OnImageInfo() {
    m_image.ShowInfo(&m_card);
}

void CFamWebPrincipal::OnRButtonDown(UINT, CPoint point) {
    m_image.TrackMenu(*this, point);
}

// ---- "Web::Stock / Disponibilité" ----

BEGIN_MESSAGE_MAP(CFamWebStockDispo, FamilyPage)
ON_COMMAND_RANGE(kWebReasonFirstRadio, kWebReasonFirstRadio + kWebReasonCount - 1, OnReason)
ON_BN_CLICKED(CFamWebStockDispo::kEditLabels, OnEditLabels)
ON_NOTIFY(UDN_DELTAPOS, kWebDelaySpin, OnDelayStep)
END_MESSAGE_MAP()

BOOL CFamWebStockDispo::OnInitDialog() {
    FamilyPage::OnInitDialog();
    constexpr std::pair<UINT, const char*> kChecks[] = {
        {26219, "bWebAfficherIndispo"}, {26220, "bWebVendreIndispo"},
        {26222, "bWebAfficherDelai"},   {26225, "bWebNoteEnStock"},
        {26224, "bWebNiveauStock"},     {28146, "bWebDelaiFournisseur"}};
    for (const auto& [id, field] : kChecks)
        BindRecordCheck(id, FamilyVariable(field));
    BindRecordEdit(kWebDelayEdit, FamilyVariable("WebDelaiDispo"));
    PrepareWebDelay(*this, m_spin);
    if (CWnd* labels = GetDlgItem(int(kEditLabels)))
        labels->ShowWindow(SW_HIDE);
    ShowWebReasonTexts(*this, LoadWebReasonLabels());
    Reload();
    return TRUE;
}

BOOL CFamWebStockDispo::OnSetActive() {
    Reload();
    return FamilyPage::OnSetActive();
}

void CFamWebStockDispo::Reload() {
    // With no record buffer there is no reason to read, and the base reload is skipped too.
    if (!m_card.GetRecordBuffer())
        return;
    CheckWebReason(*this, Family().WebMotifIndispo());
    FamilyPage::Reload();
}

bool CFamWebStockDispo::TakeDelay() {
    const int typed = TypedWebDelay(*this);
    // A negative value counts as no usable delay. With 10 stored, typing 10 returns false and
    // writes nothing, while 12 is stored and returns true.
    if (typed < 0 || typed == int(Family().WebDelaiDispo()))
        return false;
    Family().SetWebDelaiDispo(uint16_t(typed));
    return true;
}

LRESULT CFamWebStockDispo::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = FamilyPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kWebDelayEdit)
        TakeDelay();
    return result;
}

void CFamWebStockDispo::OnDelayStep(NMHDR*, LRESULT* result) {
    if (TakeDelay())
        TellCard(kWebDelayEdit);
    // Zero lets the spin control carry out the step; a nonzero result would cancel it.
    if (result)
        *result = 0;
}

void CFamWebStockDispo::OnReason(UINT id) {
    // The radio ids are consecutive, so the reason is the offset from the first: the third radio
    // stores 2.
    Family().SetWebMotifIndispo(uint8_t(id - kWebReasonFirstRadio));
    CheckWebReason(*this, int(id - kWebReasonFirstRadio));
    TellCard(id);
}

void CFamWebStockDispo::OnEditLabels() {
    EditWebReasonTexts(*this, &m_card);
}

// ---- "Web::Référencement" ----

BOOL CFamWebReferencement::OnInitDialog() {
    FamilyPage::OnInitDialog();
    BindRecordEdit(28129, FamilyVariable("WebTitre"));
    // CFamWebPrincipal uses 28130 and 28131 for other controls; the two pages have separate dialog
    // templates, so the ids do not clash.
    BindRecordEdit(28130, FamilyVariable("WebMetaDescription"));
    BindRecordEdit(28131, FamilyVariable("WebMetaMotsCles"));
    Reload();
    return TRUE;
}

} // namespace tx::cards::items
