// The working entry of an accounting transfer and its writing into the run's entry table:
// every builder prepares the entry's header, sets the account, places the amount on its side
// and writes; writing merges the entry into the one of the same account, date, journal,
// reference and currency (and sections), so that a document gives one entry per account. The
// run's entries are found by that key in memory (read from the table at the first lookup, then
// kept by every write), not by a query per entry. The writer also keeps what one document wrote
// (entries and their due dates), to check that it balances and to take it back whole when it
// does not.
#pragma once

#include "accounting/transfer/TransfertSociete.h"
#include "core/Currency.h"
#include "dictionary/rec/Transfert.h"
#include "tables/company/PieceKey.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class GDataTable;

namespace tx::accounting {

class ComptaLiee;

// What an entry is prepared for.
enum class NatureEcriture { Achat = 0, Vente = 1, Banque = 2, Valeurs = 5, Caisse = 24 };

class EcrituresTransfert {
public:
    static constexpr int kCleCumul = 63;

    // `echeances`, when given, receives the due dates of the entries.
    EcrituresTransfert(GDataTable& entries, const TransfertSociete& societe, Chaine origine,
                       GDataTable* echeances = nullptr);

    tx::rec::Transfert Rec() { return tx::rec::Transfert(m_ecriture.data()); }
    const unsigned char* Image() const { return m_ecriture.data(); }

    // Clears the working entry and sets its header: journal by kind (or `journal` when given),
    // date, currency, today as preparation day, the document's reference and `libelle`.
    void Preparer(NatureEcriture kind, EDate date, const Chaine& devise, const sPieceKey* piece,
                  const Chaine& journal, const Chaine& libelle);
    // The linked accounting dossier whose chart labels the accounts; none leaves the labels the
    // builders give.
    void SetComptaLiee(ComptaLiee* compta) { m_compta = compta; }
    // Sets the working entry's account (in capitals) and its label (40 characters): the chart's
    // label of the account replaces `libelle`, unless the account is a party's (`tiers`), which
    // keeps the party's name.
    void SetCompte(const Chaine& compte, const Chaine& libelle, bool tiers = false);
    // Puts `amount` in the debit ('D') or credit ('C') column: a negative amount goes positive
    // to the other column (unrounded) unless allowed and the company keeps negatives; with
    // `add`, the amount is added to the column (or taken off, see the body).
    void PlacerMontant(double amount, char side, bool allowNegative, bool add, bool withRounding,
                       int pieceKind);
    // The 63-byte cumulation key of the working entry.
    std::array<unsigned char, kCleCumul> Cle() const;
    // The entry of the run with the working entry's key and currency (the first written when
    // several have it); -1 when none.
    int32_t Chercher();
    // The same in another entry table (the accounting dossier's), by a query.
    int32_t ChercherDans(GDataTable& entries) const;
    // Writes or merges the working entry: its position, 0 when the merge cancelled it out,
    // -1 when the insertion failed.
    int32_t Ecrire(bool noLookup = false);
    // Adds `amount` on `side` (with add) to the stored entry at `pos`; false when it cannot be
    // read.
    bool Cumuler(int32_t pos, double amount, char side, bool allowNegative, int pieceKind);

    // A due date of the entry last written: an invalid date is the entry's; an amount of 0
    // writes nothing. False when nothing was written.
    bool EcrireEcheance(EDate date, double amount, int32_t idEcheance);

    int NbEcritures() const { return m_nbEcritures; }
    void SetNbEcritures(int n) { m_nbEcritures = n; }

    // One document's writes: started, then its balance (debits less credits), then kept or
    // taken back.
    void DebutDocument();
    ECurrency SoldeDocument() const { return m_solde; }
    void AnnulerDocument();

private:
    struct Trace {
        int32_t pos;
        bool inserted;
        // The record before the write (merge or delete); the record written when inserted.
        std::vector<unsigned char> before;
    };
    int32_t Inserer();
    void Tracer(int32_t pos, bool inserted);
    // The run's entries by merge key, each key's positions in the order the table's key keeps
    // them; read at the first lookup.
    using ParCle = std::unordered_map<std::string, std::vector<int32_t>>;
    ParCle& Cumuls();
    // The entry `image` at `pos` written, or deleted, in the table.
    void Indexer(const unsigned char* image, int32_t pos);
    void Desindexer(const unsigned char* image, int32_t pos);
    // Deletes the entry at `pos` whose record is `image`; false when it stays.
    bool Supprimer(const unsigned char* image, int32_t pos);

    GDataTable& m_entries;
    GDataTable* m_echeances;
    ComptaLiee* m_compta = nullptr;
    const TransfertSociete& m_societe;
    Chaine m_origine;
    std::array<unsigned char, tx::rec::Transfert::kBufferLength> m_ecriture{};
    int m_nbEcritures = 0;
    ECurrency m_solde;
    std::vector<Trace> m_traces;
    std::optional<ParCle> m_cumuls;
    std::vector<int32_t> m_echeancesDocument; // the due dates the document wrote
};

// The reference of a document key: its prefix followed by its number; none for the empty key
// of a payment that names no document.
Chaine ReferencePiece(const sPieceKey& key);

} // namespace tx::accounting
