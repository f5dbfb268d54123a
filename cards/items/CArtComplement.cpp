/*
 * Runs a page of the item card from a table of fields: BindControls makes one control per row and
 * ties it to the item's record. The nature and weight unit combos are outside that table, so
 * Reload selects their entries from the record and their handlers write the choice back and notify
 * the card. The stock option has effects elsewhere, which OnFieldChanged passes on to the time
 * billing box and to the card's other pages.
 */
#include "cards/items/CArtComplement.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Unite.h"
#include "dossier/DossierApp.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GEditCombo.h"

namespace tx::cards::items {

using tx::rec::Article;

namespace {

// Decides which control class BindControls creates for a row.
enum class Kind { Check, Edit, Lookup };
// The page's controls bound to the item: the item field, and for a lookup its table.
struct PageField {
    // `element` is the index inside a repeated field and 0 for a single one; `table` is read for
    // lookups only and is 0 in the other rows.
    UINT id;
    Kind kind;
    const char* field;
    int element;
    uint32_t table;
};
// A row is all that a bound control needs. Three rows name "Option" and differ only by element 0,
// 1 or 2, so a wrong element would tie two boxes to the same value.
constexpr PageField kFields[] = {
    {27141, Kind::Check, "Option", 0, 0},
    {27143, Kind::Check, "Option", 1, 0},
    {27144, Kind::Check, "Option", 2, 0},
    {27142, Kind::Check, "OptionFam", 0, 0},
    {27148, Kind::Check, "OptionFam", 1, 0},
    {27149, Kind::Check, "OptionFam", 2, 0},
    {28337, Kind::Check, "Option5", 0, 0},
    {CArtComplement::kNotStocked, Kind::Check, "bNonStocke", 0, 0},
    {CArtComplement::kTimeBilling, Kind::Check, "Option4", 0, 0},
    {27147, Kind::Lookup, "ReferenceArticle2", 0, tx::rec::Unite::kTable},
    {25317, Kind::Lookup, "TexteFam3", 0, tx::rec::Localisation::kTable},
    {27146, Kind::Lookup, "TexteFam1", 0, tx::rec::Remise::kTable},
    {27145, Kind::Lookup, "CodeArtRemplacement", 0, Article::kTable},
    {27135, Kind::Lookup, "TexteFam2", 0, tx::rec::CNC8::kTable},
    {27137, Kind::Edit, "CodeBarre", 0, 0},
    {27128, Kind::Edit, "QuantiteDefaut", 0, 0},
    {27127, Kind::Edit, "Colisage", 0, 0},
    {27129, Kind::Edit, "PoidsUnite", 0, 0},
    {27130, Kind::Edit, "PoidsNet", 0, 0},
    {27131, Kind::Edit, "VolumeUnitaire", 0, 0},
};

// The natures of an item, in the order of the combo, with their value.
constexpr std::pair<uint32_t, int> kNatures[] = {
    {tx::res::ids::kEtatActif, 1},
    {tx::res::ids::kNatureEnSommeil, 2},
    {tx::res::ids::kNatureNonFacturable, 0},
};

// The static lives in a function so that it exists whenever it is first asked for, whatever the
// order of start-up. It stays empty until an opener is set.
CArtComplement::DiscountOpener& InstalledDiscountOpener() {
    static CArtComplement::DiscountOpener opener;
    return opener;
}

} // namespace

BEGIN_MESSAGE_MAP(CArtComplement, ItemPage)
ON_CBN_SELCHANGE(CArtComplement::kNature, OnNature)
ON_CBN_SELCHANGE(CArtComplement::kWeightUnit, OnWeightUnit)
ON_BN_CLICKED(CArtComplement::kDiscountLink, OnDiscountLink)
END_MESSAGE_MAP()

void CArtComplement::SetDiscountOpener(DiscountOpener opener) {
    // One opener serves all pages of this class; setting another replaces it, and an empty one
    // turns the link off.
    InstalledDiscountOpener() = std::move(opener);
}

CArtComplement::CArtComplement(CArticleView& card) : ItemPage(card, 4133) {}
CArtComplement::~CArtComplement() = default;

void CArtComplement::BindControls() {
    // The loop makes the control, binds it to the record and then keeps it in m_fields. Moving the
    // unique_ptr there does not move the control itself, so the binding stays valid.
    for (const PageField& f : kFields) {
        std::unique_ptr<EControl> control;
        if (f.kind == Kind::Check) {
            control = std::make_unique<EButton>();
        } else if (f.kind == Kind::Edit) {
            control = std::make_unique<EEdit>();
        } else {
            auto lookup = std::make_unique<GEditCombo>();
            lookup->AdoptTable(DossierApp::AllocTable(f.table), 0, -1);
            control = std::move(lookup);
        }
        PlaceItemField(*this, f.id, *control, f.field, m_card.Record(), f.element);
        m_fields.emplace_back(f.id, std::move(control));
    }
    // The value travels with the text because the order differs from the codes: the third entry
    // stands for 0, not 2.
    ChoiceList natures;
    for (const auto& [text, value] : kNatures)
        natures.AddItem(tx::core::ResourceText(text), value);
    tx::windows::CreateInPlaceOf(m_nature, *this, kNature);
    FillCombo(m_nature, natures);
    ChoiceList units;
    CSociete::FillComboUnitesPoids(units);
    tx::windows::CreateInPlaceOf(m_weightUnit, *this, kWeightUnit);
    FillCombo(m_weightUnit, units);
}

// Finds only the controls made from kFields; the identifiers of the two combos give null, so
// callers must test the result.
EControl* CArtComplement::Field(UINT id) {
    for (auto& [fieldId, control] : m_fields)
        if (fieldId == id)
            return control.get();
    return nullptr;
}

void CArtComplement::Reload() {
    const Article item(m_card.Record());
    SelectCode(m_nature, item.Statut());
    SelectCode(m_weightUnit, item.UnitePoids());
    // Time billing can be ticked only on an item not kept in stock, the same rule OnFieldChanged
    // keeps in the record.
    if (CWnd* timeBilling = GetDlgItem(int(kTimeBilling)))
        timeBilling->EnableWindow(item.bNonStocke() != 0);
    ItemPage::Reload();
}

// Only the stock box needs more work, and the answer is true in both cases.
bool CArtComplement::OnFieldChanged(UINT id) {
    if (id != kNotStocked)
        return true;
    Article item(m_card.Record());
    // An item put back in stock loses its time billing. This precedes Reload so that the box is
    // shown cleared as well as disabled.
    if (item.bNonStocke() == 0)
        item.SetOption4(0);
    Reload();
    // The head's stock figures and initial quantity follow.
    m_card.RefreshPages(true);
    // The initial quantity is touched only while the item is new.
    if (m_card.IsNewItem())
        m_card.UpdateInitialQuantity(true);
    return true;
}

void CArtComplement::OnNature() {
    int code = 0;
    // Without a selected entry the record keeps its value and the card is not told.
    if (SelectedCode(m_nature, code)) {
        // The record is written before the message is sent, so whatever handles it already reads
        // the new nature.
        Article(m_card.Record()).SetStatut(int16_t(code));
        m_card.SendMessage(tx::windows::kMsgFieldModified, kNature, 0);
    }
}

void CArtComplement::OnWeightUnit() {
    int code = 0;
    if (SelectedCode(m_weightUnit, code)) {
        // The unit is stored in one byte, so the codes in the list must stay within 0 to 255.
        Article(m_card.Record()).SetUnitePoids(uint8_t(code));
        m_card.SendMessage(tx::windows::kMsgFieldModified, kWeightUnit, 0);
    }
}

void CArtComplement::OnDiscountLink() {
    // The code comes from the record, not from the control's text, and may be empty; without an
    // installed opener the click does nothing.
    if (const DiscountOpener& open = InstalledDiscountOpener())
        open(std::string(TexteChampZ(Article(m_card.Record()).TexteFam1())));
}

} // namespace tx::cards::items
