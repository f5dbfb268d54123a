// Price grids: a named list (header) of prices for items or item families (lines), each with
// its VAT code and its prices excluding and including VAT; the documents look a line's item up
// in the document's grid, the item first, then its family. With them, the grids table of the
// linked accounting dossier and its lines, and the discount rates by threshold of a customer's
// threshold list that lines take in the program's internal mode.
#pragma once

#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleQVX.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/LigGrilles.h"
#include "dossier/GDataTable.h"

#include <string_view>

class ChoiceList;

class CGrilleTarifs : public GDataTable {
public:
    static constexpr int kTable = tx::rec::GrilleTarifs::kTable;
    CGrilleTarifs() : GDataTable(kTable) {}
    tx::rec::GrilleTarifs Rec() const { return tx::rec::GrilleTarifs(GetBuffer()); }

    // A new grid: prices include VAT as the company's default says; marked new.
    void InitBuffer() override;
    // Deletes the grid at `pos` with every line of it, all or nothing.
    bool DeleteOne(int32_t pos = -1) override;
};

class CGTArtFam : public GDataTable {
public:
    static constexpr int kTable = tx::rec::GTArtFam::kTable;
    CGTArtFam() : GDataTable(kTable) {}
    tx::rec::GTArtFam Rec() const { return tx::rec::GTArtFam(GetBuffer()); }

    // The price including VAT from the price excluding VAT, both rounded by the grid's
    // reference price, and the label of the line's break basis.
    void CalcExtensions() override;
    // A VAT code beyond 9 is first taken as 0; the rate is the company's for that code.
    void CalcTTC();
    void CalcHT();
    // Rounds to price decimals the price including VAT (`prixTTC`) or excluding VAT.
    void Arrondir(bool prixTTC);
    // The prices at `taux` into the currency prices; nothing for rate 0.
    void ConvertirDevise(double taux);
    // Positions on the line of the item (an item record) in `grid`, else on its family's; its
    // currency prices at `taux`. False when neither exists.
    bool GetEqualArticle(std::string_view grid, const unsigned char* article, double taux);
    // Restricts the lines to the item lines, or the family lines, of `grid`.
    void SetKeyRangeArticles(std::string_view grid);
    void SetKeyRangeFamilles(std::string_view grid);
    // The grid header a working copy rounds its lines by (it reads no header itself).
    void SetGrille(const unsigned char* grille);

protected:
    CGTArtFam(int table, const char* file, int placement, int openMode, bool flag)
        : GDataTable(table, file, placement, openMode, flag) {}

    bool m_temporaire = false;

private:
    void SetKeyRangeType(std::string_view grid, uint8_t type);

    // The header of the last line's grid; a working copy keeps the one read before.
    CGrilleTarifs m_grille;
};

// The grid lines being edited, in a temporary file.
class CGTArtFamTemp : public CGTArtFam {
public:
    CGTArtFamTemp();
};

// The grids of the linked accounting dossier, filtered by three switches: the filter's text
// selects, in its bytes 1 to 3, the switches that must be set (1) or clear.
class CGrilles : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Grilles::kTable;
    CGrilles() : GDataTable(kTable, nullptr, 1, 254, false) {}
    bool IsInFilter() override;
};

// The lines of those grids, read only.
class CLigGrilles : public GDataTable {
public:
    static constexpr int kTable = tx::rec::LigGrilles::kTable;
    CLigGrilles() : GDataTable(kTable, nullptr, 1, 254, false) {}
};

class CGrilleQVX : public GDataTable {
public:
    static constexpr int kTable = tx::rec::GrilleQVX::kTable;
    CGrilleQVX() : GDataTable(kTable) {}
    tx::rec::GrilleQVX Rec() const { return tx::rec::GrilleQVX(GetBuffer()); }
    // The discount rate of the greatest threshold of the customer's threshold list, for the
    // item, not above the customer's value; 0 when none applies or the customer is unknown.
    double GetValeur(std::string_view article, std::string_view client);
};

// The break bases of a grid line: "Quantité" (0) and "C.A." (1).
void FillComboBaseGrille(ChoiceList& list);
