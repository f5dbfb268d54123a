// The data recalculation's run (see RecalculDonnees.h): its steps as members, so that the three
// files that make it share the run's progress, counters and tables.
#pragma once

#include "core/Chaine.h"
#include "documents/TiersEnMemoire.h"
#include "dossier/AppContext.h"
#include "tables/base/ArrondiMontant.h"
#include "upgrade/RecalculDonnees.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CArtFourn;
class CArticle;
class CComposant;
class CFamille;
class CPiece;
class EDataTable;

namespace tx::stats {
struct SArticleStock;
}

namespace tx::upgrade {

// The application's recalculation flag, raised while the run lives: the tables leave out the
// side updates the run makes itself (the invoiced and paid totals of customers and suppliers).
class DrapeauRecalcul {
public:
    DrapeauRecalcul() : m_avant(AppContext::Get().RecalculEnCours) {
        AppContext::Get().RecalculEnCours = 1;
    }
    ~DrapeauRecalcul() { AppContext::Get().RecalculEnCours = m_avant; }
    DrapeauRecalcul(const DrapeauRecalcul&) = delete;
    DrapeauRecalcul& operator=(const DrapeauRecalcul&) = delete;

private:
    uint8_t m_avant;
};

class RecalculRun {
public:
    // With `lots`, the run commits its work through that table every Reprise::BatchSize()
    // records and goes on in a new transaction.
    RecalculRun(IProgressDlg* progress, const std::function<void(int)>& etape, RecalculBilan& bilan,
                bool statistiques, EDataTable* lots)
        : m_progress(progress), m_etape(etape), m_bilan(bilan), m_statistiques(statistiques),
          m_lots(lots) {}
    ~RecalculRun();
    RecalculRun(const RecalculRun&) = delete;
    RecalculRun& operator=(const RecalculRun&) = delete;

    // Every step in order; false as soon as a write fails or the user cancels (Annule says
    // which).
    bool Execute();
    bool Annule() const { return m_annule; }

    // How many item and statistics records the documents' posting keeps before writing them
    // (see SetPostesEnMemoire).
    static size_t s_postesEnMemoire;

private:
    // Shows step `index` of kEtapesRecalcul as begun.
    void Etape(int index);
    // The bar of the step over `count` records.
    void Barre(int64_t count);
    // One record done (its batch committed when full); false when the user cancelled or the
    // commit failed.
    bool Avance();
    // Every record of the table deleted.
    static bool Vide(int table);

    // RecalculRazCumuls.cpp: the figures cleared, the items repaired on the way.
    bool RazArticles();
    bool RepareArticle(CArticle& articles, CArtFourn& liens, CComposant& composants,
                       CFamille& familles);
    bool RazMasters();
    // The customer (`client`) or supplier `code` on which `table` stands, its figures just
    // cleared: held by the pass, else (past kTiersEnMemoire) written at once.
    bool GardeEfface(bool client, std::string_view code, EDataTable& table);
    bool RazClients();
    bool RazFournisseurs();
    void CompteLignes();

    // RecalculPieces.cpp: the lines and document headers repaired, then every document posted.
    bool RepareLignes();
    // The line at the current record of `lignes` repaired (or deleted); false when a write
    // failed.
    bool RepareLigne(EDataTable& lignes, CPiece& pieces, CArticle& articles, int32_t pos);
    bool RecreeEntete(EDataTable& lignes, CPiece& pieces);
    bool RepareEntete(CPiece& pieces, const unsigned char* ligne);
    bool PostePieces();

    // RecalculReglements.cpp: the current-operations balances from the payments and due dates,
    // the links whose payment is gone.
    bool PostePaiements();
    bool PosteEcheances();
    bool VerifieLiens();
    bool EcritSoldes();

    IProgressDlg* m_progress;
    const std::function<void(int)>& m_etape;
    RecalculBilan& m_bilan;
    bool m_statistiques;
    EDataTable* m_lots;
    int m_dansLot = 0;
    bool m_annule = false;
    // Documents whose header was already looked at, by their 9-byte key.
    std::set<std::string> m_entetes;
    // The company record, for its tax rates.
    std::vector<unsigned char> m_societe;
    // Current-operations figures by party code: due (from the due dates) and paid.
    struct Solde {
        ECurrency du, regle;
    };
    std::map<std::string, Solde> m_clients, m_fournisseurs;
    // The customers and suppliers from their figures' clearing to their balances: each read
    // once, cleared, posted by the documents, given its balance and written once at the end
    // (EcritSoldes). Past kTiersEnMemoire of them, the others are written cleared and read again
    // by their first posting.
    static constexpr size_t kTiersEnMemoire = 100'000;
    tx::documents::TiersEnMemoire m_tiers;
    // The documents' stock posting, its pass begun with the run: the items whose figures are
    // cleared are kept in it (as many as it may keep) instead of written, each then written once
    // with what the documents post into it (PostePieces).
    std::unique_ptr<tx::stats::SArticleStock> m_stock;
};

} // namespace tx::upgrade
