// Command targets and their message maps. A class lists, in a static table, the window messages,
// command ids, command-update requests and control notifications it answers; a lookup walks the
// table of the class and then those of its bases. Commands (menus, toolbars, shortcuts, buttons)
// are routed from target to target with OnCmdMsg: view, document, child frame, main frame,
// application. CCmdUI carries the enable / check / text request for one command.
#pragma once

#include "platform/ui/RuntimeClass.h"
#include "platform/ui/UiTypes.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class QAction;

namespace tx::ui {

enum class MapKind : uint8_t { End, Message, Command, UpdateCommandUI, Notify };

// How OnCmdMsg tells a WM_NOTIFY notification from a WM_COMMAND one: the notification code
// in the low word, WM_NOTIFY in the high word.
constexpr int NotifyCode(int code) {
    return int(MAKELONG(WORD(code), WORD(WM_NOTIFY)));
}

// Arguments of a WM_NOTIFY handler, reached through OnCmdMsg's extra pointer.
struct NotifyInfo {
    NMHDR* header = nullptr;
    LRESULT* result = nullptr;
};

} // namespace tx::ui

// One entry: which message (or command id range with its notification code) and the thunk that
// calls the member function of the class that declared the entry.
struct AFX_MSGMAP_ENTRY {
    UINT message;
    int code;
    UINT id;
    UINT lastId;
    tx::ui::MapKind kind;
    LRESULT (*thunk)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, void* extra);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Handles command `nID` with notification `nCode` (CN_COMMAND, CN_UPDATE_COMMAND_UI with a
    // CCmdUI* in pExtra, or a control notification). With pHandlerInfo set, only tells whether
    // a handler exists. Derived targets extend the route and end with this class's lookup.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The map entry answering window message `message`, or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The enable / check / text request for one command of a menu, a toolbar or a dialog control.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    QAction* m_pAction = nullptr; // menu or toolbar item, when the request comes from one
    CWnd* m_pOther = nullptr;     // control or bar window, when the request comes from one
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    // Windows-1252 text.
    virtual void SetText(const char* text);
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    // The main frame's navigation task panel asks on its own behalf: some commands show
    // another state in its links than in the menus.
    bool FromTaskPanel() const;

    // Asks `target` to update this command; when nobody answers and `disableIfNoHandler` is set,
    // the command is enabled only if some target handles the command itself. Returns whether a
    // handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, tx::ui::MapKind::End, nullptr }                                                  \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

#define TX_THUNK(body)                                                                             \
    [](CCmdTarget* txTarget, [[maybe_unused]] UINT txId, [[maybe_unused]] WPARAM wParam,           \
       [[maybe_unused]] LPARAM lParam, [[maybe_unused]] void* txExtra) -> LRESULT {                \
        [[maybe_unused]] auto* self = static_cast<ThisClass*>(txTarget);                           \
        body                                                                                       \
    }

// Handlers are named bare: ON_COMMAND(ID_EDIT_COPY, OnEditCopy).
#define ON_COMMAND(id, fn)                                                                         \
    {                                                                                              \
        WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), tx::ui::MapKind::Command,                      \
            TX_THUNK(self->fn(); return 1;)                                                        \
    }                                                                                              \
    ,
#define ON_COMMAND_RANGE(first, last, fn)                                                          \
    {                                                                                              \
        WM_COMMAND, CN_COMMAND, UINT(first), UINT(last), tx::ui::MapKind::Command,                 \
            TX_THUNK(self->fn(txId); return 1;)                                                    \
    }                                                                                              \
    ,
#define ON_UPDATE_COMMAND_UI(id, fn)                                                               \
    {                                                                                              \
        WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), tx::ui::MapKind::UpdateCommandUI,    \
            TX_THUNK(self->fn(static_cast<CCmdUI*>(txExtra)); return 1;)                           \
    }                                                                                              \
    ,
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                                                \
    {                                                                                              \
        WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(first), UINT(last),                                 \
            tx::ui::MapKind::UpdateCommandUI,                                                      \
            TX_THUNK(self->fn(static_cast<CCmdUI*>(txExtra)); return 1;)                           \
    }                                                                                              \
    ,
#define ON_CONTROL(code, id, fn)                                                                   \
    {                                                                                              \
        WM_COMMAND, int(code), UINT(id), UINT(id), tx::ui::MapKind::Command,                       \
            TX_THUNK(self->fn(); return 1;)                                                        \
    }                                                                                              \
    ,
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_NOTIFY(code, id, fn)                                                                    \
    {                                                                                              \
        WM_NOTIFY, tx::ui::NotifyCode(code), UINT(id), UINT(id), tx::ui::MapKind::Notify,          \
            TX_THUNK(auto* txInfo = static_cast<tx::ui::NotifyInfo*>(txExtra);                     \
                     self->fn(txInfo->header, txInfo->result); return 1;)                          \
    }                                                                                              \
    ,
#define ON_MESSAGE(message, fn)                                                                    \
    {                                                                                              \
        UINT(message), 0, 0, 0, tx::ui::MapKind::Message,                                          \
            TX_THUNK(return self->fn(wParam, lParam);)                                             \
    }                                                                                              \
    ,

// Control notification codes carried in the high word of WM_COMMAND's wParam.
enum : int {
    BN_CLICKED = 0,
    CBN_SELCHANGE = 1,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    CBN_EDITCHANGE = 5,
    // A combo box's list is about to drop; a split button's arrow was pressed.
    CBN_DROPDOWN = 7,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
};
