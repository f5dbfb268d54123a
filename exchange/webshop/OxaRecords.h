// The records the catalogue publication hands the web-shop platform's library: one per product,
// product category and discount grid. Each is zero-filled, begins with its own size and carries
// field-set words telling the platform which of its fields to take; a field left out of the
// set keeps the shop's own value.
#pragma once

#include "core/Chaine.h"
#include "platform/webshop/EOAWModule.h"

#include <cstdint>
#include <vector>

namespace tx::webshop {

inline constexpr int kProductRecordSize = 9338;
inline constexpr int kCategoryRecordSize = 8727;
inline constexpr int kDiscountGridRecordSize = 650;
inline constexpr int kUserRecordSize = 5935;
inline constexpr int kSalesRepRecordSize = 189;

// The product fields the publication may send (two field-set words).
struct ProductFieldMask {
    uint32_t low = 0xFFFFFFBE;
    uint32_t high = 0x0003FFFF;
};

// How the records are filled, from the publication's request.
struct RecordOptions {
    ProductFieldMask mask;
    // Rich-text descriptions are sent as plain text.
    bool noHTML = false;
    // An empty description leaves its field out, so the shop keeps its own text.
    bool skipEmptyDescriptions = false;
};

// What a product record takes beside the item record itself.
struct ProductSource {
    const uint8_t* item = nullptr;
    // Labels of the item's family, second and third family codes (empty when none).
    Chaine familyLabels[3];
    // The item's descriptions of kinds 2 and 0, as stored (rich text).
    Chaine description2, description0;
    // Stock and quantity on customer order, for the publication's warehouse.
    double stock = 0, ordered = 0;
    EOAHandle bigPicture = 0, smallPicture = 0;
    // Availability delay in days (the main supplier's when the item asks for it).
    int32_t delay = 0;
    // The collection's label when the item uses one.
    Chaine collectionLabel;
    double ecoAmount = 0;
};

std::vector<uint8_t> ProductRecord(const ProductSource& source, const RecordOptions& options);

// A family as a product category: its label, descriptions of kinds 4 and 3 (cut to 4000
// characters, as they are), its picture and three web texts.
std::vector<uint8_t> CategoryRecord(const uint8_t* family, const Chaine& description4,
                                    const Chaine& description3, EOAHandle picture,
                                    bool skipEmptyDescriptions);

// A discount grid: code, label, kind (2 when expressed in amounts) and five rows of a
// threshold rounded to the quantity or amount decimals and five rates.
std::vector<uint8_t> DiscountGridRecord(const uint8_t* grid, int quantityDecimals,
                                        int amountDecimals);

// A sales representative: code, first name, name, region and, for the shop, the title; the
// devices take the first line of the address in the title's place.
std::vector<uint8_t> SalesRepRecord(const uint8_t* representative, bool deviceMode);

// A customer as the devices' user: code, company name, invoicing address, contact, and the
// representative and family the devices sort customers by.
std::vector<uint8_t> DeviceUserRecord(const uint8_t* customer);

namespace product {
inline constexpr int kFieldSet1 = 12, kFieldSet2 = 16;
inline constexpr int kCode = 28, kLabel = 49, kFamilyLabel = 150;
inline constexpr int kDescription2 = 465, kDescription0 = 4466, kDescriptionWidth = 4001;
inline constexpr int kStock = 8471, kOrdered = 8475;
inline constexpr int kFigures = 8483, kValue64 = 8531, kPrices = 8539;
inline constexpr int kBigPicture = 8607, kSmallPicture = 8611, kDelay = 8669;
inline constexpr int kFamilyCodes = 8680, kStockDisplay = 8710, kScenario = 8714;
inline constexpr int kCollection = 8731, kDouble = 8782, kEcoAmount = 8798;
inline constexpr int kWebText1 = 8806, kWebText2 = 8907, kWebText3 = 9108;
} // namespace product

namespace category {
inline constexpr int kFieldSet1 = 4, kFieldSet2 = 8, kLabel = 12;
inline constexpr int kDescription4 = 214, kDescription3 = 4215, kPicture = 8216;
inline constexpr int kWebText1 = 8224, kWebText2 = 8325, kWebText3 = 8526;
} // namespace category

namespace grid {
inline constexpr int kFieldSet1 = 12, kFieldSet2 = 16, kCode = 28, kLabel = 35, kKind = 68;
// Five rows of a threshold (double) and five rates (doubles).
inline constexpr int kRows = 72, kRowSize = 48;
} // namespace grid

namespace salesrep {
inline constexpr int kFieldSet1 = 12, kFieldSet2 = 16, kCode = 28, kFirstName = 35, kName = 66;
inline constexpr int kRegion = 117, kTitle = 168;
} // namespace salesrep

namespace user {
inline constexpr int kFieldSet1 = 12, kFieldSet2 = 16, kCode = 28, kCompany = 39;
inline constexpr int kAddress = 91, kPostcode = 192, kCity = 202, kPhone = 235, kEmail = 256;
inline constexpr int kSalesRep = 336, kFamily = 343;
} // namespace user

} // namespace tx::webshop
