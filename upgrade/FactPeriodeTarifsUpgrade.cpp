// Customers' periodic invoices take the document-recovery setting of their family's template
// with the same frequency and model document; the five VAT codes of items and item families
// become their first one. When the opening's rewrite of every item is still to come, the items
// take their first VAT code there, in the one write it gives each item, rather than in a pass of
// their own: a marker says so until that rewrite is through. Customers' previous-year sales are
// computed again on request.
#include "upgrade/UpgradeSteps.h"

#include "core/ResourceText.h"
#include "platform/engine/WalkResume.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CFactPeriode.h"
#include "tables/stats/CStatCli.h"
#include "upgrade/StepSupport.h"

#include <cstring>

namespace tx::upgrade {

namespace {

constexpr uint8_t kTiersClient = 0;
constexpr uint8_t kTiersFamille = 1;
constexpr int kCodesTVA = 5;

// The periodic invoices, their families' templates and the customers are read through table
// objects that work out none of their computed fields: the invoices' stored part is all the
// step reads and writes.
bool RecupPieceDesModeles(PhaseProgress& progress) {
    EDataTable factures{int(tx::rec::FactPeriode::kTable)};
    EDataTable modeles{int(tx::rec::FactPeriode::kTable)};
    EDataTable clients{int(tx::rec::Client::kTable)};
    factures.SetCurKey(1);
    factures.SetKeyRange(1, &kTiersClient, 1, nullptr, 0);
    const auto texts = [&] { return TextesFacture(tx::rec::FactPeriode(factures.GetBuffer())); };
    return ForEachRecord(factures, progress, 1, texts, [&] {
        tx::rec::FactPeriode f(factures.GetBuffer());
        unsigned char code[11] = {};
        std::memcpy(code, f.CodeTiers().data(), std::min(f.CodeTiers().size(), sizeof code - 1));
        if (clients.GetEqual(0, code, sizeof code) < 0)
            return true;
        const std::string_view famille = tx::rec::Client(clients.GetBuffer()).CodeFamille();
        if (famille.empty())
            return true;
        // The family's template: same frequency, model kind, prefix and number.
        unsigned char key[22] = {kTiersFamille};
        std::memcpy(key + 1, famille.data(), famille.size());
        key[12] = f.Frequence();
        key[13] = f.TypePiece();
        std::memcpy(key + 14, factures.GetBuffer() + tx::rec::FactPeriode::kPiecePrefixeOffset, 8);
        if (modeles.GetEqual(0, key, sizeof key) < 0)
            return true;
        const uint8_t recup = tx::rec::FactPeriode(modeles.GetBuffer()).bRecupPiece();
        if (f.bRecupPiece() == recup)
            return true;
        f.SetbRecupPiece(recup);
        return Written(factures.Update(-1));
    });
}

// The marker of the items whose first VAT code is left to the next rewrite of every item.
constexpr char kCodesTVAArticles[] = "upgrade items first VAT code";

// The five VAT codes made the first one; false when they all were already.
template <class View> bool PremierCodeTVA(View v) {
    bool change = false;
    for (int i = 1; i < kCodesTVA; ++i)
        if (v.CodeTVA(i) != v.CodeTVA(0)) {
            v.SetCodeTVA(i, v.CodeTVA(0));
            change = true;
        }
    return change;
}

} // namespace

bool CodesTVAArticlesEnAttente(EDataTable& table, bool& enAttente) {
    std::string value;
    return tx::engine::ReadMarker(table, kCodesTVAArticles, value, enAttente);
}

bool FinCodesTVAArticles(EDataTable& table) {
    return tx::engine::RemoveMarker(table, kCodesTVAArticles);
}

void PremierCodeTVAArticle(tx::rec::Article article) {
    PremierCodeTVA(article);
}

bool UpgradeFactPeriodeEtTarifs(IProgressDlg* dialog, bool articlesRecrits) {
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeFactPeriodeEtTarifs);
    PhaseProgress progress(dialog, 3, tx::core::ResourceText(tx::res::ids::kVerificationEnCours),
                           &reprise);
    if (!RecupPieceDesModeles(progress))
        return false;
    CArticle articles;
    const auto textsArticle = [&] {
        return Lignes(articles.Rec().Code(), articles.Rec().Designation());
    };
    if (articlesRecrits ? !tx::engine::WriteMarker(articles, kCodesTVAArticles, "1")
                        : !ForEachRecord(articles, progress, 2, textsArticle, [&] {
                              // Written whatever the codes: the item's own update rules
                              // apply.
                              PremierCodeTVA(articles.Rec());
                              return Written(articles.Update(-1));
                          }))
        return false;
    CFamille familles;
    const auto textsFamille = [&] {
        return Lignes(familles.Rec().CodeFam(), familles.Rec().LibFam());
    };
    return ForEachRecord(familles, progress, 3, textsFamille,
                         [&] {
                             return !PremierCodeTVA(familles.Rec()) ||
                                    Written(familles.EDataTable::Update(-1));
                         }) &&
           reprise.End(familles);
}

bool MajCAClients(IProgressDlg* dialog) {
    CClient clients;
    EDate today;
    today.Today();
    Reprise reprise(tx::dossier::UpgradeStep::MajCAClients);
    PhaseProgress progress(dialog, 0, Chaine(), &reprise);
    const auto texts = [&] {
        return Lignes(clients.Rec().sCliCode(), clients.Rec().sCliRaisonSoc());
    };
    return ForEachRecord(clients, progress, 0, texts,
                         [&] {
                             const int32_t pos = clients.GetCurrent();
                             if (!clients.Lock(pos))
                                 return false;
                             tx::stats::MajCAAnneePrecedente(clients.Rec(), today);
                             return Written(clients.Update(pos));
                         }) &&
           reprise.End(clients);
}

} // namespace tx::upgrade
