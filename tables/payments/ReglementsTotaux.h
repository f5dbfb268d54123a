// What a payments window totals for its third party: the due dates and the payments in its
// currency of documents, all of them and those pointed, with the differences; and the key range
// of the payments that each tab lists.
#pragma once

#include "core/Currency.h"
#include "tables/payments/ReglementsFiltres.h"

struct sTotauxReglements {
    ECurrency du, paye, ecart;
    ECurrency pointeDu, pointePaye, ecartPointe;
    // Some pointed payment has no link while both differences are zero: what "Tout pointer"
    // leaves, under which the assignment of one payment is closed.
    bool pointageGlobal = false;

    // "Tout pointer" has something to point and the payments cover the due dates exactly.
    bool ToutPointable() const { return du - pointeDu != ECurrency() && paye - du == ECurrency(); }
};

// The key range of the payments the tab lists: the third party's payments by pointing number
// for the tabs of pointed and unpointed payments, else by line or, sorted by date, those of the
// period.
void AppliqueOnglet(CPaiement& paiements, const sFenetreReglements& fenetre, uint8_t onglet,
                    bool triParDate);

// The totals over all the third party's due dates, whatever their date, and over the payments of
// the first tab's range (those of the period only when sorted by date); ignored due dates and
// payments count for nothing.
sTotauxReglements CalcTotauxReglements(const sFenetreReglements& fenetre, bool triParDate);

// The key of one payment in the payments' key 3 and of its links (side, code, number, order).
void ClePaiement(const tx::rec::Paiement& paiement, unsigned char (&cle)[24]);
