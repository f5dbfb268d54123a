// What the master-item card holds of each variant's main supplier until its save: the supplier,
// the purchase price, reorder multiple and delivery delay of the link, and the variant's
// reference at the supplier (the stored main link until they are typed). A variant is known by
// its combination of range values, whatever code the master ends up giving it.
#pragma once

#include "core/Chaine.h"
#include "windows/controls/GammeCombinations.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

class CArticle;
class CWnd;

namespace tx::cards::items {

class VariantSupplierLinks {
public:
    using Codes = GammeCombinations::Codes;

    // The link record of the variant of combination `codes` (item `code` when it is stored):
    // the first time, its stored main link, or an empty one.
    unsigned char* At(const Codes& codes, const Chaine& code);
    // The link of `codes` was typed: the save writes it.
    void MarkModified(const Codes& codes);
    // A variant without a main supplier (item `code` when it is stored, its record `item`)
    // takes `supplier` as it would typed: the save writes the link.
    void Propose(const Codes& codes, const Chaine& code, std::string_view supplier,
                 const std::vector<unsigned char>& item);
    // The link takes the purchase price and reorder multiple of the variant's record `item`
    // and its supplier's delivery delay.
    static void TakeVariantValues(unsigned char* link, const std::vector<unsigned char>& item);
    static bool SupplierExists(std::string_view supplier);
    void Clear() { m_links.clear(); }
    // The save that wrote links was rolled back: the next one writes them again.
    void ForgetWritten();

    // Writes the typed link of the variant in `items`' buffer (combination `codes`), which
    // becomes its main supplier; a cleared supplier removes the main link. A new variant
    // (`fresh`) takes the link's reorder multiple. False, after the message, when the supplier
    // does not exist or a write fails.
    bool WriteOne(CWnd* parent, CArticle& items, const Codes& codes, bool fresh);
    // Writes the typed links not written yet, the variants coded by `codeOf`; false at the first
    // refusal.
    bool WriteAll(CWnd* parent, const std::function<Chaine(const Codes&)>& codeOf);

private:
    struct Entry {
        std::vector<unsigned char> link;
        bool modified = false, written = false;
    };
    std::map<Codes, Entry> m_links;
};

} // namespace tx::cards::items
