// Views of the document lines for the lists and the exports: lines dated within two dates, the
// same for lists that hide purchase prices, and lines read with their own document as header.
#pragma once

#include "documents/CLigne.h"

#include <memory>
#include <optional>

class CPiece;

// Lines whose date lies between two dates (both ends included). Every line passes while either
// date is not set; an end before the start lets none through.
class CLigneFiltreDate : public CLigne {
public:
    void SetDates(int jourDebut, int moisDebut, int anneeDebut, int jourFin, int moisFin,
                  int anneeFin);
    bool IsInFilter() override;
    // A new range forgets the dates.
    bool SetKeyRange(int key, const void* low, int lowLength, const void* high,
                     int highLength) override;
    using CLigne::SetKeyRange;

private:
    std::optional<EDate> m_debut, m_fin;
};

// The same walk for lists that hide purchase prices.
class CLigneMasquePxAchat : public CLigneFiltreDate {};

// Lines read for the product-line export: each one's document is read as its header.
class CLigneZQexport : public CLigne {
public:
    CLigneZQexport();
    ~CLigneZQexport() override;
    void CalcExtensions() override;

private:
    std::unique_ptr<CPiece> m_piece;
};
