/*
 * Builds one stock transfer document in memory and writes it in a single step. The header lives in
 * a raw record buffer that InitEntete fills; Memorise derives each item's lines from it and
 * completes it with a departure warehouse, so the header has to be prepared first. Prepared lines
 * are kept by item code, with a separate list for the order of the items. Cree then takes a
 * number, posts and inserts the lines, inserts the header last, and undoes the lines if that
 * fails.
 */
#include "entry/selection/TransfertDepots.h"

#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/stats/SArticleStock.h"

#include <algorithm>
#include <cstring>
#include <set>

using tx::documents::kTransfert;

namespace tx::entry {

TransfertDepots::TransfertDepots() {
    CPiece pieces;
    pieces.InitBuffer();
    m_entete.assign(pieces.GetBuffer(), pieces.GetBuffer() + pieces.GetSizeBuffer());
}

// Rebuilds the whole header, departure included, but leaves lines already recorded as they are.
void TransfertDepots::InitEntete(const unsigned char* piece, const Chaine& depotFacture) {
    CPiece pieces;
    pieces.InitBuffer();
    tx::rec::Piece entete = pieces.Rec();
    entete.SetTypePiece(kTransfert);
    EDate date, livraison;
    date.Today();
    livraison = date;
    if (piece != nullptr) {
        const tx::rec::Piece origine(const_cast<unsigned char*>(piece));
        date = origine.DatePiece();
        livraison = origine.DateSeconde();
    }
    entete.SetDatePiece(date);
    entete.SetDateSeconde(livraison);
    entete.SetCodeDepotDestination(depotFacture.c_str());
    // The departure is the first warehouse a quantity is taken from.
    entete.SetCodeDepot("");
    m_entete.assign(pieces.GetBuffer(), pieces.GetBuffer() + pieces.GetSizeBuffer());
    m_prepare = true;
}

// Recording an item again replaces its lines but keeps its place in the order. The header's
// departure is not reset, so it can still name a warehouse whose quantity has since become zero.
void TransfertDepots::Memorise(CArticle& article, const std::vector<LigneStockDepot>& rows,
                               const Chaine& depotFacture) {
    const std::string code = std::string(article.Rec().Code());
    if (std::find(m_ordre.begin(), m_ordre.end(), code) == m_ordre.end())
        m_ordre.push_back(code);
    std::vector<std::vector<unsigned char>>& lignes = m_lignes[code];
    lignes.clear();
    // A view on m_entete's bytes: setting the warehouse through it changes the stored header.
    tx::rec::Piece entete(m_entete.data());
    CLigne prepare;
    for (const LigneStockDepot& row : rows) {
        // Blanked for each row, so that a row without quantity does not inherit the previous row's
        // line. It is stored all the same, which keeps line i matched to row i for Quantites.
        prepare.InitBuffer();
        if (row.quantite != 0) {
            prepare.InitFromArticle(article, m_entete.data());
            tx::rec::Ligne ligne = prepare.Rec();
            ligne.SetQuantite(row.quantite);
            ligne.SetCodeDepot(row.code.c_str());
            ligne.SetCodeDepotDestination(depotFacture.c_str());
            ligne.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
            ligne.SetTypePiece(kTransfert);
            if (std::string(entete.CodeDepot()).empty())
                entete.SetCodeDepot(row.code.c_str());
        }
        lignes.emplace_back(prepare.GetBuffer(), prepare.GetBuffer() + prepare.GetSizeBuffer());
    }
}

std::vector<double> TransfertDepots::Quantites(const std::string& article) const {
    std::vector<double> quantites;
    if (const auto found = m_lignes.find(article); found != m_lignes.end())
        for (const std::vector<unsigned char>& ligne : found->second)
            quantites.push_back(
                tx::rec::Ligne(const_cast<unsigned char*>(ligne.data())).Quantite());
    return quantites;
}

// The number goes into m_entete and the lines first; the dossier's counter moves only once the
// header is inserted.
int32_t TransfertDepots::Cree() {
    CSociete societe;
    sNumeroPiece numero;
    if (!societe.GetNextNumPiece(nullptr, kTransfert, &numero, false))
        return -1;
    tx::rec::Piece entete(m_entete.data());
    entete.SetPrefixe(std::string_view(numero.prefixe, strnlen(numero.prefixe, 4)));
    entete.SetNumero(numero.numero);
    CLigne lignes;
    tx::stats::SArticleStock stock;
    std::set<std::string> sources, destinations;
    std::vector<int32_t> ecrites;
    int32_t numLigne = 0;
    for (const std::string& article : m_ordre)
        for (const std::vector<unsigned char>& prepare : m_lignes[article]) {
            std::memcpy(lignes.GetBuffer(), prepare.data(), prepare.size());
            tx::rec::Ligne ligne = lignes.Rec();
            if (ligne.Quantite() == 0)
                continue;
            ligne.SetPrefixe(entete.Prefixe());
            ligne.SetNumero(entete.Numero());
            ligne.SetNumLigne(++numLigne);
            ligne.SetOrdre(CLigne::kOrdreMax);
            ligne.SetDateLigne(entete.DatePiece());
            ligne.SetDateLivraison(entete.DateSeconde());
            sources.insert(std::string(ligne.CodeDepot()));
            destinations.insert(std::string(ligne.CodeDepotDestination()));
            stock.MajStatsLigne(ligne, true);
            if (const int32_t pos = lignes.Insert(); pos >= 0)
                ecrites.push_back(pos);
        }
    // With a single source the header takes it from the lines actually written, correcting a
    // departure left by a replaced entry: A recorded first, then only B, gives B. With several
    // sources the first recorded departure stays.
    if (sources.size() == 1 && destinations.size() == 1) {
        entete.SetCodeDepot(*sources.begin());
        entete.SetCodeDepotDestination(*destinations.begin());
    }
    CPiece pieces;
    std::memcpy(pieces.GetBuffer(), m_entete.data(), m_entete.size());
    const int32_t position = pieces.Insert();
    if (position >= 0) {
        societe.SetCompteurPiece(kTransfert, numero);
        return position;
    }
    // A document without its header would be invisible: its lines and their stock go.
    for (const int32_t pos : ecrites)
        if (lignes.RePos(pos) >= 0) {
            stock.MajStatsLigne(lignes.Rec(), false);
            lignes.DeleteOne(pos);
        }
    return -1;
}

} // namespace tx::entry
