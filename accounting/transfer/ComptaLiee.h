// The linked accounting dossier as a transfer reads it, when the dossier is linked to one and
// its parameters read: its chart of accounts gives the entries the labels the accounting
// program knows their accounts by, and its currency is the one a payment's rate converts into.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "tables/accounting/CCompte.h"

#include <memory>
#include <optional>

namespace tx::accounting {

class ComptaLiee {
public:
    // The linked accounting dossier; none without a link or when its parameters do not read.
    static std::unique_ptr<ComptaLiee> Ouvrir();

    // The chart's label of account `compte` (40 characters); none when the chart lacks it.
    std::optional<Chaine> LibelleCompte(const Chaine& compte);
    // The rate that converts an amount in `devise` into the accounting dossier's currency on
    // `date`.
    double TauxConversion(const Chaine& devise, const EDate& date) const;

private:
    explicit ComptaLiee(Chaine devise) : m_devise(std::move(devise)) {}

    CCompte m_comptes;
    Chaine m_devise;
};

} // namespace tx::accounting
