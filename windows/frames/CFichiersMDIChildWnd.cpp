// The caption of master-table frames.
#include "windows/frames/CFichiersMDIChildWnd.h"

#include "windows/frames/CFichiersView.h"

// Works out one caption from the frame's view and its document, and uses it both for the window
// title and for the answer to the tab messages, so the two texts agree.
IMPLEMENT_DYNCREATE(CFichiersMDIChildWnd, EMDIChildWnd)

BEGIN_MESSAGE_MAP(CFichiersMDIChildWnd, EMDIChildWnd)
ON_MESSAGE(kMsgTabText, OnTabText)
ON_MESSAGE(kMsgTabTextAgain, OnTabText)
END_MESSAGE_MAP()

std::string CFichiersMDIChildWnd::CaptionText() const {
    CView* view = GetActiveView();
    // With no active view, the first CView found among the frame's descendant widgets stands in;
    // if that finds no document either, the window keeps its present text.
    if (!view && GetWidget())
        for (QWidget* child : GetWidget()->findChildren<QWidget*>())
            if ((view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(child))))
                break;
    const CDocument* doc = view ? view->GetDocument() : nullptr;
    if (!doc)
        return GetWindowText();
    if (const auto* card = dynamic_cast<const CFichiersView*>(view);
        card && !card->GetTitle().IsEmpty())
        return card->GetTitle().c_str();
    return doc->GetTitle();
}

void CFichiersMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (bAddToTitle)
        SetWindowText(CaptionText());
}

LRESULT CFichiersMDIChildWnd::OnTabText(WPARAM, LPARAM) {
    // One text for the whole process, as the tab bar reads it before asking again.
    static std::string text;
    text = CaptionText();
    return LRESULT(text.c_str());
}
