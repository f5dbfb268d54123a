// The item card in the gallery: a kit of two items with two suppliers and a linked item, each
// page of its card.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArticleView.h"
#include "cards/items/ItemPageSheet.h"
#include "dictionary/rec/Article.h"
#include "gallery/GalleryItems.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/parties/CFourn.h"
#include "tests/support/BenchDossier.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"

#include <QApplication>
#include <QSize>

#include <string>

namespace {

// The kit's position.
int32_t AddKit() {
    // The items come first because the kit's component and link records refer to them by code.
    AddGalleryItems({kGalleryScrews, kGalleryPlugs, kGalleryDrill});
    CArticle items;
    items.InitBuffer();
    // The record is a view on the table's buffer, not a separate copy: what is set through it is
    // what Insert writes.
    tx::rec::Article kit = items.Rec();
    kit.SetCode("KIT-FIX");
    kit.SetDesignation("Kit de fixation");
    kit.SetTypeArticle(1);
    // The sum of the two components at quantity 1: 8.40 + 3.15 = 11.55. It also equals the price
    // of supplier F0002 below, so the three places must stay in step.
    kit.SetPxAchat(11.55);
    kit.SetCoeff(0, 1.5);
    // Supplier and reference repeat those of the F0002 link, the one marked as principal further
    // down.
    kit.SetCodeFourn("F0002");
    kit.SetRefFourn("KF-100");
    const int32_t pos = items.Insert();
    CComposant components;
    for (const GalleryItem& item : {kGalleryScrews, kGalleryPlugs}) {
        components.InitBuffer();
        components.Rec().SetCodeArticleCompose("KIT-FIX");
        components.Rec().SetCodeArticle(item.code);
        components.Rec().SetQuantite(1);
        components.Insert();
    }
    CFourn suppliers;
    CArtFourn links;
    for (const auto& [code, name, reference, price] :
         {std::tuple{"F0001", "Metallerie du Rhone", "MR-4471", 11.80},
          std::tuple{"F0002", "Outils Bertin", "KF-100", 11.55}}) {
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetsFrnRaisonSoc(name);
        suppliers.Insert();
        links.InitBuffer();
        links.Rec().SetCodeArticle("KIT-FIX");
        links.Rec().SetCodeFournisseur(code);
        links.Rec().SetRefFournisseur(reference);
        links.Rec().SetPxAchatFourn(price);
        // The code is a plain character pointer, so it is turned into a string to compare the text
        // and not the addresses. F0002 gets 1 and F0001 gets 0.
        links.Rec().SetFournPrincipal(std::string(code) == "F0002" ? 1 : 0);
        links.Insert();
    }
    CArtLie linked;
    linked.InitBuffer();
    linked.Rec().SetCodeArticlePrincipal("KIT-FIX");
    // The drill bit is inserted with the other items but is not a component of the kit, so it
    // appears only as the linked item.
    linked.Rec().SetCodeArticleLie("FORET8");
    linked.Rec().SetQteLiee(1);
    linked.Rec().SetbLienActif(1);
    linked.Insert();
    return pos;
}

} // namespace

void ItemCardWindows(void (*save)(CWnd&, const char*, QSize)) {
    // Declared first so that it is destroyed last: the card and the frame are closed at the end of
    // the function while the records still exist.
    tx::bench::Dossier dossier;
    const int32_t kit = AddKit();
    CWinApp& app = *AfxGetApp();
    auto* main = new CMDIFrameWnd;
    main->LoadFrame(128, 0, nullptr, nullptr);
    app.m_pMainWnd = main;
    auto* masterFiles =
        new CFichiersDocTemplate(4590, RUNTIME_CLASS(CFichiersDoc),
                                 RUNTIME_CLASS(CFichiersMDIChildWnd), RUNTIME_CLASS(CArticleView));
    app.AddDocTemplate(masterFiles);
    // If no card opens, or the view is of another class, the cast gives null and no page is
    // pictured, but the clean-up below still runs.
    if (auto* card = dynamic_cast<CArticleView*>(
            tx::cards::OpenRecordCard(*masterFiles, tx::rec::Article::kTable, kit)))
        for (int page = 0; page < card->Sheet()->GetPageCount(); ++page) {
            card->Sheet()->SetActivePage(page);
            // Pages are counted from 0 but named from 1, so page 0 is saved as card-item-page1.
            const std::string name = "card-item-page" + std::to_string(page + 1);
            save(*main, name.c_str(), QSize(1100, 720));
        }
    // The documents are closed while their frame still exists, then the frame is destroyed and the
    // application's pointer to it cleared, ready for the next group.
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    QApplication::processEvents();
}
