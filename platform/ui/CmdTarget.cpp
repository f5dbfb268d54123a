// Message-map lookup and command-update requests.
#include "platform/ui/CmdTarget.h"

#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QWidgetAction>

#include <cstring>

// Finds the handler for a message or command by walking message maps from the most derived class
// to its bases, and carries update requests to menu items and controls. CCmdUI::DoUpdate sends
// itself through OnCmdMsg, whose thunk hands it to the handler, which calls back Enable, SetCheck
// or SetText.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The root map has no base map and holds just the End entry, which is what stops every lookup.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, tx::ui::MapKind::End, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {
template <class Match> const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Match match) {
    // The first match wins, so an entry in a derived class hides one for the same message or
    // command in its bases.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->kind != tx::ui::MapKind::End; ++e)
            if (match(*e))
                return e;
    return nullptr;
}
} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    return FindEntry(GetMessageMap(), [message](const AFX_MSGMAP_ENTRY& e) {
        return e.kind == tx::ui::MapKind::Message && e.message == message;
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // Only a code made by NotifyCode has WM_NOTIFY in its high word. The test against 0xFFFF keeps
    // negative and plain 16-bit codes out.
    const bool notify = nCode > 0xFFFF && HIWORD(uintptr_t(nCode)) == WM_NOTIFY;
    const tx::ui::MapKind wanted = nCode == CN_UPDATE_COMMAND_UI ? tx::ui::MapKind::UpdateCommandUI
                                   : notify                      ? tx::ui::MapKind::Notify
                                                                 : tx::ui::MapKind::Command;
    const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), [&](const AFX_MSGMAP_ENTRY& e) {
        if (e.kind != wanted || nID < e.id || nID > e.lastId)
            return false;
        // Update entries match on the id range alone, while commands and notifications must also
        // carry the same code.
        return wanted == tx::ui::MapKind::UpdateCommandUI || e.code == nCode;
    });
    if (!entry)
        return FALSE;
    // A query stops before the thunk, so asking whether a handler exists never runs it.
    if (pHandlerInfo)
        return TRUE;
    if (wanted == tx::ui::MapKind::UpdateCommandUI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call so that only this handler's ContinueRouting counts. If it is
        // called, the result is FALSE and the caller can go on to another target.
        ui->m_bContinueRouting = FALSE;
        entry->thunk(this, nID, 0, 0, pExtra);
        return !ui->m_bContinueRouting;
    }
    entry->thunk(this, nID, 0, 0, pExtra);
    return TRUE;
}

void CCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    if (m_pAction)
        m_pAction->setEnabled(bOn);
    else if (m_pOther)
        m_pOther->EnableWindow(bOn);
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pAction) {
        m_pAction->setCheckable(nCheck != 0);
        m_pAction->setChecked(nCheck != 0);
        // Actions have no third state; the property lets bars draw it.
        m_pAction->setProperty("txIndeterminate", nCheck == 2);
    } else if (m_pOther) {
        m_pOther->SendMessage(tx::ui::BM_SETCHECK, WPARAM(nCheck), 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(const char* text) {
    // A box on a bar shows the text as its choice (blank when it offers no such item), unless
    // the user is choosing in it.
    const auto* widgetAction = qobject_cast<QWidgetAction*>(m_pAction);
    // This must be tested before the plain action branch, since a widget action is an action too.
    // While the list is open the text is dropped.
    if (auto* box =
            widgetAction ? qobject_cast<QComboBox*>(widgetAction->defaultWidget()) : nullptr) {
        if (!box->view()->isVisible())
            box->setCurrentIndex(box->findText(tx::ui::FromCp1252(text)));
    } else if (m_pAction) {
        m_pAction->setText(tx::ui::FromCp1252(text));
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

bool CCmdUI::FromTaskPanel() const {
    // The panel names itself as the request's window.
    return m_pOther != nullptr &&
           std::strcmp(m_pOther->GetRuntimeClass()->m_lpszClassName, "CXTPTaskPanel") == 0;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler that called Enable and then ContinueRouting reports unhandled, yet
    // m_bEnableChanged keeps its choice from being overwritten here. The last argument only has to
    // be non-null: it turns the CN_COMMAND call into a query.
    if (!handled && disableIfNoHandler && !m_bEnableChanged)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, this));
    return handled;
}
