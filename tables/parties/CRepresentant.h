// Sales representatives and the commissions their formulas give on a document line, a whole
// document, or the payments received on a document within a period.
#pragma once

#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/RepresentantDroits.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

class ChoiceList;
class CWnd;

// What the representatives print restricts the list to: code and name bounds (an empty bound
// is open), and the status (0 active, 1 inactive, 2 any).
struct sFiltreRepresentant {
    char codeDu[7] = {};
    char codeAu[7] = {};
    int16_t statut = 2;
    char nomDu[52] = {};
    char nomAu[52] = {};
};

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
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // A new representative has its seven switches on.
    void InitBuffer() override;
    void CalcExtensions() override;
    // By the filter mode: 2 the representatives for the handheld terminals; 3 and 4 the
    // active ones not left out of lists; 5 those with a commission formula other than the one
    // whose code is the filter value; otherwise within the attached filter, if any.
    bool IsInFilter() override;
    // The filter belongs to the caller, who keeps it alive while attached; null detaches it.
    void SetFiltre(const sFiltreRepresentant* filtre) { m_filtre = filtre; }
    // Deletes the representative with its commission formulas, departments and rights, in one
    // transaction: all of them or nothing.
    bool DeleteOne(int32_t pos = -1) override;
    // "Tous" (2, with `tous`), "Actif" (0), "Inactif" (1), the given status selected.
    static void FillComboStatut(ChoiceList& list, bool tous, int16_t statut);
    // The same list, each status with its image (ImageStatut) for an icon list.
    static void FillComboStatutIcones(ChoiceList& list, bool tous, int16_t statut);
    // The images of the statuses in an icon list: a window that shows one draws them from an
    // image list of its own, by these numbers (0 stays "no image").
    enum ImageStatut : int { kImageTous = 1, kImageActif = 2, kImageInactif = 3 };

    void ResetCommission() { Rec().SetCommission(0); }
    void AddCommission(const unsigned char* autre) {
        Rec().SetCommission(Rec().Commission() +
                            tx::rec::Representant(const_cast<unsigned char*>(autre)).Commission());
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

    static constexpr int kTable = tx::rec::Representant::kTable;

private:
    const sFiltreRepresentant* m_filtre = nullptr;
};

// The rights of the representatives, one record of binary values per representative.
class CRepresentantDroits : public GDataTable {
public:
    CRepresentantDroits();
    // The rights of the representative `representant` (a representative record) only.
    void SetKeyRangeCode(const unsigned char* representant);

    static constexpr int kTable = tx::rec::RepresentantDroits::kTable;
};
