// The prompt line of a window's status bar. Menus and toolbar buttons tell their owner window
// which command the pointer is on (WM_SETMESSAGESTRING, the command's id) and when it left
// (WM_POPMESSAGESTRING, the idle message's id); the window shows the command's prompt, the first
// line of the string of the command's id, and its idle message once the pointer has left.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

class QMenu;
class QMenuBar;
class QWidget;

enum : UINT { WM_SETMESSAGESTRING = 0x0362, WM_POPMESSAGESTRING = 0x0375 };

namespace tx::ui {

// The prompt of `command` (Windows-1252): its string up to the first line break, at most 255
// characters; empty when the command has no string.
std::string CommandPrompt(UINT command);

// The text a WM_SETMESSAGESTRING carries: the text `lParam` points to when it is given, else
// the prompt of command `wParam`.
std::string MessageStringText(WPARAM wParam, LPARAM lParam);

// Hovering an item of `menu` or of its sub-menus sends `owner` the item's command (0 for a
// popup or a separator: nothing to say); the menu closing sends the idle message.
void ShowMenuPrompts(QMenu* menu, CWnd* owner);

// The pointer entering `button` sends `owner` the command; leaving it, the idle message.
void ShowButtonPrompt(QWidget* button, UINT command, CWnd* owner);

// The pointer on a command put on `bar` itself sends `owner` the command (0 on a drop-down's
// title); leaving the bar, the idle message. Made again, it replaces the earlier one.
void ShowMenuBarPrompts(QMenuBar* bar, CWnd* owner);

} // namespace tx::ui
