// The linked accounting dossier as a transfer reads it, when the dossier is linked to one and
// its parameters read: its chart of accounts gives the entries the labels the accounting
// program knows their accounts by, its currency is the one a payment's rate converts into, and
// the export files carry its whole chart and its journals.
#pragma once

#include "accounting/export/ExportCompta.h"
#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "tables/accounting/CCompte.h"

#include <functional>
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
    // The label the accounting dossier gives journal `code`; none when it has no such journal.
    std::optional<Chaine> LibelleJournal(const Chaine& code);
    // Every account of the chart in number order, a party's by the dossier's customer and
    // supplier roots; then every journal in code order.
    void PourChaqueCompte(const std::function<void(const sCompteExport&)>& write);
    void PourChaqueJournal(const std::function<void(const sJournalExport&)>& write);

private:
    ComptaLiee(Chaine devise, RacinesComptes racines)
        : m_devise(std::move(devise)), m_racines(std::move(racines)) {}

    CCompte m_comptes;
    CCodejal m_journaux;
    Chaine m_devise;
    RacinesComptes m_racines;
};

} // namespace tx::accounting
