// The card's synchronisation button.
#include "windows/frames/SyncButton.h"

#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersView.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Puts a checkable button in a card's top-left corner and keeps its check mark, picture and
// tooltip in step with the view's synchronised state. CreateOn has to run first: it stores the
// view, creates the widget, moves the captions out from under it and gives the view its starting
// state. OnClicked saves the record, then flips that state and tells the view. The state itself
// lives in the view, and UpdateLook copies it to the widget.
IMPLEMENT_DYNAMIC(QVX_Button, CButton)

QWidget* QVX_Button::CreateWidget(QWidget* parent) {
    QWidget* widget = CButton::CreateWidget(parent);
    // Qt ignores setChecked on a button that is not checkable.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setCheckable(true);
    return widget;
}

namespace {

// The captions under the button's corner (a card's first one: its code's, a currency's) move to
// its right, keeping their right edge unless their text needs more room; what follows on the
// caption's row then moves by what the caption took of it, so nothing is drawn over its end.
void ClearCorner(QWidget& button) {
    QWidget* view = button.parentWidget();
    if (view == nullptr)
        return;
    const QRect corner = button.geometry();
    for (QLabel* label : view->findChildren<QLabel*>()) {
        // findChildren also returns labels nested deeper, so the place is mapped to the view's
        // coordinates to compare it with the corner, while geometry() stays relative to the
        // label's own parent.
        const QRect place(label->mapTo(view, QPoint()), label->size());
        if (!place.intersects(corner))
            continue;
        const QRect before = label->geometry();
        // The '&' marks a shortcut letter and is not drawn, so it does not count in the width.
        const int needed =
            label->fontMetrics().horizontalAdvance(label->text().remove('&').trimmed()) + 1;
        QRect moved = before;
        // Subtracting place.left() turns the view position into the parent's. With a corner ending
        // at 19, a label from 5 to 60 directly on the view starts at 22 and is 39 wide; if its
        // text needs 50 it ends at 71, and its right-hand neighbours move by 11.
        moved.setLeft(before.left() + corner.right() + 3 - place.left());
        moved.setWidth(std::max(moved.width(), needed));
        label->setGeometry(moved);
        const int taken = moved.right() - before.right();
        if (taken <= 0)
            continue;
        for (QWidget* next :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A sibling moves when it starts past the label's old right edge and shares part of
            // its height.
            const QRect r = next->geometry();
            if (next != label && r.left() > before.right() && r.top() < before.bottom() &&
                r.bottom() > before.top())
                next->move(r.left() + taken, r.top());
        }
    }
}

} // namespace

BOOL QVX_Button::CreateOn(CFichiersView& view) {
    m_view = &view;
    if (!Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(1, 1, 20, 20), &view, kSyncButtonId))
        return FALSE;
    ClearCorner(*GetWidget());
    const CFichiersDoc* doc = view.GetDocument();
    // Without a document the view starts synchronised too.
    view.SetSynchronised(!doc || !doc->HasSynchronisedView(RUNTIME_CLASS(CFichiersView)));
    UpdateLook();
    return TRUE;
}

void QVX_Button::UpdateLook() {
    if (!m_view || !GetWidget())
        return;
    const bool synced = m_view->IsSynchronised();
    GetWidget()->setToolTip(tx::ui::LoadText(synced ? tx::res::ids::kCardDesynchronise
                                                    : tx::res::ids::kCardSynchronise));
    if (auto* button = qobject_cast<QPushButton*>(GetWidget()))
        button->setIcon(tx::ui::ImageResource(synced ? kSyncedPicture : kDetachedPicture));
    SetCheck(synced ? 1 : 0);
    Invalidate();
}

void QVX_Button::OnClicked() {
    // A refused QuerySave or a failed SaveRecord leaves the synchronised state as it was.
    if (!m_view->QuerySave(TRUE)) {
        if (CFrameWnd* frame = m_view->GetParentFrame())
            frame->ActivateFrame(-1);
    } else if (m_view->SaveRecord()) {
        const bool synced = !m_view->IsSynchronised();
        // The state is set before the message goes out, so a handler that asks the view reads the
        // new value.
        m_view->SetSynchronised(synced);
        m_view->SendMessage(kMsgSyncChanged, WPARAM(synced), LPARAM(this));
        if (synced)
            if (EDataTable* table = m_view->GetTable())
                m_view->OnUpdate(m_view, table->GetCurrent(), nullptr);
    }
    // Qt toggles a checkable button on the click itself, so the look is reset from the view even
    // when nothing changed.
    UpdateLook();
    SetFocus();
}
