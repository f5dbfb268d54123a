// The HTML dashboard window: the page generated from the user's model, shown in a browser view
// that runs the program's links itself (a link to a card, a document or a print does not
// navigate), keeps the pages visited for back and forward and opens no other window. One
// dashboard window at a time; F5 or "Actualiser" generates the page again.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Document.h"
#include "print/dashboards/html/TableauDeBordPage.h"

#include <memory>

class CCmdUI;
class CDocTemplate;
class QTextBrowser;
class QUrl;

class CTableauDeBordDoc : public CDocument {
    DECLARE_DYNCREATE(CTableauDeBordDoc)
public:
    // Refuses a model that cannot be read, and a second dashboard (the first comes forward).
    BOOL OnOpenDocument(const char* path) override;
    // The model is no file the user opened: it never joins the recent files.
    void SetPathName(const char* path, BOOL bAddToMRU = TRUE) override;
};

class CTableauDeBordView : public CView {
    DECLARE_DYNCREATE(CTableauDeBordView)
public:
    enum : UINT {
        kMenu = 4896,
        kRefresh = 20218,
        kProperties = 5584,
        kBack = 59651,
        kForward = 59650,
        kSaveAs = 57603,
        kPrint = 57607,
    };

    CTableauDeBordView();
    ~CTableauDeBordView() override;

    void OnInitialUpdate() override;
    // Generates the page again from the model folder (the statistics tools call it after a
    // rebuild).
    void Refresh();
    // The dossier changed (a document saved): the page is generated again once back in the
    // event loop when the window is in front, else when it is taken again; once however many
    // times it was asked before (a hundred documents of a periodic invoicing).
    void RefreshLater();
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    // True when the address was one of the program's actions (run, and not navigated).
    bool RunLink(const Chaine& address);

    QTextBrowser* Browser() const;
    const Chaine& ModelFolder() const { return m_modelFolder; }
    const Chaine& PagePath() const { return m_pagePath; }
    bool CanGoBack() const { return m_back; }
    bool CanGoForward() const { return m_forward; }
    // The context menu at a point of the screen, as a right click shows it.
    void ShowContextMenu(int x, int y);
    // What a link of the page does: a program action, or navigation inside the page's folder.
    void OnLink(const QUrl& url);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnRefresh();
    void OnBack();
    void OnForward();
    void OnUpdateBack(CCmdUI* ui);
    void OnUpdateSaveAs(CCmdUI* ui);
    void OnUpdatePrint(CCmdUI* ui);
    void OnUpdateForward(CCmdUI* ui);
    void OnSaveAs();
    // The page as shown, on as many printed pages as it takes.
    void OnPrint();
    // Keeps the window's placement under the title it opened with.
    void OnDestroy();
    void OnProperties();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateModelFolder();
    void PostRefresh();
    bool IsInFront() const;
    // The turnover chart "graph.bmp" in the work folder, with the model's colours and size.
    void BuildChart();
    // Generates the page from the model at `path`; `path` then names what to show.
    void PreparePage(Chaine& path);
    void Navigate(const Chaine& path);

    Chaine m_companyName, m_workFolder, m_modelFolder, m_modelFile, m_pagePath;
    // The title the window opened with: the key of its placement.
    Chaine m_placementTitle;
    bool m_modelChanged = false;
    bool m_stale = false;
    bool m_refreshPosted = false;
    bool m_back = false, m_forward = false;
    // The field sets live as long as the window.
    std::unique_ptr<tx::print::dashboards::CTableauDeBordPage> m_page;
};

namespace tx::print::dashboards {

// The dashboard's document template (4635).
CDocTemplate* NewTableauDeBordTemplate();
// Opens the dashboard on the model of the open dossier (command 20213).
void OpenTableauDeBord(CDocTemplate& dashboards);

} // namespace tx::print::dashboards
