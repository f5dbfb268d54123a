// The tables that sum the statistics of their items: item families, collections and generic
// items, one year record per code, warehouse and year. The item statistics hand every line
// they post on to them; on request they compute a code's figures over a period into their
// computed area as the item statistics do, each with its own field layout.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "tables/items/CArtMaster.h"
#include "tables/stats/CStatMouvements.h"
#include "tables/stats/StatPeriode.h"
#include "tables/stats/ZoneCalculee.h"

#include <memory>

namespace tx::stats {

class CStatCote : public CStatMouvements {
public:
    // The code's figures in one warehouse over a period (an invalid date stands for today):
    // 1 when it has year records there, 0 otherwise (the area is then left as it was).
    int CalcStat(std::string_view code, std::string_view depot, const EDate& debut,
                 const EDate& fin);
    // The same summed over the dossier's warehouses (the default warehouse alone in a dossier
    // of one warehouse), each warehouse computed from a clean record.
    int CalcStatCumul(std::string_view code, const EDate& debut, const EDate& fin);
    // Clears the computed figures; texts and labels stay.
    void ResetCumuls() { ResetZone(GetBuffer(), m_zone); }
    // Adds another record's computed figures; without `quantites` values only.
    void AddCumuls(unsigned char* other, bool quantites) {
        tx::stats::AddCumuls(GetBuffer(), other, m_zone, quantites);
    }
    bool HasStat(int mode) { return tx::stats::HasStat(GetBuffer(), m_zone, mode); }
    void CalcValeurMoyenne() { tx::stats::CalcValeurMoyenne(GetBuffer(), m_zone); }
    const ZoneCalculee& Zone() const { return m_zone; }

protected:
    CStatCote(int table, const StatLayout& layout, const StatRegles& regles,
              const ZoneCalculee& zone);
    // A reader of the same table, for the warehouses being summed.
    virtual std::unique_ptr<CStatCote> Clone() const = 0;

private:
    ZoneCalculee m_zone;
    std::unique_ptr<CStatCote> m_clone;
};

class CStatFamArt : public CStatCote {
public:
    CStatFamArt();
    tx::rec::StatFamArt Rec() const { return tx::rec::StatFamArt(GetBuffer()); }

protected:
    std::unique_ptr<CStatCote> Clone() const override { return std::make_unique<CStatFamArt>(); }
};

class CStatCollection : public CStatCote {
public:
    CStatCollection();
    tx::rec::StatCollection Rec() const { return tx::rec::StatCollection(GetBuffer()); }

protected:
    std::unique_ptr<CStatCote> Clone() const override {
        return std::make_unique<CStatCollection>();
    }
};

class CStatArtMaster : public CStatCote {
public:
    CStatArtMaster();
    tx::rec::StatArtMaster Rec() const { return tx::rec::StatArtMaster(GetBuffer()); }
    // The purge at a count of the line's item, in the line's warehouse, up to the month of
    // the line: the inventory base that applied at `date` leaves the generic item's inventory
    // counters, the purged entries and exits leave its movement counters. The generic item is
    // the current record of `masters`; it is rewritten. False when a write fails.
    bool PurgeStat(const tx::rec::Ligne& ligne, CArtMaster& masters, const EDate& date);
    // The same in every warehouse of the dossier.
    bool PurgeStatDepots(const tx::rec::Ligne& ligne, CArtMaster& masters, const EDate& date);

protected:
    std::unique_ptr<CStatCote> Clone() const override { return std::make_unique<CStatArtMaster>(); }
};

// Runs `purge` on a copy of the line carrying each warehouse of the dossier in turn; stops at
// the first failure.
bool PurgeDansChaqueDepot(const tx::rec::Ligne& ligne,
                          const std::function<bool(const tx::rec::Ligne&)>& purge);

} // namespace tx::stats
