/*
 * Shows the event log as a list of kinds with check boxes beside a report preview that contains
 * the ticked ones. Creating the window builds both panes and posts a message; its handler reads
 * the kinds from the log, ticks them all and runs the first report. Each later tick or untick runs
 * a new report into the same document, whose view then starts again at its first page.
 * NewPrintEventLogTemplate has to be called before OpenPrintEventLog.
 */
#include "print/framework/PrintEventLog.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/EventLog.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/DocTemplate.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintDoc.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"

#include <QListWidget>
#include <QSplitter>

IMPLEMENT_DYNCREATE(CPrintEventLogFrame, CMDIChildWnd)

namespace {

namespace ids = tx::res::ids;

// The width of the kinds' pane.
constexpr int kEventKindsWidth = 220;

// Null while there is no dictionary; FillEventList then lists no kinds.
const DRubricTable* EventLogRubric() {
    const DDico* dico = tx::print::Dictionary();
    return dico != nullptr ? dico->FindRubric(tx::rec::EventLog::kName) : nullptr;
}

std::string EventCode(unsigned char* record) {
    return std::string(tx::rec::EventLog(record).Code());
}

// The report of the events of the ticked kinds, in the order they were written.
class SPrintEventLog : public tx::print::SPrintOption {
public:
    // The order matters: SavedModel looks up by ReportName, and GetModelPath needs both the name
    // and the model just found.
    explicit SPrintEventLog(std::set<std::string> kinds) : Kinds(std::move(kinds)) {
        ReportName = tx::rec::EventLog::kName;
        TableNumber = int32_t(tx::rec::EventLog::kTable);
        // The model last chosen for the log, else its first.
        Model = tx::print::SavedModel(ReportName);
        ModelPath = tx::print::GetModelPath(ReportName, Model);
    }
    const std::set<std::string> Kinds;
};

// The cast relies on this function being run only with an SPrintEventLog, as CreateReport does.
uint32_t ReportEventLog(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintEventLog*>(context->job);
    tx::print::TReportTarlen report(context);
    EDataTable events(int(tx::rec::EventLog::kTable));
    tx::print::AddInfosToReport(&job);
    // The report is given the table's own buffer, the one GetFirst and GetNext are used with in
    // the loop, so no record has to be handed to PlayRecord.
    tx::report::AddRubricToReport(tx::rec::EventLog::kName, events.GetBuffer(), job.ActivePrint());
    int played = 1;
    bool printed = false;
    for (int32_t pos = events.GetFirst(); pos >= 0 && played != 0; pos = events.GetNext())
        if (job.Kinds.count(EventCode(events.GetBuffer())) != 0) {
            // A result of 0 ends the loop before the next record is read, and the function then
            // returns 0 too.
            played = report.PlayRecord(0);
            printed = true;
        }
    // No event ticked still shows an empty log.
    if (!printed)
        report.Start();
    report.End();
    return played != 0 ? 1 : 0;
}

CMultiDocTemplate* theEventLogTemplate = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CPrintEventLogFrame, CMDIChildWnd)
ON_MESSAGE(kMsgRefresh, OnRefresh)
END_MESSAGE_MAP()

CPrintEventLogFrame::CPrintEventLogFrame()
    : m_log(EventLogRubric()), m_title(tx::core::ResourceText(ids::kJournalEvenements)) {}

CPrintEventLogFrame::~CPrintEventLogFrame() = default;

CPrintDoc* CPrintEventLogFrame::Document() const {
    return m_view != nullptr ? dynamic_cast<CPrintDoc*>(m_view->GetDocument()) : nullptr;
}

BOOL CPrintEventLogFrame::OnCreateClient(CCreateContext* pContext) {
    // The view needs a document to attach to, so creation fails without one.
    if (pContext == nullptr || pContext->m_pCurrentDoc == nullptr)
        return FALSE;
    auto* view = new CTarlenAPView;
    // A view that fails to create has already destroyed (and deleted) itself.
    if (!view->Create(this, pContext))
        return FALSE;
    // Kept only once creation succeeded, so m_view never points at a view that deleted itself.
    m_view = view;
    auto* splitter = new QSplitter(Qt::Horizontal);
    m_kinds = new QListWidget(splitter);
    splitter->addWidget(m_kinds);
    splitter->addWidget(view->GetWidget());
    // The preview starts three times as wide as the list: 220 and 660.
    splitter->setSizes({kEventKindsWidth, 3 * kEventKindsWidth});
    SetPane(splitter);
    SetActiveView(view, FALSE);
    QObject::connect(m_kinds, &QListWidget::itemChanged,
                     [this](QListWidgetItem* item) { OnKindChanged(item); });
    SetWindowText(m_title.c_str());
    // Posted rather than called, so the log is read and the report run after the window's creation
    // has returned.
    PostMessage(kMsgRefresh);
    return TRUE;
}

LRESULT CPrintEventLogFrame::OnRefresh(WPARAM, LPARAM) {
    // The list comes first, because CreateReport takes its kinds from the ticks.
    FillEventList();
    CreateReport();
    return 0;
}

void CPrintEventLogFrame::FillEventList() {
    // While this is set OnKindChanged ignores the list's signals, so rebuilding the entries does
    // not start reports of its own.
    m_filling = true;
    m_kinds->clear();
    // A set keeps each code once and in sorted order, however many events carry it.
    std::set<std::string> kinds;
    if (const DRubricTable* rubric = EventLogRubric(); rubric != nullptr && m_log.IsOpen()) {
        EDataTable events(int(tx::rec::EventLog::kTable));
        for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
            kinds.insert(EventCode(events.GetBuffer()));
    }
    for (const std::string& kind : kinds) {
        auto* item = new QListWidgetItem(QString::fromStdString(tx::core::Cp1252ToUtf8(kind)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every kind starts ticked, so the first report covers the whole log.
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, QString::fromStdString(kind));
        m_kinds->addItem(item);
    }
    m_filling = false;
}

std::set<std::string> CPrintEventLogFrame::SelectedEvents() const {
    std::set<std::string> kinds;
    // Without a list, or with nothing ticked, the result is empty and the report shows an empty
    // log.
    for (int i = 0; m_kinds != nullptr && i < m_kinds->count(); ++i)
        if (m_kinds->item(i)->checkState() == Qt::Checked)
            kinds.insert(m_kinds->item(i)->data(Qt::UserRole).toString().toStdString());
    return kinds;
}

void CPrintEventLogFrame::OnKindChanged(QListWidgetItem*) {
    if (!m_filling)
        CreateReport();
}

void CPrintEventLogFrame::CreateReport() {
    CPrintDoc* doc = Document();
    if (doc == nullptr || !m_log.IsOpen())
        return;
    auto job = std::make_unique<SPrintEventLog>(SelectedEvents());
    job->EndCode = tx::print::kEndPreview;
    // Directs the preview into this window's document instead of a new one.
    job->Document = doc;
    // From release on this method no longer owns the job and must not use it after Run.
    job.release()->Run(&ReportEventLog, m_title, nullptr);
}

namespace tx::print {

CDocTemplate* NewPrintEventLogTemplate() {
    // No view class is given, because the frame creates the view itself in OnCreateClient to place
    // it inside the splitter.
    theEventLogTemplate = new CMultiDocTemplate(15012, RUNTIME_CLASS(CPrintDoc),
                                                RUNTIME_CLASS(CPrintEventLogFrame), nullptr);
    return theEventLogTemplate;
}

CPrintEventLogFrame* OpenPrintEventLog() {
    if (theEventLogTemplate == nullptr)
        return nullptr;
    CDocument* doc = theEventLogTemplate->OpenDocumentFile(nullptr);
    // The frame is reached through the document's first view, so a document without views counts
    // as a failure.
    if (doc == nullptr || doc->GetViews().empty())
        return nullptr;
    doc->SetTitle(tx::core::ResourceText(ids::kJournalEvenements).c_str());
    return dynamic_cast<CPrintEventLogFrame*>(doc->GetViews().front()->GetParentFrame());
}

} // namespace tx::print
