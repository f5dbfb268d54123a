// Work tables of the statistics prints, the payments and the stock screens: temporary files
// filled by accumulation while a report runs, read back, and thrown away with the object.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/KRstat.h"
#include "dictionary/rec/KRstatColl.h"
#include "dictionary/rec/KRtemp.h"
#include "dictionary/rec/Ligne.h"
#include "dossier/GDataTable.h"

#include <string_view>
#include <vector>

namespace tx::stats {

// Amounts by third party (and warehouse) over four periods, with their evolutions.
class CKRstat : public GDataTable {
public:
    CKRstat();
    tx::rec::KRstat Rec() const { return tx::rec::KRstat(GetBuffer()); }

    // Adds the line's net amount after footer discounts (in thousands when asked) to period
    // `periode` of its third party's record (per warehouse when asked).
    int32_t AddLigne(int periode, const tx::rec::Ligne& ligne, bool milliers, bool parDepot);
    void ResetCumuls();
    // Adds this record's periods and total into `totaux` and computes its evolutions.
    void AddToTotaux(unsigned char* totaux) const;
    void CalcEvolutions(int32_t valeur);
    // The break fields whose text differs from `precedent` (or is empty there while it is
    // the field asked for) are appended to `ids`; true when one was.
    bool GetChampsModifies(const unsigned char* precedent, std::vector<int>& ids,
                           int demande) const;
    void CalcExtensions() override;
};

// What was bought from each supplier against what was sold of its items: three sub-periods
// and the whole period (column 3).
class CKRstatColl : public GDataTable {
public:
    CKRstatColl();
    tx::rec::KRstatColl Rec() const { return tx::rec::KRstatColl(GetBuffer()); }

    void ResetCumuls();
    void AddCumuls(unsigned char* totaux) const;
    // What remains of the purchases after the sales, per column.
    void CalcEcarts();
    // Adds the line into its supplier's record: a supplier invoice line (kind 12) as bought
    // from its own supplier, into every column; a sales line as sold of `article`'s supplier,
    // in `colonne` (its derived costs, margins and discounts completed in its buffer first,
    // with its VAT and parafiscal tax from its document's rates). A new supplier is kept only
    // with purchases or whole-period sales. The position, the insert's result, or 0 when
    // nothing was kept.
    int32_t AddLigne(int colonne, const tx::rec::Article& article, tx::rec::Ligne ligne);

private:
    void Ajoute(uint32_t offset, double valeur);
    void AjouteColonne(uint32_t offset, int colonne, double valeur) {
        Ajoute(offset + 8 * uint32_t(colonne), valeur);
    }
    void AjouteVente(int colonne, tx::rec::Ligne ligne, double tauxTPF);
    void AjouteAchat(tx::rec::Ligne ligne, double tauxTVA, bool piece);

    GDataTable m_pieces;
};

// A general accumulator of amounts by (kind, code, second code).
class CKRtemp : public GDataTable {
public:
    CKRtemp();
    tx::rec::KRtemp Rec() const { return tx::rec::KRtemp(GetBuffer()); }

    bool SetKeyRangeType(int32_t type);
    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // Adds two amounts to the record of (kind, code, second code), created at zero when
    // missing; kind 2 also counts the accumulations. The position, or the insert's result.
    int32_t AddCumul(int32_t type, std::string_view code, double a, double b,
                     const char* texte = nullptr, std::string_view code2 = "",
                     const char* texte2 = nullptr);
    // A balance of kind 0: a new code starts at a - b; an existing one only loses b.
    int32_t AddSolde(std::string_view code, double a, double b);
    void AddToTotaux(double& total1, double& total2, double& total3) const;

private:
    std::string Cle(int32_t type, std::string_view code, std::string_view code2) const;
};

} // namespace tx::stats
