// The customer of a downloaded order: the one the shop's customer number names, else the one
// the user picks among those the order's e-mail or company name suggest, else a new customer
// made from the order's buyer; then the buyer kept as a contact of that customer, and the
// order's addresses that customer lacks added to it when the user (or a partner) agrees.
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "exchange/webshop/OxaImportRun.h"
#include "platform/ui/UiTypes.h"
#include "resources/StringIds.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"

#include <algorithm>
#include <cstring>

using namespace tx::webshop;
namespace ids = tx::res::ids;

namespace {

// Numbers of the table keys passed to GetEqualKey. They belong to two tables, customers (5 and 1)
// and contacts (2 and 7), and each goes with its own key width.
constexpr int kOxaCustomerByNumber = 5, kOxaCustomerByName = 1, kOxaContactByEmail = 2,
              kOxaContactByCustomerEmail = 7;
constexpr uint8_t kOxaCustomerContact = 0;
constexpr size_t kOxaPartnerCodeWidth = 10;

std::string BuyerText(const std::vector<uint8_t>& buyer, int offset, int width) {
    return GetText(buyer.data(), offset, width).c_str();
}

// A key of `width` bytes: the leading bytes then the text, zero-padded.
std::string ContactKey(std::string lead, const std::string& text, size_t width) {
    // resize both pads and cuts: an empty lead with "C12" and width 11 gives three characters and
    // eight zero bytes, while a longer text loses its end. The result may have no final zero, so
    // it is passed with its width.
    lead += text;
    lead.resize(width, '\0');
    return lead;
}

// An empty code is answered without a search, so callers can pass a buyer field that was left
// blank.
bool CustomerExists(const std::string& code) {
    CClient customers;
    return !code.empty() && customers.GetEqualKey(ContactKey("", code, 11).data(), 0, 11) >= 0;
}

} // namespace

bool COxaImportPieces::Run::FindByPlatformNumber(std::string& customer) {
    const int32_t number = GetInt32(m_buyer.data(), buyer::kNumber);
    CClient customers;
    // A buyer number of 0 is never searched. `customer` is written only on success, so a caller
    // can go on to its next way of searching.
    if (number == 0 || customers.GetEqualKey(&number, kOxaCustomerByNumber, 4) < 0)
        return false;
    customer = customers.Rec().sCliCode();
    return true;
}

std::optional<std::string> COxaImportPieces::Run::CustomerOfEmail() {
    const std::string email = BuyerText(m_buyer, buyer::kEmail, buyer::kEmailWidth);
    CContacts contacts;
    // One byte of contact type, then the e-mail: a 20-character e-mail gives 1 + 20 + 60 zero
    // bytes, the 81 the key takes.
    const std::string key = ContactKey(std::string(1, char(kOxaCustomerContact)), email, 81);
    // nullopt means that no contact has this e-mail. A value is the code held by the contact,
    // which is not checked here; callers pass it to CustomerExists before relying on it.
    if (email.empty() || contacts.GetEqualKey(key.data(), kOxaContactByEmail, 81) < 0)
        return std::nullopt;
    return std::string(contacts.Rec().CodeTiers());
}

// The first customer of the order's company name, "" for none.
std::string COxaImportPieces::Run::CustomerOfCompany() {
    const std::string company = BuyerText(m_buyer, buyer::kCompany, buyer::kCompanyWidth);
    CClient customers;
    if (!company.empty() &&
        customers.GetEqualKey(ContactKey("", company, 52).data(), kOxaCustomerByName, 52) >= 0)
        return std::string(customers.Rec().sCliCode());
    return {};
}

// The customer the order's e-mail (through a contact) or company name suggests, "" for none.
std::string COxaImportPieces::Run::ProposedCustomer() {
    // The e-mail comes first. A contact whose customer is not in the table does not end the
    // search: the company name is tried next.
    const std::optional<std::string> ofEmail = CustomerOfEmail();
    if (ofEmail && CustomerExists(*ofEmail))
        return *ofEmail;
    return CustomerOfCompany();
}

bool COxaImportPieces::Run::FindPartnerCustomer(std::string& customer) {
    const std::string code = BuyerText(m_buyer, buyer::kCode, buyer::kCodeWidth);
    // For a partner nobody is asked: the shop's number, the partner's code, the company name and
    // the e-mail are tried in that order, and the first match wins. The e-mail comes last here,
    // whereas ProposedCustomer starts with it.
    bool found = FindByPlatformNumber(customer);
    if (!found && CustomerExists(code)) {
        customer = code;
        found = true;
    }
    if (!found) {
        customer = CustomerOfCompany();
        found = !customer.empty();
    }
    if (!found) {
        if (const std::optional<std::string> ofEmail = CustomerOfEmail()) {
            // A contact that names an absent customer refuses the order, where ProposedCustomer
            // would merely move on to the company name.
            if (!CustomerExists(*ofEmail)) {
                Refuse(ids::kOxaContactSansClient,
                       BuyerText(m_buyer, buyer::kEmail, buyer::kEmailWidth).c_str());
                return false;
            }
            customer = *ofEmail;
            found = true;
        }
    }
    // A new customer keeps the partner's code, cut to the width of the dossier's codes.
    if (!found && !CreateCustomer(customer, code.substr(0, kOxaPartnerCodeWidth)))
        return false;
    // Done for a customer found by code, company or e-mail as well, so FindByPlatformNumber can
    // match it on a later order.
    KeepPlatformNumber(customer);
    return AddContact(customer);
}

bool COxaImportPieces::Run::CreateCustomer(std::string& customer, const std::string& code) {
    CClient customers;
    customers.InitBuffer();
    // `record` is a view on the table's buffer: what its setters write is what Insert stores, so
    // InitBuffer has to come first.
    tx::rec::Client record = customers.Rec();
    std::string name = BuyerText(m_buyer, buyer::kCompany, buyer::kCompanyWidth);
    // Without a company the customer is named after the buyer, last name first; AddContact writes
    // the contact's full name the other way round.
    if (name.empty())
        name = BuyerText(m_buyer, buyer::kLastName, buyer::kLastNameWidth) + " " +
               BuyerText(m_buyer, buyer::kFirstName, buyer::kFirstNameWidth);
    record.SetsCliRaisonSoc(name);
    record.SetAdresseFact(BuyerText(m_buyer, buyer::kAddress, buyer::kAddressWidth));
    record.SetCodePostalFact(BuyerText(m_buyer, buyer::kZip, buyer::kZipWidth));
    record.SetVilleFact(BuyerText(m_buyer, buyer::kTown, buyer::kTownWidth));
    record.SetNumeroClientWeb(GetInt32(m_buyer.data(), buyer::kNumber));
    // An empty code asks the table to generate one. That is the case when FindCustomer creates a
    // customer, and for a partner that sent no code.
    if (code.empty())
        customers.GenereCode();
    else
        record.SetsCliCode(code);
    // The order fails with the insertion. InsertFailed returns false in every mode but reports the
    // detail only for a partner.
    if (customers.Insert() < 0) {
        Chaine detail;
        detail.FormatRes(ids::kOxaInsertionClient, std::string(record.sCliCode()).c_str(),
                         BuyerText(m_buyer, buyer::kLastName, buyer::kLastNameWidth).c_str(),
                         BuyerText(m_buyer, buyer::kFirstName, buyer::kFirstNameWidth).c_str());
        return InsertFailed(detail);
    }
    // Read back from the buffer, since the code may have been generated rather than given.
    customer = customers.Rec().sCliCode();
    ++counts.customers;
    return true;
}

// The shop's customer number kept on the customer, so that its next order finds it at once.
void COxaImportPieces::Run::KeepPlatformNumber(const std::string& customer) {
    const int32_t number = GetInt32(m_buyer.data(), buyer::kNumber);
    CClient customers;
    const int32_t pos = customers.GetEqualKey(ContactKey("", customer, 11).data(), 0, 11);
    // Nothing is written when the order has no number, the customer is not found or the number is
    // already there. The position is tested before Rec() because the buffer holds the customer
    // only after a successful search.
    if (number == 0 || pos < 0 || customers.Rec().NumeroClientWeb() == number)
        return;
    customers.Rec().SetNumeroClientWeb(number);
    customers.Update(pos);
}

bool COxaImportPieces::Run::FindCustomer(std::string& customer) {
    // These orders must name an existing customer by code: none is proposed or created, and no
    // shop number is kept.
    if (!WebOrder()) {
        customer = BuyerText(m_buyer, buyer::kCode, buyer::kCodeWidth);
        if (!CustomerExists(customer)) {
            Refuse(ids::kOxaCodeClientInconnu, customer.c_str());
            return false;
        }
        return AddContact(customer);
    }
    if (m_request.Partner)
        return FindPartnerCustomer(customer);
    bool found = false;
    // Devices send the dossier's own customer code, the shop its customer number; each is tried
    // alone before anything is proposed to the user.
    if (m_request.IsDeviceMode()) {
        customer = BuyerText(m_buyer, buyer::kCode, buyer::kCodeWidth);
        found = CustomerExists(customer);
    } else {
        found = FindByPlatformNumber(customer);
    }
    if (!found) {
        const std::string proposed = ProposedCustomer();
        // The buffer goes to ChooseCustomer holding the proposal and comes back with the choice.
        // Zero-filled and copied to at most its size less one, it is a terminated string even for
        // a proposal that is too long.
        char chosen[buyer::kCodeWidth] = {};
        std::memcpy(chosen, proposed.data(), std::min(proposed.size(), sizeof chosen - 1));
        // The order of the tests matters: the user is asked only when there is a proposal, and the
        // code is read only after IDOK. A cancel or an unknown code leads to a new customer.
        found = !proposed.empty() &&
                m_request.ChooseCustomer(m_order.data(), m_buyer.data(), chosen) == IDOK &&
                CustomerExists(chosen);
        if (found)
            customer = chosen;
        else if (!CreateCustomer(customer))
            return false;
    }
    // A device's order does not change the shop number held by the customer.
    if (!m_request.IsDeviceMode())
        KeepPlatformNumber(customer);
    return AddContact(customer);
}

// Having nothing to add counts as success. False comes only from a failed insertion, and it stops
// the order, since FindCustomer returns this result as its own.
bool COxaImportPieces::Run::AddContact(const std::string& customer) {
    const std::string email = BuyerText(m_buyer, buyer::kEmail, buyer::kEmailWidth);
    std::string phones[4];
    for (int i = 0; i < 4; ++i)
        phones[i] = BuyerText(m_buyer, buyer::kPhones + i * buyer::kPhoneWidth, buyer::kPhoneWidth);
    // The record takes three numbers and the order has four: the fourth, when given, replaces the
    // third as the mobile number. The test for an empty contact below therefore needs only the
    // first three.
    if (!phones[3].empty())
        phones[2] = phones[3];
    if (email.empty() && phones[0].empty() && phones[1].empty() && phones[2].empty())
        return true;
    CContacts contacts;
    const std::string key = ContactKey(customer, email, 91);
    // Only an e-mail can recognise a contact already kept for this customer; phone numbers are not
    // compared.
    if (!email.empty() && contacts.GetEqualKey(key.data(), kOxaContactByCustomerEmail, 91) >= 0)
        return true;
    const std::string first = BuyerText(m_buyer, buyer::kFirstName, buyer::kFirstNameWidth);
    const std::string last = BuyerText(m_buyer, buyer::kLastName, buyer::kLastNameWidth);
    contacts.InitBuffer();
    tx::rec::Contacts contact = contacts.Rec();
    contact.SetTypeTiers(kOxaCustomerContact);
    contact.SetCodeTiers(customer);
    contact.SetInterlocuteur(first + " " + last);
    contact.SetNom(last);
    contact.SetPrenom(first);
    contact.SetEmail(email);
    contact.SetTelephone(phones[0]);
    contact.SetTelecopie(phones[1]);
    contact.SetPortable(phones[2]);
    if (contacts.Insert() < 0)
        return false;
    // Addresses are looked at only once a new contact has been inserted; the earlier returns skip
    // them.
    AddNewAddresses(customer, first + " " + last);
    return true;
}

namespace {

// The address, zip code and town at the start of an order's address block, as an address
// record holds them.
constexpr size_t kOxaAddressText =
    tx::rec::Adresses::kPaysOffset - tx::rec::Adresses::kAdresseOffset;

// Every byte must be zero, so a block holding only a town, or only spaces, is not empty.
bool OxaEmptyAddress(const uint8_t* block) {
    return std::all_of(block, block + kOxaAddressText, [](uint8_t c) { return c == 0; });
}

// Whether one of the customer's addresses is the order's address block.
bool OxaHasAddress(const std::string& customer, const uint8_t* block) {
    // The comparison is byte for byte over address, zip code and town: a difference in case or
    // spacing makes it another address. The country, which starts where the compared bytes end, is
    // left out.
    CAdresses addresses;
    addresses.SetRangeClient(customer);
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        if (std::memcmp(addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset, block,
                        kOxaAddressText) == 0)
            return true;
    return false;
}

} // namespace

void COxaImportPieces::Run::AddNewAddresses(const std::string& customer,
                                            const std::string& contactName) {
    // The billing address (kind 1), then the delivery address (kind 0).
    const std::pair<int, uint8_t> blocks[] = {{order::kBillingAddress, 1},
                                              {order::kDeliveryAddress, 0}};
    // The pointers lead into m_order, so they hold only while that buffer is neither resized nor
    // replaced; AllOrders replaces it for the next order.
    std::vector<std::pair<const uint8_t*, uint8_t>> missing;
    // Both blocks are checked before either is inserted. If billing and delivery are the same
    // unknown address, both are added, one of kind 1 and one of kind 0.
    for (const auto& [offset, kind] : blocks) {
        const uint8_t* block = m_order.data() + offset;
        if (!OxaEmptyAddress(block) && !OxaHasAddress(customer, block))
            missing.emplace_back(block, kind);
    }
    if (missing.empty())
        return;
    Chaine question;
    question.FormatRes(ids::kOxaNouvellesAdresses, contactName.c_str(), customer.c_str());
    // One question covers all the missing addresses, and a refusal adds none of them. A partner's
    // import goes ahead without asking.
    if (!m_request.Partner && !m_request.ConfirmNewAddresses(question))
        return;
    for (const auto& [block, kind] : missing) {
        CAdresses addresses;
        addresses.InitBuffer();
        tx::rec::Adresses address = addresses.Rec();
        address.SetTypeTiers(kOxaCustomerContact);
        address.SetCodeTiers(customer);
        address.SetTypeAdresse(kind);
        // The block has the layout of the record from the address field onwards, so it is copied
        // as it stands, after InitBuffer so that it is not cleared again.
        std::memcpy(addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset, block,
                    kOxaAddressText);
        addresses.Insert();
    }
}
