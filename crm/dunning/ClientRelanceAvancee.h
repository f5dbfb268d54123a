// The customers of the advanced dunning: the filter keeps those due a reminder under the
// criteria and writes into each its two dunning values (the amount and the number of due dates
// to dun), kept by code so that a row read again by position shows what the last pass found.
#pragma once

#include "crm/dunning/EcheanceRelanceAvancee.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/RelanceAvancee.h"

#include <functional>
#include <map>
#include <string>

namespace tx::crm {

class CClientRelanceAvancee : public CClient {
public:
    void SetCriteres(const SRelanceAvancee* criteres);
    // Told of each customer the filter examines while a generation runs (its code and name).
    using Progression = std::function<void(std::string_view code, std::string_view nom)>;
    void SetProgression(Progression progression) { m_progression = std::move(progression); }

    bool IsInFilter() override;
    // The values the last filter pass found for the customer replace its work values.
    void CalcExtensions() override;

private:
    bool DansLesCriteres() const;
    // Counts the customer's due dates to dun and sums their remaining amounts; false when the
    // customer does not qualify.
    bool EvalueEcheances(double& somme, Chaine& devise, EDate& dateConversion);

    const SRelanceAvancee* m_criteres = nullptr;
    CEcheanceRelanceAvancee m_echeances;
    CEchLink m_liens;
    CPaiement m_paiements;
    std::map<std::string, double> m_montants;
    std::map<std::string, int16_t> m_nombres;
    Progression m_progression;
};

} // namespace tx::crm
