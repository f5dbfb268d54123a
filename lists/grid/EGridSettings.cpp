/*
 * Stores a grid's columns, heights, styles and background, and a window's placement, as named
 * values under one registry key. Load selects the key by name, and most readers and writers check
 * IsSet first, giving zero, empty or false, or writing nothing, without it. Columns are numbered
 * entries plus a count, with their link chains in separate values named after the variable. List
 * grids and editable grids have their own load and save overloads over this same column format.
 */
#include "lists/grid/EGridSettings.h"

#include "core/NativePath.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "lists/grid/ListeIni.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WinApp.h"
#include "windows/controls/EGrid.h"

#include <QMdiArea>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* const kGridStyleNames[EGridSettings::kStyles] = {
    "StyleHeader", "StyleSelector", "StyleLineOdd", "StyleLineEven", "StyleCurrentLine"};

// Show commands of a placement.
enum : int {
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
    kShowMinNoActive = 6,
    kShowMinNoActivate = 7
};
// Written for a maximised window; when restoring, the show command alone decides the state.
constexpr unsigned kRestoreToMaximized = 2;

// The main frame shows its child windows as the tabs of a workbook.
bool IsWorkbookMode() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return main != nullptr && main->GetMdiArea() != nullptr &&
           main->GetMdiArea()->viewMode() == QMdiArea::TabbedView;
}

Chaine NumberedValue(const char* format, unsigned n) {
    return Chaine().FormatChecked(format, n);
}

// Link 0 of variable 1234 is named "Link-0-1234". The name holds the variable and not the column
// number, so a column keeps its link names when it moves.
Chaine LinkValueName(unsigned index, uint32_t variable) {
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

// A null name keeps the key already selected, and a null grid limits the call to selecting the key
// and telling whether a layout is saved. With a grid, heights, styles and background are applied
// too, but the columns are left to LoadColumns.
bool EGridSettings::Load(const char* keyName, CGridCtrl* grid) {
    if (keyName != nullptr) {
        m_keyName = keyName;
        // The previous key is dropped first, so that m_key does not stay on the old name when
        // IsSet is false for the new one.
        m_key = ERegKey();
        if (IsSet())
            m_key.SetKey(kRegAppUser, CGridSettings::RegistryPath(m_keyName));
    }
    // Taken from the stored value alone, before the defaults come in, so a height from the ini
    // defaults does not make a layout count as saved.
    const bool saved = GetHeightSelector() != 0;
    if (grid == nullptr)
        return saved;
    const CListeIni defaults(m_keyName);
    // A stored 0 counts as absent. With 0 stored and 18 in the defaults the grid gets 18; if the
    // result is 0 or less, the grid keeps its present size.
    const auto height = [&](int32_t stored, const char* name) {
        return stored != 0 ? stored : defaults.GetInt(name);
    };
    if (const int32_t lines = height(GetHeightLines(), "HeightLines"); lines > 0) {
        grid->m_nRowHeight = lines;
        grid->SetRowHeight(lines);
    }
    if (const int32_t selector = height(GetHeightSelector(), "HeightSelector"); selector > 0) {
        grid->m_nSideHeadingWidth = selector;
        grid->SetSideHeadingWidth(selector);
    }
    if (const int32_t header = height(GetHeightHeader(), "HeightHeader"); header > 0) {
        grid->m_nTopHeadingHeight = header;
        grid->SetTopHeadingHeight(header);
    }
    for (int index = 0; index < kStyles; ++index) {
        sLineStyle style;
        if (!ReadStyle(index, style))
            style = DefaultStyle(index);
        ApplyStyle(*grid, index, style);
    }
    // Without a readable brush the grid keeps its present background, unlike the styles, which
    // fall back to DefaultStyle.
    if (int32_t back = 0, hatchColour = 0, hatch = 0; ReadBrush(back, hatchColour, hatch))
        ApplyBrush(*grid, back, hatchColour, hatch);
    Chaine image;
    if (int32_t flag = 0; ReadBitmap(image, flag))
        ApplyBitmap(*grid, image, flag);
    grid->RedrawAll();
    return saved;
}

// Appends the first variable of each listed key, in the order of `keyIds`. The result tells only
// that key numbers were given: it is true even when none matched. A variable that leads two listed
// keys is appended twice.
bool EGridSettings::GetKeyLeadVariables(const DRubricTable& table,
                                        const std::vector<uint32_t>* keyIds,
                                        std::vector<uint32_t>& leadVariables) {
    if (keyIds == nullptr || keyIds->empty())
        return false;
    for (uint32_t id : *keyIds)
        for (const auto& key : table.GetKeys())
            if (uint32_t(key->GetNumber()) == id && !key->GetSegments().empty() &&
                key->GetSegments().front().variable != nullptr)
                leadVariables.push_back(key->GetSegments().front().variable->GetAccelerator());
    return true;
}

// Adds the stored columns to the grid's data in their numbered order. It removes none, so columns
// already there stay in front. An entry that cannot be read, repeats a variable or is refused by
// the data is passed over and the loop goes on.
void EGridSettings::LoadColumns(CGridCtrl& grid, bool keyIcons, const std::vector<uint32_t>* keyIds,
                                std::vector<uint32_t>* leadVariables) {
    CGridData* data = grid.GetGridData();
    if (!IsSet() || data == nullptr)
        return;
    std::vector<uint32_t> leads;
    const EDataTable* table = data->GetTable();
    const bool hasKeys = table != nullptr && table->GetRubric() != nullptr &&
                         GetKeyLeadVariables(*table->GetRubric(), keyIds, leads);
    if (leadVariables != nullptr)
        leadVariables->insert(leadVariables->end(), leads.begin(), leads.end());
    uint32_t current = 0, direction = 0, third = 0;
    const bool hasCurrent = ReadCurrentKey(current, direction, third);
    uint32_t count = uint32_t(GetColumnCount());
    // The count was cast to unsigned, so a negative one lands here too: -1 becomes 4294967295 and
    // is replaced by 20. A count of exactly 100 is kept.
    if (count > 100)
        count = 20;
    std::vector<uint32_t> added;
    for (unsigned n = 1; n <= count; ++n) {
        Column column;
        if (!ReadColumn(n, column, true) ||
            std::find(added.begin(), added.end(), column.variable) != added.end())
            continue;
        added.push_back(column.variable);
        std::vector<uint32_t> links;
        if (column.links != 0)
            ReadLinks(column.variable, links, column.links);
        if (!data->AddVariableColumn(column.variable, links, int(column.width), 0))
            continue;
        // Only variables leading one of the given keys get an icon. The one named by CurrentKey
        // shows the up arrow for direction 0 and the down arrow otherwise; the other leads, or all
        // of them when no current key is stored, show the plain key.
        int icon = 0;
        if (hasKeys && keyIcons &&
            std::find(leads.begin(), leads.end(), column.variable) != leads.end())
            icon = !hasCurrent || current != column.variable ? kIconKey
                   : direction == 0                          ? CGridData::kKeyIconUp
                                                             : CGridData::kKeyIconDown;
        // The column just added is the last one, hence the index.
        data->GetColumn(data->GetNumCols() - 1)->SetKeyIcon(icon);
    }
    grid.ApplyColumnWidths();
}

// Writes the columns in display order, then the count and the heights. Entries left from a longer
// earlier layout are not deleted here; the new count keeps them from being read.
void EGridSettings::SaveColumns(CGridCtrl& grid, bool keyIcons,
                                const std::map<uint32_t, uint32_t>* linkMap) {
    CGridData* data = grid.GetGridData();
    if (!IsSet() || data == nullptr)
        return;
    const ERegBatch settings;
    unsigned n = 0;
    for (int col : grid.GetColumnOrder()) {
        const CGridCol* column = data->GetColumn(col);
        if (column == nullptr)
            continue;
        // Each column keeps its own chain, wherever it was moved.
        std::vector<uint32_t> nearestFirst(column->GetLinks().rbegin(), column->GetLinks().rend());
        // The map serves only a column without a chain of its own, and gives it a single link.
        if (nearestFirst.empty() && linkMap != nullptr)
            if (const auto link = linkMap->find(column->GetId()); link != linkMap->end())
                nearestFirst.push_back(link->second);
        // The number rises only for a column that is written, so the entries have no gaps: if the
        // second of three is null, Column1 and Column2 are written and the count is 2.
        SaveColumn(++n, column->GetId(), uint32_t(grid.GetColWidth(col)),
                   uint32_t(column->GetAlignment()) & 0xFFFF, &nearestFirst);
    }
    SetColumnCount(int32_t(n));
    ERegValue(m_key, "HeightLines").Set(int32_t(grid.GetRowHeight()));
    ERegValue(m_key, "HeightSelector").Set(int32_t(grid.GetSideHeadingWidth()));
    ERegValue(m_key, "HeightHeader").Set(int32_t(grid.GetTopHeadingHeight()));
    ERegValue(m_key, "KeyIconActive").Set(int32_t(keyIcons ? 1 : 0));
}

// Returns the chains nearest first, the reverse of their stored order. An entry without text is
// skipped unless the ini file gives it a width, and a column whose chain cannot be read in full
// comes back with no links.
std::vector<IGridColumnStore::StoredColumn> EGridSettings::ReadStoredColumns() const {
    std::vector<StoredColumn> columns;
    const int32_t count = GetColumnCount();
    for (int32_t n = 1; n <= count; ++n) {
        Column column;
        if (!ReadColumn(unsigned(n), column, false))
            continue;
        std::vector<uint32_t> links;
        ReadLinks(column.variable, links, column.links);
        columns.push_back(
            {column.variable, column.width, std::vector<uint32_t>(links.rbegin(), links.rend())});
    }
    return columns;
}

void EGridSettings::StoreColumns(const std::vector<StoredColumn>& columns) {
    const ERegBatch settings;
    // Clearing goes by the old count, so it must come before SetColumnCount, and before the new
    // entries, which it would otherwise delete.
    ClearColumns();
    unsigned n = 0;
    for (const StoredColumn& column : columns)
        SaveColumn(++n, column.variable, column.width, 0, &column.nearestFirst);
    SetColumnCount(int32_t(n));
}

// The grid is filled by reading the store back, so it receives what a later load would give it.
void EGridSettings::WriteColumns(const std::vector<StoredColumn>& columns, CGridCtrl& grid) {
    StoreColumns(columns);
    LoadColumns(grid, GetKeyIconActive() != 0, nullptr, nullptr);
}

// Shows only the table's own columns, those without links. The grid is emptied only once there is
// something to show, so an early false leaves its columns alone. If AddCol refuses every column,
// the result is also false but the grid is then empty.
bool EGridSettings::LoadColumns(EGrid& grid) {
    std::vector<StoredColumn> shown;
    for (const StoredColumn& column : ReadStoredColumns())
        if (column.nearestFirst.empty())
            shown.push_back(column);
    if (!IsSet() || grid.GetData() == nullptr || shown.empty())
        return false;
    grid.RemoveAllCols();
    bool any = false;
    for (const StoredColumn& column : shown)
        if (grid.AddCol(column.variable)) {
            grid.SetColWidth(column.variable, int(column.width));
            any = true;
        }
    return any;
}

void EGridSettings::SaveColumns(const EGrid& grid) {
    if (!IsSet())
        return;
    const ERegBatch settings;
    std::vector<StoredColumn> columns;
    for (uint32_t variable : grid.GetColumns())
        columns.push_back({variable, uint32_t(grid.GetColWidth(variable)), {}});
    StoreColumns(columns);
    // A stored selector width is what tells a saved layout.
    ERegValue(m_key, "HeightSelector").Set(int32_t(std::max(1, grid.GetSelectorWidth())));
}

void EGridSettings::ApplyStyle(CGridCtrl& grid, int index, const sLineStyle& style) {
    if (index < 0 || index >= kStyles)
        return;
    // The lines keep the grid's own border values.
    sLineStyle applied = style;
    // Styles 0 and 1, the header and the selector, take the border given in `style`; 2 to 4 are
    // the line styles.
    if (index >= 2) {
        applied.reserved1 = grid.GetStyle(index).reserved1;
        applied.reserved2 = grid.GetStyle(index).reserved2;
    }
    grid.SetStyle(index, applied);
}

// A hatch style of 0 means none and is turned into kNoHatch; the property sheet makes the opposite
// change when it fills its background page.
void EGridSettings::ApplyBrush(CGridCtrl& grid, int32_t background, int32_t hatchColour,
                               int32_t hatchStyle) {
    grid.SetBackground(COLORREF(background), COLORREF(hatchColour),
                       hatchStyle != 0 ? int(hatchStyle) : CUGCtrl::kNoHatch);
}

void EGridSettings::ApplyBitmap(CGridCtrl& grid, const Chaine& name, int32_t flag) {
    // An image that fails to load removes the present one as well, so no earlier image stays
    // behind under a new name.
    if (name.IsEmpty() || !grid.SetBackgroundImage(tx::core::NativePath(name), flag != 0))
        grid.RemoveBackgroundImage();
}

// An absent value and a stored 0 look the same to the caller.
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
    return IsSet() ? ERegValue(m_key, NumberedValue("Column%u", n)).Get(0) : 0;
}

int32_t EGridSettings::GetIDCommand(unsigned n) const {
    return IsSet() ? ERegValue(m_key, NumberedValue("IDCommand%u", n)).Get(0) : 0;
}

void EGridSettings::SetColumnCount(int32_t count) {
    if (IsSet())
        ERegValue(m_key, "#Columns").Set(count);
}

// `whenAbsent` is the answer for an entry with neither text nor a width in the ini file. Text that
// does not give five numbers is refused whatever its value.
bool EGridSettings::ReadColumn(unsigned n, Column& column, bool whenAbsent) const {
    if (!IsSet())
        return false;
    const Chaine text = ERegValue(m_key, NumberedValue("Column%u", n)).Get("");
    if (text.IsEmpty()) {
        // The width shipped in "Liste.ini" for that column, when there is one.
        if (const int32_t width = CListeIni(m_keyName).GetColumnWidth(int(n)); width != 0) {
            // Only the width is filled in; the variable and the other fields stay as the caller
            // built them.
            column.width = uint32_t(width);
            return true;
        }
        return whenAbsent;
    }
    unsigned variable = 0, width = 0, format = 0, dropped = 0, links = 0;
    if (std::sscanf(text.c_str(), "%u,%u,%u,%u,%u", &variable, &width, &format, &dropped, &links) !=
        5)
        return false;
    // The text holds the width before the format, while the structure takes the format first. The
    // fourth number is read only to reach the link count.
    column = {variable, format, width, links};
    return true;
}

// Zero numbers together with a null `links` delete the entry. An empty vector does not: it writes
// a column with no links, which is how StoreColumns passes a plain column.
void EGridSettings::SaveColumn(unsigned n, uint32_t variable, uint32_t width, uint32_t format,
                               const std::vector<uint32_t>* links) {
    if (!IsSet())
        return;
    if (variable == 0 && width == 0 && format == 0 && links == nullptr) {
        m_key.DeleteValue(NumberedValue("Column%u", n));
        return;
    }
    const size_t count = links != nullptr ? links->size() : 0;
    char text[96];
    // Variable 1234, width 80, format 0 and two links give "1234,80,0,4294967295,2l". The closing
    // letter does no harm in ReadColumn, whose last %u stops before it.
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%ul", unsigned(variable), unsigned(width),
                  unsigned(format), 4294967295u, unsigned(count));
    ERegValue(m_key, NumberedValue("Column%u", n)).Set(text);
    // The chain comes in nearest first and is written farthest first. For {10, 20}, Link-0
    // receives 20 and Link-1 receives 10, so ReadLinks yields {20, 10} and ReadStoredColumns turns
    // it round again.
    for (size_t j = 0; j < count; ++j) {
        char link[24];
        std::snprintf(link, sizeof link, "%u ", unsigned((*links)[count - 1 - j]));
        ERegValue(m_key, LinkValueName(unsigned(j), variable)).Set(link);
    }
}

void EGridSettings::ReadLinks(uint32_t variable, std::vector<uint32_t>& links,
                              unsigned count) const {
    for (unsigned j = 0; j < count; ++j) {
        const Chaine text =
            IsSet() ? ERegValue(m_key, LinkValueName(j, variable)).Get("") : Chaine();
        unsigned link = 0;
        // A chain is read whole or not at all: one missing or unreadable link empties the result,
        // since a shortened chain would lead to another record.
        if (std::sscanf(text.c_str(), "%u", &link) != 1) {
            links.clear();
            return;
        }
        links.push_back(link);
    }
}

// Deletes the entries up to the stored count. The link values remain, but how many of them are
// read depends on the count in the column's new text.
void EGridSettings::ClearColumns() {
    const int32_t count = GetColumnCount();
    for (int32_t n = 1; n <= count; ++n)
        m_key.DeleteValue(NumberedValue("Column%u", unsigned(n)));
}

// The outputs are set only when all three numbers were read. The variable is parsed as signed, so
// a stored -1 comes back as 4294967295.
bool EGridSettings::ReadCurrentKey(uint32_t& variable, uint32_t& direction, uint32_t& third) const {
    int v = 0;
    unsigned d = 0, t = 0;
    if (!IsSet() || std::sscanf(GetString("CurrentKey").c_str(), "%d %u %u", &v, &d, &t) != 3)
        return false;
    variable = uint32_t(v);
    direction = d;
    third = t;
    return true;
}

// False for an absent or unreadable style as well as for a bad index; Load then takes
// DefaultStyle.
bool EGridSettings::ReadStyle(int index, sLineStyle& style) const {
    if (!IsSet() || index < 0 || index >= kStyles)
        return false;
    const Chaine text = GetString(kGridStyleNames[index]);
    return !text.IsEmpty() && CGridSettings::ParseStyle(text, style);
}

void EGridSettings::SaveStyle(int index, const sLineStyle& style) {
    if (index >= 0 && index < kStyles)
        SetString(kGridStyleNames[index], CGridSettings::FormatStyle(style));
}

// The header and the selector follow the system colours, while the odd, even and current lines
// have fixed ones: white, light blue and pale yellow behind black text. An index out of range gets
// the header's style.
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
    // A negative height asks for the character height rather than the cell height; a weight of 400
    // is normal.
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
    // All three numbers must be present, otherwise the outputs stay untouched.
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
    // The width 259 leaves room for the terminator in `file`. A value with a flag but no name
    // yields one field and is refused.
    if (!IsSet() || std::sscanf(GetString("Bitmap").c_str(), "%d %259s", &f, file) != 2)
        return false;
    // %s stops at a blank, so SaveBitmap stores each space as '@' and this loop turns it back: "1
    // My@Pictures/a.bmp" gives "My Pictures/a.bmp" with flag 1.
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

// True means the placement has been dealt with, not that a stored one was found: in workbook mode
// a window other than a dialog returns true before any value is read. False comes from a missing
// widget or key, or from a value that is incomplete or has its edges reversed.
bool EGridSettings::RestoreWindowPlacement(CWnd* window, const char* valueName) const {
    QWidget* widget = window != nullptr ? window->GetWidget() : nullptr;
    if (widget == nullptr || !IsSet())
        return false;
    const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
    const bool mdiChild = dynamic_cast<CMDIChildWnd*>(window) != nullptr;
    if (!dialog && IsWorkbookMode()) {
        // The workbook lays out its own tabs, so a frame or child window is only maximised and any
        // other window is left as it is.
        if (mdiChild || dynamic_cast<CFrameWnd*>(window) != nullptr)
            widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
        return true;
    }
    unsigned flags = 0, show = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0, left = 0, top = 0, right = 0, bottom = 0;
    if (std::sscanf(GetString(ValueName(valueName).c_str()).c_str(),
                    "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &flags, &show, &minX, &minY, &maxX, &maxY,
                    &left, &top, &right, &bottom) != 10 ||
        right < left || bottom < top)
        return false;
    // A dialog takes only the rectangle; its stored show command is not applied.
    if (dialog) {
        widget->setGeometry(left, top, right - left, bottom - top);
        return true;
    }
    // The rectangle is the normal one: given while neither maximised nor minimised.
    const Qt::WindowStates normal =
        widget->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    widget->setWindowState(normal);
    widget->setGeometry(left, top, right - left, bottom - top);
    // A hidden window keeps hidden: the toolkit shows a window it maximises or minimises.
    if (!widget->isVisible())
        return true;
    if (int(show) == kShowMaximized)
        widget->setWindowState(normal | Qt::WindowMaximized);
    else if (IsMinimizedShow(int(show)))
        widget->setWindowState(normal | Qt::WindowMinimized);
    return true;
}

void EGridSettings::SaveWindowPlacement(CWnd* window, const char* valueName) {
    QWidget* widget = window != nullptr ? window->GetWidget() : nullptr;
    if (widget == nullptr || !IsSet())
        return;
    const bool dialog = dynamic_cast<CDialog*>(window) != nullptr;
    // In workbook mode only dialogs and the main window are saved, so the placement a child window
    // had outside the tabs is not overwritten.
    if (IsWorkbookMode() && !dialog && window != AfxGetMainWnd())
        return;
    const bool maximized = widget->isMaximized();
    const bool minimized = widget->isMinimized();
    // Minimised wins when both states are set; the maximised state is then still recorded in the
    // flags.
    const int show = minimized ? kShowMinimized : maximized ? kShowMaximized : kShowNormal;
    // The rectangle the window has when neither maximised nor minimised.
    const QRect normal = (maximized || minimized) && widget->normalGeometry().isValid()
                             ? widget->normalGeometry()
                             : widget->geometry();
    char text[128];
    // Right and bottom are computed as left plus width and top plus height because QRect::right()
    // is one less. With left 100 and width 800 the text holds 900, and restoring gives 900 - 100 =
    // 800; with 899 the window would shrink by a pixel at each save and restore. The four -1 fill
    // the minimised and maximised positions, which restoring does not use.
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d",
                  maximized ? kRestoreToMaximized : 0u, unsigned(show), -1, -1, -1, -1,
                  normal.left(), normal.top(), normal.left() + normal.width(),
                  normal.top() + normal.height());
    SetString(ValueName(valueName).c_str(), Chaine(text));
}
