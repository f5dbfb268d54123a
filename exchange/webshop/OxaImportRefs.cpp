// What a downloaded order names besides its customer: its lines' items (created from the line
// when the dossier lacks them), the VAT numbers of its rates, its shipping-cost record and its
// payment method.
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "exchange/webshop/OxaImportRun.h"
#include "exchange/webshop/OxaWebFields.h"
#include "platform/webshop/EOAWOrders.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CFraisPort.h"

#include <cfloat>
#include <cstring>

namespace tx::webshop {

namespace {

using tx::rec::Societe;

// The distance between two consecutive VAT rates in the company record; FindOrAddVatRate steps
// from rate to rate with it.
constexpr uint32_t kOxaVatBlock = Societe::kTauxTva1Offset - Societe::kTauxTva0Offset;
constexpr int kOxaShippingByLabel = 1, kOxaMethodByLabel = 1;
constexpr uint8_t kOxaShippingKindFixed = 2;

bool SameRate(double a, double b) {
    double difference = a - b;
    RoundDecimals(difference, AppContext::Get().precisions.montant);
    return difference == 0;
}

// A text as a key of `width` bytes.
std::string OxaKey(const Chaine& text, int width) {
    // The key is zero-filled to its full width because the lookups pass that whole width. At most
    // width - 1 bytes are copied, so a zero always ends it: with width 7, "ABCDEFGH" becomes
    // "ABCDEF" and a zero.
    std::string key(size_t(width), '\0');
    std::memcpy(key.data(), text.c_str(), std::min<size_t>(size_t(text.GetLength()), width - 1));
    return key;
}

Chaine Upper(Chaine text) {
    text.MakeUpper();
    return text;
}

} // namespace

// The whole list is searched for an equal rate before an empty place is used, so a rate is not
// entered twice. A rate of 0 equals an empty place and returns its number without writing
// anything. The result is also -1 when the company record cannot be read or updated, so callers
// set a VAT number only when it is above 0.
int FindOrAddVatRate(double rate) {
    CSociete company;
    if (company.ReadSociete() < 0)
        return -1;
    uint8_t* record = company.GetBuffer();
    const auto slot = [&](int n) { return Societe::kTauxTva0Offset + kOxaVatBlock * uint32_t(n); };
    for (int n = 1; n <= 9; ++n)
        if (SameRate(GetDouble(record, int(slot(n))), rate))
            return n;
    for (int n = 1; n <= 9; ++n) {
        if (GetDouble(record, int(slot(n))) != 0)
            continue;
        PutDouble(record, int(slot(n)), rate);
        return company.Update() >= 0 ? n : -1;
    }
    return -1;
}

// Tries "1", "2", "3" and so on until a lookup finds nothing, so gaps are reused: with 1, 2 and 4
// taken the result is "3". The lookups use the caller's table object, so the caller must prepare
// its new record after this call, not before.
std::string FirstFreeCode(EDataTable& table) {
    for (int n = 1;; ++n) {
        const std::string key = OxaKey(Chaine(std::to_string(n).c_str()), 7);
        if (table.GetEqual(0, key.data(), 7) < 0)
            return std::to_string(n);
    }
}

} // namespace tx::webshop

using namespace tx::webshop;
using tx::rec::Ligne;
namespace ids = tx::res::ids;

bool COxaImportPieces::Run::ReadLines(std::vector<std::vector<uint8_t>>& lines) {
    CArticle items;
    std::vector<uint8_t> line = NewRecord(kOrderLineSize);
    // Platform documents other than web orders carry their prices in the first pair; a
    // partner's always in the second.
    const bool firstPair = !WebOrder() && !m_request.Partner;
    for (int32_t number = 1;; ++number) {
        // A fresh record for each line, so that a field the reader leaves unset does not keep the
        // previous line's value.
        line = NewRecord(kOrderLineSize);
        if (m_reader.GetNextLine(line.data()) != 0)
            return true;
        const CustomValues lineValues = ReadCustomValues(m_reader);
        const Chaine code = Upper(GetText(line.data(), orderline::kCode, orderline::kCodeWidth));
        const Chaine code2 = Upper(GetText(line.data(), orderline::kCode2, orderline::kCodeWidth));
        const Chaine label = GetText(line.data(), orderline::kLabel, orderline::kLabelWidth);
        const double rate = GetDouble(line.data(), orderline::kRate);
        const double price =
            GetDouble(line.data(), firstPair ? orderline::kPrice : orderline::kPrice2);
        const double priceTTC =
            GetDouble(line.data(), firstPair ? orderline::kPriceTTC : orderline::kPrice2TTC);
        // Done before the item is looked up because both a new item and the document line use the
        // number. It may write a new rate into the company record even when the item already
        // exists.
        const int vat = FindOrAddVatRate(rate);
        Chaine itemCode = code;
        bool exists = !code.IsEmpty() && items.GetEqualCode(code.c_str()) >= 0;
        // The second code is tried only when the first finds nothing, and the line then carries
        // the second. If neither is known, the item is created under the first; a line with no
        // first code and no match stays without an item code.
        if (!exists && !code2.IsEmpty() && items.GetEqualCode(code2.c_str()) >= 0) {
            exists = true;
            itemCode = code2;
        }
        if (!exists && !code.IsEmpty()) {
            items.InitBuffer();
            tx::rec::Article item = items.Rec();
            item.SetCode(code.c_str());
            item.SetDesignation(label.c_str());
            items.GetBuffer()[web::kItemFlag] = 1;
            // The five sale prices all start from this order's price, rounded to the price
            // precision. The document line further down keeps the price unrounded.
            for (int category = 0; category < 5; ++category) {
                double rounded = price;
                RoundDecimals(rounded, AppContext::Get().precisions.prix);
                item.SetPxVenteHT(category, rounded);
                if (vat > 0)
                    item.SetCodeTVA(category, uint8_t(vat));
            }
            if (items.Insert() < 0)
                return InsertFailed(code);
            ++counts.items;
            exists = true;
        }
        std::vector<uint8_t> record(Ligne::kBufferLength, 0);
        Ligne target(record.data());
        target.SetTypeLigne(0);
        target.SetNumLigne(number);
        if (exists) {
            target.SetCodeArticle(itemCode.c_str());
            if (m_request.LinesFromItems != 0 || label.IsEmpty())
                target.SetDesignation(std::string(items.Rec().Designation()));
        }
        if (!label.IsEmpty())
            target.SetDesignation(label.c_str());
        // The whole-number quantity is unsigned: without the cast to uint32_t, a value above
        // 2147483647 would become negative.
        const double quantity = m_request.IsDeviceMode() || m_request.Partner
                                    ? GetDouble(line.data(), orderline::kQuantityD)
                                    : double(uint32_t(GetInt32(line.data(), orderline::kQuantity)));
        target.SetQuantite(quantity);
        target.SetPrixUnitaireHT(price);
        target.SetPrixUnitaireTTC(priceTTC);
        if (vat > 0)
            target.SetCodeTVA(uint8_t(vat));
        target.SetPrixRevient(GetDouble(line.data(), orderline::kExtra));
        AssignCustomValues(record.data(), Ligne::kTable, lineValues);
        lines.push_back(std::move(record));
    }
}

// Outside web orders the record is looked up by code and never created; an unknown code leaves
// `code` as the caller passed it and the run goes on. A web order gives a label and a VAT rate,
// and both must match before an existing record is used.
bool COxaImportPieces::Run::ShippingCost(std::string& code) {
    CFraisPort costs;
    if (!WebOrder()) {
        const Chaine given = Upper(GetText(m_order.data(), order::kShippingCode, 7));
        if (!given.IsEmpty() && costs.GetEqual(0, OxaKey(given, 7).data(), 7) >= 0)
            code = given.c_str();
        return true;
    }
    const Chaine label = GetText(m_order.data(), order::kShippingLabel, 33);
    if (label.IsEmpty())
        return true;
    const double rate = GetDouble(m_order.data(), order::kShippingRate);
    const std::string key = OxaKey(label, 33);
    // Several records may share a label with different rates. With two records "Express" at 5.5
    // and 20 and an order at 20, the first is passed over and the second gives the code. An order
    // without a rate takes the first record of that label.
    for (int32_t pos = costs.GetEqual(kOxaShippingByLabel, key.data(), 33); pos >= 0;
         pos = costs.GetNext()) {
        const tx::rec::FraisPort cost(costs.GetBuffer());
        // GetNext goes on past the records of this label, so the first different label ends the
        // search.
        if (std::string(cost.Libelle()) != label.c_str())
            break;
        if (rate == 0 || SameRate(cost.TauxTVA(), rate)) {
            code = std::string(cost.Code());
            return true;
        }
    }
    // Reached when the label is unknown or known only with other rates; in the second case a
    // further record with the same label is added.
    code = FirstFreeCode(costs);
    const int vat = FindOrAddVatRate(rate);
    costs.InitBuffer();
    tx::rec::FraisPort cost(costs.GetBuffer());
    cost.SetCode(code);
    cost.SetLibelle(label.c_str());
    cost.SetMode(kOxaShippingKindFixed);
    if (vat > 0)
        cost.SetCodeTVA(uint8_t(vat));
    if (costs.Insert() < 0)
        return InsertFailed(
            Chaine().FormatRes(ids::kOxaInsertionFraisPort, code.c_str(), label.c_str()));
    ++counts.shippingCosts;
    return true;
}

// An order with nothing paid needs no method, so `code` stays untouched and nothing is created.
// Otherwise a code is looked up but never created, while a web order's label creates the method
// when it is missing.
bool COxaImportPieces::Run::PaymentMethod(std::string& code) {
    if (PaidAmount() <= 0)
        return true;
    CModeRegl methods;
    const Chaine given = Upper(GetText(m_order.data(), order::kPaymentCode, 7));
    // A partner's web order names its payment method by code when it gives one.
    if (!WebOrder() || (m_request.Partner && !given.IsEmpty())) {
        if (methods.GetEqual(0, OxaKey(given, 7).data(), 7) >= 0)
            code = given.c_str();
        else if (m_request.Partner && !given.IsEmpty()) {
            // Only a partner's unknown code ends the run; for the other documents the code is
            // simply left out.
            Refuse(ids::kOxaModeReglementInconnu, given);
            return false;
        }
        return true;
    }
    const Chaine label = GetText(m_order.data(), order::kPaymentLabel, 33);
    if (methods.GetEqual(kOxaMethodByLabel, OxaKey(label, 33).data(), 33) >= 0) {
        code = std::string(tx::rec::ModeRegl(methods.GetBuffer()).CodeModeRegl());
        return true;
    }
    code = FirstFreeCode(methods);
    // Cleared after FirstFreeCode, whose lookups went through this same table object.
    methods.InitBuffer();
    tx::rec::ModeRegl method(methods.GetBuffer());
    method.SetCodeModeRegl(code);
    method.SetLibelle(label.c_str());
    if (methods.Insert() < 0)
        return InsertFailed(
            Chaine().FormatRes(ids::kOxaInsertionModeRegl, code.c_str(), label.c_str()));
    ++counts.paymentMethods;
    return true;
}
