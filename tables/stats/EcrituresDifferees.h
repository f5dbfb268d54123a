// Records that one operation rewrites many times (an item's counters once per line of a
// document), kept in memory while it runs and written once each at its end: the table's own
// reads of such a record see what the operation left in it.
#pragma once

#include "dossier/GDataTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace tx::stats {

class EcrituresDifferees {
public:
    explicit EcrituresDifferees(GDataTable& table) : m_table(table) {}

    // While on, Ecrit keeps the records instead of writing them.
    void Active(bool on) { m_actives = on; }
    bool Actives() const { return m_actives; }
    // After a read of the record at `pos`: the buffer takes what this operation left there.
    void Recouvre(int32_t pos);
    // Keeps `record` (a whole buffer) as the record at `pos` as the store would hold it, before
    // what the table works out on a read: another pass read it without that and changed it.
    // The first read of it here works that out, as a read from the store does; one nothing
    // reads again is written as it is.
    void GardeCommeStocke(int32_t pos, const unsigned char* record);
    // Positions the table on the record at `pos` (under its lock with `lock`) as this operation
    // left it: a record kept here is not read from the store again. Its position, or -1.
    int32_t Relit(int32_t pos, bool lock);
    bool Garde(int32_t pos) const { return m_gardes.count(pos) != 0; }
    size_t Gardes() const { return m_gardes.size(); }
    // The buffer as the record at `pos`: kept while on, else written; false when a write failed.
    bool Ecrit(int32_t pos);
    // Writes every kept record once, each read again under its lock so that what the buffer
    // does not hold (its blobs) stays as stored; false at the first write that fails.
    bool Vide();

private:
    // The buffer, just given the kept record at `pos`, with what a read works out of it when it
    // was kept as stored.
    void Complete(int32_t pos);

    GDataTable& m_table;
    bool m_actives = false;
    std::map<int32_t, std::vector<unsigned char>> m_gardes;
    // The kept records that are still as the store would hold them (GardeCommeStocke).
    std::set<int32_t> m_commeStockes;
};

} // namespace tx::stats
