// The child frame of a document window whose one view is a tabbed view. It keeps its window
// placement under a key of its family and adds the keys that work on whichever tab has the
// focus: Escape closes through the save question, Page Up and Page Down step through the tabs,
// F2 is the family's save.
#pragma once

#include "entry/TabbedPieceView.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/Frame.h"

class CTabbedPieceFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(CTabbedPieceFrame)
public:
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CTabbedPieceView* GetTabbedView() const;

protected:
    explicit CTabbedPieceFrame(const char* placementKey);

    BOOL OnCreateClient(CCreateContext* pContext) override;
    // F2 without Ctrl or Alt.
    virtual void OnSaveKey() = 0;

private:
    // Selects the tab before (-1) or after (+1) the current one, wrapping round.
    void StepTab(int step);

    EGridSettings m_placement;
};
