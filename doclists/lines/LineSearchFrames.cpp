/*
 * Ties the line search's document, frame and view together and keeps a single window open. A
 * caller sets the kind with RequestKind, then opens through the template, which either reuses the
 * open window or creates one whose view reads RequestedKind while it initializes.
 */
#include "doclists/lines/LineSearchFrames.h"

#include "core/ResourceText.h"
#include "doclists/lines/LineSearchView.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

IMPLEMENT_DYNCREATE(CRechercheLigPiecesMDIChildWnd, CSearchMDIChildWnd)
IMPLEMENT_DYNCREATE(CRechercheLigPiecesDoc, CDocument)

namespace {
constexpr UINT kLineSearch = 7015;
// One line search window per program: its template is one too.
uint8_t theRequestedKind = 0;
} // namespace

CRechercheLigPiecesMDIChildWnd::CRechercheLigPiecesMDIChildWnd()
    : m_panel(tx::core::ResourceText(ids::kRechercheLignesPieces)) {}

CRechercheLigPiecesDocTemplate::CRechercheLigPiecesDocTemplate()
    : CMultiDocTemplate(kLineSearch, RUNTIME_CLASS(CRechercheLigPiecesDoc),
                        RUNTIME_CLASS(CRechercheLigPiecesMDIChildWnd),
                        RUNTIME_CLASS(CRechercheLigPiecesView)) {}

uint8_t CRechercheLigPiecesDocTemplate::RequestedKind() {
    return theRequestedKind;
}

// Opening does not reset the request: it holds until the next call, so it has to be set before
// OpenDocumentFile.
void CRechercheLigPiecesDocTemplate::RequestKind(uint8_t kind) {
    theRequestedKind = kind;
}

CDocument* CRechercheLigPiecesDocTemplate::OpenDocumentFile(const char* lpszPathName,
                                                            BOOL bMakeVisible) {
    for (CDocument* open : GetDocuments()) {
        auto* view = open->GetViews().empty()
                         ? nullptr
                         : dynamic_cast<CRechercheLigPiecesView*>(open->GetViews().front());
        if (view == nullptr)
            continue;
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame()))
            frame->MDIActivate();
        // A kind without a tab leaves the window on the kind it already shows; the existing
        // document is returned and none is created.
        view->SelectKindTab(theRequestedKind);
        return open;
    }
    return CMultiDocTemplate::OpenDocumentFile(lpszPathName, bMakeVisible);
}
