/*
 * Ties the small master-file tables to their card views and gives some views the actions they need
 * from the application. RegisterReferenceCards first sets the openers and the journal check that
 * the views call back on, then goes through its array of cards, making each view the card class of
 * its table and handing the registrar an opener for that table's list. The callbacks look the
 * application up when they run, while the list openers keep the master-file template they were
 * given, which must therefore outlive them.
 */
#include "shell/app/InstallReferenceCards.h"

#include "cards/commerce/CDepotView.h"
#include "cards/commerce/CDevisesView.h"
#include "cards/commerce/CEcoMobilierView.h"
#include "cards/commerce/CFraisPortView.h"
#include "cards/commerce/CModeReglView.h"
#include "cards/commerce/CPromoView.h"
#include "cards/commerce/CRemisesView.h"
#include "cards/commerce/TextCards.h"
#include "cards/generic/NamedCards.h"
#include "cards/items/CArbreView.h"
#include "cards/items/CArtComplement.h"
#include "cards/items/CArtDivers.h"
#include "cards/items/CCollectionView.h"
#include "cards/items/CGammeView.h"
#include "cards/items/CGrilleTarifsView.h"
#include "cards/parties/AdresseView.h"
#include "cards/parties/AffaireView.h"
#include "cards/parties/BanqueView.h"
#include "cards/parties/CardLinks.h"
#include "cards/parties/FamilyCards.h"
#include "cards/parties/TermsCards.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Textes.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DRubricTable.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/TextesCles.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::shell {

void RegisterReferenceCards(CDocTemplate& masterFiles, const tx::cards::CardRegistrar& registrar) {
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    // A template of another class ends the call here, before a card class, an opener or the
    // journal check is set.
    if (!fichiers)
        return;
    // Pairs a table number with the view that shows one of its records. Gamme1, Gamme2 and Gamme3
    // share CGammeView, so the class alone does not tell which of these tables a card is on.
    const std::pair<uint32_t, const CRuntimeClass*> cards[] = {
        {tx::rec::Banque::kTable, RUNTIME_CLASS(CBanqueView)},
        {tx::rec::Adresses::kTable, RUNTIME_CLASS(CAdresseView)},
        {tx::rec::Affaire::kTable, RUNTIME_CLASS(CAffaireView)},
        {tx::rec::CondLiv::kTable, RUNTIME_CLASS(CCondLivView)},
        {tx::rec::BaremeEcoMobilier::kTable, RUNTIME_CLASS(CBaremeEcoMobilierView)},
        {tx::rec::Collection::kTable, RUNTIME_CLASS(CCollectionView)},
        {tx::rec::GrilleTarifs::kTable, RUNTIME_CLASS(CGrilleTarifsView)},
        {tx::rec::FamCli::kTable, RUNTIME_CLASS(CFamCliView)},
        {tx::rec::FamilleFourn::kTable, RUNTIME_CLASS(CFamilleFournView)},
        {tx::rec::ArbreRepartition::kTable, RUNTIME_CLASS(CArbreView)},
        {tx::rec::Gamme1::kTable, RUNTIME_CLASS(CGammeView)},
        {tx::rec::Gamme2::kTable, RUNTIME_CLASS(CGammeView)},
        {tx::rec::Gamme3::kTable, RUNTIME_CLASS(CGammeView)},
        {tx::rec::Devises::kTable, RUNTIME_CLASS(CDevisesView)},
        {tx::rec::FraisPort::kTable, RUNTIME_CLASS(CFraisPortView)},
        {tx::rec::Textes::kTable, RUNTIME_CLASS(CTextesStdView)},
        {tx::rec::DEEE::kTable, RUNTIME_CLASS(CDEEEView)},
        {tx::rec::EcoMobilier::kTable, RUNTIME_CLASS(CEcoMobilierView)},
        {tx::rec::ModeRegl::kTable, RUNTIME_CLASS(CModeReglView)},
        {tx::rec::Depot::kTable, RUNTIME_CLASS(CDepotView)},
        {tx::rec::Remise::kTable, RUNTIME_CLASS(CRemisesView)},
        {tx::rec::Promo::kTable, RUNTIME_CLASS(CPromoView)},
    };
    CDepotView::SetInventoryOpener([](const sPieceKey& key) {
        CTarlenApp* app = TarlenApp();
        // The depot card gets false when there is no application, otherwise the result of opening
        // the document.
        return app && app->OpenStockPiece(&key);
    });
    // The item's last sale, purchase or inventory, each in its document window.
    tx::cards::items::CArtDivers::SetPieceOpener([](const sPieceKey& key) {
        // The type held in the key picks the window: a stock type goes to OpenStockPiece, any
        // other to OpenSalesPiece. Without an application nothing opens.
        if (CTarlenApp* app = TarlenApp())
            tx::documents::IsPieceStock(key.type) ? app->OpenStockPiece(&key)
                                                  : app->OpenSalesPiece(&key);
    });
    tx::cards::items::CArtComplement::SetDiscountOpener([](const std::string& code) {
        // Shows the discount in its table's list rather than in a card. The code is made into key
        // text of the discount code's width and searched in index 0; an empty code skips the
        // search and passes -1 as the position.
        GDataTable discounts{int(tx::rec::Remise::kTable)};
        const std::string key = KeyText(code, tx::rec::Remise::kCodeRemiseWidth);
        if (CTarlenApp* app = TarlenApp())
            app->ShowInTableList(tx::rec::Remise::kTable,
                                 code.empty() ? -1
                                              : discounts.GetEqual(0, key.data(), int(key.size())));
    });
    // The codes the customer's and the customer family's pages name ("Remise Article :",
    // "Commercial :", ...): the code's card, a new record when the code names none.
    tx::parties::SetCodeCardOpener([](uint32_t table, const std::string& code) {
        CTarlenApp* app = TarlenApp();
        // The cast gives null for a null template as well as for one of another class, so the
        // single test below covers both a missing application and an unsuitable template.
        auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
            app ? app->GetDocTemplate(DocTemplateSlot::Fichiers) : nullptr);
        if (masterFiles == nullptr)
            return;
        GDataTable records{int(table)};
        // The table is known only when the link is followed, so the width of its code is read from
        // the description of its key 0, not from a constant as for the discounts above.
        const auto* rubric = dynamic_cast<const DRubricTable*>(records.GetRubric());
        const DKey* codeKey = rubric ? rubric->GetKey(0) : nullptr;
        // Stays at -1, the position for a new record, when the code is empty or the table has no
        // key 0 to search.
        int32_t pos = -1;
        if (!code.empty() && codeKey != nullptr) {
            const std::string key = KeyText(code, codeKey->GetLength());
            pos = records.GetEqual(0, key.data(), int(key.size()));
        }
        tx::cards::OpenCardFromList(*masterFiles, table, pos);
    });
    CModeReglView::SetJournalCheck([](const Chaine& journal) {
        CTarlenApp* app = TarlenApp();
        // With no application to ask, the journal code is accepted.
        return !app || app->CheckJournalCode(journal, false);
    });
    // Each pair is copied and the opener keeps the table number by value, because the cards array
    // is gone once this function returns.
    for (auto [table, cardClass] : cards) {
        tx::cards::SetCardClass(table, cardClass);
        // The listed table itself is not used: its number and the position are enough to open
        // these cards.
        registrar(table, [fichiers, table](EDataTable&, int32_t pos) {
            tx::cards::OpenCardFromList(*fichiers, table, pos);
        });
    }
}

} // namespace tx::shell
