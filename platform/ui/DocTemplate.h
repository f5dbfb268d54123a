// Document templates and the document manager. A template ties a resource id to the runtime
// classes of a document, its frame and its view, and opens documents in new frames; the
// manager keeps the templates of the application and opens, saves and closes across them.
#pragma once

#include "platform/ui/Document.h"

#include <vector>

class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    // A new document in a new frame: empty when `lpszPathName` is null, else read from it.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    // A new frame of the template's frame class whose view is of `pViewClass`.
    CFrameWnd* CreateFrameWithView(CDocument* pDoc, CFrameWnd* pOther,
                                   const CRuntimeClass* pViewClass);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // Gives a new document its default title: the document name of the template's resource
    // string (its second '\n' field), or the framework's untitled word, followed by the
    // number this untitled document will have.
    virtual void SetDefaultTitle(CDocument* pDocument);
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const { return m_docList.empty() ? 0 : 1; }
    CDocument* GetNextDoc(POSITION& rPos) const;
    const std::vector<CDocument*>& GetDocuments() const { return m_docList; }
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    UINT GetResourceId() const { return m_nIDResource; }

    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;

protected:
    UINT m_nIDResource;
    UINT m_nUntitledCount = 0; // new documents opened so far, for their default titles
    std::vector<CDocument*> m_docList;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    using CDocTemplate::CDocTemplate;
};

class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    ~CDocManager() override;
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.empty() ? 0 : 1; }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    const std::vector<CDocTemplate*>& GetTemplates() const { return m_templateList; }
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void OnFileNew();
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;

protected:
    std::vector<CDocTemplate*> m_templateList;
};
