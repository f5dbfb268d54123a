// The preview windows of the prints: the print document (template 15012) receives the pages
// of a previewed report, and its view shows them page by page, prints them or saves them as a
// PDF file; the preview of the accounting transfer's journal also transfers the entries it
// shows. The print events log window shares the document class.
#pragma once

#include "platform/report/PrintBase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"

#include <QImage>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tx::report {
class ReportPages;
}

class CPrintDoc : public CDocument, public tx::report::PreviewTarget {
    DECLARE_DYNCREATE(CPrintDoc)
public:
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }
    void SetTitle(const Chaine& title) override { CDocument::SetTitle(title.c_str()); }
    Chaine GetTitle() const override;
    // The print's own name, without the preview's caption: the name its PDF file is offered
    // under. The title while none was given.
    void SetPrintName(const Chaine& name) { m_printName = name; }
    Chaine GetPrintName() const { return m_printName.IsEmpty() ? GetTitle() : m_printName; }
    void ShowPages(std::shared_ptr<const tx::report::ReportPages> pages) override;
    void CloseIfEmpty() override;
    const std::shared_ptr<const tx::report::ReportPages>& GetPages() const { return m_pages; }

private:
    std::shared_ptr<const tx::report::ReportPages> m_pages;
    Chaine m_printName;
};

class CTarlenAPView : public CView {
    DECLARE_DYNCREATE(CTarlenAPView)
public:
    // The main window's status-bar panes the active preview shows: the page shown, the scale.
    enum : UINT { kPanePage = 15512, kPaneScale = 15513 };
    ~CTarlenAPView() override;
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw() {}

    int GetPage() const { return m_page; }
    void ShowPage(int page);
    // The shown page as the view draws it (tests, gallery).
    QImage PageImage(int page) const;
    // Prints the pages to the current printer; saves them to a PDF file the user names.
    void PrintPages();
    void SavePdf();
    // "Transférer en comptabilité": the transfer whose journal the preview shows.
    void TransferEntries();

protected:
    void OnDestroy();
    // "Imprimer" prints the pages shown, but from the main window's navigation panel, whose
    // links print the records of the window they name.
    void OnUpdatePrint(CCmdUI* pCmdUI);
    void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()

private:
    const tx::report::ReportPages* Pages() const;
    // The transfer journal's preview offers its transfer while the transfer waits.
    void OfferTransfer();
    void ShowPanes();
    void RemovePanes();
    void FillPanes();
    // "Page 2 / 5".
    Chaine CounterText() const;
    QLabel* m_image = nullptr;
    QLabel* m_counter = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_transfer = nullptr;
    // This preview offers the transfer waiting; decided once it shows the transfer's journal.
    bool m_transferDecided = false;
    bool m_transferReady = false;
    int m_page = 0;
    double m_dpi = 96;
};

namespace tx::print {
// The template of the preview windows; the application registers it as its print template.
CDocTemplate* NewPrintDocTemplate();
// A new preview document of the registered template, in its window, titled `title`, the print's
// own name (the caption that the report then gives it may add "Aperçu ").
CPrintDoc* OpenPreviewDocument(const Chaine& title);

// The accounting transfer the user previewed, which the preview of its journal offers to run:
// whether one waits, running it, forgetting it (the preview closed without it).
struct TransfertEnAttente {
    std::function<bool()> attend;
    std::function<void()> lancer;
    std::function<void()> oublier;
};
void SetTransfertEnAttente(TransfertEnAttente transfert);
// Tells whether a window is the main window's navigation panel (the shell knows it).
void SetNavigationPanelTest(std::function<bool(const CWnd* window)> test);
} // namespace tx::print
