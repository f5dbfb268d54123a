// The windows the customer and customer-family cards open through the program, which installs
// them at start-up: the card of a code a page names ("Remise Article :", "Commercial :", ...) and
// the accounting entries of a customer (its accounting page's balances); and the e-mail and
// web-site buttons of the cards.
// Without an installed opener a link does nothing. And the link fields of the customer and
// supplier cards' links menus.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/UiTypes.h"
#include "windows/controls/LinksMenu.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class CWnd;
class DDico;

namespace tx::parties {

// Opens the card of the record `code` of `table` (a new record when no record has that code).
using CodeCardOpener = std::function<void(uint32_t table, const std::string& code)>;
void SetCodeCardOpener(CodeCardOpener opener);
void OpenCodeCard(uint32_t table, const std::string& code);

// The lookup of the codes of `table` made in place of `lookup` on `page`, bound to `variable` of
// `record`, with the link button `link` beside it opening the card of the code it shows. The
// page keeps the lookup; nullptr when it cannot be made.
std::unique_ptr<CWnd> MakeCardLink(CWnd& page, const DDico& dico, unsigned char* record, UINT link,
                                   UINT lookup, uint32_t variable, uint32_t table);

// The consultation of the accounting entries of the customer stored at `pos`.
using AccountEntriesOpener = std::function<void(int32_t pos)>;
void SetAccountEntriesOpener(AccountEntriesOpener opener);
void OpenAccountEntries(int32_t pos);

// The e-mail address or web site of a card opened as a "mailto:" or web link; false when it
// could not be opened (the user was told) or no opener is installed.
using AddressOpener = std::function<bool(CWnd* parent, const Chaine& address)>;
void SetAddressOpeners(AddressOpener mail, AddressOpener webSite);
bool OpenMailAddress(CWnd* parent, const Chaine& address);
bool OpenWebAddress(CWnd* parent, const Chaine& address);

// The link fields of a party: the firm's name and place from the dossier's identity, the party's
// `name` and intra-Community `vat` number, and the place of the first of its address `blocks`
// whose postcode is filled (the last one when none is).
tx::windows::LinkFields PartyLinkFields(std::string_view name, std::string_view vat,
                                        std::initializer_list<const unsigned char*> blocks);

// The links menu of `kind` under `button` about a customer or supplier: its `name`, `vat` number
// and the billing (order) block of its `record`, else the delivery (pick-up) one.
void ShowPartyLinks(CWnd& owner, CWnd& button, tx::windows::LinkKind kind, std::string_view name,
                    std::string_view vat, const unsigned char* record);

// As ShowPartyLinks for the customer `code`, with its `registration` number, whose place, when
// neither block of its record has a postcode, is that of its first principal billing address in
// the addresses table, else its first principal delivery address, else its first billing
// address, else its first delivery one.
struct CustomerLinkTexts {
    std::string_view code, name, vat, registration;
};
void ShowCustomerLinks(CWnd& owner, CWnd& button, tx::windows::LinkKind kind,
                       const CustomerLinkTexts& customer, const unsigned char* record);

} // namespace tx::parties
