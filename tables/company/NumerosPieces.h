// What the numbering of the company record needs to know of the documents, their lines and the
// payments. Those tables live in the libraries above this one: the documents library installs
// the object that answers from them (Dossier), which every company table then numbers with.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "tables/company/PieceKey.h"

class INumerosPieces {
public:
    virtual ~INumerosPieces() = default;

    // When a document or a document line of the key's kind and prefix has a number above the
    // key's (compared unsigned), puts the highest such number into the key and answers true.
    virtual bool ExistePieceSuivante(sPieceKey& key) = 0;
    // Whether a customer payment is recorded on this customer order.
    virtual bool ExisteReglementCommande(const sPieceKey& order) = 0;
    // The last document of a kind in date order: its key, date and title; false when none.
    virtual bool DernierePieceParDate(int8_t kind, sPieceKey& key, EDate& date, Chaine& title) = 0;
    // The last customer payment in payment-number order: its prefix and number; false when
    // there is none or the last one is not a customer payment.
    virtual bool DernierReglementClient(Chaine& prefixe, int32_t& numero) = 0;

    // The program's own, which company tables take when they are made; null until installed
    // (the company record then finds every number free).
    static INumerosPieces* Dossier() { return Installe(); }
    static void Installer(INumerosPieces* pieces) { Installe() = pieces; }

private:
    static INumerosPieces*& Installe() {
        static INumerosPieces* installe = nullptr;
        return installe;
    }
};

// The document whose date the chronology check looks at.
struct sPieceChrono {
    sPieceKey key;
    // The date the document has on file; null for a document never written.
    EDate dateEnregistree;
    Chaine titre;
};
