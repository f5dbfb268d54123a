// The text-formatting bar's font and size boxes and its colour drop-down.
#include "shell/frame/FormatBoxes.h"

#include "platform/ui/ColorSelector.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"
#include "resources/StringIds.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <string>

namespace {

constexpr int kFormatSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The colours the selector offers, four a row.
constexpr COLORREF kPalette[] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};
constexpr int kPaletteColumns = 4;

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

QIcon Swatch(COLORREF color) {
    QPixmap swatch(14, 14);
    swatch.fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    return QIcon(swatch);
}

// The selector: a grid of colours; a click tells the frame the colour and closes the menu.
QWidgetAction* MakeColorSelector(QMenu* menu, QWidget* frameWidget) {
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    for (size_t i = 0; i < std::size(kPalette); ++i) {
        const COLORREF color = kPalette[i];
        auto* swatch = new QToolButton(grid);
        swatch->setIcon(Swatch(color));
        swatch->setAutoRaise(true);
        swatch->setProperty("txColor", uint(color));
        layout->addWidget(swatch, int(i) / kPaletteColumns, int(i) % kPaletteColumns);
        QObject::connect(
            swatch, &QToolButton::clicked, menu, [menu, color, frame = QPointer(frameWidget)] {
                menu->close();
                tx::ui::ColorSelectorNotify notify;
                notify.hdr.idFrom = tx::shell::kCmdColorSelector;
                notify.hdr.code = tx::ui::kColorSelectorExecute;
                notify.color = color;
                SendToFrame(frame, WM_NOTIFY, tx::shell::kCmdColorSelector, LPARAM(&notify));
            });
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(grid);
    return action;
}

// The colour button keeps applying the last colour; its arrow opens the automatic colour and
// the selector. The menu hangs on the bar's button, not on its action, so that the bar still
// counts the button as the command it is.
void AddColorMenu(QToolBar* bar, QAction* button, QWidget* frameWidget) {
    auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(button));
    if (!tool || tool->menu())
        return;
    auto* menu = new QMenu(tool);
    QAction* automatic = menu->addAction(tx::ui::LoadText(tx::res::ids::kAutoColor));
    automatic->setProperty("txCmdId", tx::shell::kCmdAutoColor);
    automatic->setCheckable(true);
    QObject::connect(automatic, &QAction::triggered, menu, [frame = QPointer(frameWidget)] {
        SendToFrame(frame, WM_COMMAND, tx::shell::kCmdAutoColor, 0);
    });
    menu->addAction(MakeColorSelector(menu, frameWidget));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, frame = QPointer(frameWidget)] {
        if (CWnd* wnd = frame ? CWnd::FromHandlePermanent(frame) : nullptr)
            tx::ui::UpdateCommandActions(menu->actions(), wnd);
    });
    tool->setMenu(menu);
    tool->setPopupMode(QToolButton::MenuButtonPopup);
}

} // namespace

namespace tx::shell {

void InstallFormatBoxes(CToolBar& toolbar, CWnd& frame) {
    auto* bar = qobject_cast<QToolBar*>(toolbar.GetWidget());
    if (!bar)
        return;
    for (QAction* button : bar->actions()) {
        const UINT id = button->property("txCmdId").toUInt();
        if (id == kCmdTextColor)
            AddColorMenu(bar, button, frame.GetWidget());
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
