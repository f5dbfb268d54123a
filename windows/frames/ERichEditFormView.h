// The base of forms that may hold rich edit fields: the clipboard commands on the focused edit,
// a white background under visual themes, context help, and the text-formatting commands of
// menus and toolbars sent to the rich edit the user is working in.
#pragma once

#include "core/Tableau.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/RichEditCtrl.h"
#include "windows/frames/ClipboardFormView.h"

class ERichEditCtrl;

class ERichEditFormView : public tx::windows::ClipboardFormView {
    DECLARE_DYNAMIC(ERichEditFormView)
public:
    explicit ERichEditFormView(UINT nIDTemplate);

    void AddRichEditCtrl(CRichEditCtrl* pCtrl, int nPage);
    // The rich edit that formatting commands act on, or nullptr.
    CRichEditCtrl* GetActiveRichEdit();
    void DoDataExchange(CDataExchange* pDX) override;

    bool fitFrameOnce = true;
    COLORREF lastTextColor = RGB(255, 0, 0);
    CBrush backgroundBrush;
    PTableau<CRichEditCtrl*> richEdits;
    PTableau<int> richEditPages;
    CPropertySheet* pageSheet = nullptr;
    CRichEditCtrl* lastFocusedRichEdit = nullptr;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Formatting commands: sent on to the active rich edit.
    void OnFormatCommand(UINT nID);
    void OnUpdateEffect(CCmdUI* ui);
    void OnUpdateAlignment(CCmdUI* ui);
    void OnTextColor();
    void OnUpdateTextColor(CCmdUI* ui);
    // The bar's font and size boxes show the selection's; blank where the selection mixes them.
    void OnUpdateFontBox(CCmdUI* ui);
    void OnUpdateSizeBox(CCmdUI* ui);
    void OnFormatFont();
    void OnUpdateFormatFont(CCmdUI*) {}
    void OnAutoColor();
    void OnUpdateAutoColor(CCmdUI* ui);
    LRESULT OnSetFaceName(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPointSize(WPARAM wParam, LPARAM lParam);
    // A colour picked in a command bar's colour selector becomes the text colour and is applied.
    void OnColorSelected(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    ERichEditCtrl* ActiveEdit();
    // The selection's format in the rich edit in use, the command enabled; without one, null
    // and the command greyed.
    const CHARFORMAT* EnableOnSelectionFormat(CCmdUI* ui);
    void PostModified();
};

// Messages of the command bars' font and size boxes.
enum : UINT { kMsgSetFaceName = 2341, kMsgSetPointSize = 2342 };
