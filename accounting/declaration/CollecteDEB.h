// The gathering of a pending goods declaration: the item lines of the period's intra-EU
// invoices (expedition) or supplier invoices (introduction) not declared yet, each turned into
// a declaration line with its customs attributes taken from the item, the document, the partner,
// the partner's family or the company.
#pragma once

#include "accounting/declaration/DefautsDEB.h"
#include "platform/engine/EDate.h"

class CLDEB;
class IProgressDlg;

namespace tx::accounting {

struct ParametresCollecte {
    uint8_t flux = kIntroduction;
    // The pending number of the flow, under which the lines are written.
    int32_t numero = 1;
    EDate debut, fin;
};

// Restricts `lignes` to the pending declaration of the flow (both bounds).
void RestreindreDeclaration(CLDEB& lignes, uint8_t flux, int32_t numero);

// Writes the declaration lines into `lignes` (left restricted to the pending declaration),
// deleting its pending lines first with `remplacer`. The progress dialog, when given, names
// each document and its Cancel stops after the current line, the lines written so far kept.
// The number of lines written.
int CollecterLignesDEB(const ParametresCollecte& parametres, CLDEB& lignes, bool remplacer,
                       IProgressDlg* progress);

// The net mass in whole kilograms of a weight in `unite` (0 gram, 1 kilogram, 2 tonne,
// 3 milligram): a mass below half a kilogram counts as none.
double MasseNetteDEB(double poids, uint8_t unite);

} // namespace tx::accounting
