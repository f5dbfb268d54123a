// Commercial documents: one record of the document file per quote, order, delivery note,
// invoice, till receipt, purchase or stock document, named everywhere by its 9-byte key (kind,
// prefix, number). A document object owns the cursors on its lines (and its working copy's), so
// that one object is all a caller needs to read or work on one document. The working copy
// (CPieceTemp) lives in temporary files and never touches other documents or their links.
#pragma once

#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "dossier/GDataTable.h"
#include "tables/PieceKey.h"

#include <memory>

class CWnd;

// Document kinds that the document code tests by name.
namespace tx::documents {
inline constexpr int kInventaire = 9, kCommandeFournisseur = 10, kReception = 11,
                     kFactureFournisseur = 12, kEntreeStock = 13, kFactureAcompte = 19, kDevis = 20,
                     kCommandeClient = 21, kBonLivraison = 22, kFacture = 23, kTicket = 24,
                     kSortieStock = 25, kOrdreFabrication = 26, kTransfert = 27;
// Kinds up to 18 are on the supplier side, from 19 on the customer side.
inline bool IsCoteFournisseur(int kind) {
    return kind <= 18;
}
// The side byte that leads a payment's key: 1 till receipt, 2 supplier side, 0 customer side.
inline uint8_t SidePaiement(int kind) {
    return kind == kTicket ? 1 : kind < 19 ? 2 : 0;
}
// An invoice or supplier invoice whose total excluding taxes is negative is a credit note.
inline bool IsAvoir(int kind, double totalHT) {
    return (kind == kFacture || kind == kFactureFournisseur) && totalHT < 0;
}
} // namespace tx::documents

class CPiece : public GDataTable {
public:
    CPiece();
    ~CPiece() override;

    tx::rec::Piece Rec() const { return tx::rec::Piece(GetBuffer()); }
    sPieceKey Key() const;

    // Reads document (kind, prefix, number); `prefix` holds the prefix's 4 bytes. Bytes after
    // the prefix's terminating zero play no part.
    int32_t GetEqualPiece(char kind, int32_t prefix, int32_t number);
    int32_t GetEqualPiece(const sPieceKey& key);
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    bool IsPosValide(int32_t pos);
    bool IsEnDevise() const;
    // The prefix (4 bytes) then the number (4 bytes), as entry screens hold a reference.
    void CopyPrefixeNumero(void* area) const;

    CLigne* Lignes() const { return m_lignes.get(); }
    CLigneComp* LignesComp() const { return m_lignesComp.get(); }
    // Restricts the lines (and, unless `lignesSeules`, the component lines) to the current
    // document and hands them its buffer as header.
    unsigned char* SetKeyRangeLignes(bool lignesSeules);
    // Restricts `payments` (key 0: side byte, then the document key) to the current document;
    // nothing when none is given.
    void SetKeyRangePaiements(EDataTable* payments);
    bool GetExclusiveCursor(bool on = true);
    // Writes complete the record first: write time and versions, eco-contribution options of
    // a new document, movement date, first payment's method, link to the next document.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    void StampHeure();

    // True when the document at `pos` is held by another user; a free document becomes held by
    // this one (lock row and record lock, released by Unlock). With `report` the answer says
    // why, in a message box when `show` is set.
    bool IsPieceLocked(CWnd* parent, int32_t pos, bool report, bool show);
    // True when no batch operation on documents of this kind runs elsewhere. `own` is the
    // marker of the caller's own operation (not probed), 0 for none, -1 to skip the closing
    // and transfer checks of orders. A refusal shows why and unlocks the document.
    bool CheckOperationsDistantes(CWnd* parent, int own);
    // Releases the document's lock row, then the record lock.
    void Unlock() override;
    // True in the dossier's documents: saving and deleting maintain links to other documents.
    bool HasSideEffects() const { return m_sideEffects; }

protected:
    CPiece(int table, const char* file, int placement, int openMode, bool flag);

    bool m_sideEffects = true;
    std::unique_ptr<CLigne> m_lignes;
    std::unique_ptr<CLigneComp> m_lignesComp;

private:
    void CompleteDateSeconde();
    void CopyModeReglPremier();
    void AjouteLienPiece();

    // The payments read for the first payment's method, created on first need.
    std::unique_ptr<GDataTable> m_paiements;
};

class CPieceTemp : public CPiece {
public:
    CPieceTemp();
};
