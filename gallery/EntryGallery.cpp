// The document windows of the gallery: a sales invoice (item, text, subtotal and kit lines, and a
// payment by cheque) and a supplier invoice (two item lines) being entered, shown on each of
// their tabs, the components
// of the sales invoice's kit line, and a stock entry of one item, over a throw-away dossier.
#include "dictionary/rec/Composant.h"
#include "documents/DocumentContext.h"
#include "dossier/GDataTable.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/FactureMDIChildWnd.h"
#include "entry/FactureTabbedView.h"
#include "entry/PieceMultiDocTemplate.h"
#include "entry/kits/ComposantsForfaitDlg.h"
#include "entry/lines/FactureView.h"
#include "entry/stock/StockTemplate.h"
#include "entry/stock/StockView.h"
#include "entry/tabs/EnteteTabView.h"
#include "entry/tabs/ReglementsTabView.h"
#include "gallery/GalleryItems.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CModeRegl.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>

#include <string>

namespace {

void AddEntryRecords() {
    AddGalleryItems({kGalleryScrews, kGalleryPlugs});
    // A kit of both items.
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode("KIT-FIX");
    items.Rec().SetDesignation("Kit de fixation");
    items.Rec().SetTypeArticle(2);
    items.Rec().SetPxVenteHT(0, 19.90);
    items.Insert();
    GDataTable components(tx::rec::Composant::kTable);
    for (const GalleryItem& item : {kGalleryScrews, kGalleryPlugs}) {
        components.InitBuffer();
        tx::rec::Composant component(components.GetBuffer());
        component.SetCodeArticleCompose("KIT-FIX");
        component.SetCodeArticle(item.code);
        component.SetQuantite(1);
        components.Insert();
    }
    CModeRegl modes;
    modes.InitBuffer();
    modes.Rec().SetCodeModeRegl("CHQ");
    modes.Rec().SetLibelle("Ch\xE8que");
    modes.Insert();
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0001");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Marchand");
    customers.Rec().SetAdresseFact("3 place de l'Eglise");
    customers.Rec().SetCodePostalFact("69002");
    customers.Rec().SetVilleFact("Lyon");
    customers.Insert();
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("F0001");
    suppliers.Rec().SetsFrnRaisonSoc("Metallerie du Rhone");
    suppliers.Rec().SetAdresseCommande("15 avenue Jean Jaures");
    suppliers.Rec().SetCodePostalCommande("69007");
    suppliers.Rec().SetVilleCommande("Lyon");
    suppliers.Insert();
}

// An item line typed at the end of the grid.
void Line(EGrid& grid, const char* item, const char* quantity) {
    grid.OnInsert(-1);
    grid.SetCellText(CFactureMsg::kColArticle, item);
    grid.SetCellText(CFactureMsg::kColQuantite, quantity);
    grid.SaveCurrent();
}

// A new document of `kind` for party `party` with two item lines (then, on a sale, a text line,
// a subtotal and a kit); its window, or null.
CFactureMDIChildWnd* Document(CDocTemplate& pieces, int kind, const char* party) {
    tx::entry::Host().SetCurrentKind(uint8_t(kind));
    auto* doc = dynamic_cast<CFactureDoc*>(pieces.OpenDocumentFile(nullptr));
    if (doc == nullptr)
        return nullptr;
    auto* header = dynamic_cast<EntetePieceView*>(doc->FindTab(tx::entry::kTabEntete));
    header->SetDlgItemText(EntetePieceView::kCodeTiers, party);
    header->SendMessage(WM_COMMAND, MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                        LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
    auto* lines = dynamic_cast<CFactureView*>(doc->FindView(RUNTIME_CLASS(CFactureView)));
    EGrid& grid = lines->GetGrille();
    Line(grid, "VIS-M6", "12");
    Line(grid, "CHEVILLE8", "40");
    if (doc->IsVente()) {
        lines->InsereTexte();
        grid.SetCellText(CFactureMsg::kColDesignation, "Fixations du chantier Marchand");
        grid.SaveCurrent();
        lines->InsereSousTotal(true, false);
        Line(grid, "KIT-FIX", "2");
        QApplication::processEvents();
        if (auto* reglements =
                dynamic_cast<CReglementsTabView*>(doc->FindTab(tx::entry::kTabReglements))) {
            EGrid& paiements = reglements->GetGrille();
            paiements.OnInsert(-1);
            paiements.SetCellText(CReglementsPieceMsg::kColMode, "CHQ");
            paiements.SetCellText(CReglementsPieceMsg::kColMontant, "50");
            paiements.SaveCurrent();
        }
    }
    QApplication::processEvents();
    return dynamic_cast<CFactureMDIChildWnd*>(lines->GetParentFrame());
}

// Each tab of the document window in front, one picture a tab.
void EachTab(CFactureMDIChildWnd* frame, CWnd& main, const char* name,
             void (*save)(CWnd&, const char*, QSize)) {
    if (frame == nullptr)
        return;
    CFactureTabbedView* tabs = frame->GetTabbedView();
    for (int i = 0; i < tabs->GetTabCount(); ++i) {
        tabs->SelectTab(i);
        QApplication::processEvents();
        const std::string picture = std::string(name) + "-tab" + std::to_string(i);
        save(main, picture.c_str(), QSize(1000, 620));
    }
}

// A new stock entry with an item line typed, in front.
void StockEntry(CDocTemplate& stock) {
    tx::entry::Host().SetStockKind(uint8_t(tx::documents::kEntreeStock));
    CDocument* doc = stock.OpenDocumentFile(nullptr);
    if (doc == nullptr)
        return;
    CStockView* lines = nullptr;
    for (CView* view : doc->GetViews())
        if (auto* grid = dynamic_cast<CStockView*>(view))
            lines = grid;
    if (lines == nullptr)
        return;
    EGrid& grid = lines->GetGrille();
    grid.OnInsert(-1);
    grid.SetCellText(CStockGridMsg::kColArticle, "VIS-M6");
    grid.SetCellText(CStockGridMsg::kColQuantite, "25");
    grid.SaveCurrent();
    QApplication::processEvents();
}

// The components dialog of the last line (the kit) of the sales document in `frame`.
void KitComponents(CFactureMDIChildWnd* frame, void (*save)(CWnd&, const char*, QSize)) {
    auto* doc = frame != nullptr ? dynamic_cast<CFactureDoc*>(frame->GetActiveDocument()) : nullptr;
    if (doc == nullptr)
        return;
    auto* lines = dynamic_cast<CFactureView*>(doc->FindView(RUNTIME_CLASS(CFactureView)));
    EGrid& grid = lines->GetGrille();
    CLigneTemp kitLine;
    if (kitLine.RePos(grid.GetRowPosition(grid.GetRowCount() - 1)) < 0)
        return;
    CComposantsForfaitDlg kit(*doc, kitLine.GetBuffer());
    kit.Create(CComposantsForfaitDlg::kTemplate, nullptr);
    QApplication::processEvents();
    save(kit, "entry-kit-components-4086", kit.GetWidget()->size());
    kit.DestroyWindow();
}

} // namespace

void DocumentWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    DocumentContext::Get().dossierCurrency = "EUR";
    // The company record the session keeps open for the program's tables.
    CSociete company;
    company.ReadSociete();
    AppTables::Get().societe = &company;
    AddEntryRecords();
    CWinApp& app = *AfxGetApp();
    auto* main = new CMDIFrameWnd;
    main->LoadFrame(128, 0, nullptr, nullptr);
    app.m_pMainWnd = main;
    auto* pieces = new CPieceMultiDocTemplate;
    app.AddDocTemplate(pieces);
    CFactureMDIChildWnd* sale = Document(*pieces, 23, "C0001");
    EachTab(sale, *main, "entry-sales-invoice", save);
    KitComponents(sale, save);
    app.CloseAllDocuments(TRUE);
    EachTab(Document(*pieces, 12, "F0001"), *main, "entry-supplier-invoice", save);
    app.CloseAllDocuments(TRUE);
    auto* stock = new CPieceStockMultiDocTemplate;
    app.AddDocTemplate(stock);
    StockEntry(*stock);
    save(*main, "entry-stock-entry", QSize(1000, 620));
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    AppTables::Get().societe = nullptr;
    DocumentContext::Get() = DocumentContext();
    QApplication::processEvents();
}
