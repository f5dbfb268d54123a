// Documents, views and the view-to-frame fitting.
#include "platform/ui/Document.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"

#include <QWidget>
#include <algorithm>

// Keeps the links between documents, views and templates consistent while they go away, and closes
// a document with its last view. Document and view point at each other: AddView and RemoveView
// change both sides, and each destructor clears the other's. A close can start from a view's end
// or from OnCloseDocument, which destroys the frames and with them the views; m_closing keeps one
// from starting inside the other. Views and auto-deleting documents delete themselves, so they
// must be created with new.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // Without this, a view destroyed later would call RemoveView on a freed document.
    for (CView* v : m_viewList)
        v->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::AddView(CView* pView) {
    // A second entry for the same view would stay behind after RemoveView, which erases just one.
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    // Cleared before OnChangedViewList, which can delete this document; nothing may touch a member
    // after that call.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {
    // Checked when the list changes, so a new document without views stays open until a view has
    // come and gone.
    if (m_viewList.empty() && m_bAutoDelete && !m_closing)
        OnCloseDocument();
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    if (rPosition == 0 || rPosition > m_viewList.size()) {
        rPosition = 0;
        return nullptr;
    }
    CView* v = m_viewList[rPosition - 1];
    rPosition = rPosition < m_viewList.size() ? rPosition + 1 : 0;
    return v;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // The copy keeps the loop valid when an OnUpdate adds or removes views.
    const std::vector<CView*> views = m_viewList;
    for (CView* v : views)
        if (v != pSender)
            v->OnUpdate(pSender, lHint, pHint);
}

void CDocument::SetTitle(const char* title) {
    m_strTitle = title ? title : "";
    for (CView* v : m_viewList)
        if (CFrameWnd* f = v->GetParentFrame())
            f->SetWindowText(m_strTitle);
}

void CDocument::SetPathName(const char* path, BOOL) {
    m_strPathName = path ? path : "";
    // For "C:\Plans\a.pln" the last separator is at 8, so the title is "a.pln"; a path without a
    // separator is used whole.
    const size_t slash = m_strPathName.find_last_of("/\\");
    SetTitle(m_strPathName.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The base reads nothing and succeeds; loading belongs in an override. The path is not stored
// here: the template calls SetPathName once this has returned TRUE.
BOOL CDocument::OnOpenDocument(const char*) {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char*) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    if (m_closing)
        return;
    m_closing = true;
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // the frames going away must not close the document again
    std::vector<CFrameWnd*> frames;
    // The frames are gathered first, once each, because destroying one removes its views from
    // m_viewList while a loop would still be walking it.
    for (CView* v : m_viewList)
        if (CFrameWnd* f = v->GetParentFrame();
            f && std::find(frames.begin(), frames.end(), f) == frames.end())
            frames.push_back(f);
    for (CFrameWnd* f : frames) {
        PreCloseFrame(f);
        f->DestroyWindow();
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    m_closing = false;
    // Must stay the last step, as no member may be used after it. With the flag off, the document
    // remains in its template's list without views.
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified() {
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    // Another frame still shows the document: closing this one loses nothing.
    for (CView* v : m_viewList)
        if (v->GetParentFrame() != pFrame)
            return TRUE;
    return SaveModified();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy() {
    delete this;
}

BOOL CView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect{}, pParent, 0xE900))
        return FALSE;
    // Joining the document after the window is made means that a failed creation leaves the view
    // list as it was.
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return TRUE;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate();
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly) {
    CFrameWnd* frame = GetParentFrame();
    if (!frame || !GetWidget())
        return;
    // Each side falls back on its own: a total size of 400 by 0 in a view of 300 by 200 asks for
    // 400 by 200.
    const QSize want(m_totalSize.cx > 0 ? m_totalSize.cx : GetWidget()->width(),
                     m_totalSize.cy > 0 ? m_totalSize.cy : GetWidget()->height());
    frame->FitPaneTo({want.width(), want.height()}, bShrinkOnly);
}
