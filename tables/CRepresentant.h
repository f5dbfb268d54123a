// Sales representatives and the commissions their formulas give on a document line, a whole
// document, or the payments received on a document within a period.
#pragma once

#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Representant.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

class CWnd;

// What a commission was computed on, and the date of the payment that triggered it.
struct ResultatCommission {
    double base = 0;
    EDate date;
};

struct PeriodeCommission {
    EDate du, au;
};

class CRepresentant : public GDataTable {
public:
    CRepresentant();

    tx::rec::Representant Rec() const { return tx::rec::Representant(GetBuffer()); }

    // False, with the reason in a message box on `parent` when `report`, while a customer or
    // a sales document names the representative.
    bool IsSupprimable(CWnd* parent, bool report);
    // A new representative has its seven switches on.
    void InitBuffer() override;
    void CalcExtensions() override;

    void ResetCommission() { Rec().SetCommission(0); }
    void AddCommission(const unsigned char* autre) {
        Rec().SetCommission(Rec().Commission() + tx::rec::Representant(const_cast<unsigned char*>(autre)).Commission());
    }

    // The commission of `formule` for the basis value `x` into the record's commission field.
    // `piece` is a document record, `ligne` a line record or null. The formula's bounds are
    // converted into the document's currency on copies: the formula is left as it is.
    void CalcCommission(double x, const tx::rec::Formule& formule, const unsigned char* ligne,
                        const unsigned char* piece, bool sansConversion,
                        ResultatCommission& resultat);
    // The commission of one formula on one line of item `article` (family `famille`, generic
    // item `generique`).
    void CalcCommissionLigne(const tx::rec::Formule& formule, const unsigned char* ligne,
                             const char* article, const unsigned char* piece, bool sansConversion,
                             const PeriodeCommission& periode, ResultatCommission& resultat,
                             const char* famille, const char* generique);
    void CalcCommissionPiece(const tx::rec::Formule& formule, const unsigned char* piece,
                             bool sansConversion, const PeriodeCommission& periode,
                             ResultatCommission& resultat);
    // Commissions on what was paid in the period: the whole document paid within it, or (with
    // `tousPaiements`) the amount paid within it.
    void CalcCommissionReglee(const tx::rec::Formule& formule, const unsigned char* piece,
                              const unsigned char* ligne, const PeriodeCommission& periode,
                              bool sansConversion, ResultatCommission& resultat,
                              bool tousPaiements);

    static constexpr int kTable = 2118;
};
