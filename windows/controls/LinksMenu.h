// The links menus of the party cards: web pages about a party (its place on a map, the route from
// the firm to it, its solvency), built from the link fields its card fills and opened in the
// desktop's browser. Every value is percent-encoded into a fixed https address, which the opener
// receives as one argument.
#pragma once

#include <array>
#include <string>
#include <vector>

class CWnd;

namespace tx::windows {

enum class LinkKind { Map, Route, Solvency };

// The fields the links are made of, by slot: the firm's, then the party's (Windows-1252 texts).
// Only a customer gives its registration number.
struct LinkFields {
    enum Slot : size_t {
        kFirmName = 0,
        kFirmAddress = 1,
        kFirmPostcode = 5,
        kFirmTown = 6,
        kFirmCountry = 8,
        kName = 9,
        kAddress = 10,
        kPostcode = 14,
        kTown = 15,
        kCountry = 17,
        kVatNumber = 18,
        kRegistration = 19,
        kSlots = 20,
    };
    std::array<std::string, kSlots> values;

    void Reset() { values = {}; }
    std::string& operator[](Slot slot) { return values[slot]; }
    const std::string& operator[](Slot slot) const { return values[slot]; }
};

struct WebLink {
    std::string caption;
    std::string address;
};

// The links of `kind`; none when the fields lack what they need.
std::vector<WebLink> BuildLinks(LinkKind kind, const LinkFields& fields);

// The menu of the links of `kind` shown under `button`; the link chosen is opened. Without a
// link, a message says what is missing.
void ShowLinksMenu(CWnd& owner, CWnd& button, LinkKind kind, const LinkFields& fields);

} // namespace tx::windows
