/*
 * Makes web addresses from the fields of a party and of the firm, and offers them in a popup menu.
 * ShowLinksMenu calls BuildLinks, which composes a place or a search term in Windows-1252, encodes
 * it and appends it to fixed addresses. An empty place or term gives an empty list, and
 * ShowLinksMenu then shows a message instead of the menu.
 */
#include "windows/controls/LinksMenu.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cctype>

namespace tx::windows {

namespace {

namespace ids = tx::res::ids;
using Slot = LinkFields::Slot;

// A value as an address carries it: UTF-8, every byte but the unreserved ones percent-encoded.
std::string Encoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are taken as unsigned so that the shift and the mask below give 0 to 15 for values
    // over 127 too. An e acute is C3 A9 in UTF-8 and becomes "%C3%A9".
    for (const unsigned char c : tx::core::Cp1252ToUtf8(text)) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

// The address, postcode, town and country of a party or of the firm, in one line; empty when
// neither the postcode nor the town is known.
std::string Place(const LinkFields& fields, Slot address, Slot postcode, Slot town, Slot country) {
    // A street or a country alone does not count as a place.
    if (fields[postcode].empty() && fields[town].empty())
        return {};
    std::string place;
    // The separator goes in front of a part, and only when something precedes it. "1 rue X",
    // "75001", "Paris" and "France" give "1 rue X, 75001 Paris, France"; without a street the text
    // starts at the postcode.
    auto add = [&place](const std::string& part, const char* separator) {
        if (part.empty())
            return;
        if (!place.empty())
            place += separator;
        place += part;
    };
    // The lines of a multi-line address follow one another.
    std::string street;
    // A carriage return becomes a space and a line feed a comma, so "1 rue X\r\nBat. B" gives "1
    // rue X ,Bat. B".
    for (const char c : fields[address])
        street += c == '\r' ? ' ' : c == '\n' ? ',' : c;
    add(street, ", ");
    add(fields[postcode], ", ");
    add(fields[town], " ");
    add(fields[country], ", ");
    return place;
}

std::string PartyPlace(const LinkFields& fields) {
    return Place(fields, Slot::kAddress, Slot::kPostcode, Slot::kTown, Slot::kCountry);
}

std::string FirmPlace(const LinkFields& fields) {
    return Place(fields, Slot::kFirmAddress, Slot::kFirmPostcode, Slot::kFirmTown,
                 Slot::kFirmCountry);
}

// The text's letters and digits, in capitals.
std::string Compact(const std::string& text) {
    std::string compact;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            compact += char(std::toupper(static_cast<unsigned char>(c)));
    return compact;
}

// An empty text passes as well, so SolvencyTerm tests the length first.
bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// What the company directory is searched by: the company number (the first nine digits of a
// registration number of nine or fourteen), else the one a French VAT number holds, else the
// party's name.
std::string SolvencyTerm(const LinkFields& fields) {
    // "123 456 789 00012" is compacted to fourteen digits and gives "123456789". Any other length,
    // or a letter among the digits, leads on to the VAT number.
    if (const std::string registration = Compact(fields[Slot::kRegistration]);
        (registration.size() == 9 || registration.size() == 14) && AllDigits(registration))
        return registration.substr(0, 9);
    const std::string vat = Compact(fields[Slot::kVatNumber]);
    // Thirteen characters are FR, a two-character key and the nine of the company number:
    // "FR12345678901" gives "345678901".
    if (vat.size() == 13 && vat.starts_with("FR"))
        return vat.substr(4);
    return fields[Slot::kName];
}

} // namespace

std::vector<WebLink> BuildLinks(LinkKind kind, const LinkFields& fields) {
    using tx::core::ResourceText;
    const std::string osm = ResourceText(ids::kLienOpenStreetMap).c_str();
    const std::string google = ResourceText(ids::kLienGoogleMaps).c_str();
    switch (kind) {
    case LinkKind::Map: {
        const std::string place = Encoded(PartyPlace(fields));
        // Encoding drops no character, so the encoded text is empty only when the place is.
        if (place.empty())
            return {};
        return {{osm, "https://www.openstreetmap.org/search?query=" + place},
                {google, "https://www.google.com/maps/search/?api=1&query=" + place}};
    }
    case LinkKind::Route: {
        // A route needs both ends; lacking either one, no link is offered.
        const std::string to = Encoded(PartyPlace(fields)), from = Encoded(FirmPlace(fields));
        if (to.empty() || from.empty())
            return {};
        return {{osm, "https://www.openstreetmap.org/directions?from=" + from + "&to=" + to},
                {google,
                 "https://www.google.com/maps/dir/?api=1&origin=" + from + "&destination=" + to}};
    }
    case LinkKind::Solvency: {
        const std::string term = Encoded(SolvencyTerm(fields));
        if (term.empty())
            return {};
        return {{ResourceText(ids::kLienAnnuaireEntreprises).c_str(),
                 "https://annuaire-entreprises.data.gouv.fr/rechercher?terme=" + term}};
    }
    }
    return {};
}

void ShowLinksMenu(CWnd& owner, CWnd& button, LinkKind kind, const LinkFields& fields) {
    const std::vector<WebLink> links = BuildLinks(kind, fields);
    if (links.empty()) {
        // Map and Route come up empty for want of an address, Solvency for want of any number or
        // name to search by.
        const uint32_t missing =
            kind == LinkKind::Solvency ? ids::kLienSansIdentite : ids::kLienSansAdresse;
        ::TaskMessageBox(&owner, tx::core::ResourceText(missing), kTaskOk, nullptr,
                         TaskIcon::Information, 0);
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // Command ids start at 1 because TrackPopupMenu with TPM_RETURNCMD returns 0 when nothing is
    // chosen. Link 0 has id 1, hence the subtraction when the chosen link is opened.
    for (size_t i = 0; i < links.size(); ++i)
        menu.AppendMenu(MF_STRING, UINT(i + 1), links[i].caption.c_str());
    CRect rect;
    button.GetWindowRect(&rect);
    const int chosen =
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, rect.left, rect.bottom, &owner);
    if (chosen >= 1 && size_t(chosen) <= links.size())
        ShellOpenFile(links[size_t(chosen) - 1].address.c_str(), &owner);
}

} // namespace tx::windows
