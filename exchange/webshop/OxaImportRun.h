// One order download at work: the reader's records of the current order and what the run
// created so far. The customer (OxaImportClient.cpp), the references the order names
// (OxaImportRefs.cpp) and the document (OxaImportPieces.cpp) each have their part.
#pragma once

#include "exchange/webshop/OxaCustomValues.h"
#include "exchange/webshop/OxaImportPieces.h"
#include "exchange/webshop/OxaOrderRecords.h"

#include <optional>
#include <string>
#include <vector>

class CEOAWOrders;

class COxaImportPieces::Run {
public:
    Run(COxaImportPieces& request, CEOAWOrders& reader) : m_request(request), m_reader(reader) {}

    // Every order of the reader; false after a refusal that ended the run.
    bool AllOrders();

    Counts counts;
    Created created;
    bool readFailed = false; // the reader answered a failure

private:
    // An order made a document; false ends the run.
    bool OneOrder();
    // The order's customer code in `customer`, matched or created; false ends the run.
    bool FindCustomer(std::string& customer);
    bool FindByPlatformNumber(std::string& customer);
    std::string ProposedCustomer();
    // A partner's customer: by shop number, code, company name or a contact's e-mail, else
    // created under the order's code; false ends the run.
    bool FindPartnerCustomer(std::string& customer);
    // The customer code of the contact holding the buyer's e-mail; none without such a contact.
    std::optional<std::string> CustomerOfEmail();
    std::string CustomerOfCompany();
    // A new customer from the buyer's block, under `code` or a new one of the numbering.
    bool CreateCustomer(std::string& customer, const std::string& code = std::string());
    void KeepPlatformNumber(const std::string& customer);
    // A contact of the customer made from the buyer's block unless it already has one with
    // that e-mail (or the block has neither e-mail nor telephone number).
    bool AddContact(const std::string& customer);
    // The order's billing and delivery addresses that the customer of a new contact lacks,
    // added to it (for a partner without question).
    void AddNewAddresses(const std::string& customer, const std::string& contactName);
    // The document's lines in `lines`, their missing items created; false ends the run.
    bool ReadLines(std::vector<std::vector<uint8_t>>& lines);
    // The document's shipping-cost and payment-method codes (created when missing); false
    // ends the run.
    bool ShippingCost(std::string& code);
    bool PaymentMethod(std::string& code);
    bool WriteDocument(const std::string& customer, std::vector<std::vector<uint8_t>>& lines,
                       const std::string& shipping, const std::string& method);
    // A web order (platform type 0), as opposed to the platform's other documents.
    bool WebOrder() const;
    double PaidAmount() const;
    uint64_t OrderIdentifier() const;
    uint8_t OriginMarker() const;
    int Kind() const { return m_kind; }
    void Refuse(uint32_t messageId, const Chaine& text = Chaine());
    // A partner's invoice dated before the dossier's last invoice, when the company keeps its
    // invoices in date order: refused. False ends the run.
    bool InvoiceDateInOrder(const sDate& date);
    // A record could not be written: for a partner the database error with `detail`; always
    // false (the run ends).
    bool InsertFailed(const Chaine& detail);

    COxaImportPieces& m_request;
    CEOAWOrders& m_reader;
    std::vector<uint8_t> m_order, m_buyer;
    tx::webshop::CustomValues m_headerValues; // the order's custom values
    int m_kind = 21;
};

namespace tx::webshop {

// The company's VAT number (1 to 9) of `rate`: the equal one, else the first empty one, which
// takes the rate; -1 when all nine hold another rate.
int FindOrAddVatRate(double rate);
// The first free decimal code from 1 of a table whose key 0 is a 7-byte code.
std::string FirstFreeCode(class EDataTable& table);

} // namespace tx::webshop
