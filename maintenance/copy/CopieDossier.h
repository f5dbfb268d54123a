// The dossier copy engine: brings the chosen data of the source dossier into the open dossier,
// step by step (master data, documents with their lines, texts and due dates, payments, trade
// declarations, the action history, then the removal of records nothing uses any more). A
// record the open dossier already holds under the same key is never overwritten nor counted.
//
// The whole copy is one transaction of the open dossier: a failed insert, a cancel or any other
// stop undoes everything the run wrote, so the open dossier is either as before or holds the
// whole copy; the source is only ever read.
#pragma once

#include "maintenance/copy/CopieOptions.h"
#include "maintenance/copy/CopieSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPaiement;
class EDataTable;
namespace tx::rec {
class Paiement;
}
struct EtapeCopieBase;

// What the copy shows while it runs: its step list, progress bar and status line; and whether
// the user asked it to stop.
class CopieVue {
public:
    virtual ~CopieVue() = default;
    virtual void ListeEtapes(const std::vector<Chaine>& labels) = 0;
    virtual void EtapeCourante(const Chaine& label) = 0;
    virtual void EtapeFaite() = 0;
    virtual void MontreProgression(bool show) = 0;
    virtual void Etendue(int64_t count) = 0;
    virtual void Avance() = 0;
    virtual void Statut(const Chaine& text) = 0;
    virtual bool Arrete() = 0;
};

class CopieDossier {
public:
    CopieDossier(CopieOptions& options, const CopieSource& source, CopieVue& vue);

    // True when every step ran and the copy was committed; false when it stopped and nothing
    // of it stayed.
    bool RecopieDossier();

    // The step labels, in the program's fixed order; `collections` names the collections table.
    static std::vector<Chaine> Etapes(const Chaine& collections);
    // The title of the collections table of the open dossier.
    static Chaine TitreCollections();

    // How a copied record of a table is worked before its insert; false leaves it out.
    using Preparation = std::function<bool(CopieOptions&, EDataTable& target, EDataTable& source)>;
    // Records of another table that go with a copied one: those of `table` whose key `key` begins
    // with what `prefix` makes of the copied record (described by `parentRubric`).
    using Prefixe = std::function<std::string(
        const DRubricTable& child, const DRubricTable& parentRubric, const unsigned char* parent)>;
    struct Dependant {
        uint32_t table;
        Prefixe prefix;
        int32_t CopieOptions::*condition = nullptr; // copied only when set (null: always)
        int key = 0;
    };
    struct RegleTable {
        uint32_t table;
        int32_t CopieOptions::*counter;
        bool classInsert = false;
        Preparation prepare = nullptr;
        std::vector<Dependant> dependants = {};
        // The key a record is looked up by in the open dossier (-1: its identity key;
        // kNoLookup: the preparation alone decides).
        int lookupKey = -1;
        // The source records copied: those whose key 0 begins with it (empty: all).
        std::string sourcePrefix = {};
        // Where the table's file lies on both sides: 0 the dossier's database, else its own
        // placement (the saved filters').
        int placement = 0;
    };
    static constexpr int kNoLookup = -2;

    // The customer classification settings of the company record, taken from the source's
    // and written at once (as the rest of the company record is).
    bool CopieReglagesClassification();

private:
    bool Etapes();
    bool CopieSociete();
    // The master-data steps; their labels go to the log text when `journal`.
    bool EtapesBase(const std::vector<EtapeCopieBase>& etapes, bool journal);
    bool CopieCollections();
    // The range tables of each level in use, then the distribution trees with their
    // combinations.
    bool CopieGammes();
    bool EtapesPieces();
    bool EtapesSuppression();
    void Courante(uint32_t label);
    bool Avance();

    // The source's table, opened once for the run; null when the source has none.
    EDataTable* Source(uint32_t table);
    // The open dossier's table through its class (in another placement than the database's:
    // the plain table there), opened once for the run.
    EDataTable* Cible(uint32_t table, int placement = 0);
    // Whether the open dossier holds a record under the identity of the record of `record`
    // (or under key `key`) in the table's file of `placement`.
    static bool Present(uint32_t table, const EDataTable& record, int key = -1, int placement = 0);
    static bool Insere(EDataTable& target, bool classInsert);

    // The common copy of one table; false when an insert failed or the user stopped.
    bool CopieTable(const RegleTable& regle);
    bool CopieDependants(const RegleTable& regle, const EDataTable& parent);
    // Copies the source records of `table` whose key `key` begins with `prefix`.
    bool CopieParPrefixe(uint32_t table, int key, const std::string& prefix,
                         const Preparation& prepare = nullptr);

    bool CopiePiecesType(int kind);
    bool CopieLignesPiece(const std::string& piece);
    bool CopieEcheances(const std::string& piece, const EDataTable& targetPiece, int kind);
    bool CopiePaiementsClients();
    bool CopiePaiementsFourn();
    bool CopiePaiements(int side);
    // With the payment's invoices copied: rewrites the due date the source payment `payment`
    // settles, when the open dossier holds it, and copies the payment's links (found by its
    // source `identity`) to the due dates the open dossier holds, under the copy's number.
    bool RepriseEcheance(EDataTable& payment, int side, const std::string& identity,
                         const tx::rec::Paiement& copy);
    // Brings the deposit invoice the payment in `payment` refers to, when the source holds it
    // and the open dossier holds the document it settles; a document of the open dossier
    // already under that key takes the reference off the payment. True when it was inserted.
    bool CopieFactureAcompte(CPaiement& payment);
    // Gives the payment the next sequence number of its party, after the last one the open
    // dossier holds (1 for its first), and the largest sort value.
    static void NumeroPaiementSuivant(EDataTable& payment);
    bool CopieDocumentsDEB();
    bool CopieHistoriqueActions();
    // The status line shown for a dated record about to be inserted, with its date.
    using Statut = std::function<Chaine(const EDataTable& record, const sDate& date)>;
    // The records of `table` whose `dateField` lies in the period (walked on `dateKey` when it is
    // not -1), each with the records of `lines` that begin with its key 0 (0: none).
    bool CopieDatee(uint32_t table, const char* dateField, const sDate& from, const sDate& to,
                    int32_t& counter, uint32_t lines, int dateKey, const Statut& status);
    // Runs a step whose failure undoes that step alone.
    void EtapeSeparee(bool (CopieDossier::*step)());
    bool SupprimeNonUtilises(uint32_t table, int32_t& counter);

    // The period text of the event log ("<label> du <start> au <end>").
    Chaine Periode(uint32_t label, const sDate& from, const sDate& to) const;
    void CoupeDerniereVirgule();

    CopieOptions& m_options;
    const CopieSource& m_source;
    CopieVue& m_vue;
    Chaine m_evenement;
    bool m_stop = false;
    std::map<uint32_t, std::unique_ptr<EDataTable>> m_sources;
    std::map<std::pair<uint32_t, int>, std::unique_ptr<EDataTable>> m_cibles;
};

// The key a copied record of `table` is looked up by: its first unique key, else key 0.
int CleRechercheCopie(const DRubricTable& table);

// Dates of the copy's event-log text (numeric, dd/mm/yyyy).
inline constexpr int kCopieDateStyle = 1;
