// CWnd: a window of the framework over a QWidget. A CWnd is attached to one widget (created by
// it, or an existing child control it wraps); messages reach it through WindowProc and its
// message map, synchronously with SendMessage or through the event queue with PostMessage.
// Toolkit events (close, resize, keys, focus, timers, context menus) arrive as the matching
// window messages; the default processing of an input message is the toolkit's own. A window
// is also what the Chaine window-text operations read and write (IChaineWindow).
#pragma once

#include "core/WindowText.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/UiTypes.h"

#include <map>
#include <string>

class QWidget;
class CFrameWnd;
class CDataExchange;
class Chaine;

namespace tx::ui {
class WndBridge;
}

class CWnd : public CCmdTarget, public virtual IChaineWindow {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // --- the widget ---
    QWidget* GetWidget() const { return m_widget; }
    QWidget* GetSafeHwnd() const { return m_widget; }
    BOOL IsWindow() const { return m_widget != nullptr; }
    // The window attached to `widget`; widgets that no window wraps get a plain CWnd that lives
    // as long as the widget. nullptr for nullptr.
    static CWnd* FromHandle(QWidget* widget);
    // The attached window, without creating one.
    static CWnd* FromHandlePermanent(const QWidget* widget);
    // Attaches this window to `widget`; with `owns` set DestroyWindow deletes the widget.
    BOOL Attach(QWidget* widget, bool owns = false);
    QWidget* Detach();
    // Wraps the child control `nID` of `pParent`.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // A plain child or top-level window.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const CRect& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL DestroyWindow();

    // --- messages ---
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Runs PreTranslateMessage from `pMsg`'s window up to (and including) `stopAt`.
    static BOOL WalkPreTranslateTree(CWnd* stopAt, MSG* pMsg);
    // Fills the colour of every child control through the WM_CTLCOLOR handler of this window.
    void ApplyControlColors();

    // --- family ---
    CWnd* GetParent() const;
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : GetParent(); }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);
    BOOL IsChild(const CWnd* pWnd) const;
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetActiveWindow();
    // The window class name that code tests controls by ("Edit", "RichEdit20W", "Button"...).
    std::string GetClassName() const;

    // --- text (Windows-1252) ---
    void SetWindowText(const char* text) override;
    void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
    std::string GetWindowText() const;
    void GetWindowText(Chaine& text) const;
    // At most size - 1 characters and a NUL; returns the count copied.
    int GetWindowText(char* buffer, int size) const override;
    int GetWindowTextLength() const override { return int(GetWindowText().size()); }
    void SetDlgItemText(int nID, const char* text);
    // Program data (a name, a designation) as the window's text, or control `nID`'s: an '&' in
    // it shows as an ampersand, never a mnemonic.
    void SetWindowDataText(const char* text);
    void SetDlgItemDataText(int nID, const char* text);
    std::string GetDlgItemText(int nID) const;

    // --- state and geometry ---
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT flags);
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    // Sends WM_GETMINMAXINFO and applies the minimum tracking size to the widget.
    void RefreshMinMaxInfo();

    // --- timers: WM_TIMER with the caller's id ---
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Moves values between the window's controls and its variables (DoDataExchange); FALSE
    // when a value does not validate (the user has been told and the control has the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Help-topic id of the window's template (dialogs and forms).
    UINT m_nIDHelp = 0;

protected:
    // Standard message handlers; a class opts in with ON_WM_xxx in its map.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnHelpInfo(void* pHelpInfo);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    UINT OnGetDlgCode();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    BOOL OnEraseBkgnd(CDC* pDC);

    // Called when the widget goes away; frames and views delete themselves here.
    virtual void PostNcDestroy();
    // Builds the widget of Create; windows over a particular widget kind override it.
    virtual QWidget* CreateWidget(QWidget* parent);

    DECLARE_MESSAGE_MAP()

private:
    friend class tx::ui::WndBridge;
    void WidgetDestroyed();

    QWidget* m_widget = nullptr;
    bool m_ownsWidget = false;
    CWnd* m_pOwner = nullptr;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    std::map<int, UINT_PTR> m_timers; // toolkit timer id -> window timer id
    // The message being handled; a window deleted by its own handler marks every level.
    struct Current {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool defaultRan;
        bool deleted;
        Current* outer;
    };
    Current* m_current = nullptr;
    bool m_lastDefaultRan = false;
    void* m_destroyConnection = nullptr;
};

// Standard message entries: the cracked parameters reach the class's member of the usual name.
#define ON_WM_CREATE()                                                                             \
    {                                                                                              \
        WM_CREATE, 0, 0, 0, tx::ui::MapKind::Message,                                              \
            TX_THUNK(return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)             \
    }                                                                                              \
    ,
#define ON_WM_DESTROY()                                                                            \
    { WM_DESTROY, 0, 0, 0, tx::ui::MapKind::Message, TX_THUNK(self->OnDestroy(); return 0;) }      \
    ,
#define ON_WM_CLOSE()                                                                              \
    { WM_CLOSE, 0, 0, 0, tx::ui::MapKind::Message, TX_THUNK(self->OnClose(); return 0;) }          \
    ,
#define ON_WM_TIMER()                                                                              \
    { WM_TIMER, 0, 0, 0, tx::ui::MapKind::Message, TX_THUNK(self->OnTimer(wParam); return 0;) }    \
    ,
#define ON_WM_SIZE()                                                                               \
    {                                                                                              \
        WM_SIZE, 0, 0, 0, tx::ui::MapKind::Message,                                                \
            TX_THUNK(                                                                              \
                self->OnSize(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));  \
                return 0;)                                                                         \
    }                                                                                              \
    ,
#define ON_WM_KEYDOWN()                                                                            \
    {                                                                                              \
        WM_KEYDOWN, 0, 0, 0, tx::ui::MapKind::Message,                                             \
            TX_THUNK(self->OnKeyDown(UINT(wParam), LOWORD(uintptr_t(lParam)),                      \
                                     HIWORD(uintptr_t(lParam)));                                   \
                     return 0;)                                                                    \
    }                                                                                              \
    ,
#define ON_WM_CHAR()                                                                               \
    {                                                                                              \
        WM_CHAR, 0, 0, 0, tx::ui::MapKind::Message,                                                \
            TX_THUNK(                                                                              \
                self->OnChar(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));  \
                return 0;)                                                                         \
    }                                                                                              \
    ,
#define ON_WM_GETMINMAXINFO()                                                                      \
    {                                                                                              \
        WM_GETMINMAXINFO, 0, 0, 0, tx::ui::MapKind::Message,                                       \
            TX_THUNK(self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;)      \
    }                                                                                              \
    ,
#define ON_WM_CTLCOLOR()                                                                           \
    {                                                                                              \
        WM_CTLCOLOR, 0, 0, 0, tx::ui::MapKind::Message,                                            \
            TX_THUNK(auto* txArgs = static_cast<tx::ui::CtlColorArgs*>(txExtra);                   \
                     return LRESULT(self->OnCtlColor(txArgs->dc, txArgs->wnd, txArgs->kind));)     \
    }                                                                                              \
    ,
#define ON_WM_HELPINFO()                                                                           \
    {                                                                                              \
        WM_HELP, 0, 0, 0, tx::ui::MapKind::Message,                                                \
            TX_THUNK(return self->OnHelpInfo(reinterpret_cast<void*>(lParam));)                    \
    }                                                                                              \
    ,
#define ON_WM_RBUTTONDOWN()                                                                        \
    {                                                                                              \
        WM_RBUTTONDOWN, 0, 0, 0, tx::ui::MapKind::Message,                                         \
            TX_THUNK(self->OnRButtonDown(UINT(wParam), tx::ui::PointFromLParam(lParam));           \
                     return 0;)                                                                    \
    }                                                                                              \
    ,
#define ON_WM_CONTEXTMENU()                                                                        \
    {                                                                                              \
        WM_CONTEXTMENU, 0, 0, 0, tx::ui::MapKind::Message,                                         \
            TX_THUNK(self->OnContextMenu(reinterpret_cast<CWnd*>(wParam),                          \
                                         tx::ui::PointFromLParam(lParam));                         \
                     return 0;)                                                                    \
    }                                                                                              \
    ,
#define ON_WM_GETDLGCODE()                                                                         \
    { WM_GETDLGCODE, 0, 0, 0, tx::ui::MapKind::Message, TX_THUNK(return self->OnGetDlgCode();) }   \
    ,
#define ON_WM_SETFOCUS()                                                                           \
    {                                                                                              \
        WM_SETFOCUS, 0, 0, 0, tx::ui::MapKind::Message,                                            \
            TX_THUNK(self->OnSetFocus(reinterpret_cast<CWnd*>(wParam)); return 0;)                 \
    }                                                                                              \
    ,
#define ON_WM_KILLFOCUS()                                                                          \
    {                                                                                              \
        WM_KILLFOCUS, 0, 0, 0, tx::ui::MapKind::Message,                                           \
            TX_THUNK(self->OnKillFocus(reinterpret_cast<CWnd*>(wParam)); return 0;)                \
    }                                                                                              \
    ,

namespace tx::ui {

// WM_CTLCOLOR carries its three arguments through the map's extra pointer.
struct CtlColorArgs {
    CDC* dc;
    CWnd* wnd;
    UINT kind;
};

constexpr CPoint PointFromLParam(LPARAM l) {
    return {int(int16_t(LOWORD(uintptr_t(l)))), int(int16_t(HIWORD(uintptr_t(l))))};
}
constexpr LPARAM PointToLParam(CPoint p) {
    return LPARAM(MAKELONG(WORD(int16_t(p.x)), WORD(int16_t(p.y))));
}

// Messages of the standard controls, answered by their default processing.
enum : UINT {
    EM_GETSEL = 0x00B0,
    EM_SETSEL = 0x00B1,
    EM_REPLACESEL = 0x00C2,
    EM_LIMITTEXT = 0x00C5,
    EM_CANPASTE = WM_USER + 50,
    EM_HIDESELECTION = WM_USER + 63,
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    PBM_SETRANGE = WM_USER + 1,
    PBM_SETPOS = WM_USER + 2,
    PBM_DELTAPOS = WM_USER + 3,
    PBM_SETSTEP = WM_USER + 4,
    PBM_STEPIT = WM_USER + 5,
    PBM_GETPOS = WM_USER + 8,
    STM_SETICON = 0x0170,
};

} // namespace tx::ui

using tx::ui::BM_GETCHECK;
using tx::ui::BM_SETCHECK;
using tx::ui::EM_GETSEL;
using tx::ui::EM_SETSEL;
using tx::ui::PBM_DELTAPOS;
using tx::ui::PBM_SETPOS;
using tx::ui::PBM_SETRANGE;
using tx::ui::PBM_SETSTEP;
using tx::ui::PBM_STEPIT;
using tx::ui::STM_SETICON;

// High bit set while the key is down during the key message being handled (test: < 0).
short GetKeyState(int virtualKey);

#include "platform/ui/Text.h"
