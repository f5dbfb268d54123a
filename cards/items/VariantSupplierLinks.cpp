/*
 * Holds the main supplier link of variants in memory while the card is edited, then writes it to
 * the link table and to the item's record. At loads a link once and hands out its buffer for
 * editing, and MarkModified makes it due for writing. WriteOne, directly or through WriteAll,
 * saves a link that is due and marks it written, so a second pass skips it. After a rollback
 * ForgetWritten has to clear that mark, or the next save would leave those links out.
 */
#include "cards/items/VariantSupplierLinks.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Fourn.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"

#include <string>

namespace tx::cards::items {

using tx::rec::ArtFourn;

namespace {

// The main link of item `code` in `links`' buffer; false when the item has none.
bool ReadMainLink(CArtFourn& links, std::string_view code) {
    // Index 2 is searched by item code followed by the main-supplier flag; the byte 1 is the value
    // WriteOne gives FournPrincipal.
    std::string key = KeyText(code, ArtFourn::kCodeArticleWidth);
    key += char(1);
    return links.GetEqual(2, key.data(), int(key.size())) >= 0;
}

} // namespace

// Entries are found by combination alone, so a later call returns the same buffer even if `code`
// has changed. The pointer stays good until Clear: map entries do not move and the link is not
// resized.
unsigned char* VariantSupplierLinks::At(const Codes& codes, const Chaine& code) {
    auto found = m_links.find(codes);
    if (found == m_links.end()) {
        Entry entry;
        CArtFourn links;
        if (code.IsEmpty() || !ReadMainLink(links, code.c_str()))
            links.InitBuffer();
        entry.link.assign(links.GetBuffer(), links.GetBuffer() + ArtFourn::kBufferLength);
        found = m_links.emplace(codes, std::move(entry)).first;
    }
    return found->second.link.data();
}

// A combination that At has not loaded is ignored, so At has to come first.
void VariantSupplierLinks::MarkModified(const Codes& codes) {
    if (auto found = m_links.find(codes); found != m_links.end())
        found->second.modified = true;
}

bool VariantSupplierLinks::SupplierExists(std::string_view supplier) {
    CFourn suppliers;
    const std::string key = KeyText(supplier, tx::rec::Fourn::ksFrnCodeWidth);
    return !supplier.empty() && suppliers.GetEqual(0, key.data(), int(key.size())) >= 0;
}

void VariantSupplierLinks::TakeVariantValues(unsigned char* link,
                                             const std::vector<unsigned char>& item) {
    // A buffer too short to be an article leaves the link as it is, rather than being read past
    // its end.
    if (item.size() < tx::rec::Article::kBufferLength)
        return;
    const tx::rec::Article variant(const_cast<unsigned char*>(item.data()));
    ArtFourn values(link);
    values.SetPxAchatFourn(variant.PxAchat());
    values.SetMultipleReappro(variant.MultipleReappro());
    CFourn suppliers;
    const std::string key = KeyText(values.CodeFournisseur(), tx::rec::Fourn::ksFrnCodeWidth);
    // The supplier must already be in the link. If it is not found, the link keeps the delay it
    // had.
    if (suppliers.GetEqual(0, key.data(), int(key.size())) >= 0)
        values.SetDelaiLivraison(suppliers.Rec().DelaiLivraison());
}

void VariantSupplierLinks::Propose(const Codes& codes, const Chaine& code,
                                   std::string_view supplier,
                                   const std::vector<unsigned char>& item) {
    unsigned char* link = At(codes, code);
    if (!ArtFourn(link).CodeFournisseur().empty())
        return;
    // The supplier is set first because TakeVariantValues looks up the delivery delay by it.
    ArtFourn(link).SetCodeFournisseur(supplier);
    TakeVariantValues(link, item);
    MarkModified(codes);
}

bool VariantSupplierLinks::WriteOne(CWnd* parent, CArticle& items, const Codes& codes, bool fresh) {
    auto found = m_links.find(codes);
    // Nothing due counts as success, so a caller can pass a variant whose link was not touched.
    if (found == m_links.end() || !found->second.modified || found->second.written)
        return true;
    const ArtFourn typed(found->second.link.data());
    tx::rec::Article item = items.Rec();
    const std::string code(item.Code());
    const std::string supplier(typed.CodeFournisseur());
    CArtFourn links;
    // This read also leaves the main link current in `links`, which the DeleteOne below relies on.
    const bool hadMain = ReadMainLink(links, code);
    bool written = true;
    if (!supplier.empty()) {
        CFourn suppliers;
        const std::string key = KeyText(supplier, tx::rec::Fourn::ksFrnCodeWidth);
        if (suppliers.GetEqual(0, key.data(), int(key.size())) < 0) {
            const Chaine message = tx::core::ResourceText(tx::res::ids::kCodeFournisseurIncorrect) +
                                   Chaine((" (" + supplier + ")").c_str());
            TaskMessageBox(parent, message, kTaskOk, nullptr, TaskIcon::Error, 0);
            return false;
        }
        // Changing the main supplier from A to B retires A's link first, then looks up the item's
        // link with B, updates or inserts it as the main one, and names B in the item.
        if (hadMain)
            CArtFourn().RetireFournPrincipal(code, supplier);
        // The link of this item and supplier keeps what the card does not show of it.
        const std::string linkKey = KeyText(code, ArtFourn::kCodeArticleWidth) +
                                    KeyText(supplier, ArtFourn::kCodeFournisseurWidth);
        const bool exists = links.GetEqual(0, linkKey.data(), int(linkKey.size())) >= 0;
        if (!exists)
            links.InitBuffer();
        ArtFourn link = links.Rec();
        link.SetCodeArticle(code);
        link.SetCodeFournisseur(supplier);
        link.SetRefFournisseur(typed.RefFournisseur());
        link.SetPxAchatFourn(typed.PxAchatFourn());
        link.SetMultipleReappro(typed.MultipleReappro());
        link.SetDelaiLivraison(typed.DelaiLivraison());
        link.SetFournPrincipal(1);
        written = (exists ? links.Update() : links.Insert()) >= 0;
        // `item` works on the buffer of `items`, so these changes are stored by the items.Update()
        // below. An existing variant keeps its own reorder multiple; only a new one takes the
        // link's.
        item.SetCodeFourn(supplier);
        item.SetRefFourn(typed.RefFournisseur());
        if (fresh)
            item.SetMultipleReappro(typed.MultipleReappro());
    } else if (hadMain) {
        written = links.DeleteOne();
        item.SetCodeFourn("");
        item.SetRefFourn("");
    } else {
        return true;
    }
    // The item is updated only if the link was written, and the entry is marked written only after
    // both, so a failure leaves it due.
    if (!written || items.Update() < 0) {
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kCardUpdateFailed), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return false;
    }
    found->second.written = true;
    return true;
}

void VariantSupplierLinks::ForgetWritten() {
    // `modified` stays set, which is what makes the next save write these links again.
    for (auto& [codes, entry] : m_links)
        entry.written = false;
}

bool VariantSupplierLinks::WriteAll(CWnd* parent,
                                    const std::function<Chaine(const Codes&)>& codeOf) {
    CArticle items;
    for (auto& [codes, entry] : m_links) {
        // A variant deleted since its link was typed has nothing to write.
        if (!entry.modified || entry.written || items.GetEqualCode(codeOf(codes).c_str()) < 0)
            continue;
        // GetEqualCode has just loaded the variant into `items`, the buffer WriteOne reads and
        // updates. After a refusal, links written earlier in the loop stay marked until
        // ForgetWritten.
        if (!WriteOne(parent, items, codes, false))
            return false;
    }
    return true;
}

} // namespace tx::cards::items
