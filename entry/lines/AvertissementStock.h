// The stock warnings of an entered item, as the dossier's options ask: a line that takes an item
// out of stock is warned about and, when the dossier forbids it, refused; an item that reaches
// its alert threshold is told. Shared by the lines grid and the kit components grid.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <string_view>

class CWnd;

namespace tx::entry {

// What the stock checks read of the company once per check.
struct OptionsStock {
    bool avertirRupture = false;
    bool avertirAlerte = false;
    bool interdireRupture = false;
    bool controleComposes = false;
};
OptionsStock LitOptionsStock();

// The warning of a short or alerting item, and how it is answered.
struct Avertissement {
    Chaine texte;
    bool ouiNon = false;   // Yes and No, else OK
    bool interdit = false; // shown, the line is refused
};

// The warning for `dispo` left of item `code` whose alert threshold is `alerte`; in warehouse
// `depot` (its own texts) when given. A line that only reaches the threshold clears
// `interdire`: it is never forbidden.
Avertissement Avertit(const OptionsStock& options, bool& interdire, std::string_view code,
                      double dispo, double alerte, const std::string* depot);

// Shows the warning, if any; false when the line is refused: No, or a forbidden shortage.
bool Accepte(CWnd* parent, const Avertissement& a);

// The text of string `id` with up to three texts in its place holders.
Chaine TexteStock(uint32_t id, std::string_view a, std::string_view b = {},
                  std::string_view c = {});

} // namespace tx::entry
