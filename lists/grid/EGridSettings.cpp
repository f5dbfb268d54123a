#include "lists/grid/EGridSettings.h"

#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WinApp.h"

#include <QMdiArea>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

const char* const kStyleNames[EGridSettings::kStyles] = {
    "StyleHeader", "StyleSelector", "StyleLineOdd", "StyleLineEven", "StyleCurrentLine"};

// Show commands of a placement.
enum : int { kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3, kShowMinNoActive = 6,
             kShowMinNoActivate = 7 };
constexpr unsigned kRestoreToMaximized = 2;

// The main frame shows its child windows as the tabs of a workbook.
bool IsWorkbookMode() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return main != nullptr && main->GetMdiArea() != nullptr &&
           main->GetMdiArea()->viewMode() == QMdiArea::TabbedView;
}

Chaine Numbered(const char* format, unsigned n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return Chaine(name);
}

Chaine LinkName(unsigned index, uint32_t variable) {
    char name[48];
    std::snprintf(name, sizeof name, "Link-%u-%u", index, unsigned(variable));
    return Chaine(name);
}

Chaine ValueName(const char* valueName) {
    return Chaine(valueName != nullptr ? valueName : "WindowPlacement");
}

bool IsMinimizedShow(int show) {
    return show == kShowMinimized || show == kShowMinNoActive || show == kShowMinNoActivate;
}

} // namespace

EGridSettings::EGridSettings(const char* keyName) {
    if (keyName != nullptr)
        Load(keyName);
}

bool EGridSettings::Load(const char* keyName) {
    if (keyName != nullptr) {
        m_keyName = keyName;
        m_key = ERegKey();
        if (IsSet())
            m_key.SetKey(kRegAppUser, CGridSettings::RegistryPath(m_keyName));
    }
    return GetHeightSelector() != 0;
}

int32_t EGridSettings::Number(const char* name) const {
    return IsSet() ? ERegValue(m_key, name).Get(0) : 0;
}

Chaine EGridSettings::GetString(const char* name) const {
    return IsSet() ? ERegValue(m_key, name).Get("") : Chaine();
}

void EGridSettings::SetString(const char* name, const Chaine& text) {
    if (IsSet())
        ERegValue(m_key, name).Set(text);
}

int32_t EGridSettings::GetColumnValue(unsigned n) const {
    return IsSet() ? ERegValue(m_key, Numbered("Column%u", n)).Get(0) : 0;
}

int32_t EGridSettings::GetIDCommand(unsigned n) const {
    return IsSet() ? ERegValue(m_key, Numbered("IDCommand%u", n)).Get(0) : 0;
}

void EGridSettings::SetColumnCount(int32_t count) {
    if (IsSet())
        ERegValue(m_key, "#Columns").Set(count);
}

bool EGridSettings::ReadColumn(unsigned n, Column& column, bool whenAbsent) const {
    if (!IsSet())
        return false;
    const Chaine text = ERegValue(m_key, Numbered("Column%u", n)).Get("");
    if (text.IsEmpty())
        return whenAbsent;
    unsigned variable = 0, width = 0, format = 0, dropped = 0, links = 0;
    if (std::sscanf(text.c_str(), "%u,%u,%u,%u,%u", &variable, &width, &format, &dropped,
                    &links) != 5)
        return false;
    column = {variable, format, width, links};
    return true;
}

void EGridSettings::SaveColumn(unsigned n, uint32_t variable, uint32_t width, uint32_t format,
                               const std::vector<uint32_t>* links) {
    if (!IsSet())
        return;
    if (variable == 0 && width == 0 && format == 0 && links == nullptr) {
        m_key.DeleteValue(Numbered("Column%u", n));
        return;
    }
    const size_t count = links != nullptr ? links->size() : 0;
    char text[96];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%ul", unsigned(variable), unsigned(width),
                  unsigned(format), 4294967295u, unsigned(count));
    ERegValue(m_key, Numbered("Column%u", n)).Set(text);
    for (size_t j = 0; j < count; ++j) {
        char link[24];
        std::snprintf(link, sizeof link, "%u ", unsigned((*links)[count - 1 - j]));
        ERegValue(m_key, LinkName(unsigned(j), variable)).Set(link);
    }
}

void EGridSettings::ReadLinks(uint32_t variable, std::vector<uint32_t>& links,
                              unsigned count) const {
    for (unsigned j = 0; j < count; ++j) {
        const Chaine text = IsSet() ? ERegValue(m_key, LinkName(j, variable)).Get("") : Chaine();
        unsigned link = 0;
        if (std::sscanf(text.c_str(), "%u", &link) != 1) {
            links.clear();
            return;
        }
        links.push_back(link);
    }
}

void EGridSettings::ClearColumns() {
    const int32_t count = GetColumnCount();
    for (int32_t n = 1; n <= count; ++n)
        m_key.DeleteValue(Numbered("Column%u", unsigned(n)));
}

bool EGridSettings::ReadCurrentKey(uint32_t& variable, uint32_t& direction,
                                   uint32_t& third) const {
    int v = 0;
    unsigned d = 0, t = 0;
    if (!IsSet() || std::sscanf(GetString("CurrentKey").c_str(), "%d %u %u", &v, &d, &t) != 3)
        return false;
    variable = uint32_t(v);
    direction = d;
    third = t;
    return true;
}

bool EGridSettings::ReadStyle(int index, sLineStyle& style) const {
    if (!IsSet() || index < 0 || index >= kStyles)
        return false;
    const Chaine text = GetString(kStyleNames[index]);
    return !text.IsEmpty() && CGridSettings::ParseStyle(text, style);
}

void EGridSettings::SaveStyle(int index, const sLineStyle& style) {
    if (index >= 0 && index < kStyles)
        SetString(kStyleNames[index], CGridSettings::FormatStyle(style));
}

sLineStyle EGridSettings::DefaultStyle(int index) {
    struct Entry {
        COLORREF text, back;
        int32_t border, borderColour;
    };
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    constexpr int32_t kButtonBorder = 0x400000;
    const Entry entries[kStyles] = {
        {text, face, kButtonBorder, int32_t(RGB(192, 192, 192))},
        {text, face, kButtonBorder, int32_t(RGB(192, 192, 192))},
        {RGB(0, 0, 0), RGB(255, 255, 255), 0, 0},
        {RGB(0, 0, 0), RGB(187, 209, 247), 0, 0},
        {RGB(0, 0, 0), RGB(255, 255, 202), 0, 0},
    };
    const Entry& e = entries[index >= 0 && index < kStyles ? index : 0];
    sLineStyle style;
    style.textColor = e.text;
    style.backColor = e.back;
    style.reserved1 = e.border;
    style.reserved2 = e.borderColour;
    style.font.lfHeight = -11;
    style.font.lfWeight = 400;
    style.font.lfCharSet = 0;
    std::strncpy(style.font.lfFaceName, "MS Sans Serif", sizeof style.font.lfFaceName - 1);
    return style;
}

bool EGridSettings::ReadBrush(int32_t& background, int32_t& hatchColour,
                              int32_t& hatchStyle) const {
    int b = 0, h = 0;
    long s = 0;
    if (!IsSet() || std::sscanf(GetString("Brush").c_str(), "%d %d %ld", &b, &h, &s) != 3)
        return false;
    background = b;
    hatchColour = h;
    hatchStyle = int32_t(s);
    return true;
}

void EGridSettings::SaveBrush(int32_t background, int32_t hatchColour, int32_t hatchStyle) {
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %ld", background, hatchColour, long(hatchStyle));
    SetString("Brush", Chaine(text));
}

bool EGridSettings::ReadBitmap(Chaine& name, int32_t& flag) const {
    int f = 0;
    char file[260] = {};
    if (!IsSet() || std::sscanf(GetString("Bitmap").c_str(), "%d %259s", &f, file) != 2)
        return false;
    for (char& c : file)
        if (c == '@')
            c = ' ';
    name = file;
    flag = f;
    return true;
}

void EGridSettings::SaveBitmap(const Chaine& name, int32_t flag) {
    std::string file(name.c_str());
    for (char& c : file)
        if (c == ' ')
            c = '@';
    SetString("Bitmap", Chaine((std::to_string(flag) + " " + file).c_str()));
}

void EGridSettings::RestoreWindowPlacement(CWnd* window, const char* valueName) const {
    QWidget* widget = window != nullptr ? window->GetWidget() : nullptr;
    if (widget == nullptr || !IsSet())
        return;
    const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
    const bool mdiChild = dynamic_cast<CMDIChildWnd*>(window) != nullptr;
    if (!dialog && IsWorkbookMode()) {
        if (mdiChild || dynamic_cast<CFrameWnd*>(window) != nullptr)
            widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
        return;
    }
    unsigned flags = 0, show = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0, left = 0, top = 0, right = 0, bottom = 0;
    if (std::sscanf(GetString(ValueName(valueName).c_str()).c_str(),
                    "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &flags, &show, &minX, &minY, &maxX, &maxY,
                    &left, &top, &right, &bottom) != 10 ||
        right < left || bottom < top)
        return;
    if (dialog) {
        widget->setGeometry(left, top, right - left, bottom - top);
        return;
    }
    // The rectangle is the normal one: given while neither maximised nor minimised.
    const Qt::WindowStates normal =
        widget->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    widget->setWindowState(normal);
    widget->setGeometry(left, top, right - left, bottom - top);
    // A hidden window keeps hidden: the toolkit shows a window it maximises or minimises.
    if (!widget->isVisible())
        return;
    if (int(show) == kShowMaximized)
        widget->setWindowState(normal | Qt::WindowMaximized);
    else if (IsMinimizedShow(int(show)))
        widget->setWindowState(normal | Qt::WindowMinimized);
}

void EGridSettings::SaveWindowPlacement(CWnd* window, const char* valueName) {
    QWidget* widget = window != nullptr ? window->GetWidget() : nullptr;
    if (widget == nullptr || !IsSet())
        return;
    const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
    if (IsWorkbookMode() && !dialog && window != AfxGetMainWnd())
        return;
    const bool maximized = widget->isMaximized();
    const bool minimized = widget->isMinimized();
    const int show = minimized ? kShowMinimized : maximized ? kShowMaximized : kShowNormal;
    // The rectangle the window has when neither maximised nor minimised.
    const QRect normal =
        (maximized || minimized) && widget->normalGeometry().isValid() ? widget->normalGeometry()
                                                                        : widget->geometry();
    char text[128];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d",
                  maximized ? kRestoreToMaximized : 0u, unsigned(show), -1, -1, -1, -1,
                  normal.left(), normal.top(), normal.left() + normal.width(),
                  normal.top() + normal.height());
    SetString(ValueName(valueName).c_str(), Chaine(text));
}
