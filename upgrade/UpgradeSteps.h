// The one-time upgrade steps of the dossier opening. Each shows its progress in the window it
// is given (none: nothing is shown). Each answers true when it did its work
// (or found none to do) and false when a write failed: the opening runs every step in a
// transaction with its marker and rolls a failed one back, so it runs again next time; a step
// that commits its walks in batches (StepSupport.h, Reprise) keeps the batches it committed and
// goes on after them.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierSeams.h"

#include <functional>
#include <memory>

class EDataTable;
class IProgressDlg;

namespace tx::rec {
class Article;
}

namespace tx::upgrade {

// What the steps take from the application: its dossier record, as the opening holds it (null
// while none is open), whether the command line asks for no message, the dossier's data folder,
// the progress window of a long step (null: none is shown), the folder where earlier programs
// shared their currency files, the customer-classification set-up (null: none to run) and the
// application's settings.
struct UpgradeContext {
    std::function<EDataTable*()> dossierRecord;
    std::function<bool()> quiet;
    std::function<Chaine()> dataFolder;
    std::function<std::unique_ptr<IProgressDlg>()> progress;
    std::function<Chaine()> sharedFolder;
    std::function<bool()> classificationClients;
    // The application's settings (the agenda's alert delay); null: none are read.
    tx::dossier::DossierSettings* settings = nullptr;
    // The checks made before document entry, run once the dossier's lists are loaded (their
    // answer plays no part there); null: none.
    std::function<void()> prerequisites;
    // Sets the application's current warehouse (the user's, else the dossier's default); null:
    // a run without a user keeps none.
    std::function<void()> userWarehouse;
};

// Gives the opening every step built here.
void RegisterUpgradeSteps(tx::dossier::UpgradeSteps& steps, UpgradeContext context);
// What the running program gives every opening: the table classes of the factory, the
// numbering against the documents on file and the documents' dossier context (put in force
// once for the process), then an implementation for every step of the opening sequence, this
// library's and the tables'.
void RegisterOpening(tx::dossier::UpgradeSteps& steps, UpgradeContext context);

// Item statistics: the purchase and sales blocks folded into entries and exits. With
// `refaitesEnsuite` (the payments' upgrade still to run, which the data recalculation follows:
// it clears the item statistics and makes them again from the documents), nothing is folded.
bool UpgradeStatArticles(IProgressDlg* progress = nullptr, bool refaitesEnsuite = false);
// The rates 10 and 20 written into free entries of the VAT rate table of the dossier record
// buffer (not written: the opening writes it), and the user told; `quiet` shows nothing.
bool AddNouveauxTauxTVA(unsigned char* dossierRecord, bool quiet);
// Kit lines given their component lines: lines entered as components become component lines of
// their kit line; other kit lines get one per component of their kit.
bool RebuildLignesComposants(IProgressDlg* progress = nullptr);
// Payments and their due dates linked again from their group numbers.
bool RebuildLiensEcheances(IProgressDlg* progress = nullptr);
// Documents with an electrical eco-tax on a line and none in their total are flagged.
bool UpgradeControleDEEE(IProgressDlg* progress = nullptr);
// Warehouses get the dates and number of their latest inventories; every payment is rewritten.
bool UpgradeInventairesDepots(IProgressDlg* progress = nullptr);
// Customer and supplier families without an account-number mode get mode 2.
bool UpgradeFamillesTiers(IProgressDlg* progress = nullptr);
// Contacts of the old supplier kind 3 become kind 2.
bool CorrigerTypeContacts(IProgressDlg* progress = nullptr);
// Every item rewritten through its own update rules (with its first VAT code in all five when
// the upgrade left that to this rewrite). With `depotReappro`, each item's replenishment
// settings are moved to that warehouse in the same walk, as UpgradeReapproDepots does.
bool RecalcArticles(IProgressDlg* progress = nullptr, const Chaine* depotReappro = nullptr);
// Customers with a periodic invoice get their periodic-invoicing flag.
bool UpgradeClientsFactPeriode(IProgressDlg* progress = nullptr);
// The items' replenishment settings become those of the default warehouse `depot`.
bool UpgradeReapproDepots(const Chaine& depot, IProgressDlg* progress = nullptr);
// Customer, family, dashboard and due-date statistics and the items' monthly figures computed
// again from the invoices and till receipts.
bool RebuildStatistiques(IProgressDlg* progress = nullptr);
// Lines and component lines without a delivery date rewritten through their own rules.
bool UpgradeDatesLivraison(IProgressDlg* progress = nullptr);
// Due dates whose amount differs from the amount in currency by a conversion's rounding take
// the amount in currency; the document's rounding difference is cleared when that explains it.
bool CorrigerEcheancesV9(IProgressDlg* progress = nullptr);
// Periodic invoices take their family template's document recovery; items and item families
// keep only their first VAT code, in all five. With `articlesRecrits` (the opening's rewrite of
// every item, RecalcArticles, is still to run), the items are left to that rewrite, which gives
// them their first VAT code in the same write: a marker of the dossier's database says so until
// it is through.
bool UpgradeFactPeriodeEtTarifs(IProgressDlg* progress = nullptr, bool articlesRecrits = false);
// Whether the items' first VAT code was left to the next rewrite of every item; false when the
// marker could not be read.
bool CodesTVAArticlesEnAttente(EDataTable& table, bool& enAttente);
// The marker removed, in the transaction of the rewrite that gave the items their VAT code.
bool FinCodesTVAArticles(EDataTable& table);
// The item's five VAT codes become its first one.
void PremierCodeTVAArticle(tx::rec::Article article);
// The data recalculation (RecalculDonnees.h) as a step of the opening: true when it completed.
// Without `statistiques`, the statistics are left for the opening's own rebuild. Run outside any
// transaction, it commits every Reprise::BatchSize() records, the first batch with the dossier's
// mark that it is unfinished (kRecalculInacheve), the last removing it: cut between two batches,
// it leaves that mark and the next opening runs it again whole, each figure cleared and posted
// again from the documents.
bool RecalculerDonnees(IProgressDlg* progress = nullptr, bool statistiques = true);
// Customers' sales of the previous calendar year computed again.
bool MajCAClients(IProgressDlg* progress = nullptr);
// Every agenda event takes the alert delay `delai` when the user has one (`aDelai`) and the
// action kind of an event with an alert.
bool UpgradeAlertesAgenda(bool aDelai, int32_t delai);
// Payments without the date of the due date they settle look it up again.
bool UpgradeEcheancesPaiements(IProgressDlg* progress = nullptr);
// Payments and due dates put in agreement in three passes (groups linked again, payments tied
// to their document's links or due date, due dates of a vanished group no longer settled), then
// `recalcul` asks for the data recalculation (the opening runs it once the step is committed and
// the documents have their currencies, ConvertirPaiementsEcheances; its result plays no part).
bool UpgradeReglementsEcheances(IProgressDlg* progress, const std::function<void()>& recalcul);
// Documents without a payment mode take the one of their first payment.
bool UpgradeModeReglementPieces(IProgressDlg* progress = nullptr);
// Documents, their lines, due dates and payments, payments of no document, currencies' rate
// history, items, families and customers given their currencies, rates and amounts in currency;
// "Paiements.log" and "Echeances.log" of `dataFolder` list the payments that lost their link.
bool ConvertirPaiementsEcheances(const Chaine& dataFolder, IProgressDlg* progress);
// The currencies and rate history of the shared files of `sharedFolder` replace the dossier's;
// a missing file is nothing to copy.
bool CopyFichiersDevises(const Chaine& sharedFolder, IProgressDlg* progress);
// The eco-participation scales and item codes of the four files in `folder`.
bool ImportBaremesEcoMobilier(const Chaine& folder);

} // namespace tx::upgrade
