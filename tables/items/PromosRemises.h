// Promotions (a value by rate or amount over a validity period, for every item or for listed
// items, families and classification values) and discount codes (sales and purchase breaks by
// quantity or turnover, with rates per price grid), as the document lines' pricing reads them
// and their cards edit them.
#pragma once

#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dossier/GDataTable.h"

#include <string_view>

class ChoiceList;
class CWnd;

class CPromItem : public GDataTable {
public:
    static constexpr int kTable = tx::rec::PromItem::kTable;
    CPromItem() : GDataTable(kTable) {}
    tx::rec::PromItem Rec() const { return tx::rec::PromItem(GetBuffer()); }

    // Restricts the items to one promotion's items, families or classification values.
    void SetKeyRangeArticles(std::string_view promo) { SetKeyRangeCible(promo, 0); }
    void SetKeyRangeFamilles(std::string_view promo) { SetKeyRangeCible(promo, 1); }
    void SetKeyRangeValeurs(std::string_view promo) { SetKeyRangeCible(promo, 2); }
    // Whether the promotion lists the item, else its family, else its classification value.
    bool Trouve(std::string_view promo, std::string_view article, std::string_view famille,
                std::string_view valeur);
    // Whether the promotion lists anything at all.
    bool AUnElement(std::string_view promo);

protected:
    CPromItem(int table, const char* file, int placement, int openMode, bool flag)
        : GDataTable(table, file, placement, openMode, flag) {}

private:
    void SetKeyRangeCible(std::string_view promo, uint8_t type);
};

class CPromItemTemp : public CPromItem {
public:
    CPromItemTemp() : CPromItem(kTable, nullptr, -1, 0, false) {}
};

class CPromo : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Promo::kTable;
    CPromo() : GDataTable(kTable) {}
    tx::rec::Promo Rec() const { return tx::rec::Promo(GetBuffer()); }

    // A new promotion is valid from today to today.
    void InitBuffer() override;
    // The name of the promotion's kind.
    void CalcExtensions() override;
    // Deletes the promotion at `pos` with its items, families and values, all or nothing.
    bool DeleteOne(int32_t pos = -1) override;
    // Whether the promotion exists and applies to the item (a promotion listing nothing
    // applies to every item); says why not on `parent`.
    bool CheckPromoLigne(CWnd* parent, std::string_view promo, std::string_view article,
                         std::string_view famille, std::string_view valeur);
    // Lists (into `list` when given, after an empty entry) the promotions that apply to the
    // item, and gives the line record `ligne` (when `affecter` and it has none) the first one
    // valid at its date, or keeps the one it names. False when a read failed (the line may
    // then lack the promotion it should have).
    bool FillComboPromos(std::string_view article, std::string_view famille,
                         std::string_view valeur, ChoiceList* list, unsigned char* ligne,
                         bool affecter);
};

class CRemiseGrille : public GDataTable {
public:
    static constexpr int kTable = tx::rec::RemiseGrille::kTable;
    CRemiseGrille() : GDataTable(kTable) {}
    tx::rec::RemiseGrille Rec() const { return tx::rec::RemiseGrille(GetBuffer()); }
    // Restricts the rows to one discount code.
    void SetKeyRangeCode(std::string_view code);

protected:
    CRemiseGrille(int table, const char* file, int placement, int openMode, bool flag)
        : GDataTable(table, file, placement, openMode, flag) {}
};

class CRemiseGrilleTemp : public CRemiseGrille {
public:
    CRemiseGrilleTemp() : CRemiseGrille(kTable, nullptr, -1, 0, false) {}
};

class CRemise : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Remise::kTable;
    CRemise() : GDataTable(kTable) {}
    tx::rec::Remise Rec() const { return tx::rec::Remise(GetBuffer()); }

    // A new discount code gives rates on both sides.
    void InitBuffer() override;
    // The names of the two break bases.
    void CalcExtensions() override;
    // Deletes the code at `pos` with its rows by grid, all or nothing.
    bool DeleteOne(int32_t pos = -1) override;
};
