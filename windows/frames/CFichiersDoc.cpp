// The document of a master table's windows.
#include "windows/frames/CFichiersDoc.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"
#include "windows/frames/CFichiersView.h"

IMPLEMENT_DYNCREATE(CFichiersDoc, CDocument)

namespace tx::windows {

// Returns null as well when no dossier schema is current or the name is null. The result belongs
// to the dictionary; callers must not delete it.
const DRubricTable* FindTableByFileName(const char* fileName) {
    ESchema* schema = ESchema::Current();
    const DDico* dico = schema ? schema->GetDico() : nullptr;
    if (!dico || !fileName)
        return nullptr;
    for (const auto& table : dico->GetTables())
        if (table->GetFileName().EqualsNoCase(fileName))
            return table.get();
    return nullptr;
}

} // namespace tx::windows

namespace {

// Points into the table's description, so it is valid only as long as that is; null for a document
// without a table.
const Chaine* DataFileOf(const EDataTable* table) {
    return table && table->GetRubric() ? &table->GetRubric()->GetFileName() : nullptr;
}

// Whether `doc` can serve a request for the data file `fileName`.
bool Serves(const CFichiersDoc& doc, const char* fileName) {
    const Chaine* own = DataFileOf(doc.GetTable());
    if (!own)
        return false;
    if (own->EqualsNoCase(fileName))
        return true;
    // An open list of generic items serves a request for the items list.
    const DRubricTable* items = nullptr;
    // This works one way only: a list of items does not serve a request for the generic items.
    if (doc.GetTable()->GetTableNumber() == tx::rec::ArtMaster::kTable)
        if (ESchema* schema = ESchema::Current(); schema && schema->GetDico())
            items = schema->GetDico()->GetTable(tx::rec::Article::kTable);
    return items && items->GetFileName().EqualsNoCase(fileName);
}

} // namespace

CFichiersDoc::CFichiersDoc() = default;
// Defined here, where EDataTable is a complete type, because the unique_ptr member needs that to
// delete the table.
CFichiersDoc::~CFichiersDoc() = default;

// The title is the table's header, with the given name as a fallback when there is no table.
// CFichiersDocTemplate::OpenListe finds an open list by comparing titles with that header, so
// changing this would break its search.
void CFichiersDoc::SetPathName(const char* lpszPathName, BOOL) {
    const DRubric* rubric = m_table ? m_table->GetRubric() : nullptr;
    SetTitle(rubric ? rubric->GetHeader().c_str() : lpszPathName);
}

void CFichiersDoc::SetTitle(const char* title) {
    CDocument::SetTitle(title);
    for (CView* view : m_viewList)
        if (auto* frame = dynamic_cast<CFichiersMDIChildWnd*>(view->GetParentFrame()))
            frame->OnUpdateFrameTitle(TRUE);
}

// The old table is destroyed before the new one is made, so pointers from an earlier GetTable are
// no longer valid. Returns null when no table could be allocated.
EDataTable* CFichiersDoc::CreateTable(UINT nTableId) {
    m_table.reset();
    m_table = DossierApp::AllocTable(nTableId);
    return m_table.get();
}

// An unknown file name also drops the table the document had, so a failed opening never leaves the
// previous one in place.
BOOL CFichiersDoc::OpenTable(const char* lpszDDFName) {
    const DRubricTable* rubric = tx::windows::FindTableByFileName(lpszDDFName);
    if (!rubric) {
        m_table.reset();
        return FALSE;
    }
    return CreateTable(rubric->GetAccelerator()) != nullptr;
}

// Looks for another document of the template that already serves this table before opening its
// own. FALSE means either that such a list was brought forward or that the table could not be
// opened; in both cases this document is of no use to the caller.
BOOL CFichiersDoc::OnOpenDocument(const char* lpszPathName) {
    DeleteContents();
    CDocTemplate* tmpl = GetDocTemplate();
    for (CDocument* other : tmpl ? tmpl->GetDocuments() : std::vector<CDocument*>{}) {
        auto* doc = dynamic_cast<CFichiersDoc*>(other);
        // This document may already be in the template's list, so it must skip itself. Card
        // documents are passed over because they have no list to bring forward.
        if (!doc || doc == this || doc->openedAsCard || !Serves(*doc, lpszPathName))
            continue;
        // The list already open comes forward; this document is discarded.
        CView* view = doc->GetViews().empty() ? nullptr : doc->GetViews().front();
        if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
            frame->ActivateFrame(-1);
        auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(tmpl);
        // The template holds a requesting combo only while OpenListe runs. It is handed over here
        // because OpenListe may not get this document back when the opening returns FALSE.
        if (auto* list = dynamic_cast<tx::windows::IRequestedList*>(view);
            list && fichiers && fichiers->requestingCombo)
            list->SetRequestingCombo(fichiers->requestingCombo);
        return FALSE;
    }
    return OpenTable(lpszPathName);
}

// IsKindOf also accepts views of derived classes; the first in view order wins.
CView* CFichiersDoc::FindView(const CRuntimeClass* viewClass) const {
    for (CView* view : m_viewList)
        if (view->IsKindOf(viewClass))
            return view;
    return nullptr;
}

Chaine CFichiersDoc::ListSearchText() const {
    for (CView* view : m_viewList)
        if (auto* list = dynamic_cast<const tx::windows::ISearchedList*>(view))
            return list->SearchedText();
    return Chaine();
}

// A list is recognised by its ISearchedList interface, not by its class, so a new list window must
// implement it to be found here and by ListSearchText.
CView* CFichiersDoc::ListView() const {
    for (CView* view : m_viewList)
        if (dynamic_cast<const tx::windows::ISearchedList*>(view))
            return view;
    return nullptr;
}

BOOL CFichiersDoc::HasSynchronisedView(const CRuntimeClass* viewClass) const {
    for (CView* view : m_viewList)
        if (auto* card = dynamic_cast<CFichiersView*>(view); card && view->IsKindOf(viewClass))
            if (card->IsSynchronised())
                return TRUE;
    return FALSE;
}

// Decides by the frame's active view: a card answers for itself alone, anything else is treated as
// the list and answers for all cards.
BOOL CFichiersDoc::CanCloseFrame(CFrameWnd* pFrame) {
    CView* active = pFrame ? pFrame->GetActiveView() : nullptr;
    auto* card = dynamic_cast<CFichiersView*>(active);
    if (!card) {
        // The list closes with its cards, unless one of them has changes.
        std::vector<CFichiersView*> cards;
        for (CView* view : m_viewList)
            if (auto* other = dynamic_cast<CFichiersView*>(view); other && view != active) {
                // A changed card is brought forward and keeps the list open, so that the user can
                // deal with the changes.
                if (other->IsModified()) {
                    if (CFrameWnd* frame = other->GetParentFrame())
                        frame->ActivateFrame(-1);
                    return FALSE;
                }
                other->CloseCard();
            }
        return TRUE;
    }
    if (card->IsModified()) {
        // The order matters: ask, then save, then leave the record. The first step that fails
        // stops the rest, and the card stays open in front.
        if (!card->QuerySave(FALSE) || !card->SaveRecord() || !card->OnLeaveRecord()) {
            if (CFrameWnd* frame = card->GetParentFrame())
                frame->ActivateFrame(-1);
            return FALSE;
        }
    }
    // Reached only when the card may close, so a card that stays open keeps its hold on the
    // record.
    card->ReleaseRecordUse();
    return TRUE;
}

BOOL CFichiersDoc::SaveModified() {
    // Walks a copy, so the loop stays valid if asking or saving changes the document's views. One
    // refusal from QuerySave stops the closing.
    for (CView* view : std::vector<CView*>(m_viewList))
        if (auto* card = dynamic_cast<CFichiersView*>(view)) {
            if (!card->QuerySave(TRUE))
                return FALSE;
            card->SaveRecord();
        }
    return TRUE;
}
