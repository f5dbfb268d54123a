// Payments received from customers, paid to suppliers or taken at the till, each tied to its
// party, usually to the document it settles, and to due dates through its matching number. A
// payment made on an order may have produced a deposit invoice: the two are kept in step, and
// deleting the payment deletes its deposit invoice in the same transaction, or neither.
#pragma once

#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/PaiementID.h"
#include "dossier/GDataTable.h"
#include "tables/company/PieceKey.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDevises;
class CGEcheance;

// What deleting a deposit invoice needs of the documents, which live above the tables: the
// document layer installs it when the dossier opens.
class FacturesAcompte {
public:
    virtual ~FacturesAcompte() = default;
    // Deletes the document with its lines and what hangs on it; false when it cannot be.
    virtual bool SupprimePiece(const sPieceKey& key) = 0;
    // Recomputes the net to pay of a document record after its down payments changed.
    virtual void CalcNetAPayer(unsigned char* piece) = 0;

    // The installed one; null until the document layer installs it.
    static FacturesAcompte*& Installees();
};

class CPaiement : public GDataTable {
public:
    CPaiement();
    ~CPaiement() override;

    tx::rec::Paiement Rec() const { return tx::rec::Paiement(GetBuffer()); }
    bool IsTemp() const { return m_temp; }

    // A new payment is dated today at rate 1.
    void InitBuffer() override;
    // Stamps the creation time and refreshes the due-date fields; the engine gives the
    // identifier.
    int32_t Insert() override;
    // Refreshes the due-date fields when the matching number changed since the last read.
    int32_t Update(int32_t pos = -1) override;
    // Deletes the payment and, outside a working copy, the deposit invoice it produced with the
    // corrections of the documents that invoice came from, all or nothing. A payment whose
    // deposit invoice was remitted to the bank is not deleted.
    bool DeleteOne(int32_t pos = -1) override;
    // Unassigned amounts, conversions, texts, bank details, deposit VAT split, amount in
    // words, kind label.
    void CalcExtensions() override;
    bool PassesEveryRecord() const override { return IsExactly<CPaiement>(); }

    // Fills the due date of the payment (510) from the due date it settles, with that due
    // date's currency and the position of their link in the links table (-1 when none). Without
    // `force`, nothing while the matching number is the one of the last computation. The
    // payment record is not written: the caller writes it (Update).
    void MajEcheances(bool force);
    // While on, every read of a payment also refreshes its due-date fields (the dossier upgrade
    // steps turn it on before walking the payments).
    void SetMajEcheances(bool on) { m_majEcheances = on; }
    // What the last refresh found: the settled due date's currency and the link's position.
    const std::string& GetDeviseEcheance() const { return m_deviseEcheance; }
    int32_t GetPosLienEcheance() const { return m_posLien; }

    // The next payment number of the buffer's side and party (the first is 2) and the largest
    // ordering value; a working copy numbers among its own payments (`temp` is kept for the
    // callers' sake: the object itself knows).
    void SetNextNumLigne(bool temp);
    // Assigns the payment to the current due date of `echeances` (rewritten, linked); the
    // payment takes the due date's document with `prendrePiece`. The payment is not written.
    bool AffecteEcheance(CGEcheance& echeances, bool prendrePiece);
    int32_t InsertPaiement(bool majAcompte);
    // Moves the payment to the end of its party's payments under a new number.
    int32_t ReinsertAtEnd(int32_t anciennePos, bool majAcompte);
    // Writes the payment's identifier into the deposit invoice it produced.
    void UpdateFactureAcompte();
    // The same for every payment of the current range (a document's payments, as the
    // document restricts them).
    void UpdateFacturesAcompte();
    // True when a payment of the current range produced a deposit invoice and was remitted;
    // the table then stands on that payment.
    bool IsAcompteRemisEnBanque();
    // The deposit invoices (prefix, number) of the payments of the current range.
    void GetFacturesAcompte(std::vector<std::pair<std::string, int32_t>>& liste);

    // The bank details computed from the buffer's IBAN and BIC: the French account parts and
    // both as texts.
    void CalcBanque();

    static constexpr int kTable = tx::rec::Paiement::kTable;

protected:
    CPaiement(int table, const char* file, int placement, int openMode, bool flag);

    bool m_temp = false;

private:
    bool AFactureAcompte() const;
    // Forgets what the last refresh of the due-date fields found.
    void OublieEcheance();
    // Deletes the deposit invoice (found at its key) and corrects its origin documents.
    bool SupprimeFactureAcompte(GDataTable& pieces, const sPieceKey& facture);

    std::unique_ptr<CDevises> m_devises;
    bool m_majEcheances = false;
    std::string m_deviseEcheance;
    int32_t m_posLien = -1;
    // The matching number when the fields were last computed.
    int32_t m_lettrage = 0;
};

// The key of the deposit invoice (kind 19) a payment produced.
sPieceKey CleFactureAcompte(const tx::rec::Paiement& paiement);

class CPaiementTemp : public CPaiement {
public:
    CPaiementTemp();
};

// Identities of the payments that document operations created.
class CPaiementID : public GDataTable {
public:
    CPaiementID();
    // The 32-byte identity of a payment record: kind, prefix, number, payment number, ordering
    // value, party code.
    static void MakeKey(unsigned char* out, const unsigned char* paiement);
    int32_t GetEqualPaiement(const unsigned char* paiement);
    int32_t AddPaiement(const unsigned char* paiement);
    // -1 when the identity is not registered, else whether it was deleted.
    int32_t DeletePaiement(const unsigned char* paiement);

    static constexpr int kTable = tx::rec::PaiementID::kTable;
    static constexpr int kKeyLength = 32;
};
