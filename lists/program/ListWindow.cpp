#include "lists/program/ListWindow.h"

#include "lists/program/ListDoc.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/DocTemplate.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"
#include "windows/frames/EMDIChildWnd.h"

#include <algorithm>

namespace {

constexpr UINT kListTemplate = 4590;

// The list's child frame, which takes a view made outside the template.
class CListFrame : public EMDIChildWnd {
public:
    void ShowView(CView* view) {
        SetPane(view->GetWidget());
        SetActiveView(view, FALSE);
    }
};

} // namespace

CDocTemplate* NewListTemplate() {
    return new CFichiersDocTemplate(kListTemplate, RUNTIME_CLASS(CListDoc),
                                    RUNTIME_CLASS(CFichiersMDIChildWnd),
                                    RUNTIME_CLASS(CBrowseViewTarlen));
}

CMDIChildWnd* OpenListWindow(CDocTemplate& listTemplate, CMDIFrameWnd* frame,
                             CBrowseViewTarlen* view) {
    if (frame == nullptr || !view->IsReady()) {
        delete view;
        return nullptr;
    }
    // The list hands its table to the document at its initial update, so that a lookup edit or
    // a card asking for that table's list finds this window.
    CDocument* doc = listTemplate.CreateNewDocument();
    auto* child = new CListFrame; // frames delete themselves with their window
    if (doc == nullptr || !child->LoadFrame(kListTemplate, 0, frame, nullptr)) {
        delete doc;
        delete view;
        return nullptr;
    }
    doc->SetTitle(view->GetListTitle().c_str());
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewDocTemplate = &listTemplate;
    if (!view->Create(child, &context)) {
        // The view went with its window, and its document with its last view, or is left.
        child->DestroyWindow();
        const std::vector<CDocument*>& docs = listTemplate.GetDocuments();
        if (std::find(docs.begin(), docs.end(), doc) != docs.end())
            delete doc;
        return nullptr;
    }
    child->ShowView(view);
    child->InitialUpdateFrame(doc, TRUE);
    view->Grid().SetFocus();
    return child;
}
