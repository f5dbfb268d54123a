// The synchronisation button in the top-left corner of a card shown next to its list: checked
// while the card follows the list's current record. Pressing it saves pending changes first
// (or stops on Cancel), then detaches or re-attaches the card; a re-attached card shows the
// list's current record at once.
#pragma once

#include "platform/ui/Controls.h"

class CFichiersView;

// The button's control id and the notice sent to its card (new state, the button).
enum : UINT { kSyncButtonId = 4114, kMsgSyncChanged = 2135 };
// The button's pictures: the card follows its list, the card is detached from it.
enum : UINT { kSyncedPicture = 4114, kDetachedPicture = 4113 };

class QVX_Button : public CButton {
    DECLARE_DYNAMIC(QVX_Button)
public:
    // Creates the button on `view`; the view follows its list unless another card of the
    // document already does.
    BOOL CreateOn(CFichiersView& view);
    // Checked state, picture and tooltip after the view's synchronised state.
    void UpdateLook();
    void OnClicked();

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    CFichiersView* m_view = nullptr;
};
