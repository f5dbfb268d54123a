// Stock shortage check.
#include "documents/RuptureStock.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/ArticleSociete.h"
#include "tables/CDepot.h"
#include "tables/CSociete.h"
#include "tables/TextesCles.h"

#include <algorithm>
#include <set>
#include <strings.h>

namespace tx::documents {

namespace {

std::string Cle(std::string_view article, std::string_view depot) {
    return KeyText(article, 17) + KeyText(depot, 5);
}

std::string_view Texte(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

// The name of the dossier's warehouse whose code is `code` whatever its case; empty when none.
std::string NomDepot(const std::string& code) {
    const ArticleSociete& societe = ArticleSociete::Get();
    for (size_t i = 1; i < societe.depots.size(); ++i) {
        if (strcasecmp(societe.depots[i].c_str(), code.c_str()) != 0)
            continue;
        CDepot depots;
        const std::string cle = KeyText(societe.depots[i].c_str(), 5);
        if (depots.GetEqual(0, cle.data(), 5) >= 0)
            return std::string(Texte(depots.Rec().Libelle()));
    }
    return {};
}

} // namespace

CRuptureStock::CRuptureStock(bool avecCache)
    : m_avecCache(avecCache), m_multiDepot(ArticleSociete::Get().MultiDepot()) {}

double CRuptureStock::Stock(std::string_view article, std::string_view depot) {
    if (!m_multiDepot)
        return m_articles.Rec().StockReel();
    const std::string cle = Cle(article, depot);
    if (m_avecCache)
        if (auto it = m_stocks.find(cle); it != m_stocks.end())
            return it->second;
    const double stock =
        tx::stats::CalculePeriode(m_stats, article, depot, EDate(), EDate()).stock.qte;
    m_stocks[cle] = stock;
    return stock;
}

double CRuptureStock::Besoin(std::string_view article, std::string_view depot) const {
    auto it = m_besoins.find(Cle(article, depot));
    return it != m_besoins.end() ? it->second : 0;
}

void CRuptureStock::AjoutePiece(CPiece& pieces, bool negation) {
    const tx::rec::Piece piece = pieces.Rec();
    if (piece.TypePiece() < kFactureAcompte)
        return;
    RuptureDocument document;
    document.titre = std::string(Texte(piece.Prefixe())) + " " + std::to_string(piece.Numero());
    const bool resteALivrer = piece.TypePiece() == kCommandeClient && piece.EtatTransfertSuite2() != 0;
    pieces.SetKeyRangeLignes(false);
    CLigne& lignes = *pieces.Lignes();
    const bool readLinks = lignes.MustReadLinks();
    lignes.SetReadLinks(false);
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const tx::rec::Ligne l = lignes.Rec();
        if (l.TypeLigne() != CLigne::kArticle)
            continue;
        const std::string code = KeyText(l.CodeArticle(), 17);
        if (m_articles.GetEqual(0, code.data(), 17) < 0 || m_articles.IsNonStocke(true))
            continue;
        const std::string_view article = Texte(l.CodeArticle()), depot = Texte(l.CodeDepot());
        double quantite = resteALivrer ? l.QuantiteALivrer() : l.Quantite();
        if (negation)
            quantite = -quantite;
        const double besoin = Besoin(article, depot) + quantite;
        m_besoins[Cle(article, depot)] = besoin;
        if (besoin > 0 && besoin > Stock(article, depot)) {
            document.articles.emplace_back(article, depot);
            document.texte = Texte(piece.NomTiers());
        }
    }
    lignes.SetReadLinks(readLinks);
    if (!document.articles.empty())
        m_ruptures.push_back(std::move(document));
}

Chaine CRuptureStock::Details(bool courante) {
    std::vector<const RuptureDocument*> ordre;
    for (const RuptureDocument& d : m_ruptures)
        ordre.push_back(&d);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](auto* a, auto* b) { return a->titre < b->titre; });
    std::string texte;
    for (const RuptureDocument* d : ordre) {
        if (!courante)
            texte += d->titre + " (" + d->texte + ")\n";
        std::set<std::string> vus;
        for (const auto& [article, depot] : d->articles) {
            if (!vus.insert(article).second)
                continue;
            if (!courante)
                texte += "    - ";
            texte += article;
            const std::string code = KeyText(article, 17);
            if (m_articles.GetEqual(0, code.data(), 17) >= 0)
                texte += " " + std::string(Texte(m_articles.Rec().Designation()));
            if (m_multiDepot)
                texte += " (" + depot + " " + NomDepot(depot) + ")";
            texte += "\n";
        }
    }
    if (!texte.empty())
        texte.pop_back();
    return Chaine(texte.c_str());
}

} // namespace tx::documents

bool CPiece::CheckRuptureStock(bool courante, bool negation) {
    CSociete societe;
    if (societe.ReadSociete() < 0 || societe.Rec().ControleRuptureStock() == 0)
        return true;
    tx::documents::CRuptureStock check;
    const bool readLinks = MustReadLinks();
    SetReadLinks(false);
    if (courante) {
        check.AjoutePiece(*this, negation);
    } else {
        for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
            check.AjoutePiece(*this, negation);
    }
    SetReadLinks(readLinks);
    if (check.Ruptures().empty())
        return true;
    const Chaine details = check.Details(courante);
    return TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kRuptureStockContinuer),
                          kTaskYes | kTaskNo, &details, TaskIcon::Warning, kTaskNo) == kResultYes;
}
