// Internal: what the standard controls do by default, over the toolkit's widgets: their class
// names, their text, the standard messages (clipboard, selection, check, progress, icon) and the
// notifications they send their parent (clicked, changed, selection changed, focus).
#pragma once

#include "platform/ui/UiTypes.h"

#include <QString>
#include <string>

class QWidget;

namespace tx::ui {

std::string ClassNameOf(const QWidget* widget);
QString TextOf(const QWidget* widget);
void SetTextOf(QWidget* widget, const QString& text);
// Shows program data (a name, a number) as it stands: an '&' in it marks no mnemonic on a
// button, a frame or a label naming a field, whose own captions read it so; a label takes it
// as plain text.
void SetDataTextOf(QWidget* widget, const QString& text);
// The control with id `id` among the children of `root`, looking through containers that are
// no window of their own.
QWidget* FindControl(const QWidget* root, int id);
void SetBackground(QWidget* widget, COLORREF color);
// The colour of `widget`'s text.
void SetTextColour(QWidget* widget, COLORREF color);
// Default processing of the standard control messages; `handled` tells whether `message` is one.
LRESULT StdControlProc(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam, bool* handled);
// Makes `control` send its notifications (WM_COMMAND with a notification code) to its parent.
void ConnectNotifications(QWidget* control);
// Sends WM_COMMAND(id, code) from `control` to its nearest window ancestor.
void NotifyParent(QWidget* control, int code);

} // namespace tx::ui
