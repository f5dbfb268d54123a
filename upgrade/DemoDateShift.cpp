// The date shift of a demonstration dossier (see DemoDateShift.h).
#include "upgrade/DemoDateShift.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Echeance.h"
#include "dictionary/rec/Ecriture.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dossier/GDataTable.h"
#include "env/DateFmt.h"
#include "env/TimeStamp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tx::upgrade {

namespace {

namespace ids = tx::res::ids;

// Items, customers, contacts, suppliers, due dates, payments, documents, promotions, discounts,
// representatives, periodic invoicing, deals, agenda events, addresses, document lines, component
// lines, 16967, warehouses, instalments, accounting entries.
constexpr uint32_t kDemoShiftTables[] = {tx::rec::Article::kTable,
                                         tx::rec::Client::kTable,
                                         tx::rec::Contacts::kTable,
                                         tx::rec::Fourn::kTable,
                                         tx::rec::GEcheance::kTable,
                                         tx::rec::Paiement::kTable,
                                         tx::rec::Piece::kTable,
                                         tx::rec::Promo::kTable,
                                         tx::rec::Remise::kTable,
                                         tx::rec::Representant::kTable,
                                         tx::rec::FactPeriode::kTable,
                                         tx::rec::Affaire::kTable,
                                         tx::rec::CalendarEvents::kTable,
                                         tx::rec::Adresses::kTable,
                                         tx::rec::Ligne::kTable,
                                         tx::rec::LigneComp::kTable,
                                         16967,
                                         tx::rec::Depot::kTable,
                                         tx::rec::Echeance::kTable,
                                         tx::rec::Ecriture::kTable};
// These names are looked up in the table's dictionary at run time, so they must match its field
// names exactly; the compiler cannot check them.
constexpr char kDemoLineDescription[] = "Designation";
constexpr char kDemoFollowUpDate[] = "DateCF";
constexpr char kDemoFollowUpStamp[] = "DateHeureCF";
// The dates that messages write in figures.
constexpr int kDemoFiguresStyle = 229;

// Both the stored date fields and the dates inside descriptions are moved through this one
// function, so a line's text stays in step with the record's own dates. It changes the date in
// place: an amount of 2 is two months or two days depending on the flag.
void ShiftDemoDate(EDate& date, const DemoDateShift& shift) {
    if (shift.months)
        date.SetNbMonths(shift.amount);
    else
        date.AddDays(shift.amount);
}

// Guards the atoi calls of ShiftWrittenDate: a sign, a letter or an empty word is refused instead
// of being read as some number. An empty word does occur, when the text ends with a space or holds
// two in a row.
bool AllDigits(const Chaine& text) {
    if (text.IsEmpty())
        return false;
    for (const char* c = text.c_str(); *c != '\0'; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

// Cuts the last word off `text`: the part after the last space, `text` keeps the part before.
bool CutLastWord(Chaine& text, Chaine& word) {
    const int space = text.ReverseFindChar(' ');
    // With no space left there is no word to cut, and both arguments stay as they were.
    if (space < 0)
        return false;
    // The word has to be taken before the next statement shortens the text it comes from.
    word = text.Mid(space + 1);
    text = text.Left(space);
    return true;
}

// "Pièce d'origine ... 05/03/2026": the date in figures, as messages write it.
Chaine ShiftFiguresDate(const Chaine& text, const DemoDateShift& shift) {
    Chaine head = text;
    Chaine last;
    EDate date;
    // The parsed date must print back to exactly the word it was read from. A word that parses but
    // is written in another form is left alone, so the text is never reformatted by the way.
    if (!CutLastWord(head, last) || !date.ParseFree(last) || !date.IsValid() ||
        !(date.DateToString(kDemoFiguresStyle) == last))
        return text;
    ShiftDemoDate(date, shift);
    return head + " " + date.DateToString(kDemoFiguresStyle);
}

// "Sous-total ... 5 mars 2026": the day, the month's full name, the year.
Chaine ShiftWrittenDate(const Chaine& text, const DemoDateShift& shift) {
    Chaine head = text;
    Chaine year, monthName, day;
    // Words come off from the right, so the year is read first. "Sous-total du 5 mars 2026" gives
    // "2026", "mars", "5" and leaves "Sous-total du"; twelve months later it is rebuilt as
    // "Sous-total du 5 mars 2027".
    if (!CutLastWord(head, year) || !AllDigits(year) || !CutLastWord(head, monthName) ||
        !CutLastWord(head, day) || !AllDigits(day) || year.GetLength() > 4 || day.GetLength() > 2)
        return text;
    const ELanguageInfos& language = ELoc::Instance().UILanguageInfos();
    // The month name is read in the user interface language, the same one that writes it back
    // below; 0 means the name was not recognised, and the text is then returned unchanged.
    const int month = language.MonthIndex(monthName, false);
    EDate date(std::atoi(day.c_str()), month, std::atoi(year.c_str()));
    if (month == 0 || !date.IsValid())
        return text;
    ShiftDemoDate(date, shift);
    const DateFmt written(Chaine("d MMMM yyyy"), int32_t(language.GetLCID()));
    return head + " " + date.FormatWith(written);
}

// The date fields of a table, where they lie in its record.
std::vector<uint32_t> DateOffsets(const DRubricTable& rubric) {
    std::vector<uint32_t> offsets;
    // Computed variables are left out, and an array of dates gives one offset per element: a count
    // of 3 adds three. A count below 1 is taken as a single field.
    for (const auto& variable : rubric.GetVariables())
        if (variable->GetType() == tx::dico::FieldType::Date && !variable->IsComputed())
            for (int n = 0; n < std::max(variable->GetCount(), 1); ++n)
                offsets.push_back(variable->GetElementOffset(n));
    return offsets;
}

// Works out once per table where its dates lie, then applies the shift to whichever record is in
// the table's buffer. It keeps references to the table and the shift, so both must outlive it.
class DemoTableShift {
public:
    DemoTableShift(GDataTable& table, const DemoDateShift& shift)
        : m_table(table), m_shift(shift), m_dates(DateOffsets(*table.GetRubric())) {
        const DRubricTable& rubric = *table.GetRubric();
        m_description = rubric.FindVariable(kDemoLineDescription);
        if (rubric.GetAccelerator() == tx::rec::Client::kTable) {
            m_followUpDate = rubric.FindVariable(kDemoFollowUpDate);
            m_followUpStamp = rubric.FindVariable(kDemoFollowUpStamp);
        }
        // The lookup above runs for any table, so its result is dropped here for all but document
        // lines; a field of the same name elsewhere is not treated as text ending in a date.
        if (rubric.GetAccelerator() != tx::rec::Ligne::kTable)
            m_description = nullptr;
    }

    // Edits the record buffer in place and writes nothing to the table: the caller must have
    // positioned the table on the record first, and must update it afterwards.
    void ShiftRecord() {
        unsigned char* record = m_table.GetBuffer();
        for (uint32_t offset : m_dates) {
            EDate date = EDate::FromBytes(record + offset);
            if (!date.IsValid())
                continue;
            ShiftDemoDate(date, m_shift);
            date.ToBytes(record + offset);
        }
        if (m_description != nullptr) {
            char* text = reinterpret_cast<char*>(record + m_description->GetOffset());
            const size_t width = m_description->GetWidth();
            const Chaine shifted =
                ShiftDatesInText(Chaine(std::string(text, strnlen(text, width)).c_str()), m_shift);
            // The shifted text is already built from these bytes, so they can be cleared. Without
            // this, a shorter result would keep the tail of the old one: "5 septembre 2026" moved
            // by one month becomes "5 octobre 2026", two characters less.
            std::memset(text, 0, width);
            std::memcpy(text, shifted.c_str(), std::min(size_t(shifted.GetLength()), width - 1));
        }
        // Comes after the loop over the date fields, so that the timestamp is taken from the
        // follow-up date as it now stands in the record. When that date is not valid, the stored
        // timestamp is not touched.
        if (m_followUpDate != nullptr && m_followUpStamp != nullptr) {
            const EDate date = EDate::FromBytes(record + m_followUpDate->GetOffset());
            if (date.IsValid()) {
                ETimeStamp stamp;
                stamp.SetDate(date.year, date.month, date.day);
                const int64_t value = stamp.Value();
                std::memcpy(record + m_followUpStamp->GetOffset(), &value, sizeof value);
            }
        }
    }

private:
    GDataTable& m_table;
    const DemoDateShift& m_shift;
    std::vector<uint32_t> m_dates;
    const DVariable* m_description = nullptr;
    const DVariable* m_followUpDate = nullptr;
    const DVariable* m_followUpStamp = nullptr;
};

// Expects an open table. Each early return skips Finish(true), so a table is completed only when
// all its records were written.
bool ShiftTableDates(GDataTable& table, const DemoDateShift& shift, DemoShiftProgress& progress) {
    progress.StartTable(table.GetRubric()->GetHeader(), table.GetNbDatas(true));
    table.SetReadLinks(false);
    DemoTableShift records(table, shift);
    TableTransaction transaction(table);
    if (!transaction.Started())
        return false;
    // The positions first: a record whose key holds a date moves ahead in a walk by key and
    // would be met again.
    std::vector<int32_t> positions;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        positions.push_back(pos);
    for (int32_t pos : positions) {
        // Loads the record into the buffer that ShiftRecord edits; the same position is then given
        // to Update.
        if (table.RePos(pos) < 0)
            return false;
        records.ShiftRecord();
        if (table.Update(pos) < 0)
            return false;
        progress.RecordDone();
    }
    return transaction.Finish(true);
}

} // namespace

// The shift is relative to the dates as they stand, so every call moves them again. The failed
// table's header is set only when the result is false.
bool ShiftDemoDates(const DemoDateShift& shift, DemoShiftProgress& progress, Chaine& failedTable) {
    for (uint32_t number : kDemoShiftTables) {
        GDataTable table{int(number)};
        // A table this dossier's dictionary does not define has nothing to shift.
        if (!table.IsOpen())
            continue;
        if (!ShiftTableDates(table, shift, progress)) {
            failedTable = table.GetRubric()->GetHeader();
            return false;
        }
    }
    return true;
}

// The label at the start decides which form of date is looked for at the end. Labels come from the
// program's resources and are compared without regard to case.
Chaine ShiftDatesInText(const Chaine& text, const DemoDateShift& shift) {
    if (text.StartsWithNoCase(tx::core::ResourceText(ids::kLibellePieceOrigine)))
        return ShiftFiguresDate(text, shift);
    if (text.StartsWithNoCase(tx::core::ResourceText(ids::kLibelleSousTotal)))
        return ShiftWrittenDate(text, shift);
    return text;
}

} // namespace tx::upgrade
