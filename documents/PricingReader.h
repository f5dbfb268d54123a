// Where the discount resolution reads price grids, discount codes and promotions: an interface,
// so that the resolution can be driven from the dossier's tables or from records in memory, and
// the dossier's implementation over its tables, which counts its engine reads.
#pragma once

#include "dossier/GDataTable.h"

#include <cstdint>
#include <string_view>

class PricingReader {
public:
    virtual ~PricingReader() = default;
    // Each answer is the record read (valid until the next call of the same operation), or null.
    virtual const unsigned char* GridLine(std::string_view grid, int target,
                                          std::string_view code) = 0;
    virtual const unsigned char* DiscountCode(std::string_view code) = 0;
    virtual const unsigned char* DiscountByGrid(std::string_view code, std::string_view grid) = 0;
    virtual const unsigned char* Promotion(std::string_view code) = 0;
    virtual const unsigned char* PromotionItem(std::string_view promotion, int target,
                                               std::string_view code) = 0;
};

// What the resolution needs of the line's item and of the document's customer (the item and
// customer tables fill it).
struct PriceInputs {
    std::string_view item;   // item code
    std::string_view family; // item family code
    std::string_view itemDiscountCode;
    std::string_view customerDiscountCode;
};

class DossierPricingReader : public PricingReader {
public:
    DossierPricingReader();
    const unsigned char* GridLine(std::string_view grid, int target,
                                  std::string_view code) override;
    const unsigned char* DiscountCode(std::string_view code) override;
    const unsigned char* DiscountByGrid(std::string_view code, std::string_view grid) override;
    const unsigned char* Promotion(std::string_view code) override;
    const unsigned char* PromotionItem(std::string_view promotion, int target,
                                       std::string_view code) override;
    // Engine reads made so far.
    int64_t Reads() const { return m_reads; }

private:
    const unsigned char* Read(GDataTable& table, const unsigned char* key, int length);

    GDataTable m_grids;
    GDataTable m_codes;
    GDataTable m_codesByGrid;
    GDataTable m_promotions;
    GDataTable m_promotionItems;
    int64_t m_reads = 0;
};
