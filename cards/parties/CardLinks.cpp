/*
 * Fills the links menus of the party cards and forwards their requests to windows that the program
 * installs. The forwarding half keeps one function object per kind of window in a static local:
 * the setters replace it and the Open functions test it before calling, so a request made before
 * installation does nothing. The menu half gathers text fields from the dossier's identity and
 * from fixed-width address blocks in a raw record. ShowCustomerLinks adds a search of the
 * addresses table before it builds the same fields as ShowPartyLinks.
 */
#include "cards/parties/CardLinks.h"

#include "cards/parties/ReferenceCard.h"
#include "dossier/DossierApp.h"
#include "tables/company/CInfos.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CPays.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GEditCombo.h"

#include <QAbstractButton>
#include <cstring>
#include <vector>

namespace tx::parties {

namespace {

// The static local is built on the first call, so the opener can be installed or asked for at any
// moment, whatever the initialisation order of other sources. Callers get a reference, and the
// setter assigns through it.
CodeCardOpener& InstalledCodeCardOpener() {
    static CodeCardOpener opener;
    return opener;
}

AccountEntriesOpener& InstalledAccountEntriesOpener() {
    static AccountEntriesOpener opener;
    return opener;
}

AddressOpener& InstalledMailOpener() {
    static AddressOpener opener;
    return opener;
}

AddressOpener& InstalledWebOpener() {
    static AddressOpener opener;
    return opener;
}

// The two-letter code of country `number` (none: the dossier's country); metropolitan France
// ("FX") is given as "FR".
std::string CountryCode(int16_t number) {
    const InfoPays* country = CPays::FindInfoPays(number);
    // An unknown number gives an empty code, which leaves the menu's country field empty.
    if (country == nullptr)
        return {};
    const std::string code(country->codeIso.c_str());
    return code == "FX" ? "FR" : code;
}

// A field filled to its full width may have no terminating zero. strnlen stops at `width`, so with
// a width of 5 the bytes "75001" give five characters and the next field is not read.
std::string BlockText(const unsigned char* block, size_t offset, size_t width) {
    const char* text = reinterpret_cast<const char*>(block) + offset;
    return std::string(text, strnlen(text, width));
}

// Only a zero first byte counts as no postcode; one made of spaces counts as filled.
bool HasPostcode(const unsigned char* block) {
    return !BlockText(block, kBlocTextWidth, kBlocPostcodeWidth).empty();
}

// The address part of the customer's address the links fall back on (text, postcode, town and
// country, as a record's block holds them); empty when the customer has no address.
std::vector<unsigned char> FallbackAddress(std::string_view code) {
    CAdresses addresses;
    bool found = false;
    // Kind 1 is tried before kind 0, first among the default addresses and then, in the second
    // loop, among all of them. Once `found` is true no further lookup runs, so the table's buffer
    // stays on the address that was found.
    for (const uint8_t addressKind : {1, 0})
        if (!found)
            found = addresses.GetFirstDefaut(code, kClient, addressKind) >= 0;
    for (const uint8_t addressKind : {1, 0})
        if (!found) {
            addresses.SetRangeType(code, kClient, addressKind);
            found = addresses.GetFirst() >= 0;
        }
    if (!found)
        return {};
    // The bytes are copied into a vector because `addresses` is destroyed on return. The copy runs
    // from the address text to the end of the two-byte country number, so PartyLinkFields can read
    // it with the same offsets as a block of the customer's record.
    const unsigned char* address = addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset;
    return {address, address + (tx::rec::Adresses::kPaysOffset + sizeof(int16_t) -
                                tx::rec::Adresses::kAdresseOffset)};
}

} // namespace

tx::windows::LinkFields PartyLinkFields(std::string_view name, std::string_view vat,
                                        std::initializer_list<const unsigned char*> blocks) {
    using Slot = tx::windows::LinkFields::Slot;
    tx::windows::LinkFields fields;
    const sInfos firm = LitIdentiteDossier();
    fields[Slot::kFirmName] = firm.Text(infos::kRaisonSociale).c_str();
    fields[Slot::kFirmAddress] = firm.Text(infos::kAdresse).c_str();
    fields[Slot::kFirmPostcode] = firm.Text(infos::kCodePostal).c_str();
    fields[Slot::kFirmTown] = firm.Text(infos::kVille).c_str();
    fields[Slot::kFirmCountry] = CountryCode(CompanyCountry());
    fields[Slot::kName] = std::string(name);
    fields[Slot::kVatNumber] = std::string(vat);
    // Text, postcode, town, then the country's number.
    constexpr size_t kPostcodeAt = kBlocTextWidth, kTownAt = kPostcodeAt + kBlocPostcodeWidth,
                     kCountryAt = kTownAt + kBlocCityWidth;
    // `chosen` is set before the postcode is tested, so the last block remains when none has one.
    // With an empty billing postcode and "69002" for delivery, the delivery block is taken; with
    // both empty it is the delivery block too. An empty list leaves it null, and only the firm,
    // name and VAT fields are filled.
    const unsigned char* chosen = nullptr;
    for (const unsigned char* block : blocks) {
        chosen = block;
        if (HasPostcode(block))
            break;
    }
    if (chosen == nullptr)
        return fields;
    fields[Slot::kAddress] = BlockText(chosen, 0, kBlocTextWidth);
    fields[Slot::kPostcode] = BlockText(chosen, kPostcodeAt, kBlocPostcodeWidth);
    fields[Slot::kTown] = BlockText(chosen, kTownAt, kBlocCityWidth);
    int16_t country = 0;
    // The number is copied byte by byte because its place in the block need not be aligned for an
    // int16_t.
    std::memcpy(&country, chosen + kCountryAt, sizeof country);
    fields[Slot::kCountry] = CountryCode(country);
    return fields;
}

void ShowPartyLinks(CWnd& owner, CWnd& button, tx::windows::LinkKind kind, std::string_view name,
                    std::string_view vat, const unsigned char* record) {
    tx::windows::ShowLinksMenu(owner, button, kind,
                               PartyLinkFields(name, vat, {record + kBlocFact, record + kBlocLiv}));
}

void ShowCustomerLinks(CWnd& owner, CWnd& button, tx::windows::LinkKind kind,
                       const CustomerLinkTexts& customer, const unsigned char* record) {
    const unsigned char *billing = record + kBlocFact, *delivery = record + kBlocLiv;
    std::vector<unsigned char> fallback;
    // The addresses table is searched only when both blocks lack a postcode, so a filled record
    // costs no lookup.
    if (!HasPostcode(billing) && !HasPostcode(delivery))
        fallback = FallbackAddress(customer.code);
    // When the search finds nothing, the record's own blocks are still used, so an address text
    // without a postcode can reach the menu. `fallback` must stay alive during the call, since
    // only a pointer to its bytes is passed.
    tx::windows::LinkFields fields =
        fallback.empty() ? PartyLinkFields(customer.name, customer.vat, {billing, delivery})
                         : PartyLinkFields(customer.name, customer.vat, {fallback.data()});
    // PartyLinkFields does not fill this slot, so it is added afterwards.
    fields[tx::windows::LinkFields::kRegistration] = std::string(customer.registration);
    tx::windows::ShowLinksMenu(owner, button, kind, fields);
}

void SetCodeCardOpener(CodeCardOpener opener) {
    // Assigning replaces the earlier opener, and an empty function turns the link off again.
    InstalledCodeCardOpener() = std::move(opener);
}

void OpenCodeCard(uint32_t table, const std::string& code) {
    if (const CodeCardOpener& open = InstalledCodeCardOpener())
        open(table, code);
}

std::unique_ptr<CWnd> MakeCardLink(CWnd& page, const DDico& dico, unsigned char* record, UINT link,
                                   UINT lookup, uint32_t variable, uint32_t table) {
    auto codes = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*codes, page, lookup);
    // On failure the lookup is destroyed here, before the button is connected, so no click handler
    // can refer to it.
    if (!codes->IsWindow() || !codes->BindVariable(dico, variable, record))
        return nullptr;
    codes->AdoptTable(DossierApp::AllocTable(table), 0, -1);
    CWnd* button = page.GetDlgItem(int(link));
    // A missing button, or one that is not a QAbstractButton, leaves the lookup usable without its
    // link. The handler holds a plain pointer to the lookup, so the page must keep the returned
    // object for as long as the button can be clicked.
    if (auto* clickable = button ? qobject_cast<QAbstractButton*>(button->GetWidget()) : nullptr) {
        GEditCombo* shown = codes.get();
        QObject::connect(clickable, &QAbstractButton::clicked, clickable, [shown, table] {
            // The code is read at the click, so it is the one shown then and not the one present
            // when the link was made.
            std::string code = shown->GetWindowText();
            // Trailing blanks go first, then leading ones: " AB " becomes " AB" and then "AB". For
            // a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the
            // whole text is erased; the opener then receives an empty code.
            code.erase(code.find_last_not_of(' ') + 1);
            code.erase(0, code.find_first_not_of(' '));
            OpenCodeCard(table, code);
        });
    }
    return codes;
}

void SetAddressOpeners(AddressOpener mail, AddressOpener webSite) {
    // Both openers are replaced together, so passing an empty function for one of them uninstalls
    // it.
    InstalledMailOpener() = std::move(mail);
    InstalledWebOpener() = std::move(webSite);
}

bool OpenMailAddress(CWnd* parent, const Chaine& address) {
    const AddressOpener& open = InstalledMailOpener();
    // The test of `open` must come first, because calling an empty std::function throws.
    return open && open(parent, address);
}

bool OpenWebAddress(CWnd* parent, const Chaine& address) {
    const AddressOpener& open = InstalledWebOpener();
    return open && open(parent, address);
}

void SetAccountEntriesOpener(AccountEntriesOpener opener) {
    InstalledAccountEntriesOpener() = std::move(opener);
}

void OpenAccountEntries(int32_t pos) {
    if (const AccountEntriesOpener& open = InstalledAccountEntriesOpener())
        open(pos);
}

} // namespace tx::parties
