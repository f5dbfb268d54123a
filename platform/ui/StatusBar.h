// CStatusBar: the message bar at the bottom of a frame; pane 0 carries the message text. Further
// panes (SetIndicators) each show a text of their own, on the right; a pane can be hidden and
// given a text and a background colour. A click on a pane calls OnPaneClicked.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CFrameWnd;
class QLabel;

enum : UINT { AFX_IDS_IDLEMESSAGE = 57345, ID_SEPARATOR = 0 };
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

class CStatusBar : public CWnd {
    DECLARE_DYNAMIC(CStatusBar)
public:
    // Creates the bar in `pParentWnd` and makes it the frame's message bar.
    BOOL Create(CFrameWnd* pParentWnd);
    // The panes in order: ID_SEPARATOR first (the message pane), then one id a pane, each
    // showing the string of its id at first.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_panes.size()); }
    // A pane of `id` added on the right, at least `width` pixels wide, empty; its index. A pane
    // the bar has already stays as it is.
    int AddIndicator(UINT id, int width);
    // Takes pane `id` off the bar; false when the bar has none (the message pane stays).
    bool RemoveIndicator(UINT id);
    // The index of pane `nIDFind`, -1 when the bar has none.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;

    BOOL SetPaneText(int nIndex, const char* text);
    std::string GetPaneText(int nIndex) const;
    void GetItemRect(int nIndex, CRect* rect) const;
    void SetPaneVisible(int nIndex, bool visible);
    bool IsPaneVisible(int nIndex) const;
    // Colours of a pane's text and background; CLR_DEFAULT gives the bar's own.
    void SetPaneTextColor(int nIndex, COLORREF color);
    void SetPaneBackgroundColor(int nIndex, COLORREF color);
    COLORREF GetPaneTextColor(int nIndex) const;
    COLORREF GetPaneBackgroundColor(int nIndex) const;

    // The pane under the bar's point `point`, -1 for none.
    int HitTest(CPoint point) const;

protected:
    // A click (button released) on pane `nIndex`.
    virtual void OnPaneClicked(int nIndex) { (void)nIndex; }

private:
    struct Pane {
        UINT id = ID_SEPARATOR;
        QLabel* label = nullptr;
        COLORREF text = CLR_DEFAULT;
        COLORREF background = CLR_DEFAULT;
    };
    QLabel* Label(int nIndex) const;
    void ApplyColors(const Pane& pane);
    QLabel* AddPane(UINT id, bool stretch);

    std::vector<Pane> m_panes;
    friend class StatusPaneClicks;
};
