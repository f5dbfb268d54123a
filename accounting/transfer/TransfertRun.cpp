// The transfer pass, its commit and its file.
#include "accounting/transfer/TransfertRun.h"

#include "accounting/transfer/EcrituresTransfert.h"
#include "accounting/transfer/TransfertKinds.h"
#include "accounting/transfer/TransfertPaiement.h"
#include "accounting/transfer/TransfertPiece.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/DiskFull.h"
#include "core/FilePermissions.h"
#include "core/NativePath.h"
#include "documents/CPiece.h"
#include "dossier/CFolder.h"
#include "platform/engine/RecordViews.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/TransferFileNote.h"
#include "tables/base/Transaction.h"
#include "tables/payments/CPaiement.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <map>

using tx::engine::CopyRecord;
using tx::engine::View;

namespace tx::accounting {

namespace {

// Transfers a period's invoices and payments to accounting in two stages. TransfererPieces fills
// the working tables and keeps in m_aValider what is to be marked, without marking it. Exporter or
// EcrireDossierCompta then delivers the entries; when m_aValider is set, delivery goes through
// Enregistrer, which stores the history and the marks in the same transaction. Retransferer
// refills the working tables from the history instead and leaves m_aValider empty, so that nothing
// is recorded or marked again.
constexpr uint8_t kEtatComptabilise = 2;

} // namespace

// Widens the period to whole calendar years: one running from March to February of the next year
// gives January of the first to December of the second. Both dates must be set before the call.
void ParamTransfert::ExercicesDepuisPeriode() {
    debutExercice = EDate(1, 1, dateDebut.year);
    finExercice = EDate(31, 12, dateFin.year);
}

// Reverses what Enregistrer stores, so the option numbers and parameters must stay matched with
// its settings. The two dates are raw bytes held in integer parameters, hence FromBytes: the
// integers have no use as numbers.
ParamTransfert ParamTransfert::DepuisHistorique(const tx::rec::HistoTransfertsCompta& histo) {
    ParamTransfert param;
    const int32_t debut = histo.Parametre1(), fin = histo.Parametre2();
    param.dateDebut = EDate::FromBytes(&debut);
    param.dateFin = EDate::FromBytes(&fin);
    param.ExercicesDepuisPeriode();
    param.ventes = histo.Option1() != 0;
    param.achats = histo.Option2() != 0;
    param.paiementsClients = histo.Option3() != 0;
    param.paiementsFourns = histo.Option4() != 0;
    param.typeTransfert = histo.Parametre3();
    param.analytique = histo.Option5() != 0;
    param.retransfert = histo.Option6() != 0;
    return param;
}

// m_ecritures refers to a table inside m_tables, so the tables have to be created first.
TransfertRun::TransfertRun()
    : m_tables(std::make_unique<TablesTransfert>()), m_ecritures(m_tables->ecritures) {}

TransfertRun::~TransfertRun() = default;

TransfertSociete TransfertRun::Societe() const {
    TransfertSociete societe = TransfertSociete::Lire();
    if (m_journaux)
        m_journaux->Appliquer(societe);
    return societe;
}

// Builds the entries of one kind of invoice over the period. Refused documents go to `exclues`;
// those in `aMarquer` are only marked later, by Enregistrer. The entry count is taken from
// m_nbEcritures and given back at the end, so that successive calls add up.
void TransfertRun::TransfererCote(int kind, const ParamTransfert& param, bool marquer,
                                  std::vector<int32_t>& exclues, std::vector<int32_t>& aMarquer) {
    const TransfertSociete societe = Societe();
    EcrituresTransfert ecritures(m_ecritures, societe, GetTransfertServices().origine,
                                 &m_tables->echeances);
    ecritures.SetNbEcritures(m_nbEcritures);
    ecritures.SetComptaLiee(m_comptaLiee.get());
    TransfertPiece builder(ecritures, societe, param.analytique);
    if (m_compta)
        builder.VersDossierCompta(&m_compta->ecritures, &m_tiersCompta);
    CPiece pieces;
    unsigned char low[5], high[5];
    // The key is the kind in one byte followed by the date in four. The same kind in both bounds
    // keeps the scan to that kind.
    low[0] = high[0] = uint8_t(kind);
    param.dateDebut.ToBytes(low + 1);
    param.dateFin.ToBytes(high + 1);
    pieces.SetCurKey(1);
    pieces.SetKeyRange(1, low, int(sizeof low), high, int(sizeof high));
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        // A view on the record buffer: the currency filled in below is what Transferer reads, but
        // without an update it is not stored in the table.
        tx::rec::Piece r = pieces.Rec();
        const bool dejaTransferee = r.EtatTransfert() == kEtatComptabilise;
        // A document without currency is in the dossier's.
        if (r.CodeDevise().empty())
            r.SetCodeDevise(societe.devise.c_str());
        const bool refusee = DeviseRefusee(Chaine(std::string(r.CodeDevise()).c_str()),
                                           param.typeTransfert, societe.devise);
        if (refusee) {
            exclues.push_back(pos);
            continue;
        }
        if (dejaTransferee && !param.retransfert)
            continue;
        // One the accounting dossier has already is not written again: it is transferred.
        if (!builder.Transferer(pieces) && !builder.DejaEnCompta()) {
            exclues.push_back(pos);
            continue;
        }
        if (marquer && !dejaTransferee)
            aMarquer.push_back(pos);
    }
    m_nbEcritures = ecritures.NbEcritures();
}

// Goes through the payment table and filters by side, state and date, where the invoices come by
// key range. Refused and failed payments both go to `exclus`.
void TransfertRun::TransfererPaiements(uint8_t side, const ParamTransfert& param, bool marquer,
                                       std::vector<int32_t>& exclus,
                                       std::vector<int32_t>& aMarquer) {
    const TransfertSociete societe = Societe();
    EcrituresTransfert ecritures(m_ecritures, societe, GetTransfertServices().origine);
    ecritures.SetNbEcritures(m_nbEcritures);
    ecritures.SetComptaLiee(m_comptaLiee.get());
    TransfertPaiement builder(ecritures, societe, m_journalBanque, m_tables->reglements);
    builder.SetComptaLiee(m_comptaLiee.get());
    if (m_compta)
        builder.NoterTiers(&m_tiersCompta);
    EDate debut = param.dateDebut;
    // Client payments may be taken from some months before the period: with a period starting in
    // April and a value of 2, they are accepted from February.
    if (side == kCoteClient)
        debut.Add(0, -param.moisPaiementsClientsAvant, 0);
    CPaiement payments;
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement p = payments.Rec();
        const bool dejaTransfere = p.Comptabilise() != 0;
        if (p.Cote() != side || (dejaTransfere && !param.retransfert) ||
            !TransfertPaiement::Pris(payments, debut, param.dateFin))
            continue;
        const Chaine devise =
            p.CodeDevise().empty() ? societe.devise : Chaine(std::string(p.CodeDevise()).c_str());
        if (DeviseRefusee(devise, param.typeTransfert, societe.devise) ||
            !builder.Transferer(payments)) {
            exclus.push_back(pos);
            continue;
        }
        if (marquer && !dejaTransfere)
            aMarquer.push_back(pos);
    }
    m_nbEcritures = ecritures.NbEcritures();
}

bool TransfertRun::AExclus() const {
    return !m_ventesExclues.empty() || !m_achatsExclus.empty() ||
           !m_paiementsClientsExclus.empty() || !m_paiementsFournsExclus.empty();
}

// Clears the state of an earlier run first, m_aValider included, so that a failed pass cannot
// leave marks to be stored. The result is true only when there are entries; m_echec tells a failed
// check from a period with nothing to transfer.
bool TransfertRun::TransfererPieces(const ParamTransfert& param, bool marquer) {
    m_echec = false;
    m_nbEcritures = 0;
    m_ventesExclues.clear();
    m_achatsExclus.clear();
    m_paiementsClientsExclus.clear();
    m_paiementsFournsExclus.clear();
    m_tables->Vider();
    m_aValider.reset();
    m_journalBanque.Reprendre();
    m_tiersCompta = TiersCompta();
    m_comptaLiee = ComptaLiee::Ouvrir();
    AValider valider{param, {}, {}};
    // The working tables are written in one transaction: an entry numbered by its table would
    // otherwise take a transaction of its own.
    TableTransaction pass(m_ecritures);
    if (param.ventes)
        TransfererCote(kFacture, param, marquer, m_ventesExclues, valider.pieces);
    if (param.achats)
        TransfererCote(kFactureFournisseur, param, marquer, m_achatsExclus, valider.pieces);
    if (param.paiementsClients)
        TransfererPaiements(kCoteClient, param, marquer, m_paiementsClientsExclus,
                            valider.paiements);
    if (param.paiementsFourns)
        TransfererPaiements(kCoteFournisseur, param, marquer, m_paiementsFournsExclus,
                            valider.paiements);
    // A pass whose entries could not be committed keeps none.
    if (pass.Started() && !pass.Finish(true)) {
        m_tables->Vider();
        m_nbEcritures = 0;
        return false;
    }
    // The check reads the entries after their commit, so a failure can no longer be rolled back:
    // the tables are emptied instead.
    m_verification = VerifierComptesJournaux(m_ecritures, m_journalBanque.manquants);
    if (!m_verification.Valide()) {
        // A failed run keeps nothing: no entry, nothing marked, no document left out.
        m_echec = true;
        m_ventesExclues.clear();
        m_achatsExclus.clear();
        m_paiementsClientsExclus.clear();
        m_paiementsFournsExclus.clear();
        m_tables->Vider();
        m_nbEcritures = 0;
        return false;
    }
    // Without `marquer`, or with no entry, m_aValider stays empty and delivery writes neither
    // history nor marks.
    if (marquer && m_nbEcritures > 0)
        m_aValider = std::move(valider);
    // One entry is enough to know: counting them would read them all.
    return m_nbEcritures > 0 && m_ecritures.GetFirst() >= 0;
}

bool TransfertRun::Retransferer(int32_t transfert) {
    m_echec = false;
    m_ventesExclues.clear();
    m_achatsExclus.clear();
    m_paiementsClientsExclus.clear();
    m_paiementsFournsExclus.clear();
    m_aValider.reset();
    m_tables->Vider();
    CParamTransfertComptaAvecRetransfert param(*m_tables, transfert);
    CTransfertComptaAvecRetransfert reload;
    reload.SetParam(&param);
    m_nbEcritures = reload.Execute();
    return m_nbEcritures > 0;
}

// Stores the history, its copies of the working tables and the marks, then calls `achever` for the
// delivery itself. A false from the lambda makes the transaction fail, so delivery comes last:
// when it fails, the history and the marks go with it.
bool TransfertRun::Enregistrer(const AValider& valider, const Achevement& achever) {
    const ParamTransfert& param = valider.param;
    sParamTransfert settings;
    param.dateDebut.ToBytes(&settings.parametre1);
    param.dateFin.ToBytes(&settings.parametre2);
    settings.options[0] = param.ventes;
    settings.options[1] = param.achats;
    settings.options[2] = param.paiementsClients;
    settings.options[3] = param.paiementsFourns;
    settings.parametre3 = param.typeTransfert;
    settings.options2[0] = param.analytique;
    settings.options2[1] = param.retransfert;
    CHistoTransfertsCompta histo(settings);
    CEcrituresCompta copies;
    CEcheancesCompta copiesEcheances;
    CPiece pieces;
    CPaiement payments;
    // The history, its entries, the marks and the file go in together or not at all.
    return EnUneTransaction(histo, [&] {
        if (histo.AddTransfert(settings) < 0)
            return false;
        // The history numbers the entries of a transfer by their order: the due dates are
        // kept on those numbers, which the reload gives back to the entries it numbers anew.
        std::map<int32_t, int32_t> ordres;
        m_ecritures.SetCurKey(0);
        for (int32_t pos = m_ecritures.GetFirst(); pos >= 0; pos = m_ecritures.GetNext()) {
            if (copies.AjouteEcriture(m_ecritures.GetBuffer() + sizeof(int32_t), histo) < 0)
                return false;
            // Taken before the map grows by this entry. Entries numbered 12, 15 and 20 in the
            // working table become 1, 2 and 3, so a due date on entry 15 is stored on 2.
            const int32_t ordre = int32_t(ordres.size()) + 1;
            ordres[View<tx::rec::Transfert>(m_ecritures).NumEcriture()] = ordre;
        }
        GDataTable& echeances = m_tables->echeances;
        echeances.SetCurKey(0);
        for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
            // Renumbered on a copy: the working record keeps its own number, which
            // CopierDansCompta looks up later.
            std::array<unsigned char, CEcheancesCompta::kImage> image{};
            std::memcpy(image.data(), echeances.GetBuffer(), image.size());
            tx::rec::TransEch(image.data())
                .SetNumEcriture(ordres[tx::rec::TransEch(image.data()).NumEcriture()]);
            if (copiesEcheances.AjouteEcheance(image.data(), histo) < 0)
                return false;
        }
        CReglementsCompta copiesReglements;
        GDataTable& reglements = m_tables->reglements;
        reglements.SetCurKey(0);
        for (int32_t pos = reglements.GetFirst(); pos >= 0; pos = reglements.GetNext()) {
            sReglementCompta reglement;
            std::memcpy(&reglement, reglements.GetBuffer(), sizeof reglement);
            if (copiesReglements.AddReglement(reglement, histo) < 0)
                return false;
        }
        for (const int32_t pos : valider.pieces) {
            // The record is read again at the position noted by the pass, since this is another
            // CPiece object. A single failure abandons the whole transfer.
            if (pieces.RePos(pos, true) < 0)
                return false;
            pieces.Rec().SetEtatTransfert(kEtatComptabilise);
            // The qualified name calls the base table's Update directly, bypassing any override in
            // CPiece.
            if (pieces.GDataTable::Update(pos) < 0)
                return false;
        }
        for (const int32_t pos : valider.paiements) {
            if (payments.RePos(pos, true) < 0)
                return false;
            payments.Rec().SetComptabilise(1);
            if (payments.GDataTable::Update(pos) < 0)
                return false;
        }
        return achever(histo);
    });
}

// Tables that could not be opened are dropped at once, so a non-null m_compta means open tables.
// Call it before TransfererPieces, which uses them to recognise documents already there.
bool TransfertRun::VersDossierCompta() {
    m_compta = std::make_unique<TablesDossierCompta>();
    if (m_compta->Ouvertes())
        return true;
    m_compta.reset();
    return false;
}

// The entries go first, because they fill the map from old to new numbers that the due dates and
// analytic lines need. A failed insertion ends the copy with false, which the caller's transaction
// receives.
bool TransfertRun::CopierDansCompta() {
    // The accounting dossier numbers the entries anew: their due dates and analytic lines
    // follow their numbers.
    std::map<int32_t, int32_t> numeros;
    GDataTable& source = m_tables->ecritures;
    CTransfert& ecritures = m_compta->ecritures;
    source.SetCurKey(0);
    for (int32_t pos = source.GetFirst(); pos >= 0; pos = source.GetNext()) {
        CopyRecord<tx::rec::Transfert>(ecritures, source);
        // Cleared so that Insert gives a new number, read back just below: working entry 3 stored
        // as 120 maps 3 to 120.
        View<tx::rec::Transfert>(ecritures).SetNumEcriture(0);
        if (ecritures.Insert() < 0)
            return false;
        numeros[View<tx::rec::Transfert>(source).NumEcriture()] =
            View<tx::rec::Transfert>(ecritures).NumEcriture();
    }
    const auto copier = [&numeros](GDataTable& from, GDataTable& to, size_t length, bool numerote) {
        from.SetCurKey(0);
        for (int32_t pos = from.GetFirst(); pos >= 0; pos = from.GetNext()) {
            to.InitBuffer();
            std::memcpy(to.GetBuffer(), from.GetBuffer(), length);
            if (numerote) {
                int32_t numero = 0;
                // With `numerote`, the record's first four bytes are its entry's number.
                std::memcpy(&numero, to.GetBuffer(), sizeof numero);
                numero = numeros[numero];
                std::memcpy(to.GetBuffer(), &numero, sizeof numero);
            }
            if (to.Insert() < 0)
                return false;
        }
        return true;
    };
    // The chain stops at the first failure. The `reglements` records are copied unchanged, as
    // their `false` says.
    return copier(m_tables->echeances, m_compta->echeances, tx::rec::TransEch::kBufferLength,
                  true) &&
           copier(m_tables->reglements, m_compta->reglements, tx::rec::TransReg::kBufferLength,
                  false) &&
           copier(m_tables->analytiques, m_compta->analytiques, tx::rec::TransAna::kBufferLength,
                  true) &&
           m_tiersCompta.Ecrire(m_compta->tiers);
}

// After a pass that marks, the copy runs as the last step of Enregistrer; otherwise it has a
// transaction of its own and adds no history. m_aValider is cleared on failure too, so marking
// then takes a new pass.
ResultatExport TransfertRun::EcrireDossierCompta() {
    if (!m_compta)
        return ResultatExport::NonCree;
    const bool ecrit =
        m_aValider
            ? Enregistrer(*m_aValider,
                          [this](const CHistoTransfertsCompta&) { return CopierDansCompta(); })
            : EnUneTransaction(m_compta->ecritures, [this] { return CopierDansCompta(); });
    m_aValider.reset();
    return ecrit ? ResultatExport::Ecrit : ResultatExport::NonCree;
}

namespace {

// The open dossier's file; empty when none is known.
CFolder OpenDossierFile() {
    const auto& dossier = GetTransfertServices().dossier;
    CFolder folder;
    if (dossier)
        folder.Open(dossier());
    return folder;
}

// The data folder of the open dossier, where a transfer's file is noted until its commit; empty
// when no dossier is known.
std::filesystem::path DossierDataFolder() {
    const CFolder folder = OpenDossierFile();
    return folder.IsOpen() ? tx::core::NativePath(folder.GetDataPath()) : std::string();
}

// The open dossier's database, whose permissions its files take; empty when none is known.
std::filesystem::path DossierDatabase() {
    const CFolder folder = OpenDossierFile();
    return folder.IsOpen() ? tx::core::NativePath(folder.GetInfosPath()) : std::string();
}

} // namespace

// With a note, the order is Begin, write the file, Record inside the transaction, commit, then
// Name. Without one, the rename takes place inside the transaction and is undone when the commit
// fails. When m_aValider is empty there is nothing to commit and the file is simply renamed.
ResultatExport TransfertRun::Exporter(const Chaine& path, int type, const OptionsExport& options) {
    // Written in a folder of its own beside the target, under the target's name (some formats
    // read it): a file that was not finished never takes the name, nor one whose transfer did
    // not commit. The note of the file (in the dossier's data folder) has the next opening name
    // it or remove it, as its transfer committed or not, when the process ends in between.
    namespace fs = std::filesystem;
    const fs::path target(tx::core::NativePath(path));
    // For a target out.txt the folder is out.txt.tmp and the file out.txt.tmp/out.txt. Staying
    // beside the target lets a plain rename put the file in place.
    const fs::path folder = fs::path(target).concat(".tmp");
    const fs::path temporary = folder / target.filename();
    tx::tables::TransferFileNote note;
    // Empty when there is nothing to commit or no dossier is known; further down, an empty path
    // means that there is no note.
    const fs::path data = m_aValider ? DossierDataFolder() : fs::path();
    if (!data.empty() && !note.Begin(data, temporary, target)) {
        m_aValider.reset();
        return ResultatExport::NonCree;
    }
    std::error_code error;
    // Clears what an interrupted export left: create_directory returns false for a folder that
    // exists, and the export would stop there.
    fs::remove_all(folder, error);
    tx::tables::TransferStep();
    if (!fs::create_directory(folder, error)) {
        note.Drop();
        m_aValider.reset();
        return tx::core::IsDiskFullError(error.value()) ? ResultatExport::DisquePlein
                                                        : ResultatExport::NonCree;
    }
    ResultatExport result =
        ExporterEcritures(m_ecritures, &m_tables->echeances,
                          tx::core::NativeToProgramPath(temporary.string()), type, options);
    // The file holds the dossier's accounts: it is open to whom the dossier's database is.
    if (result == ResultatExport::Ecrit &&
        !tx::core::GivePermissionsOf(DossierDatabase(), temporary))
        result = ResultatExport::NonCree;
    // `named` says the file has its final name; `noted` says the transfer is committed while the
    // file still waits in the temporary folder.
    bool named = false, noted = false;
    if (result == ResultatExport::Ecrit) {
        const auto poser = [&] {
            fs::rename(temporary, target, error);
            return named = !error;
        };
        // Without a note (no dossier known) the file takes its name inside the transaction,
        // and loses it again when the commit fails.
        const auto achever = [&](const CHistoTransfertsCompta& histo) {
            if (data.empty())
                return poser();
            if (!note.Record(histo))
                return false;
            tx::tables::TransferStep(); // the commit comes next
            return true;
        };
        const bool committed = m_aValider ? Enregistrer(*m_aValider, achever) : poser();
        if (committed && !data.empty() && !note.Name())
            noted = true; // committed: the next opening names the file
        // The commit failed after the rename, so the file is removed: its transfer was not
        // recorded.
        if (!committed && named)
            fs::remove(target, error);
        if (!committed || noted)
            result = ResultatExport::NonCree;
    }
    // Once `noted` is set, both the note and the folder must stay, because the next opening needs
    // them to name the file.
    if (result != ResultatExport::Ecrit && !noted)
        note.Drop();
    m_aValider.reset();
    if (!noted)
        fs::remove_all(folder, error);
    return result;
}

} // namespace tx::accounting
