/*
 * Gives the listed controls of a dialog a common title look, taking the colours from each
 * control's own palette.
 */
#include "windows/controls/TitleStyle.h"

#include "platform/ui/Wnd.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace tx::windows {

void StyleTitles(CWnd& dialog, std::initializer_list<unsigned> ids) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    font.setWeight(QFont::ExtraBold);
    for (const unsigned id : ids) {
        CWnd* title = dialog.GetDlgItem(int(id));
        QWidget* widget = title ? title->GetWidget() : nullptr;
        // An id without a control, or whose control has no widget yet, is skipped and the others
        // are still styled.
        if (widget == nullptr)
            continue;
        widget->setFont(font);
        QPalette colours = widget->palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Shadow));
        colours.setColor(QPalette::Window, colours.color(QPalette::Button));
        widget->setPalette(colours);
        // Without this a plain child widget would not paint its Window colour.
        widget->setAutoFillBackground(true);
    }
}

} // namespace tx::windows
