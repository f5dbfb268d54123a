/*
 * Shows a generated HTML page in a text browser and keeps it up to date. OpenTableauDeBord finds
 * the model file and opens it as a document; the view's initial update then draws the chart,
 * builds the page and navigates to it. F5, the menu command, a change of model and the delayed
 * refresh all end in Refresh, which looks the model file up again and repeats these three steps.
 * The order matters: the browser reads page and chart from disk, so both are written before
 * Navigate.
 */
#include "print/dashboards/html/TableauDeBordView.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/report/Printers.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/Text.h"
#include "platform/ui/WaitCursor.h"
#include "print/dashboards/html/TableauDeBordChart.h"
#include "print/dashboards/html/TableauDeBordDefaultModel.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "print/dashboards/html/TableauDeBordLinks.h"
#include "print/dashboards/html/TableauDeBordProp.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/CardPlacement.h"
#include "windows/frames/EMDIChildWnd.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>

namespace ids = tx::res::ids;
namespace fs = std::filesystem;
using namespace tx::print::dashboards;

namespace {

// The dashboard's picture in its progress window.
constexpr UINT kTableauDeBordProgressIcon = 4214;

// Program paths pass through here before they reach std::filesystem; OnSaveAs goes the other way
// with NativeToProgramPath.
fs::path TableauDeBordFsPath(const Chaine& path) {
    return fs::path(tx::core::NativePath(path));
}

// The host's callback may be unset; the folders are then looked up with an empty company name.
Chaine TableauDeBordCompany() {
    const tx::print::PrintHost& host = tx::print::GetPrintHost();
    return host.companyName ? host.companyName() : Chaine();
}

// The browser of the page: a right click without Shift and the menu key show the dashboard's
// menu, F5 generates the page again; Shift with a right click keeps the browser's own menu.
class TableauDeBordBrowser final : public QTextBrowser {
public:
    TableauDeBordBrowser(CTableauDeBordView& view, QWidget* parent)
        : QTextBrowser(parent), m_view(view) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        // The modifiers are compared as a whole: Shift alone opens the browser's own menu, while
        // Ctrl with Shift still gives the dashboard's. The menu key fails the first test whatever
        // is held down.
        if (event->reason() == QContextMenuEvent::Mouse &&
            event->modifiers() == Qt::ShiftModifier) {
            QTextBrowser::contextMenuEvent(event);
            return;
        }
        m_view.ShowContextMenu(event->globalPos().x(), event->globalPos().y());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F5) {
            m_view.Refresh();
            return;
        }
        QTextBrowser::keyReleaseEvent(event);
    }

private:
    CTableauDeBordView& m_view;
};

} // namespace

IMPLEMENT_DYNCREATE(CTableauDeBordDoc, CDocument)

BOOL CTableauDeBordDoc::OnOpenDocument(const char* path) {
    std::error_code error;
    // Missing files and folders are refused here, before the base class opens anything.
    if (path == nullptr || !fs::is_regular_file(TableauDeBordFsPath(path), error))
        return FALSE;
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    CDocTemplate* dashboards = GetDocTemplate();
    for (POSITION pos = dashboards ? dashboards->GetFirstDocPosition() : 0; pos != 0;) {
        CDocument* other = dashboards->GetNextDoc(pos);
        // The template already lists the document being opened, so it must not be taken for the
        // first dashboard. A document without views has no window to bring forward and does not
        // block the opening.
        if (other == this || other->GetViews().empty())
            continue;
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(other->GetViews().front()->GetParentFrame()))
            frame->MDIActivate();
        return FALSE;
    }
    return TRUE;
}

void CTableauDeBordDoc::SetPathName(const char* path, BOOL) {
    CDocument::SetPathName(path, FALSE);
}

IMPLEMENT_DYNCREATE(CTableauDeBordView, CView)

BEGIN_MESSAGE_MAP(CTableauDeBordView, CView)
ON_COMMAND(CTableauDeBordView::kProperties, CTableauDeBordView::OnProperties)
ON_COMMAND(CTableauDeBordView::kRefresh, CTableauDeBordView::OnRefresh)
ON_COMMAND(CTableauDeBordView::kBack, CTableauDeBordView::OnBack)
ON_COMMAND(CTableauDeBordView::kForward, CTableauDeBordView::OnForward)
ON_UPDATE_COMMAND_UI(CTableauDeBordView::kBack, CTableauDeBordView::OnUpdateBack)
ON_UPDATE_COMMAND_UI(CTableauDeBordView::kForward, CTableauDeBordView::OnUpdateForward)
ON_COMMAND(CTableauDeBordView::kSaveAs, CTableauDeBordView::OnSaveAs)
ON_COMMAND(CTableauDeBordView::kPrint, CTableauDeBordView::OnPrint)
ON_UPDATE_COMMAND_UI(CTableauDeBordView::kSaveAs, CTableauDeBordView::OnUpdateSaveAs)
ON_UPDATE_COMMAND_UI(CTableauDeBordView::kPrint, CTableauDeBordView::OnUpdatePrint)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CTableauDeBordView::CTableauDeBordView()
    : m_companyName(TableauDeBordCompany()), m_workFolder(TableauDeBordWorkFolder(m_companyName)) {}

CTableauDeBordView::~CTableauDeBordView() = default;

// The cast relies on CreateWidget, which gives the view a QTextBrowser.
QTextBrowser* CTableauDeBordView::Browser() const {
    return static_cast<QTextBrowser*>(GetWidget());
}

QWidget* CTableauDeBordView::CreateWidget(QWidget* parent) {
    auto* browser = new TableauDeBordBrowser(*this, parent);
    // Every link comes here first: the program's own run, the others navigate in the view.
    browser->setOpenLinks(false);
    // The browser is the context of these connections, so they end with it. The lambdas use the
    // bare view pointer, which must stay valid as long as the browser can send signals.
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [this](const QUrl& url) { OnLink(url); });
    QObject::connect(browser, &QTextBrowser::backwardAvailable, browser,
                     [this](bool available) { m_back = available; });
    QObject::connect(browser, &QTextBrowser::forwardAvailable, browser,
                     [this](bool available) { m_forward = available; });
    QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [this, browser](const QUrl&) {
        const QString title = browser->documentTitle();
        // A page without a title leaves the document's title as it was.
        if (!title.isEmpty() && GetDocument() != nullptr)
            GetDocument()->SetTitle(tx::ui::ToCp1252(title).c_str());
    });
    return browser;
}

void CTableauDeBordView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    m_modelFile = Chaine(GetDocument()->GetPathName().c_str());
    m_modelFolder = GetTableauDeBordFolder(m_companyName, false);
    // Starts as the model's path and is turned by PreparePage into the path to show; m_modelFile
    // keeps the model's for BuildChart.
    Chaine path = m_modelFile;
    BuildChart();
    if (!path.IsEmpty()) {
        PreparePage(path);
        Navigate(path);
    }
    // Read after Navigate, because loading the page can replace the document's title with its own.
    // Taken earlier, the key could differ from the title the window opened with.
    m_placementTitle = Chaine(GetDocument()->GetTitle().c_str());
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    if (CFrameWnd* frame = GetParentFrame(); store != nullptr && frame != nullptr)
        store->RestorePlacement(*frame, m_placementTitle, m_placementTitle.c_str());
}

void CTableauDeBordView::OnDestroy() {
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    CFrameWnd* frame = GetParentFrame();
    // The title may have followed the pages visited since, so the key kept at opening is used. It
    // is still empty when OnInitialUpdate never ran, and nothing is saved then.
    if (store != nullptr && frame != nullptr && !m_placementTitle.IsEmpty())
        store->SavePlacement(*frame, m_placementTitle, m_placementTitle.c_str());
    CView::OnDestroy();
}

void CTableauDeBordView::UpdateModelFolder() {
    m_modelFolder = GetTableauDeBordFolder(m_companyName, m_modelChanged);
    std::error_code error;
    fs::create_directories(TableauDeBordFsPath(m_modelFolder), error);
}

// Including tax when the company chose so for its dashboards.
void CTableauDeBordView::BuildChart() {
    Chaine model;
    // An unreadable model counts as an empty text, so the chart is still drawn, with the layout
    // read from that.
    if (!model.ReadFromFile(m_modelFile))
        model.Empty();
    EDate today;
    today.Today();
    const QImage picture =
        DrawTableauDeBordChart(ReadTableauDeBordChartLayout(model),
                               BuildTableauDeBordChart(TableauDeBordIncludesTax() ? 4 : 0, today));
    UpdateModelFolder();
    const fs::path file = TableauDeBordFsPath(m_workFolder) / "graph.bmp";
    // A failure is only reported: the callers go on to build and show the page.
    if (!WriteTableauDeBordBitmap(picture, file.string()))
        AfxMessageBox(tx::core::ResourceText(ids::kCreationGraphImpossible).c_str(),
                      MB_OK | MB_ICONINFORMATION);
}

void CTableauDeBordView::PreparePage(Chaine& path) {
    CWaitCursor wait;
    CProgressClientIcon progress(kTableauDeBordProgressIcon);
    progress.Create(this);
    progress.SetCaption(tx::core::ResourceText(ids::kPreparationTableauBord).c_str());
    progress.SetTexts(tx::core::ResourceText(ids::kPreparationDonnees).c_str(), "");
    UpdateModelFolder();
    m_page = std::make_unique<CTableauDeBordPage>(m_modelFolder, m_workFolder);
    m_page->SetProgress(&progress);
    // The result can be ignored: on failure the path is unchanged, so Navigate shows the model
    // itself.
    m_page->BuildPage(path);
    // The page object outlives this call but the progress window is a local, so its pointer is
    // taken back before it goes.
    m_page->SetProgress(nullptr);
    m_pagePath = m_page->PagePath();
    progress.StepIt();
    progress.DestroyWindow();
}

void CTableauDeBordView::Navigate(const Chaine& path) {
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(tx::core::NativePath(path)));
    QTextBrowser* browser = Browser();
    // A refresh writes the page and its chart again under the same names: the browser reads them
    // anew, its pictures too, instead of showing the ones it holds.
    browser->document()->clear();
    // The address differs on the first page and after a link has led to another file; otherwise
    // the same address is read again.
    if (browser->source() == page)
        browser->reload();
    else
        browser->setSource(page);
}

void CTableauDeBordView::Refresh() {
    // Cleared before the work, not after: a RefreshLater that arrives while the page is being
    // built marks it stale again instead of being lost.
    m_stale = m_refreshPosted = false;
    UpdateModelFolder();
    m_modelFile = TableauDeBordModelFile(m_modelFolder);
    Chaine path = m_modelFile;
    BuildChart();
    PreparePage(path);
    Navigate(path);
    // Cleared last, because UpdateModelFolder passes the flag on three times in a refresh: from
    // here, from BuildChart and from PreparePage.
    m_modelChanged = false;
}

void CTableauDeBordView::OnRefresh() {
    Refresh();
}

void CTableauDeBordView::RefreshLater() {
    m_stale = true;
    // Behind another window the page waits: its progress window would come over the user's.
    if (IsInFront())
        PostRefresh();
}

void CTableauDeBordView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    CView::OnActivateView(activate, activated, deactivated);
    // Catches up on changes that came while another window was in front, when RefreshLater only
    // set the flag.
    if (activate && activated == this && m_stale)
        PostRefresh();
}

void CTableauDeBordView::PostRefresh() {
    // Of a hundred requests in a row with the window in front, the first posts the command and the
    // other ninety-nine stop here, until Refresh clears the flag.
    if (m_refreshPosted)
        return;
    m_refreshPosted = true;
    // Comes back through the message map to OnRefresh, so the handler that asked, an activation
    // for instance, has returned before the progress window opens.
    PostMessage(WM_COMMAND, WPARAM(kRefresh));
}

bool CTableauDeBordView::IsInFront() const {
    auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    return frame != nullptr && frame->GetMDIFrame() != nullptr &&
           frame->GetMDIFrame()->MDIGetActive() == frame;
}

void CTableauDeBordView::OnBack() {
    Browser()->backward();
}

void CTableauDeBordView::OnForward() {
    Browser()->forward();
}

void CTableauDeBordView::OnUpdateBack(CCmdUI* ui) {
    ui->Enable(m_back);
}

// The page is saved or printed from the window's own menu, never from the task panel's links.
void CTableauDeBordView::OnUpdateSaveAs(CCmdUI* ui) {
    ui->Enable(!ui->FromTaskPanel());
}

// Only the task panel's state is decided here; for the menu the command goes on to the next
// handler, which sets its state.
void CTableauDeBordView::OnUpdatePrint(CCmdUI* ui) {
    if (ui->FromTaskPanel())
        ui->Enable(FALSE);
    else
        ui->ContinueRouting();
}

void CTableauDeBordView::OnUpdateForward(CCmdUI* ui) {
    ui->Enable(m_forward);
}

bool CTableauDeBordView::RunLink(const Chaine& address) {
    return RunTableauDeBordLink(address);
}

void CTableauDeBordView::OnLink(const QUrl& url) {
    // Decoded first, so a "%20" in the link reaches RunLink as a space. The program's actions are
    // tried before navigation; a web address that is none of them has no effect, and a relative
    // link is resolved against the page shown.
    const QString address = QUrl::fromPercentEncoding(url.toString().toUtf8());
    if (RunLink(Chaine(tx::ui::ToCp1252(address).c_str())))
        return;
    // The page's own files and anchors; the view shows no web page and opens no other window.
    if (url.isRelative() || url.isLocalFile())
        Browser()->setSource(Browser()->source().resolved(url));
}

void CTableauDeBordView::ShowContextMenu(int x, int y) {
    tx::print::ShowContextMenu(kMenu, x, y, *this);
}

void CTableauDeBordView::OnProperties() {
    CTableauDeBordProp settings(this);
    if (settings.DoModal() == IDOK && settings.IsChanged()) {
        // Set before Refresh, which reads it. A change of the start option alone does not generate
        // the page again.
        m_modelChanged = true;
        Refresh();
    }
}

// The page with the model's pictures and the chart into the chosen file's folder.
void CTableauDeBordView::OnSaveAs() {
    CFileDialog chooser(FALSE, "html", "TableauDeBord", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                        tx::core::ResourceText(ids::kFiltreDocumentsHtml).c_str(), this);
    if (chooser.DoModal() != IDOK || m_pagePath.IsEmpty())
        return;
    const fs::path target = chooser.GetNativePath();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    const Chaine folder = tx::core::NativeToProgramPath(target.parent_path().string());
    for (const char* pattern : {"*.jpg", "*.gif", "*.bmp"})
        CTableauDeBordPage::CopyFiles(m_modelFolder, folder, pattern, true);
    // Copied after the model's pictures, so the chart replaces a "graph.bmp" that the model folder
    // may hold.
    CTableauDeBordPage::CopyFiles(m_workFolder, folder, "graph.bmp", true);
    fs::copy_file(TableauDeBordFsPath(m_pagePath), target, fs::copy_options::overwrite_existing,
                  error);
}

// Prints what the browser holds, so after a followed link it is that page, whereas OnSaveAs copies
// the generated one.
void CTableauDeBordView::OnPrint() {
    // The page's own text laid out on A4 pages, searchable like every other print; its
    // pictures come with it.
    std::string error;
    if (!tx::report::PrintTextDocument(*Browser()->document(), 0,
                                       tx::ui::FromCp1252(GetDocument()->GetTitle().c_str()),
                                       error))
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

namespace tx::print::dashboards {

CDocTemplate* NewTableauDeBordTemplate() {
    return new CMultiDocTemplate(4635, RUNTIME_CLASS(CTableauDeBordDoc),
                                 RUNTIME_CLASS(EMDIChildWnd), RUNTIME_CLASS(CTableauDeBordView));
}

void OpenTableauDeBord(CDocTemplate& dashboards) {
    const Chaine folder = GetTableauDeBordFolder(TableauDeBordCompany(), false);
    // The default model is installed only when none was chosen, and before the file is looked for.
    if (GetTableauDeBordModel().IsEmpty())
        InstallDefaultTableauDeBordModel(folder);
    const Chaine model = TableauDeBordModelFile(folder);
    std::error_code error;
    // OnOpenDocument refuses a missing file too, but without naming it to the user as done here.
    if (!fs::is_regular_file(TableauDeBordFsPath(model), error)) {
        Chaine message;
        message.FormatRes(ids::kFileNotFoundText, model.c_str());
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    dashboards.OpenDocumentFile(model.c_str(), TRUE);
}

} // namespace tx::print::dashboards
