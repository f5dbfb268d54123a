// The component lines of kit lines: a document line whose item is a kit carries one record per
// component, keyed by the parent line's 21-byte key and a sequence number. A component has its
// own prices, discount, taxes, amounts, footer shares and margins, derived by a reduced form of
// the line calculation; the kit line's price is spread over its components by the price shares
// of the kit definition, or evenly by quantity when the definition gives none.
//
// The document record being worked on is the header (set by the caller, never owned): its
// footer discount rates, tax rate tables, exchange rate and price list drive the calculation.
#pragma once

#include "dictionary/rec/LigneComp.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

#include <memory>
#include <optional>

class CArticle;
class CPiece;

class CLigneComp : public GDataTable {
public:
    static constexpr int kLineKeyLength = 21;

    CLigneComp();
    ~CLigneComp() override;

    tx::rec::LigneComp Rec() const { return tx::rec::LigneComp(GetBuffer()); }
    void SetHeader(const unsigned char* header) { m_header = header; }
    const unsigned char* GetHeader() const { return m_header; }

    // Restricts the table to the components of `line` (a line record, its key) and reads the
    // first; its position, or -1 when the line has none.
    int32_t GetFirstForLigne(const unsigned char* line);

    void InitBuffer() override;
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    void CalcExtensions() override;
    // The component's currency differs from the dossier's (an empty code differs).
    bool IsDevise() const;

    // Initial gross prices from the item (`item`, an item record) and the document.
    void InitPrix(const unsigned char* document, const unsigned char* item, bool fromItem);
    // Fills the current buffer from the item `items` is positioned on and from the document.
    void InitFromArticle(CArticle& items, const unsigned char* document);

    void CalcRemise(double taux, bool convertir);
    void CalcPrixTTC(double tva, double tpf);
    void CalcPrixNetTTC(double tva, double tpf);
    void CalcPrixHT(double tva, double tpf, double taux, bool convertir);
    void CalcMontants();
    void CalcMarges();
    void CalcTaxes(const double* tauxTVA, const double* tauxTPF, double taux, bool convertir);
    void CalcComposant(const double* tauxTVA, const double* tauxTPF, double taux, bool convertir);
    void CalcLigneComp();

    // Creates or updates the components of kit line `line` (whose gross price excluding tax
    // may be rewritten) from the kit definition; `previous` is the line before the edit, or
    // null. One transaction: false, with nothing written, when a component could not be.
    bool GenererComposants(unsigned char* line, const unsigned char* previous,
                           const unsigned char* document, bool recalculer, bool arrondir);
    // When the components of kit line `line` no longer add up to its price (by more than 1),
    // each one found in the kit definition takes its share of the line's gross price for the
    // document's price list; false when a rewrite fails.
    bool AjusterPrixAuKit(const unsigned char* line, const unsigned char* document);
    // Rounds the gross unit prices of every component of `line` and writes them back.
    bool ArrondirPrixComposants(const unsigned char* line);

    // The components of order line `line` as its posting stands: none being passed on (what a
    // delivery window chose is not a posted figure), and with `suivreLigne` each having
    // delivered its share of the line's delivered quantity. False when a rewrite fails.
    bool RecaleLivraison(const unsigned char* line, bool suivreLigne);

    // Adds component `other` into this buffer (subtracted quantities on delivery notes,
    // invoices and stock exits unless `ajouterToujours`).
    void CumulComposant(const unsigned char* other, bool ajouterToujours);
    void ZeroMontants();

protected:
    // Over the working copy: temporary file -1, or -2 for the second instance.
    explicit CLigneComp(int temporary);

private:
    bool SaisieTTC() const { return Rec().PrixTTC() != 0; }
    void SetLibelleTypePiece();
    bool Generer(unsigned char* line, const unsigned char* previous, const unsigned char* document,
                 bool recalculer, bool arrondir);
    // Both gross prices rounded to the price decimals.
    void ArrondirPrixBruts();
    // Takes the kit line's discount, tax codes, modes and currency, computes the component with
    // the document's rates and writes it; false when the write fails.
    bool CalculerEtEcrire(const unsigned char* line, const unsigned char* document, bool nouveau,
                          int32_t pos);

    const unsigned char* m_header = nullptr;
};

// Components whose date lies between two dates, both required.
class CLigneCompFiltreDate : public CLigneComp {
public:
    CLigneCompFiltreDate() = default;
    void SetDates(int jourDebut, int moisDebut, int anneeDebut, int jourFin, int moisFin,
                  int anneeFin);
    bool IsInFilter() override;
    // A new range forgets the dates: nothing passes until they are set again.
    bool SetKeyRange(int key, const void* low, int lowLength, const void* high,
                     int highLength) override;
    using CLigneComp::SetKeyRange;

private:
    std::optional<EDate> m_debut, m_fin;
};

// The same walk for lists that hide purchase prices.
class CLigneCompMasquePxAchat : public CLigneCompFiltreDate {};

// Components read for the accounting export: each one's document is read as its header.
class CLigneCompExportZQ : public CLigneComp {
public:
    CLigneCompExportZQ();
    ~CLigneCompExportZQ() override;
    void CalcExtensions() override;

private:
    std::unique_ptr<CPiece> m_piece;
};

// The working copies of component lines.
class CLigneCompTemp : public CLigneComp {
public:
    CLigneCompTemp() : CLigneComp(-1) {}
};
class CLigneCompTemp1 : public CLigneComp {
public:
    CLigneCompTemp1() : CLigneComp(-2) {}
};
