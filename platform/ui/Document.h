// Documents and views. A document holds the data one or more views show; it knows its views,
// tells them of changes with UpdateAllViews(sender, hint, object), and closes with its last
// view unless told otherwise. A view is a child window of a frame that shows its document;
// commands reach the view first, then its document, then the document's template.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

class CDocTemplate;
class CView;
class CFrameWnd;

using POSITION = uintptr_t; // 0 ends an iteration

// What a frame needs to create its view for a document.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    class CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.empty() ? 0 : 1; }
    CView* GetNextView(POSITION& rPosition) const;
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    virtual BOOL IsModified() { return m_bModified; }
    // Also shown as the caption of the document's frames.
    virtual void SetTitle(const char* title);
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetPathName(const char* path, BOOL bAddToMRU = TRUE);
    const std::string& GetPathName() const { return m_strPathName; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    // Closes every frame of the document and deletes it when it deletes itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Whether the document may be left; a document with unsaved data asks its user here.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd*) {}
    virtual void OnChangedViewList();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;

private:
    bool m_closing = false;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // Creates the view as the pane of `pParent` for the document of `pContext`.
    virtual BOOL Create(CWnd* pParent, CCreateContext* pContext);

protected:
    friend class CDocument;
    void PostNcDestroy() override;
    CDocument* m_pDocument = nullptr;
};

// A view that can fit its frame around itself.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // Resizes the parent frame so that its pane is exactly the view's size.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    // The size the view wants to show in full.
    CSize GetTotalSize() const { return m_totalSize; }

protected:
    CSize m_totalSize;
};
