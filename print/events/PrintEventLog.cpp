/*
 * Builds the print events log window, with the parameters' form and the report view side by side
 * in a splitter. The frame owns the one parameters object that both panes point to: the form edits
 * its period in place and the view gets it for the report. A kMsgRefresh message, posted by the
 * frame once its panes exist and by the form on a change, leads to OnRefresh, which lists the
 * kinds, takes the ticked ones and rebuilds the report. NewPrintEventLogTemplate must have run
 * before OpenPrintEventLog can open a window.
 */
#include "print/events/PrintEventLog.h"

#include "core/ResourceText.h"
#include "dictionary/rec/EventLog.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/DocTemplate.h"
#include "print/events/PrintEventsParams.h"
#include "print/events/PrintEventsParamsForm.h"
#include "print/events/PrintEventsView.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/frames/CFichiersMDIChildWnd.h"

#include <QSplitter>

IMPLEMENT_DYNCREATE(CPrintEventLogFrame, CMDIChildWnd)

namespace {

namespace ids = tx::res::ids;

// The width of the parameters' pane.
constexpr int kParamsWidth = 220;

const DRubricTable* EventLogRubric() {
    const DDico* dico = tx::print::Dictionary();
    return dico != nullptr ? dico->FindRubric(tx::rec::EventLog::kName) : nullptr;
}

CMultiDocTemplate* theEventLogTemplate = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CPrintEventLogFrame, CMDIChildWnd)
ON_MESSAGE(CPrintEventsParamsForm::kMsgRefresh, OnRefresh)
ON_MESSAGE(kMsgTabText, OnTabText)
ON_MESSAGE(kMsgTabTextAgain, OnTabText)
END_MESSAGE_MAP()

CPrintEventLogFrame::CPrintEventLogFrame()
    : m_log(EventLogRubric()), m_title(tx::core::ResourceText(ids::kJournalEvenements)),
      m_params(std::make_unique<EPrintEventsParams>(tx::print::Dictionary(), m_log.BtrPathName(),
                                                    m_title, Chaine())) {}

// Defined here, where EPrintEventsParams is a complete type, as the unique_ptr needs in order to
// delete it.
CPrintEventLogFrame::~CPrintEventLogFrame() = default;

CPrintDoc* CPrintEventLogFrame::Document() const {
    // Null until the view pane has been created.
    return m_view != nullptr ? dynamic_cast<CPrintDoc*>(m_view->GetDocument()) : nullptr;
}

BOOL CPrintEventLogFrame::OnCreateClient(CCreateContext* pContext) {
    if (pContext == nullptr || pContext->m_pCurrentDoc == nullptr)
        return FALSE;
    // A pane that fails to create has already destroyed (and deleted) itself.
    auto* form = new CPrintEventsParamsForm;
    if (!form->Create(this, pContext))
        return FALSE;
    m_form = form;
    auto* view = new CPrintEventsView;
    if (!view->Create(this, pContext))
        return FALSE;
    m_view = view;
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(form->GetWidget());
    splitter->addWidget(view->GetWidget());
    splitter->setSizes({kParamsWidth, 3 * kParamsWidth});
    SetPane(splitter);
    SetActiveView(view, FALSE);
    form->SetParams(m_params.get());
    view->SetParams(m_params.get());
    SetWindowText(m_title.c_str());
    // Posted, not sent, so the first report is built after this method has returned.
    PostMessage(CPrintEventsParamsForm::kMsgRefresh);
    return TRUE;
}

LRESULT CPrintEventLogFrame::OnRefresh(WPARAM, LPARAM) {
    if (!m_log.IsOpen())
        return 0;
    // The order matters: kinds new to the log are listed ticked, so the list is filled before the
    // selection becomes the filter, and the filter is set before the report is built.
    m_form->FillEventList(LoggedEventKinds());
    m_params->SetEventsFilter(m_form->SelectedEvents());
    m_view->CreateReport();
    return 0;
}

LRESULT CPrintEventLogFrame::OnTabText(WPARAM, LPARAM) {
    // The result points into m_title, so it is valid only while the frame lives.
    return LRESULT(m_title.c_str());
}

namespace tx::print {

CDocTemplate* NewPrintEventLogTemplate() {
    // No view class is given, because OnCreateClient creates both panes itself.
    theEventLogTemplate = new CMultiDocTemplate(15012, RUNTIME_CLASS(CPrintDoc),
                                                RUNTIME_CLASS(CPrintEventLogFrame), nullptr);
    return theEventLogTemplate;
}

CPrintEventLogFrame* OpenPrintEventLog() {
    if (theEventLogTemplate == nullptr)
        return nullptr;
    CDocument* doc = theEventLogTemplate->OpenDocumentFile(nullptr);
    if (doc == nullptr || doc->GetViews().empty())
        return nullptr;
    doc->SetTitle(tx::core::ResourceText(ids::kJournalEvenements).c_str());
    return dynamic_cast<CPrintEventLogFrame*>(doc->GetViews().front()->GetParentFrame());
}

} // namespace tx::print
