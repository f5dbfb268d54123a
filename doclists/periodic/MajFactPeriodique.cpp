/*
 * Switches one option, prices or promotions, on the periodic invoice records selected by customer
 * or family. One backward walk of the table collects the positions of the matching records, and a
 * second table object then rewrites them one by one. For families with their customers, a customer
 * record is taken only if its family's own record was taken earlier in that walk.
 */
#include "doclists/periodic/MajFactPeriodique.h"

#include "core/Chaine.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CFactPeriode.h"

#include <set>
#include <vector>

namespace tx::doclists {

namespace {

constexpr uint8_t kBorneClient = 0, kTiersFamille = 1;

// Between the bounds, without regard to case.
bool DansPlage(const std::string& code, const std::string& de, const std::string& a) {
    // Both bounds are included: from "B" to "D", the code "d" is kept and "DA" is not.
    const Chaine c(code.c_str());
    return c.CompareNoCase(Chaine(de.c_str())) >= 0 && c.CompareNoCase(Chaine(a.c_str())) <= 0;
}

// The family of customer `code`, when the customer and the family can be read.
bool FamilleDuClient(std::string_view code, std::string& family) {
    GDataTable customers{int(tx::rec::Client::kTable)};
    const auto key = tx::parties::CodeKey(code);
    if (customers.GetEqual(0, key.data(), int(key.size())) < 0)
        return false;
    family = std::string(tx::rec::Client(customers.GetBuffer()).CodeFamille());
    GDataTable families{int(tx::rec::FamCli::kTable)};
    // The key is zero-filled and at most its width less one characters are copied, so its last
    // byte stays zero.
    char familyKey[tx::rec::FamCli::kCodeFamWidth] = {};
    family.copy(familyKey, sizeof familyKey - 1);
    return families.GetEqual(0, familyKey, int(sizeof familyKey)) >= 0;
}

} // namespace

int AppliquerMajFactPeriodique(const MajFactPeriodiqueChoix& choix) {
    CFactPeriode periodics;
    periodics.SetCurKey(1);
    uint8_t kind = kBorneClient;
    if (!choix.clients)
        kind = kTiersFamille;
    // The one-byte key keeps the walk to one kind of record. Without it, customers (0) and
    // families (1) are both walked.
    if (choix.clients || !choix.appliquerClients)
        periodics.SetKeyRange(1, &kind, 1, nullptr, 0);
    // Backwards, so every family comes before the customers its update reaches.
    std::set<std::string> familiesDone;
    // Positions are gathered first and written after the walk, so that an update cannot disturb
    // the index being read.
    std::vector<int32_t> changes;
    for (int32_t pos = periodics.GetLast(); pos >= 0; pos = periodics.GetPrevious()) {
        const tx::rec::FactPeriode f = periodics.Rec();
        const std::string code(f.CodeTiers());
        std::string family;
        if (choix.clients) {
            if (choix.plageClients && !DansPlage(code, choix.clientDe, choix.clientA))
                continue;
            if (choix.plageFamilles && (!FamilleDuClient(code, family) ||
                                        !DansPlage(family, choix.familleDe, choix.familleA)))
                continue;
        } else if (f.TypeTiers() == kTiersFamille) {
            if (choix.plageFamilles && !DansPlage(code, choix.familleDe, choix.familleA))
                continue;
            familiesDone.insert(code);
        } else if (!FamilleDuClient(code, family) || !familiesDone.count(family)) {
            continue;
        }
        changes.push_back(pos);
    }
    int changed = 0;
    CFactPeriode writer;
    for (const int32_t pos : changes) {
        if (writer.RePos(pos) < 0)
            continue;
        if (choix.actualiserPrix)
            writer.Rec().SetMajPrix(choix.activer ? 1 : 0);
        else
            writer.Rec().SetPromotions(choix.activer ? 1 : 0);
        // Only records actually written are counted; one that can no longer be reached, or whose
        // update fails, is passed over.
        if (writer.GDataTable::Update(pos) >= 0)
            ++changed;
    }
    return changed;
}

} // namespace tx::doclists
