/*
 * Turns statistics into painted grid cells: GetCell picks the row's colours, then fills in a
 * heading or a figure with its number and text. The turnover, stock and party grids keep no
 * figures of their own: Figure reads doubles from the caller's record at the offsets the zone
 * gives, so a record recomputed in place shows at the next repaint. A negative row asks for a
 * column heading, a negative column for a row heading. The stock-state grid differs in holding its
 * rows itself, sized by SetRows and filled through Rows().
 */
#include "cards/items/StatGrids.h"

#include "core/Durations.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "tables/stats/CStatAnnee.h"

namespace tx::cards::items {

namespace {

using tx::stats::LitDouble;

constexpr COLORREF kStatBlue = RGB(99, 154, 216), kStatOrange = RGB(233, 184, 82),
                   kStatBeige = RGB(245, 232, 188), kStatWhite = RGB(255, 255, 255),
                   kStatBlack = RGB(0, 0, 0);
// On a turnover grid row 0 is the carried-forward row, rows 1 to 12 the months and row 13 the
// total. On a stock grid row 0 is the inventory, row 1 the carried-forward row, rows 2 to 13 the
// months and row 14 the total. Headings, colours and record offsets are all worked out from these
// positions, so a change here has to be followed in them.
constexpr long kTurnoverRows = 14, kStockRows = 15;

// The text of a figure with `decimals` decimals, a comma for the point.
Chaine StatNumber(double value, int decimals) {
    Chaine text = FormatDecimal(value, decimals, false);
    // ToDecimalComma is handed a writable buffer, hence the copy of the text.
    std::string copy(text.c_str());
    return ToDecimalComma(copy.data(), 0);
}

// Heading, background and text of one row: the carried-forward row orange, the total blue,
// the inventory beige, the months white with blue headings.
struct StatRowLook {
    COLORREF headingBack, headingText, cellBack, cellText;
};
StatRowLook RowLook(bool report, bool total, bool inventory) {
    // The first flag set wins: a row passed as both carried forward and total comes out orange.
    if (report)
        return {kStatOrange, kStatWhite, kStatOrange, kStatWhite};
    if (total)
        return {kStatBlue, kStatWhite, kStatBlue, kStatWhite};
    if (inventory)
        return {kStatBeige, kStatBlack, kStatBeige, kStatBlack};
    return {kStatWhite, kStatBlue, kStatWhite, kStatBlack};
}

void PaintStatCell(CUGCell& cell, const StatRowLook& look, bool heading) {
    cell.SetBackColor(heading ? look.headingBack : look.cellBack);
    cell.SetTextColor(heading ? look.headingText : look.cellText);
}

void PaintColumnHeading(CUGCell& cell, const Chaine& text) {
    cell.text = text;
    cell.SetBackColor(kStatBlue);
    cell.SetTextColor(kStatWhite);
}

// The month shown `back` months before the current one.
Chaine MonthHeading(int back) {
    EDate month;
    month.Today();
    month.SetNbMonths(-back);
    return Chaine(tx::stats::LibelleMois(month.month, month.year).c_str());
}

const Precisions& StatPrecisions() {
    return AppContext::Get().precisions;
}

// "Report", the months, then "Total" (with "Inventaire" first on a stock grid).
Chaine StatRowHeading(bool stock, long row) {
    using namespace tx::res::ids;
    const long last = stock ? kStockRows - 1 : kTurnoverRows - 1;
    const long firstMonth = stock ? 2 : 1;
    if (row == last)
        return tx::core::ResourceText(kTotalStock);
    if (row == firstMonth - 1)
        return tx::core::ResourceText(kLigneReport);
    // On a turnover grid row 0 has already been taken by the carried-forward test, so only a stock
    // grid gets this heading.
    if (row == 0)
        return tx::core::ResourceText(kLigneInventaire);
    if (row < 0 || row > last)
        return Chaine();
    // The last month row is the current month. On a turnover grid row 12 gives 13 - 1 - 12 = 0
    // months back and row 1 gives 11; on a stock grid row 13 gives 0 and row 2 gives 11.
    return MonthHeading(int(last - 1 - row));
}

// A turnover figure's cell: turnover and margin with the amount decimals, none in thousands.
void SetTurnoverCell(CUGCell& cell, double value, bool thousands) {
    cell.alignment = CUGCell::kRight;
    cell.dataType = CUGCell::kNumber;
    cell.number = value;
    cell.text = StatNumber(value, thousands ? 0 : StatPrecisions().montant);
}

} // namespace

// The zone, like the record, is not copied: it is held by reference and has to outlive this
// source.
StatGridSource::StatGridSource(StatGridKind kind, const unsigned char* record,
                               const tx::stats::ZoneCalculee& zone)
    : m_kind(kind), m_record(record), m_zone(zone) {}

int StatGridSource::GetNumCols() const {
    return m_kind == StatGridKind::Turnover ? 4 : 6;
}

long StatGridSource::GetRowsLoaded() const {
    return m_kind == StatGridKind::Turnover ? kTurnoverRows : kStockRows;
}

Chaine StatGridSource::GetColName(int col) const {
    using namespace tx::res::ids;
    static constexpr uint32_t kTurnoverHeadings[] = {kBaseQuantite, kBaseChiffreAffaires,
                                                     kColonneMarge, kColonneQuantiteBase};
    // The stock columns as shown: entries, exits, stock, supplier orders, customer orders,
    // virtual stock.
    static constexpr uint32_t kStockHeadings[] = {kKindEntrees, kKindSorties, kColonneStockActuel,
                                                  kCommFourn,   kCommClient,  kColonneStockVirtuel};
    if (col < 0 || col >= GetNumCols())
        return Chaine();
    // Hours change the heading of the first column only; the base quantity in column 3 keeps its
    // own.
    if (m_kind == StatGridKind::Turnover)
        return tx::core::ResourceText(col == 0 && m_hours ? kDureeHeures : kTurnoverHeadings[col]);
    return tx::core::ResourceText(kStockHeadings[col]);
}

Chaine StatGridSource::RowHeading(long row) const {
    return StatRowHeading(m_kind != StatGridKind::Turnover, row);
}

// Stock figures are stored as two doubles, the quantity at `offset` and the value 8 bytes further;
// the grid's kind alone decides which one is read.
double StatGridSource::Pair(int offset) const {
    return LitDouble(m_record, offset + (m_kind == StatGridKind::StockValue ? 8 : 0));
}

std::array<double, 4> StatGridSource::Movements(long row) const {
    const tx::stats::GroupeFigures* group = &m_zone.colonnes;
    int column = 0;
    if (row == 1)
        group = &m_zone.ouverture;
    else if (row == kStockRows - 1)
        group = &m_zone.fin;
    else
        column = int(row - 2);
    // The inventory row has no movements. `column` is -2 here, so the return must come before an
    // offset is made from it.
    if (row == 0)
        return {};
    // A month takes 16 bytes, one quantity and value pair. Row 5 is column 3, at 48, and the value
    // grid reads 8 further, at 56.
    const int at = 16 * column;
    return {Pair(group->entrees + at), Pair(group->sorties + at), Pair(group->cdeFourn + at),
            Pair(group->cdeClients + at)};
}

double StatGridSource::Figure(long row, int col) const {
    if (row < 0 || row >= GetRowsLoaded() || col < 0 || col >= GetNumCols())
        return 0;
    if (m_kind == StatGridKind::Turnover) {
        const tx::stats::GroupeFigures& group = row == 0                   ? m_zone.ouverture
                                                : row == kTurnoverRows - 1 ? m_zone.fin
                                                                           : m_zone.colonnes;
        // Only the month group is indexed by month; the carried-forward and total groups are read
        // at column 0. Row 5 is column 4: its quantity lies 64 bytes into `ventes`, which steps by
        // 16, and its turnover 32 bytes into `netHT`, which steps by 8.
        const int column = &group == &m_zone.colonnes ? int(row - 1) : 0;
        const double divisor = m_thousands && (col == 1 || col == 2) ? 1000.0 : 1.0;
        switch (col) {
        case 0:
            return LitDouble(m_record, group.ventes + 16 * column);
        case 1:
            return LitDouble(m_record, group.netHT + 8 * column) / divisor;
        case 2:
            return LitDouble(m_record, group.marge + 8 * column) / divisor;
        default:
            return LitDouble(m_record, group.qteBase + 8 * column);
        }
    }
    const double inventory = Pair(m_zone.inventaireAppliquee);
    // Columns 2 and 5 are running figures, so the four movements are shown in columns 0, 1, 3 and
    // 4. Past column 2 the index drops by one: column 4, the customer orders, is m[3].
    if (col < 2 || col == 3 || col == 4) {
        const std::array<double, 4> m = Movements(row);
        return col < 2 ? m[size_t(col)] : m[size_t(col - 1)];
    }
    // The running stock: the inventory plus the net movements of every row down to this one;
    // the total row takes the figures to the end of the period at once.
    double stock = inventory, ordered = 0;
    // From row 1, the loop does not run for row 0, which shows the bare inventory. With an
    // inventory of 100, 20 in and 5 out carried forward, then 15 out in the first month, row 1
    // shows 115 and row 2 shows 100. The total row starts at itself, since adding the rows above
    // would count their movements twice.
    const long from = row == kStockRows - 1 ? row : 1;
    for (long r = from; r <= row; ++r) {
        const std::array<double, 4> m = Movements(r);
        stock += m[0] - m[1];
        ordered += m[2] - m[3];
    }
    // Supplier orders raise the virtual stock and customer orders lower it: a stock of 100 with 30
    // ordered from suppliers and 10 by customers gives 120.
    return col == 2 ? stock : stock + ordered;
}

void StatGridSource::GetCell(int col, long row, CUGCell& cell) {
    const long last = GetRowsLoaded() - 1;
    const bool stock = m_kind != StatGridKind::Turnover;
    const StatRowLook look = RowLook(row == (stock ? 1 : 0), row == last, stock && row == 0);
    if (row < 0) {
        PaintColumnHeading(cell, GetColName(col));
        return;
    }
    if (col < 0) {
        cell.text = RowHeading(row);
        PaintStatCell(cell, look, true);
        return;
    }
    PaintStatCell(cell, look, false);
    cell.alignment = CUGCell::kRight;
    cell.dataType = CUGCell::kNumber;
    const double value = Figure(row, col);
    cell.number = value;
    const Precisions& p = StatPrecisions();
    // This column is text because it may hold hours and minutes. A zero is given no text, though
    // cell.number still holds it.
    if (m_kind == StatGridKind::Turnover && col == 0) {
        cell.dataType = CUGCell::kText;
        if (value != 0)
            cell.text = m_hours ? FormatHoursMinutes(value) : StatNumber(value, p.quantite);
        return;
    }
    int decimals = p.quantite;
    // Turnover, margin and stock values take the amount decimals, other figures the quantity
    // decimals. Thousands matter on the turnover grid only: stock values are neither divided in
    // Figure nor stripped of decimals here.
    if ((m_kind == StatGridKind::Turnover && (col == 1 || col == 2)) ||
        m_kind == StatGridKind::StockValue)
        decimals = m_thousands && m_kind == StatGridKind::Turnover ? 0 : p.montant;
    cell.text = StatNumber(value, decimals);
}

// Without the margin the grid has one column, and Figure and GetColName then answer column 1 with
// 0 and an empty text.
PartyStatGridSource::PartyStatGridSource(const unsigned char* record,
                                         const tx::stats::ZoneTiers& zone, bool margin)
    : m_record(record), m_zone(zone), m_margin(margin) {}

long PartyStatGridSource::GetRowsLoaded() const {
    return kTurnoverRows;
}

Chaine PartyStatGridSource::GetColName(int col) const {
    using namespace tx::res::ids;
    if (col < 0 || col >= GetNumCols())
        return Chaine();
    return tx::core::ResourceText(col == 0 ? kBaseChiffreAffaires : kColonneMarge);
}

double PartyStatGridSource::Figure(long row, int col) const {
    if (row < 0 || row >= kTurnoverRows || col < 0 || col >= GetNumCols())
        return 0;
    // Turnover and margin are the party record's first two figures.
    const tx::stats::FigureTiers& figure = m_zone.figures[size_t(col)];
    // Months are 8 bytes apart: row 1 reads at `colonnes` itself and row 12 reads 88 bytes
    // further.
    const int at = row == 0                   ? figure.ouverture
                   : row == kTurnoverRows - 1 ? figure.fin
                                              : figure.colonnes + 8 * int(row - 1);
    return LitDouble(m_record, at) / (m_thousands ? 1000.0 : 1.0);
}

void PartyStatGridSource::GetCell(int col, long row, CUGCell& cell) {
    const StatRowLook look = RowLook(row == 0, row == kTurnoverRows - 1, false);
    if (row < 0) {
        PaintColumnHeading(cell, GetColName(col));
        return;
    }
    if (col < 0) {
        cell.text = StatRowHeading(false, row);
        PaintStatCell(cell, look, true);
        return;
    }
    PaintStatCell(cell, look, false);
    SetTurnoverCell(cell, Figure(row, col), m_thousands);
}

Chaine StockStateSource::GetColName(int col) const {
    using namespace tx::res::ids;
    // A Row has to be filled in this order, as GetCell uses the column as its index. Customer
    // orders come before supplier orders here, the reverse of the stock movements grid.
    static constexpr uint32_t kStockStateHeadings[] = {
        kLigneInventaire,     kKindEntrees,         kKindSorties,
        kColonneStockActuel,  kKindCommandesClient, kColonneCommandesFournisseur,
        kColonneStockVirtuel, kColonnePMP};
    return col >= 0 && col < kFigures ? tx::core::ResourceText(kStockStateHeadings[col]) : Chaine();
}

void StockStateSource::GetCell(int col, long row, CUGCell& cell) {
    if (row < 0) {
        PaintColumnHeading(cell, GetColName(col));
        return;
    }
    // SetRows gives headings and rows the same size. This test protects the heading read below
    // only as long as the vector returned by Rows() is filled without being resized.
    if (row >= long(m_rows.size()))
        return;
    const bool total = row == long(m_rows.size()) - 1;
    // A single row stands out in orange rather than as a total.
    const StatRowLook look =
        RowLook(total && m_rows.size() == 1, total && m_rows.size() > 1, false);
    if (col < 0) {
        cell.text = m_headings[size_t(row)];
        PaintStatCell(cell, look, true);
        return;
    }
    PaintStatCell(cell, look, false);
    if (col >= kFigures)
        return;
    cell.alignment = CUGCell::kRight;
    cell.dataType = CUGCell::kNumber;
    cell.number = m_rows[size_t(row)][size_t(col)];
    const Precisions& p = StatPrecisions();
    // The average cost is the last figure, column 7; the seven before it keep the quantity
    // decimals whatever the setting.
    const bool averageCost = col == kFigures - 1;
    cell.text = StatNumber(cell.number, averageCost && m_averageCostInPrices ? p.prix : p.quantite);
}

} // namespace tx::cards::items
