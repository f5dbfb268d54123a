// The year record that every statistics table is made of: one stored record per code (and
// warehouse) and year, monthly accumulators behind the key. A table opens the record of a year
// (creating it with zero accumulators when asked), locks it and reads it again, adds or
// subtracts figures into the month's elements and writes it back at once. Each accumulator is
// rounded to its decimals after every change, so that taking off what was added gives back the same
// bits whatever happened in between.
#pragma once

#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/stats/EcrituresDifferees.h"
#include "tables/stats/StatLayout.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tx::stats {

class CStatAnnee : public GDataTable {
public:
    // `placement` -1: a private temporary table of the same layout, empty when opened.
    CStatAnnee(int table, const StatLayout& layout, int placement = 0);

    const StatLayout& Layout() const { return m_layout; }
    // Positions on the record of (code, warehouse, year); with `create` a missing record is
    // inserted with zero accumulators. False (and no record open) when there is none.
    bool OpenStat(std::string_view code, std::string_view depot, int year, bool create);
    int32_t Position() const { return m_pos; }
    void CloseStat() { m_pos = -1; }
    // Locks the open record for a change and reads it again under the lock, so that what is
    // added goes onto what the last writer left; false when none is open or the lock fails.
    bool LockStat();
    // Writes the open record at its position; -1 (and no record open) when the write fails.
    virtual int32_t WriteStat(int32_t pos);
    // Opens the record of another year of the same code and warehouse and locks it; the
    // current record is written first when `write` (else only let go).
    bool SwitchYear(int year, bool write);
    // From here on, the records written are kept in memory (this table's reads see them) and
    // written once each by EcritDifferees: an operation over many lines of the same codes
    // rewrites each year record once.
    virtual void DiffereEcritures() { m_differees.Active(true); }
    // Writes the records kept since DiffereEcritures; false when a write failed.
    virtual bool EcritDifferees();
    // How many records are kept.
    size_t Gardes() const { return m_differees.Gardes(); }

    // Element m-1 (month m, 1 to 12) of a monthly array of doubles at `offset`.
    void CumuleMois(int offset, int month, double value, int decimals, bool add);
    // The (quantity, value) pair of month m of a monthly array of pairs.
    void CumulePaire(int offset, int month, double quantity, double value, bool add);
    // One double at `offset`.
    void Cumule(int offset, double value, int decimals, bool add);

    // The stored records of one code and warehouse up to `lastYear`, index 0 = lastYear, one
    // element a year down to the oldest record on file; a year without record is all zeros
    // carrying its year. Empty when the code has no record up to that year.
    std::vector<std::vector<unsigned char>> ChargeAnnees(std::string_view code,
                                                         std::string_view depot, int lastYear);
    // The key range of one code (and warehouse when the table has one).
    bool SetRangeCode(std::string_view code, std::string_view depot);

    // The four movement counters a purge takes the purged months off.
    struct CumulsPurges {
        double qe = 0, ve = 0, qs = 0, vs = 0;
    };
    // Purges the year records of (code, warehouse) up to the month of `dateLigne`: the first
    // record's inventory base, the entries and exits of every month up to it (taken off
    // `cumuls`) and, in that month unless a recalculation runs, its base, sales and purchases.
    // `avantRetrait` (year, month or 0 for the first base, whether the count's own month) is
    // called on the record before its figures are zeroed. False when a record cannot be
    // locked or written.
    bool PurgeAnnees(std::string_view code, std::string_view depot, const EDate& dateLigne,
                     CumulsPurges& cumuls, const std::function<void(int, int, bool)>& avantRetrait);

protected:
    std::string KeyOf(std::string_view code, std::string_view depot, int year) const;

    StatLayout m_layout;
    int32_t m_pos = -1;
    std::string m_code, m_depot;

private:
    EcrituresDifferees m_differees{*this};
    // While writes are kept: the position of each record opened, by its key.
    std::map<std::string, int32_t> m_ouvertes;
};

// Reads and writes a double of a record copy (statistics buffers are unaligned).
double LitDouble(const unsigned char* record, int offset);
void EcritDouble(unsigned char* record, int offset, double value);

} // namespace tx::stats
