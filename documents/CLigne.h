// The lines of commercial documents (one dossier file for every document's lines, ordered by
// the 21-byte line key: document key, line number, sort value). A line object owns its
// description table and its calculator, bound to its own record buffer and to the record of the
// document being edited (the header, set by the document table, never owned).
#pragma once

#include "dictionary/rec/Ligne.h"
#include "documents/CCalculLigne.h"
#include "documents/CLigDesc.h"
#include "dossier/GDataTable.h"
#include "tables/company/PieceKey.h"

#include <array>
#include <memory>
#include <vector>

class CArticle;
class CLigneComp;
class CWnd;
class PricingReader;
namespace tx::stats {
struct SArticleStock;
}
namespace tx::rec {
class Article;
class Piece;
} // namespace tx::rec
struct PriceInputs;
#include <string>
#include <string_view>

// An item's initial quantity to enter into stock: the item record, the entry's date (today
// when not valid) and warehouse (the default one when empty), whether entries of one date share
// a stock-entry document, and the posting to use (a temporary one when null).
struct sEntreeStock {
    CWnd* parent = nullptr;
    const unsigned char* article = nullptr;
    EDate date;
    std::string_view depot;
    bool grouper = false;
    tx::stats::SArticleStock* stock = nullptr;
};

class CLigne : public GDataTable {
public:
    // Line kinds.
    enum TypeLigne {
        kAucune = 0,
        kArticle = 1,
        kTexte = 2,
        kSousTotal = 3,
        kValorisee = 4,
        kAbonnement = 5
    };
    // The sort value of a line numbered by the program: the largest finite double.
    static constexpr double kOrdreMax = 1.7976931348623157e308;
    static constexpr int kKeyLength = 21;

    CLigne();
    ~CLigne() override;

    tx::rec::Ligne Rec() const { return tx::rec::Ligne(GetBuffer()); }
    void SetHeader(const unsigned char* header) { m_header = header; }
    const unsigned char* GetHeader() const { return m_header; }
    // Descriptions are rewritten by Update only while this is set (the default).
    void SetWriteDescriptions(bool on) { m_writeDescriptions = on; }
    // The rich-text description of the current line, kept with the object.
    const std::string& Description() const { return m_description; }
    void SetDescription(std::string_view text) { m_description = text; }
    // The item's description becomes the line's (none when the item has none).
    void ChargeDescription(std::string_view item);

    // The number and sort value of a line inserted between `previous` and `next` (either may
    // be null): lines are ordered by number, then by sort value; an inserted line shares the
    // number of the line after it and takes a sort value before it; an appended one numbers on.
    static void PlaceNouvelleLigne(tx::rec::Ligne line, const unsigned char* previous,
                                   const unsigned char* next);

    int32_t GetEqualLigne(int kind, std::string_view prefix, int32_t number, int32_t line,
                          double order);
    // True when the kind and prefix of `key` have a line of a document numbered above it.
    bool ExistePieceSuivante(const sPieceKey& key);

    void InitBuffer() override;
    int32_t Insert() override { return InsertLigne(0); }
    int32_t InsertLigne(int32_t identifier);
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;
    // What every line written takes when it has none: the dossier's warehouse and currency,
    // and its delivery date.
    void CompleteBeforeWrite();

    void ResetCalcul();
    CCalculLigne& Calcul() { return *m_calc; }
    void CalcLigne(bool noRebind);
    void CalcMontants(const double* tauxTVA, const double* tauxTPF, double taux, bool convertir);
    void CalcTaxesMontants(const double* tauxTVA, const double* tauxTPF, double taux,
                           bool convertir);
    // Initial prices from the item `items` is positioned on (a fresh calculator first); see
    // CCalculLigne::InitPrix. InitPrixArticle takes the VAT code alone when not `fromItem`.
    void InitPrix(PricingReader& reader, CArticle& items, const PriceInputs& item, bool fromItem,
                  bool codesOnly);
    void InitPrixArticle(PricingReader& reader, CArticle& items, const PriceInputs& item,
                         bool fromItem) {
        InitPrix(reader, items, item, fromItem, true);
    }

    // Prices the current line again from the item `items` is positioned on, with the item's and
    // the header's customer's discount codes (see InitPrix).
    void RepriseArticle(CArticle& items, bool fromItem, bool codesOnly = true);
    // The discount resolution of the current line (CCalculLigne::CalcRemise); in the program's
    // internal mode the discount rate is then the header customer's threshold rate for the item.
    void CalcPrixRemise(PricingReader& reader, const PriceInputs& item);
    // The same for the item `items` is positioned on, with the header customer's discount code.
    void CalcPrixRemise(CArticle& items);
    // The current line's promotion applied with `document` as its header (see
    // CCalculLigne::AppliquerPromotion); `famille` is its item's family.
    void AppliquerPromotion(const unsigned char* document, std::string_view famille);
    // The document's price grid applied again to the current line; false when it gave nothing.
    bool RepriseGrille(CArticle& items);
    // Fills the current line from the item `items` is positioned on and from `document` (which
    // becomes the line's header): tax codes, costs, prices and discounts, quantity, measures,
    // texts, eco-contributions, the supplier's data on purchases and a kit's cost.
    void InitFromArticle(CArticle& items, const unsigned char* document);
    // An item entered on the current line of `document`'s entry: the line in the document's
    // date and currency, filled from the item (a quantity already typed stays), then priced by
    // the item's promotion on a sale, else by its prices and discounts.
    void SaisitArticle(CArticle& items, const unsigned char* document);
    // Fills a stock line (count, entry, exit...) of `kind` from the item `items` is positioned
    // on: its unit cost (an entry's is the item's cost price), for a count the stock on record
    // in the line's warehouse, its description, label, texts and measures.
    void InitFromArticleStock(CArticle& items, int kind);
    // The DEEE levy and the furniture contribution of `scale` when the document's regime takes
    // them; with `components`, a kit's contribution is that of its component lines (its unit
    // amount their sum shared over the line's quantity).
    void SetDEEE(const unsigned char* document, int scale);
    // Whether the lines of `document` take the DEEE levy, and the furniture contribution.
    static bool PrendDEEE(const unsigned char* document);
    static bool PrendEcoMobilier(const unsigned char* document);
    void SetEcoMobilier(const unsigned char* document, int scale, CLigneComp* components);
    // Where prices, grids, discounts and promotions are read from (the dossier's tables).
    PricingReader& Tarifs();

    // Tax codes and eco-contributions of the current buffer cleared.
    void ZeroTaxesEco();
    // Running totals for subtotals, prints and statistics, kept in this buffer.
    void ZeroMontants();
    // Adds line `other`; its quantity and cost are subtracted on delivery notes, invoices, till
    // receipts and stock exits unless `ajouterToujours`.
    void CumulLigne(const unsigned char* other, bool ajouterToujours);
    // Adds component line `component` the same way.
    void CumulComposant(const unsigned char* component, bool ajouterToujours);
    // On a subtotal line: adds (or subtracts) line `other`, or copies a running subtotal.
    void CumulSousTotal(const unsigned char* other, bool ajouter);
    void CopierSousTotal(const unsigned char* other);
    // Converts the amounts of a foreign line at `taux` (0: the currency's rate at the line date).
    void ConvertirMontantsDevise(bool convertir, double taux);

    // Gives the current line the next free line number of its document and the largest sort
    // value; `workingCopy` looks among the working copy's lines rather than the dossier's.
    void NumeroteLigne(bool workingCopy);
    // Writes the item's initial quantity as a line of a stock-entry document (numbered, or with
    // grouping the document this object made earlier for the same date), the document saved
    // and the line posted into stock, all or nothing. False when no number could be had or a
    // write failed.
    bool NumeroteEntreeStock(const sEntreeStock& demande);

protected:
    // Over the working copy of the lines: temporary file -1, or -2 for the second instance.
    explicit CLigne(int temporary);

private:
    std::array<std::string, 4> EntreesPrix(CArticle& items);
    void InitFournisseur(const tx::rec::Article& item, const tx::rec::Piece& document);
    // The supplier reference of an item that has exactly one supplier.
    void InitReferenceUnique(std::string_view item);
    // A kit's unit cost: the sum of its components' average costs.
    void CalcCoutKit(std::string_view kit, double taux, bool devise);
    void WriteHistory();

    bool m_writeDescriptions = true;
    bool m_temporary = false;
    std::unique_ptr<CLigDesc> m_desc;
    const unsigned char* m_header = nullptr;
    std::unique_ptr<CCalculLigne> m_calc;
    std::string m_description;
    std::unique_ptr<PricingReader> m_tarifs;
    // The stock-entry documents NumeroteEntreeStock made (positions), and whether it ran once.
    std::vector<int32_t> m_entreesStock;
    bool m_entreeNumerotee = false;
};

// The working copies of document lines: never write any action history.
class CLigneTemp : public CLigne {
public:
    CLigneTemp() : CLigne(-1) {}
};
class CLigneTemp1 : public CLigne {
public:
    CLigneTemp1() : CLigne(-2) {}
};
