/*
 * Finds price grid, discount and promotion records by exact key, one dossier table per kind of
 * record. Each lookup builds a zeroed key image, fills its fields through the record's setters and
 * passes the leading bytes to one shared read. That read counts the access and returns the table's
 * own buffer, or null when nothing matches, so callers hold a borrowed record and must not free
 * it.
 */
#include "documents/PricingReader.h"

#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"

DossierPricingReader::DossierPricingReader()
    : m_grids(tx::rec::GTArtFam::kTable), m_codes(tx::rec::Remise::kTable),
      m_codesByGrid(tx::rec::RemiseGrille::kTable), m_promotions(tx::rec::Promo::kTable),
      m_promotionItems(tx::rec::PromItem::kTable) {}

const unsigned char* DossierPricingReader::Read(GDataTable& table, const unsigned char* key,
                                                int length) {
    // Counted before the search, so a lookup that finds nothing counts as well.
    ++m_reads;
    return table.GetEqual(0, key, length) >= 0 ? table.GetBuffer() : nullptr;
}

const unsigned char* DossierPricingReader::GridLine(std::string_view grid, int target,
                                                    std::string_view code) {
    // Sized for the whole record because the setters write at record offsets; the search then uses
    // the first 25 bytes only.
    unsigned char key[tx::rec::GTArtFam::kBufferLength] = {};
    tx::rec::GTArtFam k(key);
    k.SetCodeGrille(grid);
    // Narrowed to one byte, so targets must stay within 0 to 255.
    k.SetTypeLigne(uint8_t(target));
    k.SetCode(code);
    return Read(m_grids, key, 25);
}

const unsigned char* DossierPricingReader::DiscountCode(std::string_view code) {
    unsigned char key[tx::rec::Remise::kBufferLength] = {};
    tx::rec::Remise(key).SetCodeRemise(code);
    return Read(m_codes, key, 5);
}

const unsigned char* DossierPricingReader::DiscountByGrid(std::string_view code,
                                                          std::string_view grid) {
    unsigned char key[tx::rec::RemiseGrille::kBufferLength] = {};
    tx::rec::RemiseGrille k(key);
    k.SetCodeRemise(code);
    k.SetCodeGrille(grid);
    return Read(m_codesByGrid, key, 12);
}

const unsigned char* DossierPricingReader::Promotion(std::string_view code) {
    unsigned char key[tx::rec::Promo::kBufferLength] = {};
    tx::rec::Promo(key).SetCodePromo(code);
    return Read(m_promotions, key, 11);
}

const unsigned char* DossierPricingReader::PromotionItem(std::string_view promotion, int target,
                                                         std::string_view code) {
    unsigned char key[tx::rec::PromItem::kBufferLength] = {};
    tx::rec::PromItem k(key);
    k.SetCodePromo(promotion);
    k.SetTypeCible(uint8_t(target));
    k.SetCodeCible(code);
    return Read(m_promotionItems, key, 29);
}
