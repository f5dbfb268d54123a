// The text-formatting bar's font and size boxes.
#include "shell/frame/FormatBoxes.h"

#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QPointer>
#include <QToolBar>
#include <QWidgetAction>

#include <string>

namespace {

constexpr int kFormatSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Sends `message` to the frame of `frameWidget`, when it is still there.
void SendToFrame(QWidget* frameWidget, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CWnd* frame = frameWidget ? CWnd::FromHandlePermanent(frameWidget) : nullptr)
        frame->SendMessage(message, wParam, lParam);
}

QComboBox* MakeFontBox(QToolBar* bar, QWidget* frameWidget) {
    auto* box = new QFontComboBox(bar);
    box->setEditable(false);
    QObject::connect(box, &QComboBox::activated, box, [box, frame = QPointer(frameWidget)] {
        const std::string face = tx::ui::ToCp1252(box->currentText());
        SendToFrame(frame, tx::shell::kMsgFontFace, 0, LPARAM(face.c_str()));
    });
    return box;
}

QComboBox* MakeSizeBox(QToolBar* bar, QWidget* frameWidget) {
    auto* box = new QComboBox(bar);
    for (const int size : kFormatSizes)
        box->addItem(QString::number(size), size);
    box->setCurrentIndex(box->findData(10));
    QObject::connect(box, &QComboBox::activated, box, [box, frame = QPointer(frameWidget)] {
        SendToFrame(frame, tx::shell::kMsgFontSize, WPARAM(box->currentData().toInt()), 0);
    });
    return box;
}

} // namespace

namespace tx::shell {

void InstallFormatBoxes(CToolBar& toolbar, CWnd& frame) {
    auto* bar = qobject_cast<QToolBar*>(toolbar.GetWidget());
    if (!bar)
        return;
    for (QAction* button : bar->actions()) {
        const UINT id = button->property("txCmdId").toUInt();
        // A box already in place stays as the user left it.
        if ((id != kCmdFontBox && id != kCmdSizeBox) || qobject_cast<QWidgetAction*>(button))
            continue;
        QComboBox* box = id == kCmdFontBox ? MakeFontBox(bar, frame.GetWidget())
                                           : MakeSizeBox(bar, frame.GetWidget());
        box->setToolTip(button->toolTip());
        QAction* boxAction = bar->insertWidget(button, box);
        boxAction->setProperty("txCmdId", id);
        boxAction->setIcon(button->icon());
        bar->removeAction(button);
        delete button;
    }
}

} // namespace tx::shell
