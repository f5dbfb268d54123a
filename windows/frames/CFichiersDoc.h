// The document of a master table's windows: it owns one table object (never a file on disk)
// and its views are the table's list and the cards opened from it. Opening a table whose list
// window is already open brings that window forward instead of opening a second document.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Document.h"

#include <memory>

class DRubricTable;
class EDataTable;
class CFichiersView;

class CFichiersDoc : public CDocument {
    DECLARE_DYNCREATE(CFichiersDoc)
public:
    CFichiersDoc();
    ~CFichiersDoc() override;

    void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE) override;
    // The cards keep their own captions.
    void SetTitle(const char* title) override;
    BOOL OnNewDocument() override { return FALSE; }
    BOOL OnOpenDocument(const char* lpszPathName) override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    BOOL SaveModified() override;

    // Replaces the table object by a new one of the table's class; returns it.
    virtual EDataTable* CreateTable(UINT nTableId);
    // The same by the table's data-file name in the current dossier's dictionary.
    virtual BOOL OpenTable(const char* lpszDDFName);
    // Takes `table` as the document's table object (a subclass opens its tables its own way).
    void AdoptTable(std::unique_ptr<EDataTable> table) { m_table = std::move(table); }
    virtual void ExtraHook() {}

    EDataTable* GetTable() const { return m_table.get(); }
    // The first view of that class, or nullptr.
    CView* FindView(const CRuntimeClass* viewClass) const;
    int GetViewCount() const { return int(m_viewList.size()); }
    // Whether a card of that class follows the document's current record.
    BOOL HasSynchronisedView(const CRuntimeClass* viewClass) const;
    // What the user typed in the search box of the document's list; empty without a list.
    Chaine ListSearchText() const;
    // The document's list window; nullptr without one.
    CView* ListView() const;

    BOOL openedAsCard = FALSE;
    BOOL duplicateRequested = FALSE;
    BOOL openedForLookup = FALSE;

private:
    std::unique_ptr<EDataTable> m_table;
};

namespace tx::windows {

// A list window with a search box, as the cards beside it in its document see it.
class ISearchedList {
public:
    virtual ~ISearchedList() = default;
    virtual Chaine SearchedText() const = 0;
};

// The table of the current dossier's dictionary whose data file is `fileName` (letter case
// ignored), or nullptr.
const DRubricTable* FindTableByFileName(const char* fileName);

} // namespace tx::windows
