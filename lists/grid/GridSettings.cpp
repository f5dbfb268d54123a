/*
 * Stores a grid's layout under one key path: columns, sizes and line styles as registry values,
 * highlights through m_highlights. SetKeyPath comes first, since the readers and writers check
 * IsSet and otherwise give empty results or do nothing. Columns are numbered from 1 and highlights
 * from 0, each with a separate count that bounds the reading. Link chains are stored farthest link
 * first, while StoredColumn and SaveColumn take them nearest first, so the order is reversed on
 * the way in and out.
 */
#include "lists/grid/GridSettings.h"

#include "lists/grid/GridCtrl.h"
#include "platform/ui/Gdi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Indexed by style type, in the same order as the table in DefaultStyle; a changed order would
// give stored styles to other lines.
const char* const kStyleNames[CGridCtrl::kStyles] = {
    "StyleHeader",      "StyleSelector",     "StyleLineOdd",      "StyleLineEven",
    "StyleCurrentLine", "StyleIndexLineOdd", "StyleIndexLineEven"};

Chaine ColumnName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "Column%d", n);
    return Chaine(name);
}

// The link's position comes first and the column number second: the first link of column 3 is
// "Link-0-3".
Chaine LinkName(unsigned index, int n) {
    char name[48];
    std::snprintf(name, sizeof name, "Link-%u-%d", index, n);
    return Chaine(name);
}

Chaine HighlightKey(int n, const char* name) {
    char key[48];
    std::snprintf(key, sizeof key, "%d-%s", n, name);
    return Chaine(key);
}

} // namespace

// The type is not checked here and must lie between 0 and kStyles - 1.
sLineStyle CGridSettings::DefaultStyle(int type) {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF grey = RGB(228, 228, 228);
    struct Entry {
        COLORREF text, back;
        int height, weight;
    };
    // The current line swaps the text and window colours. A negative height asks for a character
    // height and a positive one for a cell height, as in any LOGFONT, so -11 and 12 are not
    // measured alike.
    const Entry entries[CGridCtrl::kStyles] = {{text, face, -11, 700},   {text, face, -11, 400},
                                               {text, grey, -11, 400},   {text, window, -11, 400},
                                               {window, text, -11, 400}, {text, grey, 12, 600},
                                               {text, window, 12, 600}};
    const Entry& e = entries[type];
    sLineStyle style;
    style.textColor = e.text;
    style.backColor = e.back;
    style.font.lfHeight = e.height;
    style.font.lfWeight = e.weight;
    std::strncpy(style.font.lfFaceName, "Sans Serif", sizeof style.font.lfFaceName - 1);
    return style;
}

Chaine CGridSettings::RegistryPath(const Chaine& keyPath) {
    Chaine registryPath;
    for (int i = 0; i < keyPath.GetLength(); ++i)
        registryPath += keyPath.c_str()[i] == '/' ? '\\' : keyPath.c_str()[i];
    return registryPath;
}

void CGridSettings::SetKeyPath(const Chaine& keyPath) {
    m_keyPath = keyPath;
    m_highlights.SetSection(keyPath);
    // The key is reset first, so that when IsSet() is false no key of the former path stays in
    // use.
    m_key = ERegKey();
    if (IsSet())
        m_key.SetKey(kRegAppUser, RegistryPath(keyPath));
}

int32_t CGridSettings::GetColumnCount() const {
    return IsSet() ? ERegValue(m_key, "#Columns").Get(0) : 0;
}

void CGridSettings::SetColumnCount(int32_t count) {
    if (IsSet())
        ERegValue(m_key, "#Columns").Set(count);
}

int32_t CGridSettings::GetRowsHeight() const {
    return IsSet() ? ERegValue(m_key, "RowsHeight").Get(0) : 0;
}

// Applies sizes, line styles and highlights to the grid; columns are loaded separately by
// LoadColumns.
bool CGridSettings::Load(CGridCtrl& ctrl) {
    if (!IsSet())
        return false;
    ctrl.SetSettings(this);
    const CListeIni defaults(m_keyPath);
    // A registry value of 0 counts as absent and gives way to the defaults, which use other names
    // for two of the sizes. If both give 0 or less, the grid keeps the size it has.
    const auto stored = [&](const char* name, const char* defaultName) {
        const int32_t value = ERegValue(m_key, name).Get(0);
        return value != 0 ? value : defaults.GetInt(defaultName);
    };
    if (const int32_t height = stored("RowsHeight", "RowsHeight"); height > 0)
        ctrl.m_nRowHeight = height;
    if (const int32_t width = stored("SizeHeader", "HeightHeader"); width > 0)
        ctrl.m_nSideHeadingWidth = width;
    if (const int32_t height = stored("SizeSelector", "HeightSelector"); height > 0)
        ctrl.m_nTopHeadingHeight = height;
    for (int type = 0; type < CGridCtrl::kStyles; ++type) {
        sLineStyle style;
        if (!ReadStyle(type, style))
            style = DefaultStyle(type);
        ctrl.SetStyle(type, style);
    }
    // The grid's highlights are removed first, so that those of an earlier load do not remain
    // beside the stored ones.
    ctrl.RemoveAllHighlightStyles();
    const int32_t highlights = GetHighlightCount();
    for (int n = 0; n < highlights; ++n)
        if (sHighlightStyle highlight; ReadHighlight(n, highlight))
            ctrl.SetHighlightStyle(highlight);
    // True only when the registry itself holds a row height; one taken from the defaults does not
    // count, though it was applied above.
    return GetRowsHeight() != 0;
}

// Returns how many columns were really added, which can be less than the stored count. Links are
// passed on in stored order, farthest first.
int CGridSettings::LoadColumns(CGridCtrl& ctrl) {
    CGridData* data = ctrl.GetGridData();
    if (!IsSet() || data == nullptr)
        return 0;
    const int32_t count = GetColumnCount();
    int added = 0;
    for (int n = 1; n <= count; ++n) {
        Column column;
        std::vector<uint32_t> links;
        if (ReadColumn(n, column) && ReadLinks(n, links, column.links) &&
            data->AddVariableColumn(column.variable, links, int(column.width), 0)) {
            ++added;
            continue;
        }
        // A column that cannot be read or added loses its stored value, so it is not tried again
        // from that text. The count and the numbers of the other columns stay unchanged.
        ERegKey(m_key).DeleteValue(ColumnName(n));
    }
    return added;
}

// Exchanges only the link chains: each column keeps its variable, width and third value. Both are
// read completely before either is written, so nothing changes if one is unreadable or has
// variable 0.
void CGridSettings::SwapColumnLinks(int a, int b) {
    Column first, second;
    std::vector<uint32_t> linksA, linksB;
    if (a == b || !ReadColumn(a, first) || !ReadColumn(b, second) || first.variable == 0 ||
        second.variable == 0 || !ReadLinks(a, linksA, first.links) ||
        !ReadLinks(b, linksB, second.links))
        return;
    // Read in stored order, handed over nearest link first.
    std::reverse(linksA.begin(), linksA.end());
    std::reverse(linksB.begin(), linksB.end());
    SaveColumn(b, second.variable, second.width, second.third, linksA);
    SaveColumn(a, first.variable, first.width, first.third, linksB);
}

bool CGridSettings::ReadColumn(int n, Column& column) const {
    if (!IsSet())
        return false;
    const Chaine text = ERegValue(m_key, ColumnName(n)).Get("");
    // Without a stored text only the width is filled, from the defaults, and the other members
    // keep the caller's values. Success therefore does not prove there is a variable, which is why
    // ReadStoredColumns and SwapColumnLinks test it.
    if (text.IsEmpty()) {
        column.width = uint32_t(CListeIni(m_keyPath).GetColumnWidth(n));
        return column.width != 0;
    }
    // The fourth number is read only to reach the link count behind it, then dropped. All five
    // must be present.
    unsigned fourth = 0;
    return std::sscanf(text.c_str(), "%u,%u,%u,%u,%u", &column.variable, &column.width,
                       &column.third, &fourth, &column.links) == 5;
}

int32_t CGridSettings::GetHighlightCount() const {
    return IsSet() ? m_highlights.GetInt("HighLightCount") : 0;
}

bool CGridSettings::ReadHighlight(int n, sHighlightStyle& highlight) const {
    if (!IsSet() ||
        !ParseStyle(m_highlights.GetText(HighlightKey(n, "HighLight").c_str()), highlight.style))
        return false;
    highlight.filterId = m_highlights.GetInt(HighlightKey(n, "FilterIndex").c_str());
    // The order is the storage number itself, and enabled is set because SaveHighlight stores no
    // disabled highlight.
    highlight.order = n;
    highlight.enabled = 1;
    return true;
}

void CGridSettings::SaveHighlight(const sHighlightStyle& highlight) {
    if (!IsSet() || highlight.enabled == 0 || highlight.order < 0)
        return;
    // The count follows the highlight saved last, so callers save in rising order; saving order 0
    // after order 2 would leave a count of 1 and hide the other two.
    m_highlights.SetInt("HighLightCount", highlight.order + 1);
    m_highlights.SetText(HighlightKey(highlight.order, "HighLight").c_str(),
                         FormatStyle(highlight.style));
    m_highlights.SetInt(HighlightKey(highlight.order, "FilterIndex").c_str(), highlight.filterId);
}

void CGridSettings::SaveColumn(int n, uint32_t variable, uint32_t width, uint32_t third,
                               const std::vector<uint32_t>& nearestFirst) {
    if (!IsSet())
        return;
    // An entirely empty column means deletion of the stored value.
    if (variable == 0 && width == 0 && third == 0 && nearestFirst.empty()) {
        m_key.DeleteValue(ColumnName(n));
        return;
    }
    char text[64];
    // Variable 12, width 80 and one link give "12,80,0,4294967295,1l". The final l is a plain
    // letter after the link count; sscanf has its five numbers by then and leaves it unread. At
    // most the text takes 56 bytes: five numbers of ten digits, four commas, the letter and the
    // terminator.
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%ul", unsigned(variable), unsigned(width),
                  unsigned(third), 4294967295u, unsigned(nearestFirst.size()));
    ERegValue(m_key, ColumnName(n)).Set(text);
    unsigned index = 0;
    // Walks the chain backwards: for nearestFirst {7, 3}, link 0 is stored as 3 and link 1 as 7.
    for (auto link = nearestFirst.rbegin(); link != nearestFirst.rend(); ++link)
        ERegValue(m_key, LinkName(index++, n)).Set(Chaine().Format("%u ", unsigned(*link)));
}

// Gives all the links or none: one missing link empties the vector and fails. A count of 0
// succeeds with no links. Links are appended, so the vector should come in empty.
bool CGridSettings::ReadLinks(int n, std::vector<uint32_t>& links, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i) {
        const Chaine text = IsSet() ? ERegValue(m_key, LinkName(i, n)).Get("") : Chaine();
        unsigned link = 0;
        if (std::sscanf(text.c_str(), "%u", &link) != 1) {
            links.clear();
            return false;
        }
        links.push_back(link);
    }
    return true;
}

// Relies on the count still being the old one, so it has to run before the new count is written.
// Link values are left in place; they are read only as far as a column's own link count reaches.
void CGridSettings::ClearColumns(int first) {
    const int32_t count = GetColumnCount();
    for (int n = first; n <= count; ++n)
        m_key.DeleteValue(ColumnName(n));
}

std::vector<IGridColumnStore::StoredColumn> CGridSettings::ReadStoredColumns() const {
    std::vector<StoredColumn> columns;
    const int32_t count = GetColumnCount();
    for (int n = 1; n <= count; ++n) {
        Column column;
        std::vector<uint32_t> links;
        // Unreadable columns and those without a variable are skipped, so positions in the result
        // can differ from the stored numbers. Chains are turned nearest first, ready to go back
        // through WriteColumns.
        if (ReadColumn(n, column) && column.variable != 0 && ReadLinks(n, links, column.links))
            columns.push_back({column.variable, column.width,
                               std::vector<uint32_t>(links.rbegin(), links.rend())});
    }
    return columns;
}

void CGridSettings::WriteColumns(const std::vector<StoredColumn>& columns, CGridCtrl& ctrl) {
    int n = 0;
    for (const StoredColumn& column : columns)
        SaveColumn(++n, column.variable, column.width, 0, column.nearestFirst);
    // Each column is written over its stored value, which is left as it is when unchanged;
    // only the columns there are no more are deleted.
    ClearColumns(n + 1);
    // With 5 columns stored and 3 given, columns 4 and 5 are deleted above and only then does the
    // count become 3.
    SetColumnCount(n);
    LoadColumns(ctrl);
    ctrl.ApplyColumnWidths();
}

void CGridSettings::SaveColumns(CGridCtrl& ctrl) {
    CGridData* data = ctrl.GetGridData();
    if (!IsSet() || data == nullptr)
        return;
    const ERegBatch settings;
    int n = 0;
    for (int col : ctrl.GetColumnOrder()) {
        const CGridCol* column = data->GetColumn(col);
        // A skipped column uses up no number, so the stored columns run from 1 without gaps, in
        // the order GetColumnOrder gives.
        if (column == nullptr || column->GetId() == 0)
            continue;
        // The chain is kept as the column holds it: link value 0 is the grid table's link.
        const std::vector<uint32_t>& chain = column->GetLinks();
        // Reversed here and once more in SaveColumn, the chain ends up stored as the column holds
        // it, which is the order LoadColumns hands back.
        SaveColumn(++n, column->GetId(), uint32_t(ctrl.GetColWidth(col)), 0,
                   std::vector<uint32_t>(chain.rbegin(), chain.rend()));
    }
    ClearColumns(n + 1);
    ERegValue(m_key, "#Columns").Set(int32_t(n));
    ERegValue(m_key, "RowsHeight").Set(int32_t(ctrl.GetRowHeight()));
    // A size of 0 is not written, so a positive size stored earlier stays.
    if (ctrl.m_nSideHeadingWidth > 0)
        ERegValue(m_key, "SizeHeader").Set(int32_t(ctrl.m_nSideHeadingWidth));
    if (ctrl.m_nTopHeadingHeight > 0)
        ERegValue(m_key, "SizeSelector").Set(int32_t(ctrl.m_nTopHeadingHeight));
}

Chaine CGridSettings::FormatStyle(const sLineStyle& style) {
    char face[32] = {};
    std::strncpy(face, style.font.lfFaceName, sizeof face - 1);
    // ParseStyle reads the font name with %s, which stops at a space, so "MS Sans Serif" is stored
    // as "MS@Sans@Serif". An empty name is written as "@" to keep the last field present; it reads
    // back as a single space.
    for (char& c : face)
        if (c == ' ')
            c = '@';
    char text[160];
    std::snprintf(text, sizeof text, "%d %d, %d %d, %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d %s",
                  style.reserved1, style.reserved2, int32_t(style.backColor),
                  int32_t(style.textColor), long(style.font.lfHeight), 0L, 0L, 0L,
                  long(style.font.lfWeight), style.font.lfItalic, style.font.lfUnderline,
                  style.font.lfStrikeOut, style.font.lfCharSet, 0, 0, 0, 0,
                  face[0] != 0 ? face : "@");
    return Chaine(text);
}

bool CGridSettings::ParseStyle(const Chaine& text, sLineStyle& style) {
    int r1 = 0, r2 = 0, back = 0, fore = 0;
    long height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
    int italic = 0, underline = 0, strike = 0, charset = 0, out = 0, clip = 0, quality = 0,
        pitch = 0;
    char face[32] = {};
    // All 18 fields must be read before anything is assigned, so a damaged text leaves the
    // caller's style untouched. The 31 character limit leaves room for the terminator in face.
    // Width, escapement, orientation and the four numbers before the name are read just to keep
    // the place.
    if (std::sscanf(text.c_str(), "%d %d, %d %d, %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d %31s",
                    &r1, &r2, &back, &fore, &height, &width, &escapement, &orientation, &weight,
                    &italic, &underline, &strike, &charset, &out, &clip, &quality, &pitch,
                    face) != 18)
        return false;
    for (char& c : face)
        if (c == '@')
            c = ' ';
    style.reserved1 = r1;
    style.reserved2 = r2;
    style.backColor = COLORREF(back);
    style.textColor = COLORREF(fore);
    style.font.lfHeight = LONG(height);
    style.font.lfWeight = LONG(weight);
    style.font.lfItalic = BYTE(italic);
    style.font.lfUnderline = BYTE(underline);
    style.font.lfStrikeOut = BYTE(strike);
    style.font.lfCharSet = BYTE(charset);
    std::memcpy(style.font.lfFaceName, face, sizeof face);
    return true;
}

bool CGridSettings::ReadStyle(int type, sLineStyle& style) const {
    // The range check also guards the index into kStyleNames. False covers an absent value as well
    // as a damaged one, and Load then takes the default style.
    if (!IsSet() || type < 0 || type >= CGridCtrl::kStyles)
        return false;
    const Chaine text = ERegValue(m_key, kStyleNames[type]).Get("");
    return !text.IsEmpty() && ParseStyle(text, style);
}

// A type out of range is ignored without notice, as is any write while IsSet() is false.
void CGridSettings::WriteStyle(int type, const sLineStyle& style) {
    if (IsSet() && type >= 0 && type < CGridCtrl::kStyles)
        ERegValue(m_key, kStyleNames[type]).Set(FormatStyle(style));
}
