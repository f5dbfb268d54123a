// The component lines of an order's kit line follow what the line delivered: a kit that leaves
// takes its share of each component out of what the order still reserves.
#include "documents/CLigneComp.h"

#include "documents/CCalculLignePrivate.h"

using tx::documents::Prec;
using tx::documents::Rounded;

bool CLigneComp::RecaleLivraison(const unsigned char* line, bool suivreLigne) {
    const tx::rec::Ligne l(const_cast<unsigned char*>(line));
    bool ok = true;
    for (int32_t pos = GetFirstForLigne(line); pos >= 0; pos = GetNext()) {
        tx::rec::LigneComp c = Rec();
        c.SetQuantiteALivrer(0);
        if (suivreLigne)
            c.SetQuantiteLivree(
                l.Quantite() != 0
                    ? Rounded(c.Quantite() * l.QuantiteLivree() / l.Quantite(), Prec().quantite)
                    : 0);
        ok = GDataTable::Update(pos) >= 0 && ok;
    }
    return ok;
}
