// The sales amounts a sale line or a kit component posted into the item statistics, in the
// dossier's currency: its net amounts after the footer discounts and its margin. They are
// computed from the line's document (they are not stored with the line), so the document code
// gives them to whoever replays posted lines in the statistics.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"

namespace tx::stats {

struct MontantsVente {
    double netHT = 0, netTTC = 0, marge = 0;
};

class IMontantsVentes {
public:
    virtual ~IMontantsVentes() = default;
    virtual MontantsVente Ligne(const tx::rec::Ligne& ligne) = 0;
    virtual MontantsVente Composant(const tx::rec::LigneComp& comp) = 0;
};

} // namespace tx::stats
