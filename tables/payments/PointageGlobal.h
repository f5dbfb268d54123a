// Pointing and unpointing every payment of a payments window's third party at once. "Tout
// pointer" settles all its due dates and payments under one new pointing number; "Tout
// dépointer" takes the free payments (all of them under global pointing) off their due dates,
// resets the due dates matched with each other, then points again each unpointed payment entered
// on a document against that document's due date of the same amount. The maintenance forms
// unpoint everything (every link first, the payments then numbered again in date order) or the
// one selected payment. Each runs in one
// transaction: a record that cannot be written undoes the whole run.
#pragma once

#include "tables/payments/CEchLink.h"
#include "tables/payments/ReglementsFiltres.h"

#include <vector>

class PointageGlobal {
public:
    explicit PointageGlobal(const sFenetreReglements& fenetre) : m_fenetre(fenetre) {}

    bool ToutPointer();
    // `pointageGlobal`: the window is under global pointing, which unpoints every payment and
    // every due date whatever they are attached to.
    bool ToutDepointer(bool pointageGlobal);
    // "Dépointage global": every link of the third party goes, then every payment and due date
    // is unpointed as under global pointing and the payments are numbered again by date.
    bool DepointageGlobal();
    // "Dépointage de la sélection": the payment at `pos` only, whatever it is attached to, then
    // pointed again against its document's due date when one matches; other due dates stay.
    bool DepointerSelection(int32_t pos);

private:
    // The third party's due dates (key `cle` limited to `prefixe`), by position.
    std::vector<int32_t> Echeances(int cle, const unsigned char* prefixe, int longueur);
    std::vector<int32_t> Paiements();
    // The payments `paiements` unpointed: all when `tous`, else the free ones.
    bool Depointer(const std::vector<int32_t>& paiements, bool tous);
    // The third party's due dates unpointed: all of them, or those matched with each other.
    bool RemetEcheances(bool toutes);
    // The third party's payments numbered 1, 2, 3... in the order of their dates.
    bool RenumeroteParDate();
    // Each unpointed payment of `paiements` entered on a document, pointed again against that
    // document's due date of its amount.
    bool RepointerParPiece(const std::vector<int32_t>& paiements);
    // The current payment is free when it is neither transferred to accounting, nor remitted,
    // nor entered on a document that exists.
    bool EstLibre();
    bool DepointerPaiement(int32_t pos);
    bool RemetEcheance(int32_t pos);
    bool RepointerParPiece(int32_t pos);

    const sFenetreReglements m_fenetre;
    CPaiement m_paiements;
    CGEcheance m_echeances;
    CEchLink m_liens;
};
