// One accounting transfer over a period: the sales and purchase invoices of the period turned
// into entries in the run's working table, the accounts and journals checked; when the checks
// fail its entries are dropped and nothing is marked. The file is then written from the working
// table to a temporary name, and the run commits: the documents marked transferred and the run
// recorded in the transfer history with its entries go together, and the file takes its name
// only after the commit (a process ended in between has the next opening name the file or
// remove it, as the commit was made or not: tables/accounting/TransferFileNote.h), so that
// nothing is marked that is not in the file and no file is left of documents left unmarked,
// which the next transfer would take again. A recorded transfer
// can be run again from its history instead of the pass. A run into the linked accounting
// dossier writes no file: its entries, due dates, payments and analytic lines go into that
// dossier's transfer tables, committed with the marks and the history in the same way.
#pragma once

#include "accounting/transfer/ComptaLiee.h"
#include "accounting/transfer/ExportTransfert.h"
#include "accounting/transfer/RetransfertCompta.h"
#include "accounting/transfer/TiersCompta.h"
#include "accounting/transfer/TransfertPaiement.h"
#include "accounting/transfer/TransfertSociete.h"
#include "accounting/transfer/VerificationTransfert.h"
#include "core/Chaine.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "platform/engine/EDate.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CHistoTransfertsCompta;

namespace tx::accounting {

// What a run transfers.
struct ParamTransfert {
    EDate debutExercice, finExercice, dateDebut, dateFin;
    bool ventes = false, achats = false, paiementsClients = false, paiementsFourns = false;
    int32_t typeTransfert = 0;
    bool analytique = false, retransfert = false;
    // The customer payments are looked up this many months before the period (the
    // command-line transfer takes those of the year before).
    int moisPaiementsClientsAvant = 0;

    // The financial years around the period: 1 January of the start's year, 31 December of the
    // end's year.
    void ExercicesDepuisPeriode();
    // The settings a recorded transfer ran with.
    static ParamTransfert DepuisHistorique(const tx::rec::HistoTransfertsCompta& histo);
};

class TransfertRun {
public:
    TransfertRun();
    ~TransfertRun();

    // The pass over the period: false when it failed (the checks refused an account or a
    // journal) or wrote no entry. With `marquer`, what was transferred is marked and the run is
    // recorded in the history when its file is written (`Exporter`).
    bool TransfererPieces(const ParamTransfert& param, bool marquer);
    // Reloads the recorded transfer number `transfert` in place of the pass: false when it
    // holds no entry.
    bool Retransferer(int32_t transfert);
    // The journals the run takes in place of the company's.
    void RemplacerJournaux(const JournauxRemplaces& journaux) { m_journaux = journaux; }
    // Who is asked the bank journal that neither a payment's bank nor the company gives.
    void DemanderJournalBanque(std::function<std::optional<Chaine>(const Chaine&)> demander) {
        m_journalBanque.demander = std::move(demander);
    }

    GDataTable& Ecritures() { return m_tables->ecritures; }
    // The working tables the pass filled.
    TablesTransfert& Tables() { return *m_tables; }
    int NbEcritures() const { return m_nbEcritures; }
    bool Echec() const { return m_echec; }
    const VerificationTransfert& Verification() const { return m_verification; }
    // The documents of the period left out (they could not balance), by side.
    const std::vector<int32_t>& VentesExclues() const { return m_ventesExclues; }
    const std::vector<int32_t>& AchatsExclus() const { return m_achatsExclus; }
    // The payments left out (they could not balance): customers', suppliers'.
    const std::vector<int32_t>& PaiementsClientsExclus() const { return m_paiementsClientsExclus; }
    const std::vector<int32_t>& PaiementsFournsExclus() const { return m_paiementsFournsExclus; }
    // Whether the run left anything out.
    bool AExclus() const;

    // Writes the entries in the file of transfer type `type` at `path`, and commits the pass
    // with it; a file that could not be written, or a commit that failed, leaves the one at
    // `path` as it was and nothing marked.
    ResultatExport Exporter(const Chaine& path, int type, const OptionsExport& options);

    // The run goes into the linked accounting dossier (before the pass): false when its
    // transfer tables cannot be opened. A document whose party entry is there already is not
    // transferred again, and counts as transferred.
    bool VersDossierCompta();
    // Adds the entries to the accounting dossier's transfer tables and commits the pass with
    // them; a commit that failed leaves both dossiers as they were.
    ResultatExport EcrireDossierCompta();

private:
    // The company as the run sees it.
    TransfertSociete Societe() const;
    void TransfererCote(int kind, const ParamTransfert& param, bool marquer,
                        std::vector<int32_t>& exclues, std::vector<int32_t>& aMarquer);
    void TransfererPaiements(uint8_t side, const ParamTransfert& param, bool marquer,
                             std::vector<int32_t>& exclus, std::vector<int32_t>& aMarquer);
    // What a pass leaves to commit with its file.
    struct AValider {
        ParamTransfert param;
        std::vector<int32_t> pieces, paiements;
    };
    // What goes with the commit, last in its transaction, given the history record written.
    using Achevement = std::function<bool(const CHistoTransfertsCompta& histo)>;
    // Marks, records the history and runs `achever`, all or nothing.
    bool Enregistrer(const AValider& valider, const Achevement& achever);
    // The working entries, due dates, payments and analytic lines added to the accounting
    // dossier's tables, the entries numbered there, with the records of their parties; false
    // at the first write that fails.
    bool CopierDansCompta();

    std::optional<JournauxRemplaces> m_journaux;
    JournalBanque m_journalBanque;
    std::optional<AValider> m_aValider;
    std::unique_ptr<TablesTransfert> m_tables;
    // The accounting dossier's transfer tables, when the run goes there, and the parties of
    // the pass's entries that it writes there.
    std::unique_ptr<TablesDossierCompta> m_compta;
    TiersCompta m_tiersCompta;
    // The linked accounting dossier during a pass, when it reads.
    std::unique_ptr<ComptaLiee> m_comptaLiee;
    GDataTable& m_ecritures;
    int m_nbEcritures = 0;
    bool m_echec = false;
    VerificationTransfert m_verification;
    std::vector<int32_t> m_ventesExclues, m_achatsExclus;
    std::vector<int32_t> m_paiementsClientsExclus, m_paiementsFournsExclus;
};

} // namespace tx::accounting
