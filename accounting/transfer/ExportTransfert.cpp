// The export of a run's entries.
#include "accounting/transfer/ExportTransfert.h"

#include "accounting/export/ExportRacines.h"
#include "accounting/transfer/ComptaLiee.h"
#include "accounting/transfer/ParValeur.h"
#include "accounting/transfer/TransfertSociete.h"
#include "core/DiskFull.h"
#include "dictionary/rec/TransEch.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/company/CInfos.h"
#include "tables/company/IdentiteDossier.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

using tx::engine::View;

namespace tx::accounting {

namespace {

// The export formats of the transfer types 0 to 12 (type 2 writes no file).
constexpr int kFormatsParType[] = {
    kFormatTexteQVX,  kFormatExpert,        -1,           kFormatAPI,       kFormatCCMX,
    kFormatCEGID,     kFormatCIEL,          kFormatCOALA, kFormatCOTEOUEST, kFormatCoalaExpert,
    kFormatCEGID_PGI, kFormatTexteGestimum, kFormatPOMO};

enum NatureJournal : int32_t {
    kJournalAchats = 0,
    kJournalVentes = 1,
    kJournalTresorerie = 2,
    kJournalOD = 3,
    kJournalAutre = 5,
};

// The kind of a journal code, by the company's journals and the usual codes.
int32_t NatureDuJournal(const Chaine& code, const TransfertSociete& societe) {
    const auto est = [&code](std::initializer_list<const Chaine*> journaux, const char* usuel) {
        if (usuel != nullptr && code == usuel)
            return true;
        for (const Chaine* journal : journaux)
            if (!journal->IsEmpty() && code == *journal)
                return true;
        return false;
    };
    if (est({&societe.jlAchat}, "AC"))
        return kJournalAchats;
    if (est({&societe.jlVente}, "VE"))
        return kJournalVentes;
    if (est({&societe.jlCaisse, &societe.jlBanque}, "CA") || code == "BQ")
        return kJournalTresorerie;
    if (est({&societe.jlOD}, "OD"))
        return kJournalOD;
    if (est({&societe.jlValEnc, &societe.jlDecaissement}, nullptr))
        return kJournalAutre;
    return kJournalAchats;
}

// A stored amount as the exact amount of the dossier's decimals.
ECurrency MontantExact(double stored) {
    ECurrency amount(stored);
    amount.Round(AppContext::Get().precisions.montant);
    return amount;
}

sEcritureExport VersExport(const tx::rec::Transfert& r, const TransfertSociete& societe) {
    sEcritureExport e{};
    CopierTexteExport(e.Journal, sizeof e.Journal, r.Journal());
    e.Nature = NatureDuJournal(TexteEcriture(r.Journal()), societe);
    e.Date = r.DateEcriture();
    CopierTexteExport(e.Compte, sizeof e.Compte, r.Compte());
    CopierTexteExport(e.Reference, sizeof e.Reference, r.Reference());
    CopierTexteExport(e.Libelle, sizeof e.Libelle, r.Libelle());
    e.Debit = MontantExact(r.Debit());
    e.Credit = MontantExact(r.Credit());
    CopierTexteExport(e.LibelleCompte, sizeof e.LibelleCompte, r.LibelleCompte());
    CopierTexteExport(e.Devise, sizeof e.Devise, r.Devise());
    e.Quantite = r.Quantite();
    e.Quantite2 = r.Quantite2();
    e.DecimalesMontant = uint8_t(AppContext::Get().precisions.montant);
    e.DecimalesQuantite = uint8_t(AppContext::Get().precisions.quantite);
    return e;
}

// The first due date of entry `numero`; no date when it has none.
EDate PremiereEcheance(GDataTable* echeances, int32_t numero) {
    if (echeances == nullptr)
        return EDate();
    echeances->SetCurKey(0);
    echeances->SetKeyRange(0, &numero, int(sizeof numero), nullptr, 0);
    const EDate date =
        echeances->GetFirst() >= 0 ? View<tx::rec::TransEch>(*echeances).DateEcheance() : EDate();
    echeances->SetKeyRange(0, nullptr, 0, nullptr, 0);
    return date;
}

// The company's name, from the dossier's identity record.
Chaine NomSociete() {
    return LitIdentiteDossier().Text(infos::kRaisonSociale);
}

// The options of the format: the CEGID formats' target dossier, the company's name for the
// formats whose header names the dossier.
void DonnerOptions(CExportComptaExpert& writer, int format, const OptionsExport& options,
                   const TransfertSociete& societe) {
    if (format == kFormatCEGID || format == kFormatCEGID_PGI) {
        SetExportOption(&writer, 7, options.cibles.client);
        SetExportOption(&writer, 8, options.cibles.fournisseur);
        SetExportOption(&writer, 4, Chaine().Format("%d", options.longueurCompte));
        SetExportOption(&writer, 5, Chaine().Format("%d", AppContext::Get().precisions.prix));
        SetExportOption(&writer, 6, societe.devise);
    }
    if (format == kFormatCEGID_PGI || format == kFormatCoalaExpert)
        SetExportOption(&writer, 1, NomSociete());
}

// The distinct accounts of the run's entries in number order, a party's by the dossier's
// roots, then their distinct journals in code order.
void EcrireComptesEtJournaux(CExportComptaExpert& writer, GDataTable& ecritures,
                             const TransfertSociete& societe) {
    const RacinesComptes racines = RacinesDuDossier();
    ParValeur(
        ecritures, 2, [](const tx::rec::Transfert& r) { return r.Compte(); },
        [&](const tx::rec::Transfert& r) {
            sCompteExport account{};
            CopierTexteExport(account.Numero, sizeof account.Numero, r.Compte());
            CopierTexteExport(account.Libelle, sizeof account.Libelle, r.LibelleCompte());
            account.Type = CommencePar(account.Numero, racines.client)        ? 'C'
                           : CommencePar(account.Numero, racines.fournisseur) ? 'F'
                                                                              : 'G';
            writer.WriteCompte(account);
        });
    ParValeur(
        ecritures, 1, [](const tx::rec::Transfert& r) { return r.Journal(); },
        [&](const tx::rec::Transfert& r) {
            sJournalExport journal{};
            CopierTexteExport(journal.Code, sizeof journal.Code, r.Journal());
            journal.Nature = NatureDuJournal(TexteEcriture(r.Journal()), societe);
            writer.WriteJournal(journal);
        });
}

} // namespace

int FormatExport(int type) {
    if (type >= 0 && type < int(std::size(kFormatsParType)) && kFormatsParType[type] >= 0)
        return kFormatsParType[type];
    return kFormatTexteQVX;
}

ResultatExport ExporterEcritures(GDataTable& ecritures, GDataTable* echeances, const Chaine& path,
                                 int type, const OptionsExport& options) {
    const int format = FormatExport(type);
    std::unique_ptr<CExportComptaExpert> writer =
        CreateExportCompta(format, path, options.debutExercice, options.finExercice);
    if (writer == nullptr)
        return GetExportError() == kExportNomFichierInvalide ? ResultatExport::NomInvalide
                                                             : ResultatExport::NonCree;
    const TransfertSociete societe = TransfertSociete::Lire();
    DonnerOptions(*writer, format, options, societe);
    // Linked, the file carries the accounting dossier's whole chart and its journals, and the
    // entries their journals' labels; else the accounts and journals the entries use.
    const std::unique_ptr<ComptaLiee> compta = ComptaLiee::Ouvrir();
    if (compta) {
        compta->PourChaqueCompte([&](const sCompteExport& a) { writer->WriteCompte(a); });
        compta->PourChaqueJournal([&](const sJournalExport& j) { writer->WriteJournal(j); });
    } else {
        EcrireComptesEtJournaux(*writer, ecritures, societe);
    }
    ecritures.SetCurKey(1);
    bool complet = true;
    for (int32_t pos = ecritures.GetFirst(); pos >= 0; pos = ecritures.GetNext()) {
        const auto r = View<tx::rec::Transfert>(ecritures);
        sEcritureExport entry = VersExport(r, societe);
        entry.DateEcheance = PremiereEcheance(echeances, r.NumEcriture());
        const std::optional<Chaine> journal =
            compta ? compta->LibelleJournal(TexteEcriture(r.Journal())) : std::nullopt;
        if (journal)
            CopierTexteExport(entry.LibelleJournal, sizeof entry.LibelleJournal, journal->c_str());
        // An entry the format refused (a heading it lacks, say) is an entry lost to the books.
        complet = writer->WriteEcriture(entry) && complet;
    }
    writer->WriteFin();
    if (!writer->Fermer())
        return tx::core::IsDiskFullError(writer->ErreurEcriture()) ? ResultatExport::DisquePlein
                                                                   : ResultatExport::NonEcrit;
    return complet ? ResultatExport::Ecrit : ResultatExport::Incomplet;
}

} // namespace tx::accounting
