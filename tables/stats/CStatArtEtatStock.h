// The stock status between any two dates: an item's statistics over a period whose ends fall
// inside months. The year records are monthly, so the item's records are copied into a private
// temporary table and the stock movements of the two cut months are replayed there: those of
// the start month dated before the start move to the month before (they belong to the
// opening), those of the end month dated after the end move to the month after (outside the
// period). A movement moves whole: an order with what it still posts (its remaining quantity),
// a sale with its sales amounts when the document code gives them (without it they stay in
// the sale's month). The period is then computed from the copy. The dossier's
// tables are only read: no transaction, no lock, nothing written.
#pragma once

#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/MontantsVentes.h"

namespace tx::stats {

class CStatArtEtatStock : public CStatArt {
public:
    // `montants` (the caller's, kept for the object's life) gives the sales amounts of the
    // lines replayed.
    explicit CStatArtEtatStock(IMontantsVentes* montants = nullptr);
    ~CStatArtEtatStock() override;

    // As CStatArt::CalcStat, to the day. Whole months are computed from the records as they
    // stand.
    int CalcStat(const tx::rec::Article& article, std::string_view depot, const EDate& debut,
                 const EDate& fin) override;
    std::unique_ptr<CStatArt> Clone() const override;

private:
    // The item's year records of the warehouse copied into the private table; false when it
    // has none.
    bool Copie(std::string_view code, std::string_view depot);
    // Replays the movements of the item dated from `du` to `au` (line or movement date) with
    // those dates moved to `vers`.
    void Deplace(const tx::rec::Article& article, std::string_view depot, const EDate& du,
                 const EDate& au, const EDate& vers);
    void DeplaceLignes(const tx::rec::Article& article, std::string_view depot, const EDate& du,
                       const EDate& au, const EDate& vers);
    void DeplaceComposants(const tx::rec::Article& article, std::string_view depot, const EDate& du,
                           const EDate& au, const EDate& vers);
    // Takes the movement off the copy, then posts it again with its dates from `du` to `au`
    // moved to `vers`; the inventory test keeps its first answer.
    void Rejoue(const StatMouvement& m, const tx::rec::Article& article, std::string_view depot,
                const EDate& du, const EDate& au, const EDate& vers);
    // False for a line (or component) of an inventory that is not validated: its counts were
    // never posted. The record opens with its document's key.
    bool IsLignePieceStock(const unsigned char* record);
    // The type of the item of the kit line a component belongs to.
    int TypeKit(const unsigned char* composant);
    // What a document line's stock movement was valued at, in the dossier's currency.
    double Valeur(const tx::rec::Ligne& ligne, bool stocke);

    CStatArt m_copie{0, false, -1};
    GDataTable m_lignes;
    GDataTable m_composants;
    GDataTable m_pieces;
    CArticle m_articles;
    IMontantsVentes* m_montants;
};

} // namespace tx::stats
