// The preview windows of the prints: the print document (template 15012) receives the pages
// of a previewed report, and its view shows them page by page, prints them or saves them as a
// PDF file. The print events log window shares the document class.
#pragma once

#include "platform/report/PrintBase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"

#include <QImage>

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
    void ShowPages(std::shared_ptr<const tx::report::ReportPages> pages) override;
    const std::shared_ptr<const tx::report::ReportPages>& GetPages() const { return m_pages; }

private:
    std::shared_ptr<const tx::report::ReportPages> m_pages;
};

class CTarlenAPView : public CView {
    DECLARE_DYNCREATE(CTarlenAPView)
public:
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw() {}

    int GetPage() const { return m_page; }
    void ShowPage(int page);
    // The shown page as the view draws it (tests, gallery).
    QImage PageImage(int page) const;
    // Prints the pages to the current printer; saves them to a PDF file the user names.
    void PrintPages();
    void SavePdf();

private:
    const tx::report::ReportPages* Pages() const;
    QLabel* m_image = nullptr;
    QLabel* m_counter = nullptr;
    QScrollArea* m_scroll = nullptr;
    int m_page = 0;
    double m_dpi = 96;
};

namespace tx::print {
// The template of the preview windows; the application registers it as its print template.
CDocTemplate* NewPrintDocTemplate();
// A new preview document of the registered template, in its window, titled `title`.
CPrintDoc* OpenPreviewDocument(const Chaine& title);
} // namespace tx::print
