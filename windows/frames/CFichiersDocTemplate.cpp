// Opening cards and lists of master tables.
#include "windows/frames/CFichiersDocTemplate.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDoc.h"

#include <QMdiSubWindow>

IMPLEMENT_DYNAMIC(CFichiersDocTemplate, CMultiDocTemplate)

CFichiersDocTemplate::CFichiersDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                           const CRuntimeClass* pFrameClass,
                                           const CRuntimeClass* pViewClass)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

void CFichiersDocTemplate::TellCannotOpen() {
    const Chaine text = tx::core::ResourceText(tx::res::ids::kCardCannotOpen);
    TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
}

// Documents made while OpenListe runs are marked as opened for a lookup. The flag is set before
// the document opens its table or gets a view.
CDocument* CFichiersDocTemplate::CreateNewDocument() {
    CDocument* doc = CMultiDocTemplate::CreateNewDocument();
    if (auto* fichiers = dynamic_cast<CFichiersDoc*>(doc))
        fichiers->openedForLookup = !notInOpenListe;
    return doc;
}

// Opens one record in a document of its own. Until a frame exists this method owns the document
// and deletes it on failure; afterwards it returns it for use only.
CFichiersDoc* CFichiersDocTemplate::OpenFiche(UINT nTableId, const CRuntimeClass* pViewClass,
                                              long lPosition) {
    auto* doc = dynamic_cast<CFichiersDoc*>(CreateNewDocument());
    if (!doc) {
        TellCannotOpen();
        return nullptr;
    }
    ESchema* schema = ESchema::Current();
    const DRubricTable* rubric =
        schema && schema->GetDico() ? schema->GetDico()->GetTable(nTableId) : nullptr;
    // Ends without a message: the table is unknown, could not be opened, or OnOpenDocument brought
    // an open list forward instead.
    if (!rubric || !doc->OnOpenDocument(rubric->GetFileName().c_str())) {
        delete doc;
        return nullptr;
    }
    // From here OpenListe and OnOpenDocument no longer take this document for a list.
    doc->openedAsCard = TRUE;
    // The table is moved to the record before the frame is made, so that the views find it there
    // at their first update.
    doc->GetTable()->RePos(int32_t(lPosition), false);
    doc->SetPathName(rubric->GetFileName().c_str());
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE; // a frame that fails must not delete the document under us
    CFrameWnd* frame =
        pViewClass ? CreateFrameForView(doc, nullptr, pViewClass) : CreateNewFrame(doc, nullptr);
    // Restored before the frame is tested, so that both outcomes leave the flag as it was.
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        TellCannotOpen();
        delete doc;
        return nullptr;
    }
    // Comes last because it triggers the views' first update, which needs the table, its position
    // and the title.
    InitialUpdateFrame(frame, doc, TRUE);
    return doc;
}

// Finds or opens the table's list and ties it to the control that asked. The two members set here
// are read by CreateNewDocument and CFichiersDoc::OnOpenDocument during the opening and must be
// reset at the end, so an early return in between would leave later documents marked as lookups.
CDocument* CFichiersDocTemplate::OpenListe(const char* lpszDDFName, CWnd* pRequester) {
    notInOpenListe = FALSE;
    requestingCombo = pRequester;
    CDocument* found = nullptr;
    // An unknown file name leaves no document; the rest is then skipped step by step and null is
    // returned.
    if (const DRubricTable* rubric = tx::windows::FindTableByFileName(lpszDDFName)) {
        // A card's document is never taken for a list.
        for (CDocument* doc : m_docList)
            if (auto* fichiers = dynamic_cast<CFichiersDoc*>(doc);
                fichiers && !fichiers->openedAsCard &&
                doc->GetTitle() == rubric->GetHeader().c_str()) {
                found = doc;
                break;
            }
        if (!found)
            found = OpenDocumentFile(lpszDDFName, TRUE);
    }
    CView* view = found && !found->GetViews().empty() ? found->GetViews().front() : nullptr;
    auto* list = dynamic_cast<tx::windows::IRequestedList*>(view);
    // Done for a list that was already open too, so it answers the latest requester and not an
    // earlier one.
    if (list)
        list->SetRequestingCombo(pRequester);
    // The frame's own state: the toolkit hides the view of a minimised frame.
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    // A frame that is hidden stays hidden and is not activated.
    if (frame && frame->GetWidget() && !frame->GetWidget()->isHidden()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame->GetWidget()); sub && sub->isMinimized())
            sub->showNormal();
        frame->ActivateFrame(-1);
    }
    // The requester is served after the frame is in front. The registry value's name must stay
    // letter for letter as it is: under another spelling a stored setting is not found and false
    // applies.
    if (list)
        list->ServeRequester(
            ERegValue(ERegKey(kRegAppUser, "Settings"), "Supprimer coontenu zone recherche")
                .GetBool(false));
    requestingCombo = nullptr;
    notInOpenListe = TRUE;
    // A document without a view counts as not opened.
    return view ? found : nullptr;
}

// A combo without a table, or whose table has no description, has no list to open and gives null.
CDocument* CFichiersDocTemplate::OpenListeFor(GEditCombo& combo) {
    const EDataTable* table = combo.GetTable();
    if (table == nullptr || table->GetRubric() == nullptr)
        return nullptr;
    return OpenListe(table->GetRubric()->GetFileName().c_str(), &combo);
}

// pOther may be null, as OpenFiche passes it.
CFrameWnd* CFichiersDocTemplate::CreateFrameForView(CDocument* pDoc, CFrameWnd* pOther,
                                                    const CRuntimeClass* pViewClass) {
    return CreateFrameWithView(pDoc, pOther, pViewClass);
}
