/*
 * Builds the three list windows and keeps each list to a single one. Each factory ties a resource
 * id to a document, frame and view class, and CDocListTemplate looks through its own open
 * documents before letting the base class build a new window. Both paths end by giving the
 * keyboard to the grid.
 */
#include "doclists/lists/DocListFrames.h"

#include "core/ResourceText.h"
#include "doclists/lists/DocListView.h"
#include "entry/EntryHost.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;
using tx::doclists::Side;

// These macros supply the class information that RUNTIME_CLASS hands to the templates, which
// create the objects from it; each class therefore needs a constructor without arguments.
IMPLEMENT_DYNCREATE(COuvrirPiecesMDIChildWnd, CSearchMDIChildWnd)
IMPLEMENT_DYNCREATE(COuvrirPiecesFrnMDIChildWnd, CSearchMDIChildWnd)
IMPLEMENT_DYNCREATE(COuvrirPiecesDoc, CDocument)
IMPLEMENT_DYNCREATE(COuvrirPiecesFrnDoc, CDocument)
IMPLEMENT_DYNCREATE(COuvrirPiecesStockMDI, CSearchMDIChildWnd)
IMPLEMENT_DYNCREATE(COuvrirPiecesStockDoc, CDocument)

namespace {
constexpr UINT kSalesList = 4591, kPurchaseList = 4599, kStockList = 4608;

// The list shown takes the keyboard in its grid, as the other lists do: Insert, Return and the
// arrows go to its documents however it was asked for (the side panel's link keeps the keyboard
// otherwise).
CDocListView* FocusGrid(CDocListView* view) {
    // Null is let through, so the result of ListView can be passed on unchecked.
    if (view != nullptr)
        view->Grid().SetFocus();
    return view;
}

// Looks at the first view only, and gives null when there is no document, no view or a view of
// another type.
CDocListView* ListView(CDocument* doc) {
    return doc == nullptr || doc->GetViews().empty()
               ? nullptr
               : dynamic_cast<CDocListView*>(doc->GetViews().front());
}
} // namespace

COuvrirPiecesMDIChildWnd::COuvrirPiecesMDIChildWnd()
    : m_panel(Side::Sales, tx::core::ResourceText(ids::kPiecesDeVente)) {}

COuvrirPiecesFrnMDIChildWnd::COuvrirPiecesFrnMDIChildWnd()
    : m_panel(Side::Purchase, tx::core::ResourceText(ids::kPiecesDAchat)) {}

COuvrirPiecesStockMDI::COuvrirPiecesStockMDI()
    : m_panel(Side::Stock, tx::core::ResourceText(ids::kPiecesDeStock)) {}

CDocument* CDocListTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    for (CDocument* open : GetDocuments()) {
        CDocListView* view = ListView(open);
        if (view == nullptr)
            continue;
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame()))
            frame->MDIActivate();
        // The kind is read from the host at this moment, so a caller that wants a given kind sets
        // it there before asking for the list.
        view->ShowKind(view->HostKind());
        FocusGrid(view);
        return open;
    }
    CDocument* doc = CMultiDocTemplate::OpenDocumentFile(lpszPathName, bMakeVisible);
    FocusGrid(ListView(doc));
    return doc;
}

CMultiDocTemplate* NewSalesListTemplate() {
    return new CDocListTemplate(kSalesList, RUNTIME_CLASS(COuvrirPiecesDoc),
                                RUNTIME_CLASS(COuvrirPiecesMDIChildWnd),
                                RUNTIME_CLASS(COuvrirPiecesView));
}

CMultiDocTemplate* NewPurchaseListTemplate() {
    return new CDocListTemplate(kPurchaseList, RUNTIME_CLASS(COuvrirPiecesFrnDoc),
                                RUNTIME_CLASS(COuvrirPiecesFrnMDIChildWnd),
                                RUNTIME_CLASS(COuvrirPiecesFrnView));
}

CMultiDocTemplate* NewStockListTemplate() {
    return new CDocListTemplate(kStockList, RUNTIME_CLASS(COuvrirPiecesStockDoc),
                                RUNTIME_CLASS(COuvrirPiecesStockMDI),
                                RUNTIME_CLASS(COuvrirPiecesStock));
}
