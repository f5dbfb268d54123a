// Master data brought to the program's level: families' account-number mode, the supplier
// kind of contacts, items rewritten through their own rules, customers' periodic-invoicing
// flag and the items' replenishment settings moved to the default warehouse. When the rewrite
// of every item and the move are both to come, the rewrite makes the move in its own walk: each
// item read once, its replenishment record written in the batch that rewrites the item.
#include "upgrade/UpgradeSteps.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/reference/CFactPeriode.h"
#include "upgrade/StepSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tx::upgrade {

namespace {

constexpr uint8_t kModeCompteDefaut = 2;
constexpr uint8_t kContactFournAncien = 3;
constexpr uint8_t kContactFourn = 2;
// The side of a periodic invoice's party: a customer.
constexpr uint8_t kFactureDeClient = 0;

// Every family rewritten, changed or not; a family without a mode gets the default one.
template <class Familles> bool ModeCompteFamilles(PhaseProgress& progress, int phase) {
    Familles familles;
    const auto texts = [&] { return Lignes(familles.Rec().CodeFam(), familles.Rec().LibFam()); };
    return ForEachRecord(familles, progress, phase, texts, [&] {
        if (familles.Rec().ModeCompte() == 0)
            familles.Rec().SetModeCompte(kModeCompteDefaut);
        return Written(familles.EDataTable::Update(-1));
    });
}

} // namespace

bool UpgradeFamillesTiers(IProgressDlg* dialog) {
    PhaseProgress progress(dialog, 2, tx::core::ResourceText(tx::res::ids::kVerificationEnCours));
    return ModeCompteFamilles<CFamCli>(progress, 1) &&
           ModeCompteFamilles<CFamilleFourn>(progress, 2);
}

bool CorrigerTypeContacts(IProgressDlg* dialog) {
    // The walk's own key changes under it: the contacts are found first, then rewritten.
    CContacts contacts;
    contacts.SetCurKey(0);
    contacts.SetKeyRange(0, &kContactFournAncien, 1, nullptr, 0);
    const std::vector<int32_t> positions = PositionsOf(contacts);
    contacts.SetKeyRange(0, nullptr, 0, nullptr, 0);
    PhaseProgress progress(dialog, 0);
    progress.Begin(0, contacts);
    for (int32_t pos : positions) {
        if (contacts.RePos(pos) < 0)
            return false;
        progress.Step(
            [&] { return Lignes(contacts.Rec().CodeTiers(), contacts.Rec().Interlocuteur()); });
        contacts.Rec().SetTypeTiers(kContactFourn);
        if (!Written(contacts.Update(pos)))
            return false;
    }
    return true;
}

std::pair<Chaine, Chaine> TextesArticle(const CArticle& articles) {
    return Lignes(articles.Rec().Code(), articles.Rec().Designation());
}

namespace {

// The item's replenishment settings moved to the warehouse `depot` (none are kept for an item
// without any).
bool ReapproAuDepot(CArtReappro& reappro, const tx::rec::Article& a, const Chaine& depot) {
    if (a.StockMaxi() == 0 && a.StockMini() == 0 && a.MultipleReappro() == 0)
        return true;
    return reappro.SetReappro(a.Code(), depot.c_str(), a.StockMaxi(), a.StockMini(),
                              a.MultipleReappro(), false);
}

} // namespace

bool RecalcArticles(IProgressDlg* dialog, const Chaine* depotReappro) {
    CArticle articles;
    CArtReappro reappro;
    // The items' first VAT code, when the upgrade left it to this rewrite, goes in with it.
    bool premierCodeTVA = false;
    if (!CodesTVAArticlesEnAttente(articles, premierCodeTVA))
        return false;
    Reprise reprise(tx::dossier::UpgradeStep::RecalcArticles);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    const auto texts = [&] { return TextesArticle(articles); };
    // The walk with the move is a phase of its own: one cut without it (an earlier version's)
    // is not taken up with it, the items before its place would miss their move; it starts
    // over, the rewrite giving an item written again what it has.
    const int phase = depotReappro != nullptr ? 1 : 0;
    return ForEachRecord(articles, progress, phase, texts,
                         [&] {
                             const int32_t pos = articles.GetCurrent();
                             if (!articles.Lock(pos))
                                 return false;
                             // What the item works out of its codes as a read of it would.
                             if (premierCodeTVA) {
                                 PremierCodeTVAArticle(articles.Rec());
                                 articles.CalcExtensions();
                             }
                             return Written(articles.Update(pos)) &&
                                    (depotReappro == nullptr ||
                                     ReapproAuDepot(reappro, articles.Rec(), *depotReappro));
                         }) &&
           (!premierCodeTVA || FinCodesTVAArticles(articles)) && reprise.End(articles);
}

bool UpgradeClientsFactPeriode(IProgressDlg* dialog) {
    CClient clients;
    // Read through a table object that works out none of their computed fields: only their
    // customers' codes are needed.
    EDataTable factures{int(tx::rec::FactPeriode::kTable)};
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeClientsFactPeriode);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    // The customers' periodic invoices in their customers' order: each customer that has one is
    // read and written once, the others are not read. A walk over the customers an earlier
    // version cut (phase 0) starts over here: the flag set twice is the flag set.
    factures.SetCurKey(1);
    factures.SetKeyRange(1, &kFactureDeClient, 1, nullptr, 0);
    std::string precedent;
    const auto texts = [&] { return TextesFacture(tx::rec::FactPeriode(factures.GetBuffer())); };
    return ForEachRecord(factures, progress, 1, texts,
                         [&] {
                             const std::string code(
                                 tx::rec::FactPeriode(factures.GetBuffer()).CodeTiers());
                             if (code == precedent)
                                 return true;
                             precedent = code;
                             unsigned char key[11] = {};
                             std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
                             if (clients.GetEqualKey(key, 0, sizeof key) < 0)
                                 return true;
                             clients.Rec().SetFactPeriodique(1);
                             return Written(clients.Update(-1));
                         }) &&
           reprise.End(factures);
}

bool UpgradeReapproDepots(const Chaine& depot, IProgressDlg* dialog) {
    CArticle articles;
    CArtReappro reappro;
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeReapproDepots);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    const auto texts = [&] { return TextesArticle(articles); };
    return ForEachRecord(articles, progress, 0, texts,
                         [&] { return ReapproAuDepot(reappro, articles.Rec(), depot); }) &&
           reprise.End(articles);
}

} // namespace tx::upgrade
