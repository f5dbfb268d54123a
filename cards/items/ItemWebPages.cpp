/*
 * Implements the item card's web pages on top of the shared record. Each page makes its bound
 * controls from a list of template ids and field names, and ItemPage carries their changes to the
 * card. Buttons, radios, the spin and the picture commands have their own handlers, which update
 * the record or picture first and then send kMsgFieldModified to the card themselves. The web
 * description and picture stay in their page until StoreAll, while the other fields go straight
 * into the record.
 */
#include "cards/items/ItemWebPages.h"

#include "cards/items/CArtFrn.h"
#include "cards/items/CArtWebModifLibelles.h"
#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "cards/items/ItemPageSheet.h"
#include "core/Loc.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GEditCombo.h"

#include <cstring>
#include <string>

using tx::windows::CardPicture;

namespace tx::cards::items {

using tx::rec::Article;

namespace {

// A page control bound to an item field: a check box, an edit or a family lookup.
enum class WebFieldKind { Check, Edit, Family };
// One row of a page's list: the template control to replace, the kind of control to make, and the
// record field it edits.
struct WebField {
    UINT id;
    WebFieldKind kind;
    const char* field;
};

// Makes and binds `fields` in place of the page's template controls.
void PlaceWebFields(CWnd& page, unsigned char* record, std::initializer_list<WebField> fields,
                    std::vector<std::unique_ptr<EControl>>& made) {
    // The page owns the controls through `made`, which must live as long as the page uses them,
    // since the controls take part in its redisplay and messages.
    for (const WebField& f : fields) {
        std::unique_ptr<EControl> control;
        if (f.kind == WebFieldKind::Check) {
            control = std::make_unique<EButton>();
        } else if (f.kind == WebFieldKind::Edit) {
            control = std::make_unique<EEdit>();
        } else {
            auto lookup = std::make_unique<GEditCombo>();
            // The lookup gets a family table of its own here, before it is placed and bound.
            lookup->AdoptTable(DossierApp::AllocTable(tx::rec::Famille::kTable), 0, -1);
            control = std::move(lookup);
        }
        PlaceItemField(page, f.id, *control, f.field, record);
        made.push_back(std::move(control));
    }
}

// The family of code `code`; false when the code is empty or names no family.
bool FindWebFamily(std::string_view code, CFamille& families) {
    if (code.empty())
        return false;
    // The key is built to the family code's width before the search on index 0; a negative answer
    // from GetEqual means no such family.
    const std::string key = KeyText(code, tx::rec::Famille::kCodeFamWidth);
    return families.GetEqual(0, key.data(), int(key.size())) >= 0;
}

} // namespace

// ---- last send ----

void WebLastSend::Create(CWnd& page) {
    tx::windows::CreateInPlaceOf(m_date, page, kDate);
    // The date control is bound to the journal's own buffer, not to the item record. The record
    // that Show finds in m_journal is therefore what the control displays, and Create has to run
    // before Show.
    m_date.BindVariable(*ESchema::Current()->GetDico(), TableVariable("JlEnvoi", "DateEnvoi"),
                        m_journal.GetBuffer());
}

void WebLastSend::Show(CWnd& page, std::string_view itemCode) {
    // The tests run in this order on purpose: the date is read only once Find has succeeded,
    // because before that the buffer does not hold this item's send.
    const bool sent =
        !itemCode.empty() &&
        m_journal.Find(CJlEnvoiOxatis::kArticle, Chaine(std::string(itemCode).c_str())) &&
        m_journal.Rec().DateEnvoi().IsValid();
    // Date and caption are shown or hidden together; one that the template lacks is skipped.
    for (UINT id : {UINT(kDate), UINT(kCaption)})
        if (CWnd* control = page.GetDlgItem(int(id)))
            control->ShowWindow(sent ? SW_SHOW : SW_HIDE);
    // The control does not follow the buffer by itself, so the newly found date has to be pushed
    // into it.
    if (sent)
        m_date.ValueInString();
}

// ---- "Web" ----

void CArtWebPresentation::BindControls() {
    PlaceWebFields(*this, m_card.Record(), {{kOnSale, WebFieldKind::Check, "bWeb"}}, m_fields);
    m_lastSend.Create(*this);
}

BOOL CArtWebPresentation::OnSetActive() {
    // The journal is searched at each activation, so the date follows the item now in the record.
    m_lastSend.Show(*this, Article(m_card.Record()).Code());
    return ItemPage::OnSetActive();
}

LRESULT CArtWebPresentation::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ItemPage::RelayToCardView(wParam, lParam);
    // The card's web pages are updated after the base call, when the on-sale box has already been
    // stored in the record; done earlier, the update would see the old value. The base's result is
    // still what the caller gets.
    m_card.UpdateWebPages();
    return result;
}

// ---- "Web::Principal" ----

BEGIN_MESSAGE_MAP(CArtWebPrincipal, ItemTextPage)
ON_COMMAND(CardPicture::kChoose, OnChooseImage)
ON_BN_CLICKED(CardPicture::kInsert, OnChooseImage)
ON_COMMAND(CardPicture::kDelete, OnDeleteImage)
ON_COMMAND(CardPicture::kInfo, OnImageInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CArtWebPrincipal::CArtWebPrincipal(CArticleView& card) : ItemTextPage(card, kTemplate, kText) {}
CArtWebPrincipal::~CArtWebPrincipal() = default;

void CArtWebPrincipal::BindControls() {
    ItemTextPage::BindControls();
    Text().LimitText(kMaxText);
    PlaceWebFields(*this, m_card.Record(),
                   {{kCategory2, WebFieldKind::Family, "WebCategorie2"},
                    {kCategory3, WebFieldKind::Family, "WebCategorie3"}},
                   m_fields);
    m_lastSend.Create(*this);
    m_image.Create(*this, kImage);
}

BOOL CArtWebPrincipal::OnSetActive() {
    // The label is refreshed here because the item's family is not a bound field of this page and
    // may have changed since the last activation.
    ShowFamilyLabel();
    const Article item(m_card.Record());
    m_lastSend.Show(*this, item.Code());
    const BOOL active = ItemTextPage::OnSetActive();
    // The picture is read after the text, with the same code and new-item state, and then shown.
    m_image.Read(item.Code(), m_card.IsNewItem());
    m_image.Show(*this);
    return active;
}

LRESULT CArtWebPrincipal::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The family's label is shown, never typed.
    if (UINT(wParam) == kCategory1)
        return 0;
    // The categories skip ItemTextPage's relay on purpose. It drops a message when the editor's
    // text is unmodified, so a category change alone would neither be stored nor reach the card.
    if (UINT(wParam) == kCategory2 || UINT(wParam) == kCategory3)
        return ItemPage::RelayToCardView(wParam, lParam);
    return ItemTextPage::RelayToCardView(wParam, lParam);
}

void CArtWebPrincipal::ShowFamilyLabel() {
    CFamille families;
    const bool found = FindWebFamily(Article(m_card.Record()).CodeFam(), families);
    // An empty or unknown family code blanks the label, so the previous item's family does not
    // stay on screen.
    SetDlgItemText(int(kCategory1), found ? std::string(families.Rec().LibFam()).c_str() : "");
}

bool CArtWebPrincipal::OnFieldChanged(UINT id) {
    if (id != kCategory2 && id != kCategory3)
        return true;
    // A category must be a family: a code that names none is not kept.
    Article item(m_card.Record());
    CFamille families;
    const bool second = id == kCategory2;
    // The base relay has already put the typed code in the record. If it names no family, the
    // field is emptied and the page redisplayed, so the control goes blank too. The method still
    // answers true: false would bring back the old category, and the card would not hear of the
    // change.
    if (!FindWebFamily(second ? item.WebCategorie2() : item.WebCategorie3(), families)) {
        second ? item.SetWebCategorie2("") : item.SetWebCategorie3("");
        Reload();
    }
    return true;
}

Chaine CArtWebPrincipal::ReadText(std::string_view code) {
    CDescArt descriptions;
    // A negative answer means there is no description of this kind for the item, which gives an
    // empty text.
    return descriptions.GetEqualDesc(kDescriptionKind, code) < 0 ? Chaine()
                                                                 : BlobText(descriptions);
}

void CArtWebPrincipal::WriteText(std::string_view code, const Chaine& rtf, bool empty) {
    CDescArt descriptions;
    // The buffer is reset before the blob is set, so nothing from an earlier record is saved with
    // it; SaveDesc receives the kind, the code and the choice between writing and deleting.
    descriptions.InitBuffer();
    SetBlobText(descriptions, rtf);
    descriptions.SaveDesc(kDescriptionKind, code, empty);
}

void CArtWebPrincipal::StoreAll(std::string_view code) {
    // Description and picture are stored independently: Store does nothing if the text was not
    // loaded, and the picture is still handed its own store call.
    Store(code);
    m_image.Store(code);
}

void CArtWebPrincipal::OnChooseImage() {
    // When Choose answers false, the card is not told and does not take the item as modified.
    if (!m_image.Choose(&m_card, Article(m_card.Record()).Code()))
        return;
    m_image.Show(*this);
    // This goes straight to the card: through this page's RelayToCardView, kImage would be treated
    // as an editor notice and dropped while the text is unmodified.
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtWebPrincipal::OnDeleteImage() {
    m_image.Clear();
    m_image.Show(*this);
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtWebPrincipal::OnImageInfo() {
    m_image.ShowInfo(&m_card);
}

void CArtWebPrincipal::OnRButtonDown(UINT, CPoint point) {
    m_image.TrackMenu(*this, point);
}

// ---- "Web::Stock / Disponibilité" ----

BEGIN_MESSAGE_MAP(CArtWebStockDispo, ItemPage)
ON_COMMAND_RANGE(kWebReasonFirstRadio, kWebReasonFirstRadio + kWebReasonCount - 1, OnReason)
ON_BN_CLICKED(CArtWebStockDispo::kAlertLink, OnAlertLink)
ON_BN_CLICKED(CArtWebStockDispo::kEditLabels, OnEditLabels)
ON_NOTIFY(UDN_DELTAPOS, CArtWebStockDispo::kDelaySpin, OnDelayStep)
END_MESSAGE_MAP()

CArtWebStockDispo::~CArtWebStockDispo() = default;

void CArtWebStockDispo::BindControls() {
    PlaceWebFields(*this, m_card.Record(),
                   {{26219, WebFieldKind::Check, "bWebAfficherIndispo"},
                    {26220, WebFieldKind::Check, "bWebVendreIndispo"},
                    {26222, WebFieldKind::Check, "bWebAfficherDelai"},
                    {26225, WebFieldKind::Check, "bWebNoteEnStock"},
                    {26224, WebFieldKind::Check, "bWebNiveauStock"},
                    {28146, WebFieldKind::Check, "bWebDelaiFournisseur"},
                    {kDelay, WebFieldKind::Edit, "WebDelaiDispo"}},
                   m_fields);
    PrepareWebDelay(*this, m_spin);
    tx::windows::CreateInPlaceOf(m_alertLink, *this, kAlertLink, true);
    tx::windows::CreateInPlaceOf(m_editLabels, *this, kEditLabels, true);
    m_editLabels.ShowWindow(SW_HIDE);
    // The cause texts are loaded once, when the controls are made; Reload changes only which cause
    // is checked.
    ShowWebReasonTexts(*this, LoadWebReasonLabels());
}

void CArtWebStockDispo::Reload() {
    const Article item(m_card.Record());
    // The cause radios and the alert quantity are not among the bound fields, so the base Reload
    // would leave them showing the previous record.
    CheckWebReason(*this, item.WebMotifIndispo());
    ShowAlertQuantity();
    ItemPage::Reload();
}

void CArtWebStockDispo::ShowAlertQuantity() {
    // Without its window the link has nothing to show the quantity in, so the tables are not read.
    if (!m_alertLink.IsWindow())
        return;
    // With several warehouses the alert stock is kept per warehouse: the default one's.
    const Article item(m_card.Record());
    // The item's own figure stands with a single warehouse; with several it is replaced by the
    // default warehouse's.
    float quantity = item.StockMaxi();
    if (const AppTables& app = AppTables::Get(); app.PlusieursDepots()) {
        CArtReappro lines;
        quantity = lines.GetStockMaxi(item.Code(), app.DepotDefaut().c_str());
    }
    // The quantity is formatted with the dictionary's precision for quantities, and the same text
    // serves as label and tooltip.
    const int decimals = ESchema::Current()->GetDico()->GetPrecision("Quantité");
    const Chaine text = ELoc::Instance().FormatNumber(double(quantity), decimals, false);
    m_alertLink.SetWindowText(text.c_str());
    if (QWidget* widget = m_alertLink.GetWidget())
        widget->setToolTip(QString::fromLatin1(text.c_str()));
}

bool CArtWebStockDispo::TakeDelay() {
    const int typed = TypedWebDelay(*this);
    Article item(m_card.Record());
    // A negative number from TypedWebDelay is not taken, and an unchanged delay answers false.
    // With 5 in the record, typing 7 stores 7 and answers true; a second call with 7 answers
    // false.
    if (typed < 0 || typed == int(item.WebDelaiDispo()))
        return false;
    item.SetWebDelaiDispo(uint16_t(typed));
    return true;
}

bool CArtWebStockDispo::OnFieldChanged(UINT id) {
    // TakeDelay's answer is deliberately not returned. The bound edit may already have stored the
    // value, so it would answer false for an unchanged delay, and RelayToCardView would take that
    // as a refusal and undo the change.
    if (id == kDelay)
        TakeDelay();
    return true;
}

void CArtWebStockDispo::OnDelayStep(NMHDR*, LRESULT* result) {
    // A spin step reaches the card only if it altered the delay, so a step that leaves the number
    // as it was does not mark the item.
    if (TakeDelay())
        m_card.SendMessage(tx::windows::kMsgFieldModified, kDelay, 0);
    if (result)
        *result = 0;
}

void CArtWebStockDispo::OnReason(UINT id) {
    // The cause is the radio's distance from the first one: the third button, kWebReasonFirstRadio
    // + 2, stores 2. This relies on the radios having consecutive ids in the order of the causes,
    // as the message map's range does.
    Article(m_card.Record()).SetWebMotifIndispo(uint8_t(id - kWebReasonFirstRadio));
    CheckWebReason(*this, int(id - kWebReasonFirstRadio));
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CArtWebStockDispo::OnAlertLink() {
    CArtFrn& suppliers = m_card.SuppliersPage();
    // The suppliers page is activated before its controls are looked up, so the focus lands on a
    // page that is shown.
    m_card.Sheet()->SetActivePage(&suppliers);
    // The alert edit is tried first, then the grid; the first one present takes the focus and ends
    // the search.
    for (UINT id : {UINT(kAlertEdit), UINT(kReplenishmentGrid)})
        if (CWnd* control = suppliers.GetDlgItem(int(id))) {
            control->SetFocus();
            return;
        }
}

void CArtWebStockDispo::OnEditLabels() {
    EditWebReasonTexts(*this, &m_card);
}

// ---- "Web::Référencement" ----

CArtWebReferencement::~CArtWebReferencement() = default;

void CArtWebReferencement::BindControls() {
    PlaceWebFields(*this, m_card.Record(),
                   {{28129, WebFieldKind::Edit, "WebTitre"},
                    {28130, WebFieldKind::Edit, "WebMetaDescription"},
                    {28131, WebFieldKind::Edit, "WebMetaMotsCles"},
                    {kBrand, WebFieldKind::Edit, "WebMarque"},
                    {kSubFamilyBrand, WebFieldKind::Check, "bWebMarqueSousFamille"},
                    {27660, WebFieldKind::Edit, "WebFraisLivraison"}},
                   m_fields);
}

void CArtWebReferencement::Reload() {
    // The bound controls are refreshed first, then the brand edit is enabled or disabled from the
    // flag in the record.
    ItemPage::Reload();
    // The brand is the sub-family's when the item says so.
    if (CWnd* brand = GetDlgItem(int(kBrand)))
        brand->EnableWindow(Article(m_card.Record()).bWebMarqueSousFamille() == 0);
}

bool CArtWebReferencement::OnFieldChanged(UINT id) {
    // The flag is already in the record here, so Reload can switch the brand edit at once; the
    // other fields need no such step.
    if (id == kSubFamilyBrand)
        Reload();
    return true;
}

} // namespace tx::cards::items
