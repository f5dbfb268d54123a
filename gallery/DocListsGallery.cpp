// The document lists of the gallery: the sales list on its invoices, the purchase list on its
// supplier orders and the stock list on its entries, each with its search pane, and the search
// on the invoices' lines, over a throw-away dossier of a few documents.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lists/DocListFrames.h"
#include "doclists/lists/DocListView.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>

#include <cstdio>

using tx::documents::kFacture;

namespace {

// One item line of `piece` for `amount`.
void AddLine(const tx::rec::Piece& piece, double amount) {
    CLigne lines;
    lines.InitBuffer();
    tx::rec::Ligne line = lines.Rec();
    // Kind, prefix and number repeat those of the document, and so tie the line to it. The line
    // number is fixed at 1, so call this once for a document.
    line.SetTypePiece(uint8_t(piece.TypePiece()));
    line.SetPrefixe(piece.Prefixe());
    line.SetNumero(piece.Numero());
    line.SetNumLigne(1);
    line.SetDateLigne(piece.DatePiece());
    line.SetTypeLigne(1);
    line.SetCodeArticle(amount < 0 ? "PAIN-R" : "PAIN-C");
    line.SetDesignation("Pain de campagne");
    // Derived so that quantity times price gives the amount back: 412.50 makes 165 at 2.5, and the
    // credit of -45.00 makes -18.
    line.SetQuantite(amount / 2.5);
    line.SetPrixUnitaireHT(2.5);
    line.SetMontantNetHT(amount);
    // The qualified name runs GDataTable's own Insert, even if CLigne has one of its own.
    lines.GDataTable::Insert();
}

void AddDocuments() {
    struct Spec {
        int kind;
        const char* prefix;
        const char* party;
        const char* name;
        double total;
    };
    // Kinds 23, 10 and 13 are those the lists are opened on further down. The stock documents have
    // no party, so code and name are empty.
    const Spec specs[] = {
        {23, "FC", "C0001", "Boulangerie Marchand", 412.50},
        {23, "FC", "C0002", "Garage des Alpes", 1280.00},
        {23, "AV", "C0001", "Boulangerie Marchand", -45.00},
        {10, "CF", "F0001", "Metallerie du Rhone", 860.20},
        {10, "CF", "F0002", "Quincaillerie Perrin", 97.35},
        {13, "EN", "", "", 240.00},
        {13, "EN", "", "", 58.60},
        {25, "SO", "", "", 31.90},
    };
    CPiece pieces;
    int number = 0;
    for (const Spec& spec : specs) {
        pieces.InitBuffer();
        tx::rec::Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(spec.kind));
        rec.SetPrefixe(spec.prefix);
        // One count runs through all the kinds, so the first supplier order is number 4.
        rec.SetNumero(++number);
        // Uses the number already raised: the first document is dated 3 March and the eighth 10
        // March. The day stays within the month up to number 29.
        rec.SetDatePiece(EDate(2 + number, 3, 2026));
        rec.SetCodeTiers(spec.party);
        rec.SetNomTiers(spec.name);
        rec.SetTotalHT(spec.total);
        rec.SetNetAPayer(spec.total * 1.2);
        pieces.GDataTable::Insert();
        // Only this kind gets a line, for the line search to find. AddLine still reads through
        // `rec`, so it must run before the next InitBuffer clears the buffer.
        if (spec.kind == kFacture)
            AddLine(rec, spec.total);
    }
}

// Opens a list on `kind`. OpenDocumentFile is given no kind, so the entry host is told beforehand,
// with a separate setting for stock kinds.
void ShowList(CWinApp& app, CMDIFrameWnd& main, CMultiDocTemplate* list, uint8_t kind) {
    app.AddDocTemplate(list);
    if (tx::documents::IsPieceStock(kind))
        tx::entry::Host().SetStockKind(kind);
    else
        tx::entry::Host().SetCurrentKind(kind);
    list->OpenDocumentFile(nullptr);
    if (CMDIChildWnd* child = main.MDIGetActive())
        child->ShowWindow(SW_SHOWMAXIMIZED);
    QApplication::processEvents();
}

} // namespace

void DocumentListWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddDocuments();
    CWinApp& app = *AfxGetApp();
    auto* main = new CMDIFrameWnd;
    main->LoadFrame(128, 0, nullptr, nullptr);
    // Set before any list is opened, so that the application has its main window by then.
    app.m_pMainWnd = main;
    ShowList(app, *main, NewSalesListTemplate(), 23);
    save(*main, "doclists-sales", QSize(1100, 600));
    // Closes the list just pictured, so that the next one is alone in the frame.
    app.CloseAllDocuments(TRUE);
    ShowList(app, *main, NewPurchaseListTemplate(), 10);
    save(*main, "doclists-purchases", QSize(1100, 600));
    app.CloseAllDocuments(TRUE);
    ShowList(app, *main, NewStockListTemplate(), 13);
    save(*main, "doclists-stock", QSize(1100, 600));
    app.CloseAllDocuments(TRUE);
    // The kind is requested before the search template is made and opened, then put back to 0 so
    // that it does not carry over to a later search.
    CRechercheLigPiecesDocTemplate::RequestKind(23);
    ShowList(app, *main, new CRechercheLigPiecesDocTemplate, 23);
    CRechercheLigPiecesDocTemplate::RequestKind(0);
    save(*main, "doclists-line-search", QSize(1100, 600));
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    // Cleared because the frame it points to has just been destroyed.
    app.m_pMainWnd = nullptr;
    QApplication::processEvents();
}
