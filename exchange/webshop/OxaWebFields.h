// Where the item and family records keep what the web shop shows of them, as the cards' web
// pages edit it: the publication flag, the stock display switches, the availability delay and
// the web texts.
#pragma once

#include <cstdint>

namespace tx::webshop::web {

constexpr uint32_t kItemFlag = 1090, kItemDisplay = 1091, kItemDelay = 1173;
// Set when the item takes its main supplier's delay while it has none of its own.
constexpr uint32_t kItemSupplierDelay = 2257;
constexpr uint32_t kItemFamily2 = 1096, kItemFamily3 = 1105, kItemFamilyWidth = 9;
constexpr uint32_t kItemFloats[] = {879, 1085, 1077, 1081};
constexpr uint32_t kItemValue64 = 3305, kItemDeliveryCost = 1165, kItemPriceWithTax = 2676;
constexpr uint32_t kItemTexts[][2] = {{1751, 101}, {1852, 201}, {2053, 201}};
constexpr uint32_t kFamilyFlag = 673;
constexpr uint32_t kFamilyTexts[][2] = {{746, 101}, {847, 201}, {1048, 201}};

} // namespace tx::webshop::web
