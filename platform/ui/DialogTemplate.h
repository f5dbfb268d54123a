// Dialog templates: the description of a dialog, form or page (caption, font, size in dialog
// units, controls with id, kind, text, styles, optional geometry, anchors and bound variable),
// compiled from resources/ui at build time, and the builder that turns one into widgets.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstddef>

class QWidget;
class QSize;

namespace tx::ui {

enum class ControlKind : uint8_t {
    Static,
    Edit,
    RichEdit,
    Button,
    DefButton,
    Check,
    Radio,
    Group,
    Combo,     // editable drop-down
    ComboList, // drop-down list
    ListBox,
    Progress,
    Icon,
    Tab,
    Tree,
    ListView,
    Date,
    Slider,
    Spin, // up-down arrows whose buddy is the control just before
    Time, // hours, minutes and seconds
};

// Control styles of the template language (not the window system's numbers).
enum ControlStyle : DWORD {
    CS_HIDDEN = 1u << 0,
    CS_DISABLED = 1u << 1,
    CS_MULTILINE = 1u << 2,
    CS_READONLY = 1u << 3,
    CS_PASSWORD = 1u << 4,
    CS_SMOOTH = 1u << 5,
    CS_RIGHT = 1u << 6,
    CS_CENTER = 1u << 7,
    CS_SORT = 1u << 8,
    CS_TRISTATE = 1u << 9,
    CS_NUMBER = 1u << 10,
    CS_VSCROLL = 1u << 11,
    CS_TABS_BOTTOM = 1u << 12,
    CS_TABS_LEFT = 1u << 13,
    CS_TABS_RIGHT = 1u << 14,
};

// Dialog styles of the template language.
enum DialogStyle : DWORD {
    DS_CHILD = 1u << 0,
    DS_CAPTION = 1u << 1,
    DS_SYSMENU = 1u << 2,
    DS_MODALFRAME = 1u << 3,
    DS_CENTER = 1u << 4,
    DS_VISIBLE = 1u << 5,
};

struct DialogControl {
    int id;
    ControlKind kind;
    const char* text; // Windows-1252; for an icon, empty
    DWORD style;      // ControlStyle bits
    int x, y, cx, cy; // dialog units; x < 0 when the template gives no geometry
    // Sides the control keeps its distance to: letters of "LTRB"; with "H" it shares the
    // change of height with another control (see AnchorKeeper).
    const char* anchor;
    const char* bind; // the variable the control is bound to, or nullptr
    UINT image;       // icon resource of an icon control, else 0
};

struct DialogTemplate {
    UINT id;
    const char* caption; // Windows-1252
    const char* fontName;
    int fontSize;
    int cx, cy;  // dialog units
    DWORD style; // DialogStyle bits
    const DialogControl* controls;
    size_t count;
};

// The template of `id`, or nullptr.
const DialogTemplate* FindDialogTemplate(UINT id);
// Adds templates to the table (the compiled resources do it at start-up; tests add their own).
void RegisterDialogTemplates(const DialogTemplate* templates, size_t count);

// Pixels of a length in dialog units, horizontally and vertically.
int DluToPixelsX(int dlu);
int DluToPixelsY(int dlu);

// Creates the controls of `tpl` as children of `parent`, applies the template's font and gives
// `parent` the template's size. Returns that size in pixels.
QSize BuildDialogControls(const DialogTemplate& tpl, QWidget* parent);

} // namespace tx::ui
