// The record cards of the gallery, each on a new record: the bank, supplier and item-family
// cards with each of their pages (the family's statistics page among them), then the
// collection, address, deal, delivery-terms, levy-scale, customer and supplier family cards, the
// representative card, the master-item, combination-tree and range-value cards, the reference
// tables' cards, and the currency, shipping-cost, standard-text, recycling-levy,
// furniture-levy-code, price-grid, payment-mode, warehouse and discount cards.
#include "cards/commerce/CDepotView.h"
#include "cards/commerce/CDevisesView.h"
#include "cards/commerce/CEcoMobilierView.h"
#include "cards/commerce/CFraisPortView.h"
#include "cards/commerce/CModeReglView.h"
#include "cards/commerce/CPromoView.h"
#include "cards/commerce/CRemisesView.h"
#include "cards/commerce/TextCards.h"
#include "cards/items/CArbreView.h"
#include "cards/items/CArtMasterTarifs.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/CCollectionView.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/CGammeView.h"
#include "cards/items/CGrilleTarifsView.h"
#include "cards/parties/AdresseView.h"
#include "cards/parties/AffaireView.h"
#include "cards/parties/BanqueView.h"
#include "cards/parties/FamilyCards.h"
#include "cards/parties/FournView.h"
#include "cards/parties/RepresentantView.h"
#include "cards/parties/TermsCards.h"
#include "cards/reference/ReferenceTableCards.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "platform/ui/WinApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"
#include "tables/items/CGamme.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <QSize>
#include <string>
#include <utility>

namespace {

// A master item of T-shirts in two colours and two sizes, its four variants priced; its record
// position, or -1.
int32_t AddGalleryMaster() {
    // Sets up the company's ranges, then their values, then the master and its variants, all in
    // the current dossier. Gives up before writing anything when the company record cannot be
    // read.
    CSociete company;
    if (company.ReadSociete() < 0)
        return -1;
    company.Rec().SetNbNiveauxGammes(2);
    // Three characters for each level, the length of all the codes below (BLA, NOI, MOY, GRD). A
    // variant's code is the master's followed by both: TSH0001BLAMOY.
    company.Rec().SetLongueurGamme(0, 3);
    company.Rec().SetLongueurGamme(1, 3);
    company.Update();
    CGamme1 colours;
    CGamme2 sizes;
    const std::pair<const char*, const char*> colourValues[] = {{"BLA", "Blanc"}, {"NOI", "Noir"}};
    const std::pair<const char*, const char*> sizeValues[] = {{"MOY", "M"}, {"GRD", "L"}};
    // The first pair fixes the element type of the list, hence its cast to CGamme1*, to which the
    // address of `sizes` also converts. One loop body thus fills both tables.
    for (auto [values, table] :
         {std::pair{colourValues, static_cast<CGamme1*>(&colours)}, {sizeValues, &sizes}})
        for (int k = 0; k < 2; ++k) {
            table->InitBuffer();
            table->Rec().SetCode(values[k].first);
            table->Rec().SetLibelle(values[k].second);
            table->Insert();
        }
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetCodeMaster("TSH0001");
    masters.Rec().SetLibelleMaster("T-shirt coton");
    // Gives 2 + 4 = 6, bits 1 and 2 being set: the same numbers as in the list "1;2" on the next
    // line.
    masters.Rec().SetParametreArbreMaster((1 << 1) | (1 << 2));
    masters.Rec().SetListeNumerosMaster("1;2");
    const int32_t pos = masters.Insert();
    CArticle items;
    // Goes up by 0.40 after each variant, so that the four rows differ: 5.20 and 5.60 in white,
    // 6.00 and 6.40 in black.
    double purchase = 5.20;
    for (auto [colour, colourLabel] : colourValues)
        for (auto [size, sizeLabel] : sizeValues) {
            items.InitBuffer();
            // `item` is a view on the buffer of `items`, not a separate record: what is set
            // through it is what Insert stores. It is taken again after each InitBuffer.
            tx::rec::Article item = items.Rec();
            item.SetCode((std::string("TSH0001") + colour + size).c_str());
            item.SetDesignation(
                (std::string("T-shirt coton (") + colourLabel + " - " + sizeLabel + ")").c_str());
            // The link to the master and the two range codes must repeat the values inserted
            // above, since they are what ties the variant to them.
            item.SetCodeArtMaster("TSH0001");
            item.SetGamme1(colour);
            item.SetGamme2(size);
            item.SetPxAchat(purchase);
            item.SetPxRevient(purchase);
            // Prices 0 to 4 are each calculated and then rounded, after the costs are set and
            // before Insert, so that the record is stored with them.
            for (int n = 0; n < 5; ++n) {
                items.CalcPrixVente(n, false, false, 0);
                items.CalculPrix()->ArrondirPrix(n, false);
            }
            items.Insert();
            purchase += 0.40;
        }
    return pos;
}

// The dossier's company record shared as the program's session shares it, for the time of the
// object: the master card reads the dossier's ranges there.
class SharedCompany {
public:
    // The pointer in place is remembered before it is replaced, so the destructor can put it back,
    // null included.
    SharedCompany() : m_before(AppTables::Get().societe) {
        m_company.ReadSociete();
        AppTables::Get().societe = &m_company;
    }
    // Runs before `m_company` is destroyed, so the shared pointer does not outlive the record it
    // designates.
    ~SharedCompany() { AppTables::Get().societe = m_before; }
    // A copy would put the former pointer back at its own end, while the first object is still
    // meant to be shared.
    SharedCompany(const SharedCompany&) = delete;
    SharedCompany& operator=(const SharedCompany&) = delete;

private:
    CSociete m_company;
    CSociete* m_before;
};

} // namespace

// Every picture is taken of the main window, in which the cards open. All documents are closed
// after each card, so the next one is shown alone.
void ReferenceCardWindows(void (*save)(CWnd&, const char*, QSize), CWnd& main,
                          CFichiersDocTemplate& masterFiles) {
    // Opens a card at position -1, a new record, and returns its first view, or null when no
    // document or view came of it. Callers test for null, so a card that does not open costs its
    // picture and not the run.
    auto open = [&](uint32_t table, const CRuntimeClass* cardClass) -> CView* {
        CFichiersDoc* doc = masterFiles.OpenFiche(table, cardClass, -1);
        return doc && !doc->GetViews().empty() ? doc->GetViews().front() : nullptr;
    };
    // Each page of a card with a tree of pages, one picture a page.
    auto eachPage = [&]<class Card>(Card* card, int pages, const std::string& name) {
        // A null card skips the loop but still reaches the closing call. File names count from 1
        // while pages count from 0: page 0 of the bank card is saved as card-bank-page1.
        for (int page = 0; card && page < pages; ++page) {
            card->ShowPage(typename Card::Page(page));
            save(main, (name + std::to_string(page + 1)).c_str(), QSize(900, 560));
        }
        // The card belongs to a document closed here, so `card` must not be used after this.
        AfxGetApp()->CloseAllDocuments(TRUE);
    };
    // A dynamic_cast of null is null, so a card that failed to open, or is of another class, goes
    // through eachPage without a picture.
    eachPage(dynamic_cast<CBanqueView*>(open(tx::rec::Banque::kTable, RUNTIME_CLASS(CBanqueView))),
             CBanqueView::kPageCount, "card-bank-page");
    // kMiscellaneous is the number of the last page wanted, so one more makes it a count.
    eachPage(dynamic_cast<CFournView*>(open(tx::rec::Fourn::kTable, RUNTIME_CLASS(CFournView))),
             CFournView::kMiscellaneous + 1, "card-supplier-page");
    // Does not use eachPage, because a page may be absent here: GetPage is asked first. The file
    // keeps the page's own number, so a missing page leaves a gap in the names and does not shift
    // those after it.
    if (auto* family = dynamic_cast<CFamilleView*>(
            open(tx::rec::Famille::kTable, RUNTIME_CLASS(CFamilleView))))
        for (int page = CFamilleView::kGeneral; page <= CFamilleView::kAccounts; ++page)
            if (family->GetPage(CFamilleView::Page(page))) {
                family->ShowPage(CFamilleView::Page(page));
                const std::string name = "card-family-page" + std::to_string(page + 1);
                save(main, name.c_str(), QSize(960, 620));
            }
    AfxGetApp()->CloseAllDocuments(TRUE);
    // One row for each card shown in a single picture: its table, view class, file name and the
    // size given to `save`. A new card needs no more than a row.
    const struct {
        uint32_t table;
        const CRuntimeClass* cardClass;
        const char* name;
        QSize size;
    } cards[] = {
        {tx::rec::Collection::kTable, RUNTIME_CLASS(CCollectionView), "card-collection",
         QSize(960, 620)},
        {tx::rec::Adresses::kTable, RUNTIME_CLASS(CAdresseView), "card-address", QSize(700, 380)},
        {tx::rec::Affaire::kTable, RUNTIME_CLASS(CAffaireView), "card-deal", QSize(720, 460)},
        {tx::rec::CondLiv::kTable, RUNTIME_CLASS(CCondLivView), "card-delivery-term",
         QSize(600, 220)},
        {tx::rec::BaremeEcoMobilier::kTable, RUNTIME_CLASS(CBaremeEcoMobilierView),
         "card-levy-scale", QSize(600, 240)},
        {tx::rec::FamCli::kTable, RUNTIME_CLASS(CFamCliView), "card-customer-family",
         QSize(760, 480)},
        {tx::rec::FamilleFourn::kTable, RUNTIME_CLASS(CFamilleFournView), "card-supplier-family",
         QSize(760, 480)},
        {tx::rec::Representant::kTable, RUNTIME_CLASS(CRepresentantView), "card-representative",
         QSize(760, 480)},
        {tx::rec::ArtMaster::kTable, RUNTIME_CLASS(CArtMasterView), "card-master-item",
         QSize(1000, 640)},
        {tx::rec::ArbreRepartition::kTable, RUNTIME_CLASS(CArbreView), "card-combination-tree",
         QSize(600, 480)},
        {tx::rec::Gamme1::kTable, RUNTIME_CLASS(CGammeView), "card-range-value", QSize(560, 220)},
        {tx::rec::Devises::kTable, RUNTIME_CLASS(CDevisesView), "card-currency", QSize(700, 560)},
        {tx::rec::FraisPort::kTable, RUNTIME_CLASS(CFraisPortView), "card-shipping-cost",
         QSize(820, 640)},
        {tx::rec::Textes::kTable, RUNTIME_CLASS(CTextesStdView), "card-standard-text",
         QSize(760, 480)},
        {tx::rec::DEEE::kTable, RUNTIME_CLASS(CDEEEView), "card-recycling-levy", QSize(720, 440)},
        {tx::rec::EcoMobilier::kTable, RUNTIME_CLASS(CEcoMobilierView), "card-furniture-levy-code",
         QSize(700, 220)},
        {tx::rec::GrilleTarifs::kTable, RUNTIME_CLASS(CGrilleTarifsView), "card-price-grid",
         QSize(900, 620)},
        {tx::rec::ModeRegl::kTable, RUNTIME_CLASS(CModeReglView), "card-payment-mode",
         QSize(760, 520)},
        {tx::rec::Depot::kTable, RUNTIME_CLASS(CDepotView), "card-warehouse", QSize(760, 520)},
        {tx::rec::Remise::kTable, RUNTIME_CLASS(CRemisesView), "card-discounts", QSize(860, 600)},
        {tx::rec::Promo::kTable, RUNTIME_CLASS(CPromoView), "card-promotion", QSize(900, 460)},
    };
    for (const auto& card : cards) {
        if (open(card.table, card.cardClass))
            save(main, card.name, card.size);
        // Outside the test, because a document may have opened without giving a view.
        AfxGetApp()->CloseAllDocuments(TRUE);
    }
    // The master-item card of a master with variants, on the grid of its variants' prices.
    if (const int32_t pos = AddGalleryMaster(); pos >= 0) {
        // Built after AddGalleryMaster has updated the company, so that it reads the two range
        // levels just stored. It must be in place before the card opens and remain until the card
        // is closed.
        const SharedCompany company;
        // Opens the record at `pos`, unlike `open`, which asks for a new one: a new master would
        // have no variants to show in the grid.
        if (CFichiersDoc* doc = masterFiles.OpenFiche(tx::rec::ArtMaster::kTable,
                                                      RUNTIME_CLASS(CArtMasterView), pos);
            doc && !doc->GetViews().empty())
            if (auto* master = dynamic_cast<CArtMasterView*>(doc->GetViews().front())) {
                master->GetSheet()->SetActivePage(&master->PricesPage());
                save(main, "card-master-item-prices", QSize(1000, 640));
            }
        // Must stay inside this block: the documents close while `company` is still shared, before
        // its destructor puts the former pointer back.
        AfxGetApp()->CloseAllDocuments(TRUE);
    }
    // The reference tables' cards, each under its class name.
    for (auto [table, cardClass] : tx::reference::ReferenceTableCards()) {
        // The file name comes from the class, so a card added to ReferenceTableCards gets its
        // picture with no change here; two entries with the same class would get the same name.
        if (open(table, cardClass))
            save(main, (std::string("card-") + cardClass->m_lpszClassName).c_str(),
                 QSize(640, 420));
        AfxGetApp()->CloseAllDocuments(TRUE);
    }
}
