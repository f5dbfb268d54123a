// The card view: its record copy, what it shows, its title, focus, keys and messages.
#include "windows/frames/CFichiersView.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/company/CLockRecord.h"
#include "windows/CardView.h"
#include "windows/bound/EControl.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersMDIChildWnd.h"
#include "windows/frames/CardPlacement.h"
#include "windows/frames/SyncButton.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

using namespace tx::windows;

// Keeps a card's private copy of a record in step with the bound controls, the document's table
// and the list beside it. OnInitialUpdate sizes and fills the copy before the controls are pointed
// into it; later a position passed to OnUpdate goes to ShowRecord, which reads the record and
// hands over to Display. Typing or a field's message marks the card modified, and from then on
// OnUpdate ignores positions, so unsaved input is not replaced. The reading methods borrow the
// table's buffer and restore it. The registered use of a record follows the position shown.
IMPLEMENT_DYNAMIC(CFichiersView, EFormView)

BEGIN_MESSAGE_MAP(CFichiersView, EFormView)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_COMMAND(ID_CARD_RESTORE, RestoreRecord)
ON_COMMAND(ID_CARD_DELETE, DeleteRecord)
ON_COMMAND(ID_CARD_FIRST, OnRecordFirst)
ON_COMMAND(ID_CARD_LAST, OnRecordLast)
ON_COMMAND(ID_CARD_MODIFY, OnModify)
ON_COMMAND(ID_CARD_DUPLICATE, OnDuplicate)
ON_COMMAND(ID_CARD_NEW, NewRecord)
ON_COMMAND(ID_CARD_SAVE, OnSave)
ON_COMMAND(ID_CARD_NEXT, OnRecordNext)
ON_COMMAND(ID_CARD_PREV, OnRecordPrev)
ON_COMMAND(ID_CARD_SAVE_AND_NEW, NewRecord)
ON_COMMAND(ID_CARD_PRINT, OnFilePrint)
// "Aperçu avant impression" is the card's print, whose dialog previews; a card printing nothing
// greys both.
ON_COMMAND(ID_CARD_PREVIEW, OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateNew)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE_AND_NEW, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_CARD_RESTORE, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDelete)
ON_UPDATE_COMMAND_UI(ID_CARD_MODIFY, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DUPLICATE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_PRINT, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_PREVIEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_FOCUS_REQUEST, OnUpdateFocusRequest)
ON_BN_CLICKED(kSyncButtonId, OnSyncClicked)
ON_MESSAGE(kMsgFieldModified, OnModification)
ON_MESSAGE(kMsgRestoreFocus, OnRestoreFocus)
ON_MESSAGE(kMsgOpenList, OnOpenList)
ON_MESSAGE(kMsgSaveRequest, OnSaveRequest)
END_MESSAGE_MAP()

CFichiersView::CFichiersView(UINT templateId) : EFormView(templateId) {
    // A card smaller than its form (a small screen, tiled windows) is scrolled to.
    scrollsInFrame = true;
}

// Both releases run here because the use is given back through the document's table, which is
// reached by the view's document pointer. The card owns its synchronisation button.
CFichiersView::~CFichiersView() {
    UnlockEdit();
    ReleaseRecordUse();
    delete m_syncButton;
}

// Null when the view has no document or one of another class; GetTable passes that null on, so
// callers that can run without a document test for it.
CFichiersDoc* CFichiersView::GetDocument() const {
    return dynamic_cast<CFichiersDoc*>(m_pDocument);
}

EDataTable* CFichiersView::GetTable() const {
    const CFichiersDoc* doc = GetDocument();
    return doc ? doc->GetTable() : nullptr;
}

BOOL CFichiersView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!EFormView::Create(pParent, pContext))
        return FALSE;
    const CDocument* doc = GetDocument();
    // A card counts as standing beside a list only when another view comes before it in the
    // document, so the order of the views matters here.
    if (!doc || doc->GetViews().empty() || doc->GetViews().front() == this)
        return TRUE; // the list, or a card opened alone, has no button
    m_syncButton = new QVX_Button;
    return m_syncButton->CreateOn(*this);
}

// Looks the command up by the card's number and forwards it under the list's number. With an entry
// pairing 5580 with 6000, for example, the card's 5580 reaches the list as 6000, both to run it
// and to update its state.
BOOL CFichiersView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    const auto command =
        std::find_if(m_listCommands.begin(), m_listCommands.end(),
                     [nID](const ListCommand& listCommand) { return listCommand.card == nID; });
    const bool toList =
        (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI) && command != m_listCommands.end();
    if (!toList)
        return EFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    const CFichiersDoc* doc = GetDocument();
    CView* list = doc ? doc->ListView() : nullptr;
    // The test against this view matters when the list is itself such a view: forwarding to itself
    // could recurse without end.
    if (list != nullptr && list != this)
        return list->OnCmdMsg(command->list, nCode, pExtra, pHandlerInfo);
    // A non-null handler info means that the caller only asks who would handle the command, so no
    // state is touched then. TRUE ends the routing, and a plain command without a list does
    // nothing.
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr && pHandlerInfo == nullptr)
        static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
    return TRUE;
}

// ---- the record copy ----

void CFichiersView::LoadInitialisedRecord() {
    EDataTable* table = GetTable();
    table->SaveBuffer();
    table->InitBuffer();
    std::memcpy(m_record.data(), table->GetBuffer(), m_record.size());
    table->RestoreBuffer();
}

// The controls hold addresses inside the copy, so this must run again whenever the vector is
// resized, before a control is used.
void CFichiersView::SetControlsOrigin() {
    if (!GetWidget() || m_record.empty())
        return;
    for (QWidget* child : GetWidget()->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<EControl*>(CWnd::FromHandlePermanent(child));
            control && control->IsBound())
            control->SetOrigin(m_record.data());
}

// A range test on addresses: for a copy of 200 bytes, offsets 0 to 199 belong to the record and
// 200 does not. It gives a useful answer only once the controls point at the copy, and an empty
// copy contains no field.
bool CFichiersView::EditsRecord(const EControl& control) const {
    const auto* field = static_cast<const unsigned char*>(control.GetField());
    return control.IsBound() && field && field >= m_record.data() &&
           field < m_record.data() + m_record.size();
}

// The mark of a field whose typing the card already watches.
constexpr const char* kWatchedField = "txCardWatched";

void CFichiersView::WatchTyping() {
    if (!GetWidget())
        return;
    for (QWidget* child : GetWidget()->findChildren<QWidget*>()) {
        auto* edit = dynamic_cast<EEdit*>(CWnd::FromHandlePermanent(child));
        auto* line = edit && EditsRecord(*edit) ? qobject_cast<QLineEdit*>(child) : nullptr;
        // The property marks a field already connected, so calling this again for pages made later
        // does not connect it twice.
        if (!line || line->property(kWatchedField).toBool())
            continue;
        line->setProperty(kWatchedField, true);
        // textEdited is emitted for the user's typing and not for setText, so filling the controls
        // from the record does not mark the card modified. The line is the context object, which
        // ends the connection with it.
        QObject::connect(line, &QLineEdit::textEdited, line, [this, line] {
            if (std::find(m_editedFields.begin(), m_editedFields.end(), line) ==
                m_editedFields.end())
                m_editedFields.emplace_back(line);
            SetModified(TRUE);
        });
    }
}

bool CFichiersView::CheckFocusedLookup() {
    QWidget* own = GetWidget();
    QWidget* focus = QApplication::focusWidget();
    if (!own || !focus || !own->isAncestorOf(focus))
        return true;
    // The focus may sit on a widget inside the lookup, so the search climbs from the focused
    // widget up to the card.
    for (QWidget* w = focus; w && w != own; w = w->parentWidget())
        if (auto* lookup = dynamic_cast<GEditCombo*>(CWnd::FromHandlePermanent(w))) {
            const bool offered = lookup->m_listOffered;
            lookup->CheckOnLeave(this);
            // False only when this very check turned the flag from unset to set. A lookup whose
            // list had been offered before lets the save go on.
            return offered || !lookup->m_listOffered;
        }
    return true;
}

bool CFichiersView::CommitEditedFields() {
    while (!m_editedFields.empty()) {
        QWidget* field = m_editedFields.front();
        m_editedFields.erase(m_editedFields.begin());
        // A field destroyed since it was typed into has become a null QPointer and is skipped. A
        // refusal stops the loop with the later fields still queued.
        auto* edit = field ? dynamic_cast<EEdit*>(CWnd::FromHandlePermanent(field)) : nullptr;
        if (edit && !edit->ValidateOnLeave(edit))
            return false;
    }
    return true;
}

// Moving from record 12 to 15 releases 12 and registers 15; moving on to a new record (-1) only
// releases 15. Showing the same record again changes nothing, so one use is not counted twice.
void CFichiersView::RegisterRecordUse() {
    if (m_usedPosition == m_position)
        return;
    ReleaseRecordUse();
    if (EDataTable* table = GetTable(); table && m_position != -1) {
        CLockRecord::LockRecord(int32_t(table->GetTableNumber()), int32_t(m_position));
        m_usedPosition = m_position;
    }
}

void CFichiersView::ReleaseRecordUse() {
    if (m_usedPosition == -1)
        return;
    // Without a table the use cannot be given back, but the position is forgotten all the same.
    if (EDataTable* table = GetTable())
        CLockRecord::UnlockRecord(int32_t(table->GetTableNumber()), int32_t(m_usedPosition));
    m_usedPosition = -1;
}

bool CFichiersView::ReadStoredRecord(long pos) {
    // The document's table, whose file this is, reads the record; its buffer holds whatever its
    // list read last, and it gets that buffer and its position back.
    EDataTable* table = GetTable();
    const int32_t current = table->GetCurrent();
    // What the save compares with is read first: a change landing between the two reads makes
    // the save refuse, never pass over it.
    if (table->ReadStoredImage(int32_t(pos), m_readImage) != tx::engine::kOk)
        m_readImage.clear();
    table->SaveBuffer();
    // A negative result means that the record could not be read; the copy then keeps its former
    // bytes and the caller gets false.
    const bool read = table->RePos(int32_t(pos), false) >= 0;
    if (read)
        std::memcpy(m_record.data(), table->GetBuffer(), m_record.size());
    // RePos also loads the record into the table's buffer, so going back to the former position
    // must come before RestoreBuffer. A negative former position means there is none to return to.
    if (current >= 0 && current != pos)
        table->RePos(current, false);
    table->RestoreBuffer();
    return read;
}

void CFichiersView::ShowRecord(long pos) {
    m_duplicating = FALSE;
    if (pos == -1) {
        LoadInitialisedRecord();
        // LoadInitialisedRecord has just put the table's buffer back as it was; for a new record
        // that buffer is initialised as well.
        GetTable()->InitBuffer();
    } else if (!ReadStoredRecord(pos)) {
        return; // gone: the card keeps what it shows
    }
    Display(pos);
}

// The position is set first because the title, refreshed through RefreshControls, and the
// registered use are both worked out from it.
void CFichiersView::Display(long pos) {
    m_position = pos;
    SetControlsOrigin();
    RefreshControls();
    RefreshChildren();
    RegisterRecordUse();
}

void CFichiersView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    EDataTable* table = GetTable();
    CFichiersDoc* doc = GetDocument();
    if (!table || !doc)
        return;
    m_record.assign(size_t(table->GetSizeBuffer()), 0);
    // The card opens on the record the table stands on, so the table must be positioned before the
    // initial update.
    m_position = table->GetCurrent();
    // A duplicate takes its values from the table's buffer, not from the stored record. The buffer
    // also serves when the stored record cannot be read.
    if (doc->duplicateRequested || (m_position != -1 && !ReadStoredRecord(m_position)))
        std::memcpy(m_record.data(), table->GetBuffer(), m_record.size());
    else if (m_position == -1)
        LoadInitialisedRecord();
    if (doc->duplicateRequested) {
        // A duplicate is a new record that counts as modified from the start. The document's
        // request is cleared so that the next card opened does not duplicate too.
        m_duplicating = m_modified = TRUE;
        doc->duplicateRequested = FALSE;
        m_position = -1;
    }
    // A title already set by a derived view is kept.
    if (m_baseTitle.IsEmpty()) {
        // The table's description, or its header when it has none.
        const DRubric* rubric = table->GetRubric();
        const Chaine name = !rubric                              ? Chaine()
                            : rubric->GetDescription().IsEmpty() ? rubric->GetHeader()
                                                                 : rubric->GetDescription();
        m_baseTitle.FormatRes(tx::res::ids::kCardTitle, name.c_str());
    }
    SetControlsOrigin();
    RefreshControls();
    RegisterRecordUse();
    UpdateTitle();
    // Must follow SetControlsOrigin, since EditsRecord compares field addresses with the copy.
    WatchTyping();
    m_layoutFactory.Attach(*this);
    InitLayout();
    m_placementValueName.Format("%d", int(GetTemplateId()));
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    // Comes last: the base title is part of what the placement is looked up by, and the layout is
    // ready if the frame changes size.
    if (CFrameWnd* frame = GetParentFrame(); store && frame)
        store->RestorePlacement(*frame, m_baseTitle, m_placementValueName.c_str());
}

void CFichiersView::OnSize(UINT nType, int cx, int cy) {
    EFormView::OnSize(nType, cx, cy);
    m_layoutFactory.Resize(cx, cy);
}

void CFichiersView::OnDestroy() {
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    CFrameWnd* frame = GetParentFrame();
    // An empty name means that the initial update stopped before restoring a placement, so nothing
    // is saved over the stored one.
    if (!m_placementValueName.IsEmpty() && store && frame) {
        m_placementValueName.Format("%d", int(GetTemplateId()));
        store->SavePlacement(*frame, m_baseTitle, m_placementValueName.c_str());
    }
    EFormView::OnDestroy();
}

void CFichiersView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    // A hint of 0 carries no position. An unsynchronised card on record 12 ignores 15, but one
    // showing an untouched new record (-1) takes it, synchronised or not.
    if (lHint == 0 || (!m_synchronised && m_position != -1) || m_modified || m_record.empty())
        return;
    ShowRecord(long(lHint));
}

void CFichiersView::RefreshChildren() {
    if (!GetWidget())
        return;
    // Only direct children get the message, with this view as its wParam; passing it deeper is
    // left to them.
    for (QWidget* child : GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* wnd = CWnd::FromHandlePermanent(child))
            wnd->SendMessage(kMsgRedisplay, WPARAM(this), 0);
}

// ---- title ----

void CFichiersView::UpdateTitle() {
    // With the base title "Clients" and the key "C001", a modified card reads "Clients : C001 *".
    // A new record shows the new-record text before the base title and no key.
    if (m_position == -1) {
        m_title = tx::core::ResourceText(tx::res::ids::kCardNewRecord);
        m_title += " ";
        m_title += m_baseTitle;
    } else {
        m_title = m_baseTitle;
        if (m_keyText) {
            m_title += " : ";
            m_title += m_keyText;
        }
    }
    // A title whose key already ends in a star gets no second one.
    if (m_modified && (m_title.IsEmpty() || m_title.GetAt(m_title.GetLength() - 1) != '*'))
        m_title += " *";
    if (auto* frame = dynamic_cast<CFichiersMDIChildWnd*>(GetParentFrame()))
        frame->OnUpdateFrameTitle(TRUE);
}

// ---- activation and messages ----

void CFichiersView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    EFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // Repeated calls with the same state skip this block, so synchronisation is dropped only on a
    // real change from active to inactive. Equal views mean that the window itself gained or lost
    // activation, not that the user moved to another view.
    if (bActivate != m_active) {
        m_active = bActivate;
        // A card with changes stops following the list when the user leaves it, unless it
        // only opened a lookup list.
        if (!bActivate && !m_listRequested && pActivateView != pDeactiveView && m_modified &&
            m_synchronised) {
            m_synchronised = false;
            if (m_syncButton)
                m_syncButton->UpdateLook();
        }
    }
    SetControlsOrigin();
    // Cleared at each call, so a list request excuses only the next change of activation.
    m_listRequested = FALSE;
}

LRESULT CFichiersView::OnOpenList(WPARAM, LPARAM lParam) {
    // Set before the list opens, because bringing the list forward can deactivate this card and
    // OnActivateView reads the flag then.
    m_listRequested = TRUE;
    auto* combo = reinterpret_cast<GEditCombo*>(lParam);
    auto* tmpl = GetDocument()
                     ? dynamic_cast<CFichiersDocTemplate*>(GetDocument()->GetDocTemplate())
                     : nullptr;
    if (tmpl && combo)
        tmpl->OpenListeFor(*combo);
    return -1;
}

LRESULT CFichiersView::OnSaveRequest(WPARAM, LPARAM) {
    // On Cancel nothing is saved and the card's frame is brought forward, so the user sees which
    // card holds the changes.
    if (QuerySave(TRUE))
        SaveRecord();
    else if (CFrameWnd* frame = GetParentFrame())
        frame->ActivateFrame(-1);
    return 1;
}

LRESULT CFichiersView::OnModification(WPARAM, LPARAM) {
    SetModified(TRUE);
    return 1;
}

LRESULT CFichiersView::OnRestoreFocus(WPARAM wParam, LPARAM) {
    // The controls are pointed at the copy again before one of them gets the focus and can be
    // typed into.
    SetControlsOrigin();
    if (auto* wnd = reinterpret_cast<CWnd*>(wParam))
        wnd->SetFocus();
    return 1;
}

void CFichiersView::OnSyncClicked() {
    if (m_syncButton)
        m_syncButton->OnClicked();
}

void CFichiersView::SetRequestingWindow(CWnd* pWnd) {
    m_requestingWindow = pWnd;
    m_requesterHwnd = pWnd ? pWnd->GetWidget() : nullptr;
}

void CFichiersView::CloseCard() {
    // Posted rather than sent, so the card is not destroyed while its own code still runs: the
    // Escape handling calls OnLeaveRecord after this returns.
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
    // The QPointer is null once the requester's widget is destroyed, and no focus message is
    // posted then.
    CWnd* requester = m_requesterHwnd ? CWnd::FromHandlePermanent(m_requesterHwnd) : nullptr;
    if (CWnd* parent = requester ? requester->GetParent() : nullptr)
        parent->PostMessage(kMsgRestoreFocus, WPARAM(requester), 0);
}

// ---- keys and focus ----

BOOL CFichiersView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // Escape closes an unchanged card at once. With changes, a Cancel or a failed save leaves
        // the card open, and the key is consumed in each case.
        if (!m_modified)
            CloseCard();
        else if (QuerySave(FALSE) && SaveRecord()) {
            CloseCard();
            OnLeaveRecord();
        }
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F2 && m_saveAndNewKey) {
        m_saveMode = IDYES;
        // Without the right to modify, F2 does nothing but is still consumed; a card with
        // m_saveAndNewKey off passes the key to the base class.
        if (CanModify())
            NewRecord();
        return TRUE;
    }
    return EFormView::PreTranslateMessage(pMsg);
}

namespace {

// Accepts only an enabled, writable line edit that Tab can reach and that a CEdit object wraps.
bool TakesFirstFocus(QWidget* widget) {
    const auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit && !edit->isReadOnly() && (edit->focusPolicy() & Qt::TabFocus) &&
           edit->isEnabled() && dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(widget));
}

} // namespace

void CFichiersView::GiveFirstFocus(CWnd* start) {
    QWidget* view = GetWidget();
    if (!view)
        return;
    QWidget* first = start ? start->GetWidget() : nullptr;
    if (!first) {
        const auto children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (children.isEmpty())
            return;
        first = children.front();
    }
    QWidget* w = first;
    // Qt's focus chain is a ring through the whole window, so widgets outside the card are passed
    // over and the walk ends on returning to its start. If no edit qualifies, the starting widget
    // itself gets the focus.
    do {
        if (view->isAncestorOf(w) && TakesFirstFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != first);
    first->setFocus(Qt::OtherFocusReason);
}

void CFichiersView::OnUpdateFocusRequest(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
    // Command updates come again and again; this flag lets the focus move once, so it is not
    // pulled away from the user afterwards.
    if (m_focusDone)
        return;
    CWnd* firstField = m_firstFieldId ? GetDlgItem(int(m_firstFieldId)) : nullptr;
    // A new record starts on the first field itself, whatever its state, while an existing one
    // starts on the first editable edit from there.
    if (firstField && m_position == -1)
        firstField->SetFocus();
    else
        GiveFirstFocus(firstField);
    m_focusDone = true;
    m_focusRequest = false;
}

// ---- command states ----

void CFichiersView::OnUpdateNew(CCmdUI* pCmdUI) {
    // Disabled only on an untouched new record, where another new one would change nothing.
    pCmdUI->Enable(m_position != -1 || m_modified);
}

void CFichiersView::OnUpdateSave(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_modified);
    // A pending focus request is taken up here: clearing the done flag lets the next focus update
    // move the focus again, and that update then clears the request.
    if (m_focusRequest)
        m_focusDone = false;
}

void CFichiersView::OnUpdateDelete(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

void CFichiersView::OnUpdateDisabled(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

// ---- placement ----

namespace tx::windows {
namespace {
// Not owned and null until a store is set, so each use tests it; without a store, cards open and
// close with no placement kept.
ICardPlacementStore* g_placementStore = nullptr;
} // namespace

void SetCardPlacementStore(ICardPlacementStore* store) {
    g_placementStore = store;
}

ICardPlacementStore* GetCardPlacementStore() {
    return g_placementStore;
}
} // namespace tx::windows
