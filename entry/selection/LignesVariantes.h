// The variants of one master item prepared as document lines, one per variant and warehouse,
// for the variant selection dialog: the variants the document's kind admits are read, each
// gets a line per warehouse (its prices, discount and VAT code from the item and the
// document), the dialog edits fourteen of their values by variable and warehouse, and the
// lines with a quantity (every line of a count) become the result lines the document inserts.
// The values are named as the grid's extra fields: the variable's field name, "###" and the
// warehouse index.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CArticle;
class CLigne;
namespace tx::rec {
class Article;
}

class EDataTreeCursorLigne {
public:
    // The edited values of a line, in the order of the grid's extra fields.
    enum : uint32_t {
        kQuantite = 18661,
        kPrixHT = 18662,
        kPrixTTC = 18663,
        kTauxRemise = 18664,
        kPrixNetHT = 18944,
        kPrixNetTTC = 18945,
        kCodeTVA = 18665,
        kPrixRevient = 18674,
        kTexte = 18673,
        kStockTheorique = 18699,
        kEcartInventaire = 18967,
        kFraisApproche = 18705,
        kPrixAchat = 18706,
        kTexteCourt = 19879,
    };
    static const std::array<uint32_t, 14>& Variables();

    struct Variante {
        std::string code;
        std::string designation;
        std::array<std::string, 3> gammes; // the codes of ranges 1 to 3
        // One line record per warehouse of the dialog's list.
        std::vector<std::vector<unsigned char>> lignes;
    };

    // `document` is the document record (kept as a copy); `depots` the warehouse codes, in the
    // dialog's order.
    EDataTreeCursorLigne(const unsigned char* document, std::vector<std::string> depots);
    ~EDataTreeCursorLigne();

    // A count's counted quantity starts equal to the stock on record (else 0).
    void SetCompteEgalTheorique(bool on) { m_compteEgalTheorique = on; }
    // Reads the variants of `master` that the document's kind admits, in code order; the
    // previous ones and the results are dropped. Returns how many were admitted.
    size_t Charge(std::string_view master);
    const std::vector<Variante>& Variantes() const { return m_variantes; }
    size_t DepotCount() const { return m_depots.size(); }
    int TypePiece() const;

    // Whether `code`, typed as an item's, is a master item's code rather than an item's.
    static bool IsCodeMaster(std::string_view code);

    // Whether the document's kind admits the item: a count, an entry or an exit neither a
    // dormant nor a non-billable item unless the company's stock options include them, a sale
    // only an active item, a purchase no kit.
    bool IsInFilter(const tx::rec::Article& item) const;

    static bool IsTexte(uint32_t variable) { return variable == kTexte || variable == kTexteCourt; }
    double GetValeur(size_t variante, size_t depot, uint32_t variable) const;
    std::string GetTexte(size_t variante, size_t depot, uint32_t variable) const;
    void SetValeur(size_t variante, size_t depot, uint32_t variable, double value);
    void SetTexte(size_t variante, size_t depot, uint32_t variable, std::string_view text);

    // The line of a variant and warehouse worked again after `variable` was edited: the
    // quantity gives the count's difference and (but for stock documents) the item's prices
    // for that quantity; a discount, a price or the landed costs give the other prices; a net
    // price gives the discount rate.
    void RecalcLigne(size_t variante, size_t depot, uint32_t variable);

    // The extra field of `variable` for warehouse `depot`: its field name, "###", the index.
    static Chaine GetFieldName(uint32_t variable, size_t depot);
    // The variable whose field name begins `name` before "###"; 0 when none.
    static uint32_t FindVariable(std::string_view name);
    // The number after "###" (blanks ignored); -1 without one.
    static int GetDepotIndex(std::string_view name);
    static Chaine GetVariableHeader(uint32_t variable);
    static int GetVariableDecimals(uint32_t variable);

    // The lines to insert, variant by variant and warehouse by warehouse: those with a
    // quantity (every one for a count), only the warehouse `depotCourant` for a count whose
    // document names its warehouse. Stock lines are worked out for their kind, an entry
    // keeping the cost price typed.
    std::vector<std::vector<unsigned char>> Resultat(size_t depotCourant) const;

private:
    // Prepares the lines of the variant `items` is positioned on.
    void PrepareLignes(CArticle& items, Variante& variante);
    unsigned char* LigneDe(size_t variante, size_t depot);
    const unsigned char* LigneDe(size_t variante, size_t depot) const;

    std::vector<unsigned char> m_piece;
    std::string m_master;
    bool m_compteEgalTheorique = true;
    bool m_stockAvecSommeil = false, m_stockAvecNonFacturables = false;
    std::vector<std::string> m_depots;
    std::vector<Variante> m_variantes;
};
