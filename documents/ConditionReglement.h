// A payment condition: up to ten instalments, each a share of the total in percent with its
// own term, as a document, a customer or a supplier keeps it (a 67-byte block), and the split of
// an amount into the instalments it describes.
#pragma once

#include "platform/engine/EDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tx::rec {
class ModeRegl;
}

namespace tx::documents {

struct Terme {
    uint16_t jours = 0;
    // The term type (0 net, 1 end of month, 2 end of decade, 3 end of month + days).
    uint8_t finDeMois = 0;
    uint8_t jourDuMois = 0;
    uint8_t pourcentage = 0;
    // Reads the days as months of 30 days with the end-of-month types.
    uint8_t reglage = 0;
};

struct ConditionReglement {
    static constexpr int kTermes = 10;
    static constexpr int kTailleBloc = 67;

    std::array<Terme, kTermes> termes{};
    std::string codeModeRegl;

    // One instalment for the whole amount, no term.
    static ConditionReglement Comptant();
    // The block as documents and parties store it: ten days (uint16), ten term types, ten days
    // of the month, ten shares, ten further settings, then the method's code (7 bytes).
    static ConditionReglement FromBloc(const unsigned char* bloc);
    void ToBloc(unsigned char* bloc) const;
    // The condition of a payment method and its code.
    static ConditionReglement FromModeRegl(const tx::rec::ModeRegl& mode);
};

// The term type as it applies (a stored 0xFF means none).
uint8_t TypeDuTerme(const Terme& t);
// The due date that term `t` gives from the document date `base`.
EDate DateDuTerme(const EDate& base, const Terme& t);

// One instalment as the split gives it.
struct EcheanceCalculee {
    double montant = 0;
    double montantDevise = 0;
    EDate date;
    // The term the due date carries: all zero for a credit note's single instalment.
    Terme terme;
    bool avecTerme = false;
};

// Instalment `i` of `total` under the condition: false when there is none. The last one (the
// tenth, the one before a share of 0, a credit note's only one) takes what remains, so rounding
// differences land there. `reste` goes down by the instalment's amount; `taux` converts it into
// the document's currency (0: no currency amount).
bool CalcEcheance(const ConditionReglement& condition, int i, double total, double& reste,
                  bool negatif, double taux, const EDate& datePiece, int decimales,
                  EcheanceCalculee& out);

// Every instalment of `total` (negative: a credit note, one instalment without term).
std::vector<EcheanceCalculee> Echelonne(const ConditionReglement& condition, double total,
                                        double taux, const EDate& datePiece, int decimales);

} // namespace tx::documents
