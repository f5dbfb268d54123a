// Opening documents in frames through templates, and the manager over all templates.
#include "platform/ui/DocTemplate.h"

#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {}

// Builds a document, then a frame whose creation makes the view, then loads the data, and only
// after that runs the first update of the views. Each template lists its live documents without
// owning them: a document enters the list when created and leaves it from its own destructor. The
// manager owns its templates, opens and creates through the first one, and visits all of them to
// save, close and count. Call SaveAllModified before CloseAllDocuments, which closes without
// asking.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_nIDResource(nIDResource) {}

CDocument* CDocTemplate::CreateNewDocument() {
    auto* doc = dynamic_cast<CDocument*>(m_pDocClass ? m_pDocClass->CreateObject() : nullptr);
    if (doc)
        AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    return CreateFrameWithView(pDoc, pOther, m_pViewClass);
}

CFrameWnd* CDocTemplate::CreateFrameWithView(CDocument* pDoc, CFrameWnd* pOther,
                                             const CRuntimeClass* pViewClass) {
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr);
    if (!frame)
        return nullptr;
    // The frame passes this context to the view it creates, which adds itself to m_pCurrentDoc, so
    // the document already has its view when the frame is returned.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = pViewClass;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_VISIBLE, AfxGetMainWnd(), &context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocument* CDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    // A view that fails during creation leaves the document again, and an emptied view list closes
    // an auto-deleting document. With the flag off until the frame exists, the delete below stays
    // the only one.
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE; // a failed frame must not delete the document under us
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    if (!lpszPathName)
        SetDefaultTitle(doc);
    // Loading comes before InitialUpdateFrame, so that the first update of the views reads the
    // loaded data.
    const BOOL ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!ok) {
        // Destroying the frame takes its view away, and losing the last view deletes an
        // auto-deleting document, so no delete follows here.
        frame->DestroyWindow();
        return nullptr;
    }
    // A number is used up only by a new document that succeeded; after a failed one, the next
    // title gets the same number.
    if (lpszPathName)
        doc->SetPathName(lpszPathName);
    else
        ++m_nUntitledCount;
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    std::string name;
    if (const tx::res::StringEntry* e = tx::res::FindString(m_nIDResource)) {
        const std::string_view fields = e->text;
        // For "App\nPlan\nFiles", start is 3 and the next newline is at 8, so 4 characters from
        // index 4 give "Plan", and the first untitled document becomes "Plan1". Without a second
        // newline the length is huge and substr stops at the end of the text.
        const size_t start = fields.find('\n');
        if (start != std::string_view::npos)
            name = fields.substr(start + 1, fields.find('\n', start + 1) - start - 1);
    }
    if (name.empty())
        if (const tx::res::StringEntry* e = tx::res::FindString(tx::res::ids::kUntitled))
            name = e->text;
    pDocument->SetTitle((name + std::to_string(m_nUntitledCount + 1)).c_str());
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::GetNextDoc(POSITION& rPos) const {
    // Positions are indexes plus one, which leaves 0 free to mean the end. With two documents, 1
    // returns the first and becomes 2, then 2 returns the second and becomes 0.
    if (rPos == 0 || rPos > m_docList.size()) {
        rPos = 0;
        return nullptr;
    }
    CDocument* d = m_docList[rPos - 1];
    rPos = rPos < m_docList.size() ? rPos + 1 : 0;
    return d;
}

BOOL CDocTemplate::SaveAllModified() {
    for (CDocument* d : std::vector<CDocument*>(m_docList))
        if (!d->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // OnCloseDocument can delete the document, whose destructor erases it from m_docList; walking
    // the list itself would then use invalid iterators.
    for (CDocument* d : std::vector<CDocument*>(m_docList))
        d->OnCloseDocument();
}

CDocManager::~CDocManager() {
    // Each added template must come from new and be added once. Its documents must be gone by now,
    // because their destructor still calls into the template.
    for (CDocTemplate* t : m_templateList)
        delete t;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templateList.push_back(pTemplate);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const {
    if (pos == 0 || pos > m_templateList.size()) {
        pos = 0;
        return nullptr;
    }
    CDocTemplate* t = m_templateList[pos - 1];
    pos = pos < m_templateList.size() ? pos + 1 : 0;
    return t;
}

CDocument* CDocManager::OpenDocumentFile(const char* lpszFileName) {
    return m_templateList.empty() ? nullptr
                                  : m_templateList.front()->OpenDocumentFile(lpszFileName);
}

void CDocManager::OnFileNew() {
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

BOOL CDocManager::SaveAllModified() {
    // The first refusal ends the round and leaves later templates unasked; the main frame then
    // stays open.
    for (CDocTemplate* t : m_templateList)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    for (CDocTemplate* t : m_templateList)
        t->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount() const {
    int n = 0;
    for (CDocTemplate* t : m_templateList)
        n += int(t->GetDocuments().size());
    return n;
}
