/*
 * Builds the dashboard's HTML page from a model and the company's statistics. Due dates are summed
 * first, since that step may rebuild the daily statistics read later; then the rankings are added
 * up and the single figures stored as named variables. Each marked block of the model is cut out,
 * merged once or once per row, and put back as the value of a section variable, before a last
 * merge fills the rest of the page. The field sets point at the buffers of open tables, so those
 * tables must stay open, and stand on the right record, while a block is merged.
 */
#include "print/dashboards/html/TableauDeBordPage.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Infos.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dossier/AppContext.h"
#include "env/DateText.h"
#include "env/RemplEngine.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/LinkChain.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CCalendar.h"
#include "tables/payments/CGEcheance.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/StatEchRebuild.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tx::print::dashboards {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;

using tx::core::ResourceText;
using tx::stats::CStatEch;

namespace {

constexpr const char* kVariablePattern = "${*}";
constexpr int kDashboardRows = 5;
constexpr int16_t kAmountFieldType = 2, kDateFieldType = 4, kTimeFieldType = 5;

// Where a statistics table keeps what the rankings add up, month m (0 to 11) at offset + 8 m.
struct DashboardRankingSource {
    // The code is read from the first `codeLength` bytes of the statistics record, and the same
    // length is used for key 0 of `entityTable` when its label is looked up.
    int table;
    int codeLength;
    uint32_t year, netHT, netTTC, margin, quantity; // margin and quantity 0: not kept
    int entityTable, labelOffset, labelLength;      // the label of the ranked code
};

// The code length stays 0 here and must be filled in by the caller, as DashboardSource does.
// Quantity and margin offsets of 0 make the ranking count months by turnover instead of quantity.
template <class R> constexpr DashboardRankingSource PartySource(int entity, int offset, int width) {
    return {int(R::kTable), 0,    R::kAnneeOffset, R::kNetHTOffset, R::kNetTTCOffset, 0, 0, entity,
            offset,         width};
}
template <class R> constexpr DashboardRankingSource ItemSource(int entity, int offset, int width) {
    // Sales quantities are kept in pairs (quantity, value) per month.
    return {int(R::kTable),
            0,
            R::kAnneeOffset,
            R::kVentesNetHTOffset,
            R::kVentesNetTTCOffset,
            R::kVentesMargeOffset,
            R::kVentesOffset,
            entity,
            offset,
            width};
}

// Label positions and code lengths describe the records byte for byte, so a change to a table's
// layout must be followed here. A set outside the listed ones would give a source of zeros.
DashboardRankingSource DashboardSource(CTableauDeBordPage::RankingSet set) {
    DashboardRankingSource s{};
    switch (set) {
    case CTableauDeBordPage::kCustomers:
        s = PartySource<tx::rec::StatCli>(int(tx::rec::Client::kTable),
                                          tx::rec::Client::ksCliRaisonSocOffset,
                                          tx::rec::Client::ksCliRaisonSocWidth);
        s.codeLength = 11;
        break;
    case CTableauDeBordPage::kCustomerFamilies:
        s = PartySource<tx::rec::StatFamCli>(int(tx::rec::FamCli::kTable), 7, 33);
        s.codeLength = 7;
        break;
    case CTableauDeBordPage::kItems:
        s = ItemSource<tx::rec::StatArt>(int(tx::rec::Article::kTable),
                                         tx::rec::Article::kDesignationOffset, 41);
        s.codeLength = 17;
        break;
    case CTableauDeBordPage::kItemFamilies:
        s = ItemSource<tx::rec::StatFamArt>(int(tx::rec::Famille::kTable), 9, 34);
        s.codeLength = 9;
        break;
    case CTableauDeBordPage::kItemMasters:
        s = ItemSource<tx::rec::StatArtMaster>(int(tx::rec::ArtMaster::kTable), 8, 41);
        s.codeLength = 8;
        break;
    }
    return s;
}

// Copied byte by byte because a field inside a packed record need not lie on an address fit for a
// double.
double DashboardDouble(const unsigned char* record, uint32_t offset) {
    double value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

struct DashboardRankingRow {
    std::string code; // Windows-1252
    double turnover = 0, quantity = 0, margin = 0;
};

struct DashboardRanking {
    std::vector<DashboardRankingRow> rows; // in the order the codes were first met
    double twelveMonths = 0, yearToDate = 0;
};

// The turnover (and for items their quantity and margin) of each code over the twelve months
// that end with the reference month, including tax when `includesTax`. A month counts when it
// has sales (a quantity for items, a turnover excluding tax for the others).
DashboardRanking BuildDashboardRanking(const DashboardRankingSource& s, const EDate& today,
                                       bool includesTax) {
    DashboardRanking ranking;
    // Holds indexes rather than pointers, because adding a row may move the whole vector. `row`
    // below is safe to keep only because it is used for one record, after the row was added.
    std::map<std::string, size_t> byCode;
    GDataTable stats(s.table);
    const int y = today.year, m = today.month;
    for (int32_t pos = stats.GetFirst(); pos >= 0; pos = stats.GetNext()) {
        const unsigned char* record = stats.GetBuffer();
        uint16_t year = 0;
        std::memcpy(&year, record + s.year, sizeof year);
        // With a reference day in June 2024, m is 6: the 2024 record gives months 0 to 5 and the
        // 2023 record months 6 to 11, twelve in all. In December the previous year gives none, as
        // its range would be 12 to 11. Records of other years keep the empty range 0 to -1.
        int first = 0, last = -1;
        if (year == y)
            first = 0, last = m - 1;
        else if (year == y - 1)
            first = m, last = 11;
        DashboardRankingRow* row = nullptr;
        for (int month = first; month <= last; ++month) {
            // Amounts are 8 bytes apart and quantities 16, since a value sits between two
            // quantities: March is month 2, so its net amount is at offset + 16 and its quantity
            // at offset + 32.
            const double netHT = DashboardDouble(record, s.netHT + 8 * uint32_t(month));
            const double quantity =
                s.quantity ? DashboardDouble(record, s.quantity + 16 * uint32_t(month)) : 0;
            if ((s.quantity ? quantity : netHT) == 0)
                continue;
            const double turnover =
                includesTax ? DashboardDouble(record, s.netTTC + 8 * uint32_t(month)) : netHT;
            // The row is looked up at the first month that counts, so a code without sales in the
            // period never enters the ranking. The records of two years for the same code meet in
            // one row.
            if (row == nullptr) {
                const std::string code(TexteChampZ(
                    std::string_view(reinterpret_cast<const char*>(record), size_t(s.codeLength))));
                auto [it, added] = byCode.emplace(code, ranking.rows.size());
                if (added)
                    ranking.rows.push_back({code});
                row = &ranking.rows[it->second];
            }
            row->turnover += turnover;
            if (s.quantity) {
                row->quantity += quantity;
                row->margin += DashboardDouble(record, s.margin + 8 * uint32_t(month));
            }
            ranking.twelveMonths += turnover;
            // Only months of the reference year reach this total: in June it covers January to
            // June, while the twelve-month total also holds July to December of the year before.
            if (year == y)
                ranking.yearToDate += turnover;
        }
        if (row != nullptr)
            RoundDecimals(row->turnover, 0);
    }
    RoundDecimals(ranking.twelveMonths, 0);
    RoundDecimals(ranking.yearToDate, 0);
    return ranking;
}

enum class DashboardOrder { Turnover, Quantity, Margin };

// The rows from the largest figure down; equal figures keep their order. A ranking whose
// figure is a turnover or a margin stops at the first one below 1 when `stopBelowOne`.
std::vector<DashboardRankingRow> DashboardTopRows(const DashboardRanking& ranking,
                                                  DashboardOrder order, bool stopBelowOne) {
    auto figure = [order](const DashboardRankingRow& row) {
        return order == DashboardOrder::Turnover   ? row.turnover
               : order == DashboardOrder::Quantity ? row.quantity
                                                   : row.margin;
    };
    // Sorts a copy, because the same ranking is used again for the turnover, quantity and margin
    // orders and its own order decides between equal figures.
    std::vector<DashboardRankingRow> rows = ranking.rows;
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return figure(a) > figure(b); });
    std::vector<DashboardRankingRow> top;
    for (const DashboardRankingRow& row : rows) {
        // The rows are already sorted, so once one figure is below 1 the following ones are too.
        // Figures 900, 40 and 0.5 give two rows with `stopBelowOne` and three without; at five
        // rows the list ends either way.
        if (int(top.size()) == kDashboardRows || (stopBelowOne && figure(row) < 1))
            break;
        top.push_back(row);
    }
    return top;
}

// The key is zero-filled to its full length before the search. A code whose record no longer
// exists gives an empty label, and its row is still shown with its figures.
Chaine DashboardLabel(const DashboardRankingSource& s, const std::string& code) {
    GDataTable entities(s.entityTable);
    std::vector<char> key(size_t(s.codeLength), '\0');
    std::memcpy(key.data(), code.data(), std::min(code.size(), key.size()));
    if (entities.GetEqual(0, key.data(), s.codeLength) < 0)
        return Chaine();
    const char* text = reinterpret_cast<const char*>(entities.GetBuffer()) + s.labelOffset;
    return TexteChamp(TexteChampZ(std::string_view(text, size_t(s.labelLength))));
}

// `value` must point at `size` bytes in the storage form of `type`, as they are imported without
// conversion here. The model then names the field as "group.name", for example ${Variable.CAJour}.
void SetDashboardField(RemplFieldAccess& set, const char* group, const char* name, int16_t type,
                       const void* value, int size) {
    ErFieldLocal field(type, size, false);
    field.SetName(name);
    field.Import(value);
    set.AddField(Chaine(group) + "." + name, field);
}

void SetDashboardAmount(RemplFieldAccess& set, const char* group, const char* name, double value) {
    SetDashboardField(set, group, name, kAmountFieldType, &value, 8);
}

// Dates travel in their four-byte record form, not as an EDate object, to match the field type and
// size given.
void SetDashboardDate(RemplFieldAccess& set, const char* group, const char* name,
                      const EDate& date) {
    unsigned char bytes[4];
    date.ToBytes(bytes);
    SetDashboardField(set, group, name, kDateFieldType, bytes, 4);
}

// The ranking's work record as a row shows it: "KRstat.Code", "KRstat.Libelle",
// "KRstat.CA", "KRstat.Quantite", "KRstat.Marge".
void SetDashboardRow(RemplFieldAccess& set, const DashboardRankingRow& row, const Chaine& label) {
    set.SetValue("KRstat", "Code", Chaine(row.code.c_str()));
    set.SetValue("KRstat", "Libelle", label);
    SetDashboardAmount(set, "KRstat", "CA", row.turnover);
    SetDashboardAmount(set, "KRstat", "Quantite", row.quantity);
    SetDashboardAmount(set, "KRstat", "Marge", row.margin);
}

// Cuts the block between "<!--<marker>Deb-->" and "<!--<marker>Fin-->" out of the model,
// leaving the variable of section `field` in its place; false (the model unchanged) when the
// markers are not a pair in that order.
bool CutDashboardSection(Chaine& model, const char* marker, const char* field, Chaine& block) {
    // With marker "Cli" and field "Clients", "a<!--CliDeb-->X<!--CliFin-->b" gives the block "X"
    // and leaves "a${Section.Clients}b". The opening "<!--" is part of the search, so "Cli" does
    // not match inside the "FamCli" markers. Only the first pair is cut.
    const Chaine start = Chaine("<!--") + marker + "Deb-->";
    const Chaine end = Chaine("<!--") + marker + "Fin-->";
    const int s = model.Find(start);
    const int e = model.Find(end);
    if (s < 0 || e < 0 || e <= s)
        return false;
    block = model.Mid(s + start.GetLength(), e - s - start.GetLength());
    model = model.Left(s) + "${Section." + field + "}" + model.Mid(e + end.GetLength());
    return true;
}

struct DashboardRankingSection {
    const char* marker;
    const char* field;
    CTableauDeBordPage::RankingSet set;
    DashboardOrder order;
    bool stopBelowOne;
};

// `marker` is the word in the model's comments and `field` the name of its section variable; they
// differ for "Cli" and "Clients". Each field name must also be in the list of sections that
// BuildPage empties by default, or a model without the block would leave its variable unset.
constexpr DashboardRankingSection kDashboardRankingSections[] = {
    {"Cli", "Clients", CTableauDeBordPage::kCustomers, DashboardOrder::Turnover, true},
    {"FamCli", "FamCli", CTableauDeBordPage::kCustomerFamilies, DashboardOrder::Turnover, true},
    {"ArtCa", "ArtCa", CTableauDeBordPage::kItems, DashboardOrder::Turnover, false},
    {"ArtQte", "ArtQte", CTableauDeBordPage::kItems, DashboardOrder::Quantity, false},
    {"ArtMarge", "ArtMarge", CTableauDeBordPage::kItems, DashboardOrder::Margin, true},
    {"FamArtCa", "FamArtCa", CTableauDeBordPage::kItemFamilies, DashboardOrder::Turnover, false},
    {"FamArtQte", "FamArtQte", CTableauDeBordPage::kItemFamilies, DashboardOrder::Quantity, false},
    {"FamArtMarge", "FamArtMarge", CTableauDeBordPage::kItemFamilies, DashboardOrder::Margin,
     false},
    {"ArtMasterCa", "ArtMasterCa", CTableauDeBordPage::kItemMasters, DashboardOrder::Turnover,
     false},
    {"ArtMasterQte", "ArtMasterQte", CTableauDeBordPage::kItemMasters, DashboardOrder::Quantity,
     false},
    {"ArtMasterMarge", "ArtMasterMarge", CTableauDeBordPage::kItemMasters, DashboardOrder::Margin,
     true},
};

// The documents' current record with the records its links lead to ("Piece>Client" ...), read
// along with it; the linked tables are the set's while it merges.
class DashboardDocuments {
public:
    explicit DashboardDocuments(RemplFieldAccess& set) : table(int(tx::rec::Piece::kTable)) {
        const DRubricTable* rubric = table.GetRubric();
        if (rubric == nullptr)
            return;
        // The set receives the address of the record buffer, so reading another document changes
        // what the next merge prints without setting any field again.
        set.AddTable(rubric, table.GetBuffer());
        for (const auto& link : rubric->GetLinks())
            if (EDataTable* linked = AddLinkAndSubLink(table, {link->GetAccelerator()}, m_linked))
                set.AddLinkedTable(rubric, link->GetAccelerator(), linked->GetBuffer());
    }
    // Runs before the members are destroyed, so the links are taken off the table while the linked
    // tables still exist.
    ~DashboardDocuments() { table.RemoveLinks(); }
    // A copy would own other buffers than those whose addresses were given to the set.
    DashboardDocuments(const DashboardDocuments&) = delete;
    DashboardDocuments& operator=(const DashboardDocuments&) = delete;

    GDataTable table;

private:
    std::vector<std::unique_ptr<EDataTable>> m_linked;
};

} // namespace

// The block is parsed afresh on each call and its variables are read from `set` during this call.
// Whoever merges a row must therefore store the row's values, or move to its record, first.
Chaine MergeTableauDeBordBlock(const Chaine& block, VFieldAccess& set) {
    RemplEngine engine;
    engine.SetFieldAccess(&set);
    engine.ParseHtml(block, kVariablePattern);
    Chaine out;
    engine.Render(out, nullptr);
    return out;
}

// Remembers which handles stand for the two due amounts, since GetText receives only a handle and
// not the name.
void* TBRemplFieldAccess::Find(const Chaine& name) {
    void* handle = RemplFieldAccess::Find(name);
    if (handle != nullptr && (name == "Variable.Retard" || name == "Variable.AVenir"))
        m_dueAmounts[handle] = name;
    return handle;
}

void TBRemplFieldAccess::Release(void* handle) {
    // Forgotten before the base class releases it: a handle value used again later for another
    // field would otherwise be formatted as a due amount.
    m_dueAmounts.erase(handle);
    RemplFieldAccess::Release(handle);
}

void TBRemplFieldAccess::GetText(Chaine& out, void* handle, void* context, int flags) {
    const auto due = m_dueAmounts.find(handle);
    // The field is found again by name at each call. When it is absent, or the handle is not a due
    // amount, the base class writes the text.
    ErField* field = due != m_dueAmounts.end() ? FindField(due->second) : nullptr;
    if (field == nullptr) {
        RemplFieldAccess::GetText(out, handle, context, flags);
        return;
    }
    // The due amounts show the dossier's decimals for amounts even when they are round.
    out.Empty();
    if ((flags & kMergeEmptyIfEmpty) && field->GetBuffer()->IsEmpty())
        return;
    field->GetText(out, 0, AppContext::Get().precisions.montant,
                   flags & (kMergeNoGrouping | kMergeRegional));
}

CTableauDeBordPage::CTableauDeBordPage(const Chaine& modelFolder, const Chaine& workFolder)
    : m_modelFolder(modelFolder), m_workFolder(workFolder) {
    m_reference.Today();
}

CTableauDeBordPage::~CTableauDeBordPage() = default;

// Both progress helpers do nothing without a progress window, so the page can be built silently.
void CTableauDeBordPage::Detail(uint32_t text) {
    if (m_progress != nullptr)
        m_progress->SetTexts(ResourceText(ids::kPreparationDonnees).c_str(),
                             ResourceText(text).c_str());
}

void CTableauDeBordPage::Step() {
    if (m_progress != nullptr)
        m_progress->StepIt();
}

void CTableauDeBordPage::UpdatePagePath() {
    m_pagePath = ConcatPath(m_workFolder, "TableauDeBord.htm");
}

void CTableauDeBordPage::CopyFiles(const Chaine& source, const Chaine& target, const char* pattern,
                                   bool overwrite) {
    std::error_code error;
    const std::string wanted = pattern;
    // "*.jpg" is compared by extension, ".jpg", and a pattern of another form by the whole file
    // name. Only the file's extension is put in lower case, so "LOGO.JPG" matches "*.jpg" but the
    // pattern itself must be written in lower case.
    const bool byExtension = wanted.rfind("*.", 0) == 0;
    // With the error code, a source folder that cannot be opened gives an empty loop. Subfolders
    // are not entered, and a picture that fails to copy does not stop the others.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(tx::core::NativePath(source), error)) {
        if (!entry.is_regular_file(error))
            continue;
        const fs::path name = entry.path().filename();
        std::string extension = name.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        if (byExtension ? extension != wanted.substr(1) : name.string() != wanted)
            continue;
        const fs::path to = fs::path(tx::core::NativePath(target)) / name;
        if (!overwrite && fs::exists(to, error))
            continue;
        fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing, error);
    }
}

// Adds to the values passed in, so the caller must start both at zero.
void CTableauDeBordPage::SumDueDates(double& overdue, double& toCome) {
    CStatEch days;
    // An empty daily table is rebuilt from the documents of types 23 and 24 and the due dates.
    // With no such records there is nothing to rebuild and both sums stay as they were.
    if (days.GetNbDatas(true) == 0) {
        CGEcheance dues;
        GDataTable documents{int(tx::rec::Piece::kTable)};
        const unsigned char low = 23, high = 24;
        documents.SetKeyRange(0, &low, 1, &high, 1);
        const int64_t count = documents.GetNbRangeDatas() + dues.GetNbDatas(true);
        if (m_progress != nullptr)
            m_progress->SetRange(1, int(count + 8));
        if (count != 0)
            tx::stats::RebuildStatEch(m_progress, true);
    } else if (m_progress != nullptr) {
        // The page's own work makes seven steps, from 1 to 8: two in this method, four for the
        // rankings, where the items make none, and one once the company's tables are bound. A step
        // added or removed must change both ranges.
        m_progress->SetRange(1, 8);
    }
    Step();
    Detail(ids::kReglementsClientsProgression);
    for (int32_t pos = days.GetFirst(); pos >= 0; pos = days.GetNext()) {
        const tx::rec::StatEch day(days.GetBuffer());
        if (day.ResteDu() == 0)
            continue;
        (EDate(day.DateEcheance()) < m_reference ? overdue : toCome) += day.ResteDu();
    }
    Step();
}

// Needs the daily statistics already rebuilt and the two yearly totals already set, so BuildPage
// calls it after SumDueDates and the rankings.
void CTableauDeBordPage::SetVariables(bool includesTax) {
    SetDashboardDate(m_main, "Systeme", "Date", m_reference);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The time runs from the smallest unit to the largest: 14:05:30 is stored as 0, 30, 5, 14.
    const unsigned char time[4] = {0, uint8_t(local.tm_sec), uint8_t(local.tm_min),
                                   uint8_t(local.tm_hour)};
    SetDashboardField(m_main, "Systeme", "Heure", kTimeFieldType, time, 4);

    CStatEch days;
    unsigned char key[4];
    m_reference.ToBytes(key);
    double today = 0;
    auto turnover = [includesTax](const tx::rec::StatEch& day) {
        return includesTax ? day.NetTTC() : day.NetHT();
    };
    // A day without a record leaves the turnover at 0.
    if (days.GetEqual(0, key, 4) >= 0)
        today = turnover(tx::rec::StatEch(days.GetBuffer()));
    RoundDecimals(today, 0);
    SetDashboardAmount(m_main, "Variable", "CAJour", today);

    // The search starts the day before the reference day and goes back to the first day with
    // sales: on a Monday after a closed weekend it stops at Friday. The test uses the amount
    // excluding tax even when the figure shown includes it.
    EDate yesterday = m_reference;
    yesterday.AddDays(-1);
    yesterday.ToBytes(key);
    double previous = 0;
    EDate previousDay;
    for (int32_t pos = days.GetLessEqual(0, key, 4); pos >= 0; pos = days.GetPrevious()) {
        const tx::rec::StatEch day(days.GetBuffer());
        if (day.NetHT() != 0) {
            previous = turnover(day);
            RoundDecimals(previous, 0);
            previousDay = EDate(day.DateEcheance());
            break;
        }
    }
    SetDashboardAmount(m_main, "Variable", "CAPrecedent", previous);
    SetDashboardDate(m_main, "Variable", "DateCAPrecedent", previousDay);
    // The row's caption, which says so when no earlier day sold anything (a new dossier).
    Chaine previousCaption;
    // `previousDay` stays empty only when the walk back found no day with sales.
    if (previousDay.IsEmpty())
        previousCaption = ResourceText(ids::kAucunJourDeVentes);
    else
        previousCaption.FormatRes(ids::kDernierJourDeVentes,
                                  FormatDate(ELanguageInfos(), previousDay).c_str());
    m_main.SetValue("Variable", "LibelleCAPrecedent", previousCaption);
    SetDashboardAmount(m_main, "Variable", "CAAnnee", m_yearTurnover);
    SetDashboardAmount(m_main, "Variable", "CAAnneeEnCours", m_yearToDate);
}

bool CTableauDeBordPage::BuildPage(Chaine& path) {
    Detail(ids::kMajEcheancier);
    // One setting for the whole page.
    const bool includesTax = TableauDeBordIncludesTax();
    // Declared before the merges and kept to the end of the method, because the main set reads
    // documents and their linked records from its buffers.
    DashboardDocuments orders(m_main);
    GDataTable& documents = orders.table;
    double overdue = 0, toCome = 0;
    SumDueDates(overdue, toCome);

    // Indexed by the ranking set, so its order must follow that of the sets; the array of rankings
    // has one place for each of the five.
    static constexpr uint32_t kRankingDetails[] = {
        ids::kStatMensuellesClient, ids::kStatMensuellesFamilleClients, ids::kStatMensuellesArticle,
        ids::kStatMensuellesFamilleArticles, ids::kStatMensuellesArticleGenerique};
    std::array<DashboardRanking, 5> rankings;
    for (int set = kCustomers; set <= kItemMasters; ++set) {
        Detail(kRankingDetails[set]);
        rankings[size_t(set)] =
            BuildDashboardRanking(DashboardSource(RankingSet(set)), m_reference, includesTax);
        if (set != kItems)
            Step();
    }
    // The yearly figures come from the customers' ranking alone. Adding the other rankings would
    // count the same sales again.
    m_yearTurnover = rankings[kCustomers].twelveMonths;
    m_yearToDate = rankings[kCustomers].yearToDate;

    GDataTable identity{int(tx::rec::Infos::kTable)};
    if (identity.GetRubric() != nullptr) {
        // Loads the first record into the buffer that is then bound; `identity` must stay alive
        // until the last merge.
        identity.GetFirst();
        m_main.AddTable(identity.GetRubric(), identity.GetBuffer());
    }
    if (CSociete* company = AppTables::Get().societe) {
        m_main.AddTable(company->GetRubric(), company->GetBuffer());
        // The ranking sets get the company's record too, so a ranking block merged over one of
        // them can still print the company's fields.
        for (RemplFieldAccess& set : m_rankingSets)
            set.AddTable(company->GetRubric(), company->GetBuffer());
    }
    Step();

    Detail(ids::kGenererPageHtml);
    std::error_code error;
    fs::create_directories(tx::core::NativePath(m_workFolder), error);
    for (const char* pattern : {"*.jpg", "*.gif", "*.bmp"})
        CopyFiles(m_modelFolder, m_workFolder, pattern, true);

    // Stored before any block is merged, since the due-date blocks below read these two amounts
    // from the main set.
    SetDashboardAmount(m_main, "Variable", "Retard", overdue);
    SetDashboardAmount(m_main, "Variable", "AVenir", toCome);
    SetVariables(includesTax);

    UpdatePagePath();
    Chaine model;
    if (!model.ReadFromFile(path))
        return false;

    Chaine block;
    // Open customer orders first, those to deliver soonest (the orders of no amount are left out).
    if (CutDashboardSection(model, "Pri", "Priorite", block)) {
        Chaine rows;
        // Limits key 4 to entries beginning with these two bytes; 21 is the type that the page's
        // links call "CommandeClient". The five-row limit counts only orders that are shown, so
        // orders skipped for a zero amount do not use up a place.
        const unsigned char prefix[2] = {0, 21};
        documents.SetKeyRange(4, prefix, 2, nullptr, 0);
        int count = 0;
        for (int32_t pos = documents.GetFirst(); pos >= 0 && count < kDashboardRows;
             pos = documents.GetNext()) {
            if (tx::rec::Piece(documents.GetBuffer()).TotalTTCBrut() == 0)
                continue;
            rows += MergeTableauDeBordBlock(block, m_main);
            ++count;
        }
        m_main.SetHtmlValue("Section", "Priorite", rows);
    }
    if (CutDashboardSection(model, "DevisRelance", "Relance", block))
        m_main.SetHtmlValue("Section", "Relance", FollowUpRows(documents, block));
    if (CutDashboardSection(model, "Rdv", "Rdv", block))
        m_main.SetHtmlValue("Section", "Rdv", AppointmentRows(block));
    for (const DashboardRankingSection& section : kDashboardRankingSections) {
        // A block missing from the model saves the sorting and the label searches for that
        // ranking.
        if (!CutDashboardSection(model, section.marker, section.field, block))
            continue;
        // The items rank in the main set, the others in a set of their own.
        RemplFieldAccess& set = section.set == kItems              ? m_main
                                : section.set == kCustomers        ? m_rankingSets[0]
                                : section.set == kCustomerFamilies ? m_rankingSets[1]
                                : section.set == kItemFamilies     ? m_rankingSets[2]
                                                                   : m_rankingSets[3];
        const DashboardRankingSource source = DashboardSource(section.set);
        Chaine rows;
        for (const DashboardRankingRow& row :
             DashboardTopRows(rankings[size_t(section.set)], section.order, section.stopBelowOne)) {
            // Overwrites the previous row's values in the set, so each row must be merged before
            // the next one is stored.
            SetDashboardRow(set, row, DashboardLabel(source, row.code));
            rows += MergeTableauDeBordBlock(block, set);
        }
        m_main.SetHtmlValue("Section", section.field, rows);
    }
    // Merged once: the radio block over nothing bound, the due-date blocks over the main set.
    if (CutDashboardSection(model, "ArtMasterRadio", "ArtMasterRadio", block))
        m_main.SetHtmlValue("Section", "ArtMasterRadio",
                            MergeTableauDeBordBlock(block, m_rankingSets[4]));
    for (const char* name : {"EchRel", "Ech"})
        if (CutDashboardSection(model, name, name, block))
            m_main.SetHtmlValue("Section", name, MergeTableauDeBordBlock(block, m_main));

    // The sections the model does not expand show nothing.
    for (const char* name : {"Priorite", "Relance", "Rdv", "Clients", "FamCli", "ArtCa", "ArtQte",
                             "ArtMarge", "FamArtCa", "FamArtQte", "FamArtMarge", "ArtMasterCa",
                             "ArtMasterQte", "ArtMasterMarge", "ArtMasterRadio", "EchRel", "Ech"})
        if (m_main.FindField(Chaine("Section.") + name) == nullptr)
            m_main.SetHtmlValue("Section", name, Chaine());
    // Fills the section variables left by the cuts and the model's remaining variables in one
    // pass, so every section must have its value by now.
    const Chaine page = MergeTableauDeBordBlock(model, m_main);
    // Written beside the page and then renamed over it: if the writing fails, the previous page is
    // still whole under its own name.
    const Chaine temporary = m_pagePath + ".tmp";
    if (!page.WriteToFile(temporary))
        return false;
    fs::rename(tx::core::NativePath(temporary), tx::core::NativePath(m_pagePath), error);
    // Concerns the rename alone, as that call clears the code when it succeeds. `path` is changed
    // only after this test, so a failure leaves the caller's value untouched.
    if (error)
        return false;
    path = m_pagePath;
    return true;
}

} // namespace tx::print::dashboards
