/*
 * Keeps the pages of a finished report in a document and shows them one at a time, with buttons to
 * leaf through, print or save them. ShowPages stores the pages and then updates the views, which
 * sends each back to its first page; printing and PDF output later read the same pages through the
 * document. The template, the holder of the status-bar panes and the two hooks set from outside
 * are shared by all previews. NewPrintDocTemplate has to run before OpenPreviewDocument can open
 * anything, while unset hooks simply leave their feature off.
 */
#include "print/framework/PrintDoc.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportPages.h"
#include "platform/report/TReport.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

IMPLEMENT_DYNCREATE(CPrintDoc, CDocument)
IMPLEMENT_DYNCREATE(CTarlenAPView, CView)

namespace {

namespace ids = tx::res::ids;

constexpr UINT kPrint = 57607, kPreviewCheck = 2300;
constexpr int kPanePageWidth = 150, kPaneScaleWidth = 120;

CDocTemplate* thePrintTemplate = nullptr;
// The preview whose panes the status bar shows.
const CTarlenAPView* thePanesView = nullptr;

// Built on first use and empty until SetNavigationPanelTest fills it, so callers check it before
// calling.
std::function<bool(const CWnd*)>& TheNavigationPanelTest() {
    static std::function<bool(const CWnd*)> test;
    return test;
}

CStatusBar* MainStatusBar() {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr ? frame->GetMessageBar() : nullptr;
}

// The single waiting transfer shared by all previews. Any of its three functions may be empty, so
// each is tested before it is called.
tx::print::TransfertEnAttente& TheTransfertEnAttente() {
    static tx::print::TransfertEnAttente transfert;
    return transfert;
}

QString QText(const Chaine& text) {
    return QString::fromStdString(tx::core::Cp1252ToUtf8(text.c_str()));
}

} // namespace

BEGIN_MESSAGE_MAP(CTarlenAPView, CView)
ON_WM_DESTROY()
ON_COMMAND(kPrint, PrintPages)
ON_UPDATE_COMMAND_UI(kPrint, OnUpdatePrint)
ON_UPDATE_COMMAND_UI(kPreviewCheck, OnUpdateCheck)
END_MESSAGE_MAP()

Chaine CPrintDoc::GetTitle() const {
    return Chaine(m_strTitle.c_str());
}

void CPrintDoc::ShowPages(std::shared_ptr<const tx::report::ReportPages> pages) {
    // The pages must be in place before the views are told, because OnUpdate reads them back
    // through the document. Views hold no copy of their own, so replacing the pointer here is
    // enough to change what they print and save.
    m_pages = std::move(pages);
    UpdateAllViews(nullptr);
}

void CPrintDoc::CloseIfEmpty() {
    // A document that has its pages stays open; one still without any when this is called is
    // closed.
    if (!m_pages)
        OnCloseDocument();
}

BOOL CTarlenAPView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CView::Create(pParent, pContext))
        return FALSE;
    QWidget* widget = GetWidget();
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("<"), widget);
    auto* next = new QPushButton(QStringLiteral(">"), widget);
    m_counter = new QLabel(widget);
    auto* print = new QPushButton(QStringLiteral("&Imprimer"), widget);
    auto* pdf = new QPushButton(QText(tx::core::ResourceText(ids::kEnregistrerPdf)), widget);
    bar->addWidget(previous);
    bar->addWidget(m_counter);
    bar->addWidget(next);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(pdf);
    m_transfer =
        new QPushButton(QText(tx::core::ResourceText(ids::kTransfererEnComptabilite)), widget);
    // Hidden until OfferTransfer finds that this preview shows the journal of a waiting transfer.
    m_transfer->hide();
    bar->addWidget(m_transfer);
    layout->addLayout(bar);
    m_scroll = new QScrollArea(widget);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_image = new QLabel;
    // The label is created without a parent because the scroll area takes ownership of it here.
    m_scroll->setWidget(m_image);
    layout->addWidget(m_scroll, 1);
    // The arrows ask for the neighbouring page without testing the ends, as ShowPage brings the
    // number back into range.
    QObject::connect(previous, &QPushButton::clicked, [this] { ShowPage(m_page - 1); });
    QObject::connect(next, &QPushButton::clicked, [this] { ShowPage(m_page + 1); });
    QObject::connect(print, &QPushButton::clicked, [this] { PrintPages(); });
    QObject::connect(pdf, &QPushButton::clicked, [this] { SavePdf(); });
    QObject::connect(m_transfer, &QPushButton::clicked, [this] { TransferEntries(); });
    return TRUE;
}

void CTarlenAPView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    // Both conditions name this view, so a change of activation between two other views leaves the
    // panes alone.
    if (activate && activated == this)
        ShowPanes();
    else if (!activate && deactivated == this)
        RemovePanes();
    CView::OnActivateView(activate, activated, deactivated);
}

void CTarlenAPView::OnDestroy() {
    // Gives the panes back even if no deactivation came first, so that thePanesView does not keep
    // pointing at a view that is gone.
    RemovePanes();
    CView::OnDestroy();
}

void CTarlenAPView::OnUpdatePrint(CCmdUI* pCmdUI) {
    // The same command can come from several places: the navigation panel gets it disabled, and
    // elsewhere it is enabled once there are pages. With no panel test set, the pages alone
    // decide.
    const auto& isPanel = TheNavigationPanelTest();
    if (pCmdUI->m_pOther != nullptr && isPanel && isPanel(pCmdUI->m_pOther))
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->Enable(Pages() != nullptr);
}

// A pane the bar cannot take is left out.
void CTarlenAPView::ShowPanes() {
    CStatusBar* bar = MainStatusBar();
    if (bar == nullptr)
        return;
    bar->AddIndicator(kPanePage, kPanePageWidth);
    bar->AddIndicator(kPaneScale, kPaneScaleWidth);
    // The holder is recorded before FillPanes, which writes nothing for a view that does not hold
    // the panes.
    thePanesView = this;
    FillPanes();
}

Chaine CTarlenAPView::CounterText() const {
    const tx::report::ReportPages* pages = Pages();
    const int count = pages != nullptr ? pages->Count() : 0;
    Chaine counter;
    // m_page counts from 0 and the text from 1: the second page of five has m_page 1 and gives 2
    // and 5. Without pages both numbers are 0.
    counter.FormatRes(ids::kApercuPage, count > 0 ? m_page + 1 : 0, count);
    return counter;
}

void CTarlenAPView::FillPanes() {
    // A preview in the background can still receive pages or change page; it must not overwrite
    // the panes of the active one.
    CStatusBar* bar = thePanesView == this ? MainStatusBar() : nullptr;
    if (bar == nullptr)
        return;
    bar->SetPaneText(bar->CommandToIndex(kPanePage), CounterText().c_str());
    // The pages are drawn at their real size.
    bar->SetPaneText(bar->CommandToIndex(kPaneScale), "100 %");
}

void CTarlenAPView::RemovePanes() {
    // If another preview was activated before this one was deactivated, the panes are already that
    // preview's and must stay.
    if (thePanesView != this)
        return;
    thePanesView = nullptr;
    if (CStatusBar* bar = MainStatusBar()) {
        bar->RemoveIndicator(kPanePage);
        bar->RemoveIndicator(kPaneScale);
    }
}

CTarlenAPView::~CTarlenAPView() {
    // Closed without transferring: the transfer waits no more.
    const tx::print::TransfertEnAttente& transfert = TheTransfertEnAttente();
    // m_transferReady is still set only if the offer was made and not taken up. TransferEntries
    // clears it first, so a transfer that was started is not forgotten here.
    if (m_transferReady && transfert.oublier)
        transfert.oublier();
}

void CTarlenAPView::OfferTransfer() {
    const tx::print::TransfertEnAttente& transfert = TheTransfertEnAttente();
    // The decision stays open while the title does not match, since OpenPreviewDocument sets the
    // title only after the window exists. Once it matches, attend is asked a single time and later
    // updates keep the answer.
    if (!m_transferDecided && GetDocument() != nullptr && transfert.attend &&
        Chaine(GetDocument()->GetTitle().c_str())
                .CompareNoCase(tx::core::ResourceText(ids::kApercuTransfertComptable)) == 0) {
        m_transferDecided = true;
        m_transferReady = transfert.attend();
    }
    if (m_transfer != nullptr)
        m_transfer->setVisible(m_transferReady);
}

void CTarlenAPView::TransferEntries() {
    const tx::print::TransfertEnAttente& transfert = TheTransfertEnAttente();
    // Asked again at the click, because the transfer may have stopped waiting since the button
    // appeared.
    if (!m_transferReady || !transfert.attend || !transfert.attend())
        return;
    // Cleared before lancer runs, so the button is hidden during the transfer and a second click
    // starts nothing. OfferTransfer does not set it again, as m_transferDecided is already true.
    m_transferReady = false;
    OfferTransfer();
    if (transfert.lancer)
        transfert.lancer();
}

const tx::report::ReportPages* CTarlenAPView::Pages() const {
    // Null for a document of another class as well as for one that has no pages yet, so callers
    // need a single test.
    const auto* doc = dynamic_cast<const CPrintDoc*>(GetDocument());
    return doc != nullptr ? doc->GetPages().get() : nullptr;
}

void CTarlenAPView::OnUpdate(CView*, LPARAM, CObject*) {
    OfferTransfer();
    ShowPage(0);
}

QImage CTarlenAPView::PageImage(int page) const {
    const tx::report::ReportPages* pages = Pages();
    return pages != nullptr ? pages->ToImage(page, m_dpi) : QImage();
}

void CTarlenAPView::ShowPage(int page) {
    const tx::report::ReportPages* pages = Pages();
    const int count = pages != nullptr ? pages->Count() : 0;
    // With five pages, a request for 5 gives 4 and a request for -1 gives 0. With none, the inner
    // max turns -1 into 0, which keeps the upper bound from falling below the lower one.
    m_page = std::clamp(page, 0, std::max(count - 1, 0));
    // Before Create has built the widgets only the page number is kept.
    if (m_image == nullptr)
        return;
    m_counter->setText(QText(CounterText()));
    FillPanes();
    const QImage image = PageImage(m_page);
    m_image->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by itself, so the label takes the size of the
    // image and the scroll bars follow from it.
    m_image->resize(image.size());
}

void CTarlenAPView::PrintPages() {
    const tx::report::ReportPages* pages = Pages();
    if (pages == nullptr)
        return;
    std::string error;
    if (!tx::report::PrintPages(*pages, tx::report::kPrinterDefault, 1,
                                QText(Chaine(GetDocument()->GetTitle().c_str())), error)) {
        Chaine text;
        // The error arrives in UTF-8 while message texts are in code page 1252; characters that
        // page lacks are lost.
        text.FormatRes(ids::kImpressionEchouee, tx::core::Utf8ToCp1252Lossy(error).c_str());
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    }
}

void CTarlenAPView::SavePdf() {
    const tx::report::ReportPages* pages = Pages();
    if (pages == nullptr)
        return;
    const auto* doc = dynamic_cast<const CPrintDoc*>(GetDocument());
    const Chaine name = doc ? doc->GetPrintName() : Chaine(GetDocument()->GetTitle().c_str());
    // Only the proposed file name is adapted to what a file system accepts; WritePdf still
    // receives the name unaltered.
    Chaine file = name;
    file.MakeValidFileName(true);
    CFileDialog dialog(FALSE, "pdf", (file + ".pdf").c_str(), OFN_OVERWRITEPROMPT,
                       "PDF (*.pdf)|*.pdf||", this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string error;
    const std::string path = dialog.GetNativePath();
    if (!pages->WritePdf(path, QText(name), error)) {
        Chaine text;
        text.FormatRes(ids::kPdfNonEcrit, tx::core::Utf8ToCp1252Lossy(error).c_str());
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    }
}

namespace tx::print {

CDocTemplate* NewPrintDocTemplate() {
    thePrintTemplate = new CMultiDocTemplate(
        15012, RUNTIME_CLASS(CPrintDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTarlenAPView));
    return thePrintTemplate;
}

void SetNavigationPanelTest(std::function<bool(const CWnd* window)> test) {
    TheNavigationPanelTest() = std::move(test);
}

void SetTransfertEnAttente(TransfertEnAttente transfert) {
    TheTransfertEnAttente() = std::move(transfert);
}

CPrintDoc* OpenPreviewDocument(const Chaine& title) {
    if (thePrintTemplate == nullptr)
        return nullptr;
    auto* doc = dynamic_cast<CPrintDoc*>(thePrintTemplate->OpenDocumentFile(nullptr));
    if (doc != nullptr) {
        // Both start equal, but a later change of caption touches only the title, so the PDF keeps
        // the name given here.
        doc->SetTitle(title);
        doc->SetPrintName(title);
    }
    return doc;
}

} // namespace tx::print
