// Item statistics: one year record per item and warehouse. Every line posted for an item is
// handed on to the records of its family, its collection and its generic item for the same
// warehouse and year, so that those tables always hold the sum of their items.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/StatArt.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatCotes.h"
#include "tables/stats/CStatMouvements.h"
#include "tables/stats/StatPeriode.h"
#include "tables/stats/ZoneCalculee.h"

#include <memory>
#include <optional>
#include <vector>

namespace tx::stats {

// How a posting is asked for: the figures of the line and what the caller knows of the item.
struct PostageLigne {
    double quantite = 0;
    double valeur = 0;
    double marge = 0;
    bool avecMontants = false;
    bool reception = false;    // the receiving side of a transfer
    bool familleStocke = true; // the item's family manages stock
};

class CStatArt : public CStatMouvements {
public:
    // The item statistics (table 0: the dossier's own); the work table has no side tables,
    // nor has a reader that asks for none (`tablesLiees` false), nor a private copy
    // (`placement` -1: a temporary table of the same layout).
    explicit CStatArt(int table = 0, bool tablesLiees = true, int placement = 0);
    ~CStatArt() override;

    tx::rec::StatArt Rec() const { return tx::rec::StatArt(GetBuffer()); }

    // Opens (creating when asked) the record of the item, warehouse and year, then those of
    // the side tables; false when the item's own record is not open.
    bool OpenStat(const tx::rec::Article& article, std::string_view depot, int year, bool create);
    // With the family, collection and generic-item records alike.
    void DiffereEcritures() override;
    // With the family, collection and generic-item records alike.
    void StockSeul() override;
    bool EcritDifferees() override;
    // Posts or takes off one document line into the open records. Manufacturing orders post
    // as an entry (manufactured items) or as an exit of the negated figures (plain items);
    // transfers as an exit, or as an entry on the receiving side.
    bool MajStatLigne(const tx::rec::Ligne& ligne, const tx::rec::Article& article,
                      const PostageLigne& p, bool add);

    // Posts or takes off one component line of a kit line whose item type is `typeKit` (2 and
    // 3: a kit sold in its components' place, whose components then carry its orders,
    // deliveries and sales); `article` is the component's item.
    bool MajStatLigneComp(const tx::rec::LigneComp& comp, const tx::rec::Article& article,
                          double quantite, double valeur, int typeKit, bool add);

    // An inventory becomes the new base of the stock of the item `articles` holds in the
    // line's warehouse: the entries and exits up to the month of the line (all of earlier
    // years) leave the year records, the family's and collection's records and the item's
    // counters, the inventory base of the month is zeroed and the line posted empty in its
    // movement year. The item record is rewritten; false when a write fails.
    bool PurgeStat(const tx::rec::Ligne& ligne, CArticle& articles, const EDate& date);
    // The same in every warehouse of the dossier.
    bool PurgeStatDepots(const tx::rec::Ligne& ligne, CArticle& articles, const EDate& date);

    // The movement a component makes; none when its kind posts nothing for this kit.
    std::optional<StatMouvement> MouvementComp(const tx::rec::LigneComp& comp,
                                               const tx::rec::Article& article, double quantite,
                                               double valeur, int typeKit);
    // The movement the line makes in the statistics of `depot`.
    StatMouvement Mouvement(const tx::rec::Ligne& ligne, const tx::rec::Article& article,
                            const PostageLigne& p, std::string_view depot);

    // The item's figures in one warehouse over a period written into the computed area of
    // the buffer (see `EcritPeriode`): 1 when the item has year records there, 0 otherwise
    // (the area is then left as it was). The buffer is not cleared first: callers start
    // from `InitBuffer` or `ResetCumuls`.
    virtual int CalcStat(const tx::rec::Article& article, std::string_view depot,
                         const EDate& debut, const EDate& fin);
    // The same summed over every warehouse of the dossier (the default warehouse alone in a
    // dossier of one warehouse), each warehouse computed from a clean record.
    int CalcStatCumul(const tx::rec::Article& article, const EDate& debut, const EDate& fin);
    void ResetCumuls() { tx::stats::ResetCumuls(GetBuffer(), Zone(), m_layout); }
    // Adds another record's computed figures into this one (prints summing several items).
    void AddCumuls(unsigned char* other) { tx::stats::AddCumuls(GetBuffer(), other, Zone()); }
    bool HasStat(int mode) { return tx::stats::HasStat(GetBuffer(), Zone(), mode); }
    void CalcValeurMoyenne() { tx::stats::CalcValeurMoyenne(GetBuffer(), Zone()); }
    static const ZoneCalculee& Zone();
    // A reader of the same kind (no side tables), for the warehouses being summed.
    virtual std::unique_ptr<CStatArt> Clone() const { return std::make_unique<CStatArt>(0, false); }

    // The stock of the item in the warehouse at the end of `date`, read from copies of the
    // year records: nothing is written or locked.
    double StockALaDate(std::string_view article, std::string_view depot, const EDate& date) {
        return CalculePeriode(*this, article, depot, date, date).stock.qte;
    }

    CStatFamArt* Familles() { return m_familles.get(); }
    CStatCollection* Collections() { return m_collections.get(); }
    CStatArtMaster* Masters() { return m_masters.get(); }

private:
    // What a purge takes off the family's and collection's records of the item (not created
    // when missing): the open record's inventory base, the month's entries and exits.
    struct ZonesPurgees {
        bool base, mouvements;
    };
    void RetireCotes(const tx::rec::Article& article, std::string_view depot, int year, int month,
                     const ZonesPurgees& zones);
    // Posts into the open record, then into the open records of the side tables.
    bool PosteAvecCotes(const StatMouvement& m, bool add);
    // The side tables this one has: family, collection, generic item.
    std::vector<CStatMouvements*> Cotes() const;

    std::unique_ptr<CStatCollection> m_collections;
    std::unique_ptr<CStatArtMaster> m_masters;
    std::unique_ptr<CStatFamArt> m_familles;
    std::unique_ptr<CStatArt> m_clone; // the warehouse being summed
    CArtInventaire m_inventaires;
};

// The warehouse a line posts into: the destination of a transfer on its receiving side.
std::string DepotPoste(const tx::rec::Ligne& ligne, bool reception);

} // namespace tx::stats
