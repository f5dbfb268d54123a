// Orders for the stand-in web-shop library to serve: the order record, its buyer's block and its
// lines, filled at the positions the order download reads.
#pragma once

#include "exchange/webshop/OxaOrderRecords.h"
#include "tests/support/FakeNubrant.h"

#include <string>
#include <vector>

namespace tx::test {

// Who placed the order: the shop's customer number, company, last name and e-mail.
struct DownloadBuyer {
    int32_t number;
    const char* company;
    const char* lastName;
    const char* email;
};

// A line: item code, label, quantity, unit price without tax and VAT rate.
struct DownloadLine {
    const char* code;
    const char* label;
    uint32_t quantity;
    double price, rate;
};

// An order of the shop (web order, platform type 0) with its shipping cost and paid amount.
inline FakeNubrantOrder DownloadOrder(int32_t id, const char* date, const DownloadBuyer& buyer,
                                      const std::vector<DownloadLine>& lines, double paid = 0) {
    using namespace tx::webshop;
    FakeNubrantOrder served;
    served.order = NewRecord(kOrderRecordSize);
    uint8_t* order = served.order.data();
    PutInt32(order, order::kId, id);
    PutText(order, order::kDate, 32, date);
    PutText(order, order::kNumber, 81, ("WEB-" + std::to_string(id)).c_str());
    PutText(order, order::kShippingLabel, 33, "Colissimo");
    PutDouble(order, order::kShippingRate, 20);
    PutDouble(order, order::kShippingAmount, 5);
    PutText(order, order::kPaymentLabel, 33, "Carte web");
    PutDouble(order, order::kPaidAmount, paid);
    served.customer = NewRecord(kOrderCustomerSize);
    uint8_t* block = served.customer.data();
    PutInt32(block, buyer::kNumber, buyer.number);
    PutText(block, buyer::kCompany, buyer::kCompanyWidth, buyer.company);
    PutText(block, buyer::kLastName, buyer::kLastNameWidth, buyer.lastName);
    PutText(block, buyer::kFirstName, buyer::kFirstNameWidth, "Anne");
    PutText(block, buyer::kEmail, buyer::kEmailWidth, buyer.email);
    PutText(block, buyer::kZip, buyer::kZipWidth, "75002");
    for (const DownloadLine& l : lines) {
        std::vector<uint8_t> line = NewRecord(kOrderLineSize);
        PutText(line.data(), orderline::kCode, orderline::kCodeWidth, l.code);
        PutText(line.data(), orderline::kLabel, orderline::kLabelWidth, l.label);
        PutInt32(line.data(), orderline::kQuantity, int32_t(l.quantity));
        PutDouble(line.data(), orderline::kPrice2, l.price);
        PutDouble(line.data(), orderline::kPrice2TTC, l.price * (1 + l.rate / 100));
        PutDouble(line.data(), orderline::kRate, l.rate);
        served.lines.push_back(std::move(line));
    }
    return served;
}

// A custom value: the name of a field and its value.
inline std::vector<uint8_t> DownloadValue(const char* name, const char* value) {
    using namespace tx::webshop;
    std::vector<uint8_t> record = NewRecord(kOrderValueSize);
    PutText(record.data(), customvalue::kName, customvalue::kNameWidth, name);
    PutText(record.data(), customvalue::kValue, customvalue::kValueWidth, value);
    return record;
}

} // namespace tx::test
