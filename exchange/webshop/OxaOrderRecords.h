// The records the platform's order reader fills: the order, its customer block, its lines and
// its custom values. The positions the download reads beyond the size word; the shop's library
// and the program agree on them.
#pragma once

#include "platform/webshop/EOAWOrders.h"

namespace tx::webshop {

namespace order {
inline constexpr int kId = 4;               // 32-bit
inline constexpr int kKind = 8;             // document kind byte, 0 when not given
inline constexpr int kDate = 12;            // "yyyy-mm-dd[ hh:mm:ss]", 32 bytes
inline constexpr int kPlatformType = 44;    // 16-bit: 0 a web order, 2 an invoice
inline constexpr int kShippingLabel = 46;   // 33 bytes
inline constexpr int kShippingRate = 79;    // double, VAT rate of the shipping cost
inline constexpr int kShippingCode = 87;    // 7 bytes
inline constexpr int kPaymentLabel = 94;    // 33 bytes
inline constexpr int kPaymentCode = 127;    // 7 bytes
inline constexpr int kPaidAmount = 134;     // double: paid by card
inline constexpr int kPaidAmount2 = 142;    // double: paid otherwise
inline constexpr int kPaymentType = 150;    // byte: 0 the first amount, else the second
inline constexpr int kShippingAmount = 151; // double, without tax
inline constexpr int kOtherAmount = 159;    // double, tax included
inline constexpr int kSalesRep = 167;       // 7 bytes
inline constexpr int kBillingAddress = 174; // 462 bytes: address, zip code, town
inline constexpr int kDeliveryAddress = 636;
inline constexpr int kAddressSize = 462;
inline constexpr int kNumber64 = 1100; // the 64-bit identifier as text, 21 bytes
inline constexpr int kNumber = 6650;   // order number as text, 81 bytes
} // namespace order

namespace buyer {
inline constexpr int kNumber = 4; // 32-bit, the shop's customer number
inline constexpr int kFirstName = 8, kFirstNameWidth = 31;
inline constexpr int kLastName = 39, kLastNameWidth = 51;
inline constexpr int kEmail = 90, kEmailWidth = 51;
inline constexpr int kCompany = 141, kCompanyWidth = 51;
inline constexpr int kAddress = 209, kAddressWidth = 257;
inline constexpr int kState = 516, kStateWidth = 31;
inline constexpr int kZip = 547, kZipWidth = 21;
inline constexpr int kCountry = 568, kCountryWidth = 51;
inline constexpr int kTown = 620, kTownWidth = 33;
inline constexpr int kPhones = 1200, kPhoneWidth = 21; // four numbers, the fourth a mobile
inline constexpr int kCode = 1308, kCodeWidth = 12;
} // namespace buyer

namespace orderline {
inline constexpr int kCode = 8, kCode2 = 57, kCodeWidth = 17;
inline constexpr int kLabel = 90, kLabelWidth = 81;
inline constexpr int kQuantity = 191;  // unsigned 32-bit
inline constexpr int kPrice = 195;     // double, first pair without tax
inline constexpr int kRate = 203;      // double, VAT rate in percent
inline constexpr int kPriceTTC = 211;  // double, first pair tax included
inline constexpr int kPrice2 = 975;    // double, second pair without tax
inline constexpr int kPrice2TTC = 983; // double, second pair tax included
inline constexpr int kQuantityD = 991; // double
inline constexpr int kExtra = 999;     // double copied to the line's cost price
} // namespace orderline

// A custom value: a field name and its value as text.
namespace customvalue {
inline constexpr int kName = 4, kNameWidth = 64;
inline constexpr int kValue = 68, kValueWidth = 1120;
} // namespace customvalue

} // namespace tx::webshop
