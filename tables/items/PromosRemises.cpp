// Promotions with their items, discount codes with their rows by grid.
#include "tables/items/PromosRemises.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/PartyKeys.h"

#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// Decides which promotions apply to a document line and deletes promotions and discount codes
// together with their rows. An entry of a promotion is keyed by the promotion's code, a type byte
// (0 item, 1 family, 2 classification value) and the target's code, and the ranges and searches
// here depend on that order. CPromo asks a local CPromItem whether a promotion lists anything and
// whether it lists the item; one that lists nothing applies to everything. Both DeleteOne methods
// pass DeleteWithDependants a step that empties the dependent ranges through VidePlage.
constexpr size_t kLargeurPromo = tx::rec::Promo::kCodePromoWidth;

// Deletes every record of the range `vide` sets on `table`; false when one stays.
template <class Table, class Range> bool VidePlage(Table& table, Range vide) {
    vide(table);
    EDeleteGuard guard(&table);
    return table.GetFirst() < 0 || table.DeleteLoop();
}

// True when the table's last read ended on an engine error rather than on a missing record.
bool LectureEchouee(const EData& table) {
    using namespace tx::engine;
    // Not found and end of file are the normal ends of a search or a loop, so they do not count as
    // failures.
    const int status = table.IsError();
    return status != kOk && status != kKeyNotFound && status != kEndOfFile;
}

} // namespace

void CPromItem::SetKeyRangeCible(std::string_view promo, uint8_t type) {
    // The key stops after the type byte, so the range takes in every target code of that type.
    std::string key = KeyText(promo, kLargeurPromo);
    key += char(type);
    SetCurKey(0);
    SetKeyRange(0, key.data(), int(key.size()), nullptr, 0);
}

bool CPromItem::Trouve(std::string_view promo, std::string_view article, std::string_view famille,
                       std::string_view valeur) {
    // The index in this array is the type byte of the key, so the order must stay item, family,
    // value, as in the three SetKeyRange methods of the class. The first match ends the search and
    // is left as the current record.
    const std::string_view codes[] = {article, famille, valeur};
    for (uint8_t type = 0; type < 3; ++type) {
        const std::string key = KeyText(promo, kLargeurPromo) + char(type) +
                                KeyText(codes[type], tx::rec::PromItem::kCodeCibleWidth);
        if (GetEqual(0, key.data(), int(key.size())) >= 0)
            return true;
    }
    return false;
}

bool CPromItem::AUnElement(std::string_view promo) {
    // With no type byte in the key, an entry of any of the three types is enough.
    const std::string key = KeyText(promo, kLargeurPromo);
    return tx::parties::RangeHasRecord(*this, 0, key.data(), int(key.size()));
}

void CPromo::InitBuffer() {
    GDataTable::InitBuffer();
    EDate today;
    today.Today();
    Rec().SetDateDebut(today);
    Rec().SetDateFin(today);
}

void CPromo::CalcExtensions() {
    GDataTable::CalcExtensions();
    // Type 0 is a percentage; any other type is named as a value.
    Rec().SetLibelleType(
        ResourceText(Rec().TypePromo() == 0 ? ids::kPromoPourcentage : ids::kPromoValeur).c_str());
}

bool CPromo::DeleteOne(int32_t pos) {
    return tx::parties::DeleteWithDependants(*this, pos, [&] {
        // The code is held in its own string, so the three ranges do not depend on this table's
        // buffer. They cover types 0, 1 and 2, and the first one that fails stops the rest.
        const std::string code(TexteChampZ(Rec().CodePromo()));
        CPromItem items;
        return VidePlage(items, [&](CPromItem& t) { t.SetKeyRangeArticles(code); }) &&
               VidePlage(items, [&](CPromItem& t) { t.SetKeyRangeFamilles(code); }) &&
               VidePlage(items, [&](CPromItem& t) { t.SetKeyRangeValeurs(code); });
    });
}

bool CPromo::CheckPromoLigne(CWnd* parent, std::string_view promo, std::string_view article,
                             std::string_view famille, std::string_view valeur) {
    const std::string key = KeyText(promo, kLargeurPromo);
    if (GetEqual(0, key.data(), int(key.size())) < 0) {
        tx::parties::MessageCode(parent, ids::kPromoInexistante, promo);
        return false;
    }
    CPromItem items;
    // The second test runs only when no entry matched: it tells a promotion that lists nothing,
    // which is accepted, from one that lists other targets, which is refused.
    if (items.Trouve(promo, article, famille, valeur) || !items.AUnElement(promo))
        return true;
    // The views may lack a final zero, so they are copied to strings before being passed as C
    // text.
    const Chaine text = Chaine().FormatRes(ids::kPromoNonApplicable, std::string(promo).c_str(),
                                           std::string(article).c_str());
    TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

bool CPromo::FillComboPromos(std::string_view article, std::string_view famille,
                             std::string_view valeur, ChoiceList* list, unsigned char* ligne,
                             bool affecter) {
    if (list != nullptr) {
        list->Clear();
        list->AddItem(Chaine(), 0);
    }
    tx::rec::Ligne l(ligne);
    CPromItem items;
    bool choisie = false;
    // `p` reads the table's own buffer, so it shows each promotion the loop moves to without being
    // taken again.
    const tx::rec::Promo p = Rec();
    SetCurKey(0);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        const std::string code(TexteChampZ(p.CodePromo()));
        const bool listee = items.AUnElement(code);
        const bool trouve = listee && items.Trouve(code, article, famille, valeur);
        // A failed read would look like "lists nothing" and make the promotion apply to
        // everything, so the status is tested before either answer is used.
        if (LectureEchouee(items))
            return false;
        if (listee && !trouve)
            continue;
        if (list != nullptr)
            list->AddItem(Chaine(code.c_str()), 0);
        // Once a promotion is settled, the remaining turns only fill the list.
        if (choisie)
            continue;
        const EDate date = l.DateLigne();
        // Both end dates count. For a line dated the 15th, a promotion from the 1st to the 10th is
        // listed but not chosen, and one from the 12th to the 15th is. A promotion with entries
        // that the line already names is also settled, whatever its dates.
        choisie = (p.DateDebut() <= date && date <= p.DateFin()) ||
                  (listee && TexteChampZ(l.CodePromo()) == code);
        if (choisie && affecter && TexteChampZ(l.CodePromo()).empty())
            l.SetCodePromo(code);
    }
    // The loop stops on a negative position both at the end and on an error; the status tells them
    // apart.
    return !LectureEchouee(*this);
}

void CRemiseGrille::SetKeyRangeCode(std::string_view code) {
    // Only the discount code is in the key, so the range holds its rows for every grid.
    const std::string key = KeyText(code, tx::rec::RemiseGrille::kCodeRemiseWidth);
    SetCurKey(0);
    SetKeyRange(0, key.data(), int(key.size()), nullptr, 0);
}

void CRemise::InitBuffer() {
    GDataTable::InitBuffer();
    Rec().SetModeVente(1);
    Rec().SetModeAchat(1);
}

void CRemise::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::Remise r = Rec();
    // Base 1 is turnover; any other value is named as quantity.
    const auto base = [](int b) {
        return ResourceText(b == 1 ? ids::kBaseRemiseCA : ids::kBaseRemiseQuantite);
    };
    r.SetLibelleBaseVente(base(r.BaseVente()).c_str());
    r.SetLibelleBaseAchat(base(r.BaseAchat()).c_str());
}

bool CRemise::DeleteOne(int32_t pos) {
    return tx::parties::DeleteWithDependants(*this, pos, [&] {
        // The code is copied first, so the range set on the rows does not rely on this table's
        // buffer.
        const std::string code(TexteChampZ(Rec().CodeRemise()));
        CRemiseGrille rows;
        return VidePlage(rows, [&](CRemiseGrille& t) { t.SetKeyRangeCode(code); });
    });
}
