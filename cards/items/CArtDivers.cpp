/*
 * Shows the number and date of the item's last sale, purchase and inventory on pairs of links, and
 * opens the document when a link is clicked. The sale and purchase are read from the card's
 * record. The inventory depends on the warehouse chosen: OnWarehouseChanged works out its key and
 * keeps it in m_inventory, which OnLastInventory uses later. Reload refreshes the three pairs, and
 * runs each time the page becomes active. A click passes a check of rights, then a search for the
 * document, then the opener installed for the whole program.
 */
#include "cards/items/CArtDivers.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "cards/parties/ReferenceCard.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"
#include "windows/InPlaceControl.h"

#include <utility>

using namespace tx::documents;

namespace tx::cards::items {

namespace {

using tx::rec::Article;

// The rights of opening a sale, a purchase and a stock document from a card.
constexpr int kOpenSaleRight = 169, kOpenPurchaseRight = 170, kOpenInventoryRight = 171;
constexpr int kDayMonthYear = 229;
constexpr UINT kHandheld = 26024;

// Row i goes to m_figures[i], so the table needs a row for each of that array's three elements.
const struct {
    UINT id;
    const char* field;
} kMiscFigures[] = {
    {25703, "DateModification"}, {25799, "QteDernierAchat"}, {25798, "DernierPxAchat"}};

// One opener serves all cards. As a static inside the function it is built at the first call, so
// it can be installed at any time; until then it is empty.
CArtDivers::PieceOpener& InstalledPieceOpener() {
    static CArtDivers::PieceOpener opener;
    return opener;
}

// The prefix is copied because a string_view need not end with a null character, which "%s"
// requires. Prefix "FA" and number 120 give "FA 120".
Chaine DocumentNumber(std::string_view prefix, int32_t number) {
    return Chaine().Format("%s %ld", std::string(prefix).c_str(), long(number));
}

} // namespace

BEGIN_MESSAGE_MAP(CArtDivers, ItemPage)
ON_BN_CLICKED(CArtDivers::kSaleNumber, OnLastSale)
ON_BN_CLICKED(CArtDivers::kSaleDate, OnLastSale)
ON_BN_CLICKED(CArtDivers::kPurchaseNumber, OnLastPurchase)
ON_BN_CLICKED(CArtDivers::kPurchaseDate, OnLastPurchase)
ON_BN_CLICKED(CArtDivers::kInventoryNumber, OnLastInventory)
ON_BN_CLICKED(CArtDivers::kInventoryDate, OnLastInventory)
ON_CBN_SELCHANGE(CArtDivers::kWarehouse, OnWarehouseChanged)
END_MESSAGE_MAP()

void CArtDivers::SetPieceOpener(PieceOpener opener) {
    InstalledPieceOpener() = std::move(opener);
}

CArtDivers::CArtDivers(CArticleView& card) : ItemPage(card, kTemplate) {}

void CArtDivers::BindControls() {
    for (size_t i = 0; i < m_figures.size(); ++i)
        PlaceItemField(*this, kMiscFigures[i].id, m_figures[i], kMiscFigures[i].field,
                       m_card.Record());
    PlaceItemField(*this, kHandheld, m_handheld, "ReglageFam0", m_card.Record());
    m_handheld.EnableWindow(FALSE);
    for (UINT id :
         {kSaleNumber, kSaleDate, kPurchaseNumber, kPurchaseDate, kInventoryNumber, kInventoryDate})
        if (CWnd* link = GetDlgItem(int(id)); link && link->GetWidget())
            link->GetWidget()->setToolTip(
                tx::core::ResourceText(tx::res::ids::kVisualiserPiece).c_str());
    tx::windows::CreateInPlaceOf(m_warehouse, *this, kWarehouse);
    // With a single warehouse there is nothing to choose: the list is not filled, and the combo
    // and its label are hidden.
    if (ArticleSociete::Get().MultiDepot()) {
        ChoiceList warehouses;
        CDepot::FillComboDepots(warehouses, ArticleSociete::Get().depotDefaut.c_str(), false,
                                Chaine(), false);
        FillCombo(m_warehouse, warehouses);
        m_warehouse.SetCurSel(warehouses.GetCurSel());
    } else {
        m_warehouse.ShowWindow(SW_HIDE);
        if (CWnd* label = GetDlgItem(int(kWarehouseLabel)))
            label->ShowWindow(SW_HIDE);
    }
}

BOOL CArtDivers::OnSetActive() {
    Reload();
    return ItemPage::OnSetActive();
}

void CArtDivers::Reload() {
    ItemPage::Reload();
    const Article item(m_card.Record());
    ShowDocument(kSaleNumber, kSaleDate, item.PrefixeDerniereFacture(),
                 item.NumeroDerniereFacture(), item.DateDerniereFacture());
    ShowDocument(kPurchaseNumber, kPurchaseDate, item.PrefixeDernierAchat(),
                 item.NumeroDernierAchat(), item.DateDernierAchat());
    // The inventory depends on the item as well as on the warehouse, so it is looked up again even
    // when the choice has not changed.
    OnWarehouseChanged();
}

void CArtDivers::OnWarehouseChanged() {
    // Cleared first, so that a choice matching no warehouse does not leave the previous document
    // to be opened.
    m_inventory = sPieceKey();
    EDate date;
    int position = 0;
    if (SelectedCode(m_warehouse, position)) {
        const std::vector<InfoDepot>& warehouses = AppTables::Get().ListeDepots;
        // Warehouses are matched by position, not by code, and entry 0 of the list is never
        // considered.
        for (size_t i = 1; i < warehouses.size(); ++i) {
            const InfoDepot& warehouse = warehouses[i];
            if (warehouse.position != position)
                continue;
            const std::string_view code = Article(m_card.Record()).Code();
            // Emptied before the lookup: if the item has no inventory in this warehouse, the
            // record read below must not still hold another item's prefix and number.
            m_inventories.InitBuffer();
            date = m_inventories.GetDateInventaire(code, warehouse.code.c_str(), 1);
            // The item's own inventory record names its document; else the warehouse's last.
            const tx::rec::ArtInventaire own = m_inventories.Rec();
            // Either part is enough to name a document: number 12 without a prefix counts as the
            // item's own.
            const bool ownDocument = !own.PrefixeInventaire().empty() || own.NumInventaire() != 0;
            m_inventory.SetPrefixe(ownDocument
                                       ? own.PrefixeInventaire()
                                       : std::string_view(warehouse.prefixeDernierInventaire));
            m_inventory.numero = ownDocument ? own.NumInventaire() : warehouse.numDernierInventaire;
            break;
        }
    }
    m_inventory.type = kInventaire;
    ShowDocument(kInventoryNumber, kInventoryDate, m_inventory.Prefixe(), m_inventory.numero, date);
}

void CArtDivers::ShowDocument(UINT numberId, UINT dateId, std::string_view prefix, int32_t number,
                              const EDate& date) {
    // The date decides for both links: a number with no valid date is not shown, and blank texts
    // replace whatever the links showed for the previous item.
    const bool valid = date.IsValid();
    const std::pair<UINT, Chaine> texts[] = {
        {numberId, valid ? DocumentNumber(prefix, number) : Chaine()},
        {dateId, valid ? date.DateToString(kDayMonthYear) : Chaine()}};
    for (const auto& [id, text] : texts)
        if (CWnd* link = GetDlgItem(int(id))) {
            link->SetWindowText(text.c_str());
            link->EnableWindow(valid);
        }
}

Chaine CArtDivers::LinkText(UINT id) {
    Chaine text;
    if (CWnd* link = GetDlgItem(int(id)))
        link->GetWindowText(text);
    return text;
}

bool CArtDivers::MayOpen(int right) {
    if (tx::parties::ReferenceCard::HasRight(right))
        return true;
    TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kPasLeDroit), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}

// The order of `kinds` is the order of preference, and the search stops at the first document
// found.
void CArtDivers::OpenFirstFound(std::initializer_list<int8_t> kinds, std::string_view prefix,
                                int32_t number) {
    // A number without a prefix, or a prefix with number 0, is still searched for.
    if (prefix.empty() && number == 0)
        return;
    CPiece documents;
    for (const int8_t kind : kinds) {
        sPieceKey key;
        key.type = kind;
        key.SetPrefixe(prefix);
        key.numero = number;
        if (documents.GetEqualPiece(key) < 0)
            continue;
        // An empty std::function throws when called, so it is tested first. With no opener
        // installed, a document found ends the search without opening anything.
        if (const PieceOpener& open = InstalledPieceOpener())
            open(key);
        return;
    }
}

void CArtDivers::OnLastSale() {
    const Article item(m_card.Record());
    if (MayOpen(kOpenSaleRight))
        OpenFirstFound({kFacture}, item.PrefixeDerniereFacture(), item.NumeroDerniereFacture());
}

// The record does not say which kind of document the last purchase was: number 45 is looked for as
// a supplier invoice first, then as a receipt.
void CArtDivers::OnLastPurchase() {
    const Article item(m_card.Record());
    if (MayOpen(kOpenPurchaseRight))
        OpenFirstFound({kFactureFournisseur, kReception}, item.PrefixeDernierAchat(),
                       item.NumeroDernierAchat());
}

// The card's record decides whether anything opens, but the key is the one left by the last
// OnWarehouseChanged, so the page must have been reloaded for the current item.
void CArtDivers::OnLastInventory() {
    const Article item(m_card.Record());
    // Only an item that went through an inventory has one to open, that of the warehouse shown.
    if (MayOpen(kOpenInventoryRight) &&
        (!item.PrefixeInventaire().empty() || item.NumeroInventaire() != 0))
        OpenFirstFound({kInventaire}, m_inventory.Prefixe(), m_inventory.numero);
}

} // namespace tx::cards::items
