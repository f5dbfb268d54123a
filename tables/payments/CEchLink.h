// Which payment settles which due date of which document, and for how much: one link per
// payment and due date (or document, when the document has no due dates).
#pragma once

#include "dictionary/rec/EchLink.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CEchLink : public GDataTable {
public:
    static constexpr int kTable = tx::rec::EchLink::kTable;

    CEchLink();
    tx::rec::EchLink Rec() const { return tx::rec::EchLink(GetBuffer()); }

    // The records passed are a payment, a due date and a document as their tables hold them.
    bool GetEqualLien(uint8_t kind, const unsigned char* paiement, const unsigned char* echeance);
    bool GetEqualLienPiece(const unsigned char* paiement, const unsigned char* piece);
    // The links of one payment; the first one's position.
    int32_t SetRangePaiement(const unsigned char* paiement);
    // The links of a document (key 1 led by the byte 1); the first one's position.
    int32_t GetFirstLienPiece(const unsigned char* piece);
    // A new link; the amounts are the payment's (`montantsPaiement`) or those the due date
    // had settled.
    int32_t InsertLien(uint8_t kind, const unsigned char* paiement, const unsigned char* echeance,
                       bool montantsPaiement);
    // A link to a document without due dates, for the document's net to pay.
    int32_t InsertLienPiece(const unsigned char* paiement, const unsigned char* piece);
    // Removes every link of one party.
    bool DeleteLiensTiers(uint8_t kind, std::string_view code);
    // Restricts the links to the due dates of one document of a party; the first one's position.
    int32_t SetRangePiece(uint8_t kind, std::string_view codeTiers, const char* prefixe,
                          int32_t numero);
    // The first link (key 1 order) of one due date (a due-date record) on side `kind`; its
    // position, -1 when the due date has none.
    int32_t GetFirstLienEcheance(uint8_t kind, const unsigned char* echeance);
    // Whether the payment that a matched customer due date was matched with still exists in
    // `paiements`; true for a due date not matched or without link.
    bool PaiementLieExiste(const unsigned char* echeance, GDataTable& paiements);
    // Deletes every link to the due dates of one document of a party; false when one stays.
    bool DeleteLiensPiece(uint8_t kind, std::string_view codeTiers, const char* prefixe,
                          int32_t numero);
    // The due date the current link names, as key 0 of the due dates holds it (kind, prefix,
    // number, line number, line order), for due dates of documents of kind `typePiece`.
    void CleEcheance(uint8_t typePiece, unsigned char (&cle)[21]) const;
};
