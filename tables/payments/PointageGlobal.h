// Pointing and unpointing every payment of a payments window's third party at once. "Tout
// pointer" settles all its due dates and payments under one new pointing number; "Tout
// dépointer" takes the free payments (all of them under global pointing) off their due dates,
// resets the due dates matched with each other, then points again each unpointed payment entered
// on a document against that document's due date of the same amount. The maintenance forms
// unpoint everything (every link first) or the one selected payment. Each runs in one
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
    // is unpointed as under global pointing.
    bool DepointageGlobal();
    // "Dépointage de la sélection": the payment at `pos` only, whatever it is attached to, then
    // pointed again against its document's due date when one matches; other due dates stay.
    bool DepointerSelection(int32_t pos);

private:
    // The third party's due dates (key `cle` limited to `prefixe`), by position.
    std::vector<int32_t> Echeances(int cle, const unsigned char* prefixe, int longueur);
    std::vector<int32_t> Paiements();
    // The unpointing of the payments `paiements` (all when `tous`, else the free ones), the
    // reset of the due dates (all when `tous`, else those matched with each other) unless
    // `echeances` is false, and the pointing again by document.
    bool Depointer(const std::vector<int32_t>& paiements, bool tous, bool echeances);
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
