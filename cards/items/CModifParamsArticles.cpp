/*
 * Compares two states of a family record group by group, lets the user tick groups, and copies the
 * ticked ones into the family's items within one transaction. ChangedFamilyGroups produces flags
 * in the form Mark takes; OnInitDialog shows them, OnOK reads them back, and Appliquer works from
 * them alone, so it doesn't depend on the dialog having been opened. The order of FamilyGroup ties
 * together the flags, the check box identifiers and kItemGroupOf, so a change to one has to be
 * made in all.
 */
#include "cards/items/CModifParamsArticles.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"

#include <functional>

namespace tx::cards::items {

namespace {

using tx::rec::Famille;

// The boxes of the dialog, one per group, in the groups' order.
constexpr UINT kFirstGroupBox = 29541;
constexpr UINT kFamilyGroupText = 29540;

// Where each group stands among the item's family groups.
constexpr int kItemGroupOf[kFamilyGroupCount] = {11, 8,  7,  1,  3,  4,  2,  10, 12, 5,  6,  13, 9,
                                                 0,  17, 16, 14, 18, 19, 20, 22, 23, 24, 21, 25};
// Two more than the 25 family groups: 15 and 26 do not occur in kItemGroupOf, so Appliquer leaves
// those two flags false.
constexpr int kItemGroupCount = 27;

// Whether `same` holds for element 0 to `count` - 1.
bool AllSame(int count, const std::function<bool(int)>& same) {
    // Stops at the first difference; a count of 0 gives true.
    for (int i = 0; i < count; ++i)
        if (!same(i))
            return false;
    return true;
}

// Each case lists the settings that make up a group. A setting left out of its case can change
// without the group being reported by ChangedFamilyGroups, so its box would not be ticked
// beforehand.
bool SameGroup(FamilyGroup group, const Famille& a, const Famille& b) {
    switch (group) {
    case FamilyGroup::Coefficients:
        return a.bCalculTTCAchatCoef() == b.bCalculTTCAchatCoef() &&
               AllSame(5, [&](int n) { return a.Coeff(n) == b.Coeff(n); }) &&
               AllSame(5, [&](int n) { return a.Arrondi(n) == b.Arrondi(n); });
    case FamilyGroup::State:
        return a.Statut() == b.Statut();
    case FamilyGroup::InvoiceablePurchases:
        return a.Option1() == b.Option1();
    case FamilyGroup::Vat:
        return a.TVAAchat() == b.TVAAchat() &&
               AllSame(5, [&](int n) { return a.CodeTVA(n) == b.CodeTVA(n); });
    case FamilyGroup::PrintableSales:
        return a.Option2() == b.Option2();
    case FamilyGroup::PrintablePurchases:
        return a.Option3() == b.Option3();
    case FamilyGroup::Tpf:
        return a.CodeTPF() == b.CodeTPF() && a.CalculTPF() == b.CalculTPF();
    case FamilyGroup::Packing:
        return a.Colisage() == b.Colisage();
    case FamilyGroup::Location:
        return a.TexteFam3() == b.TexteFam3();
    case FamilyGroup::LandedCost:
        return AllSame(6, [&](int k) { return a.Operateur(k) == b.Operateur(k); }) &&
               AllSame(4, [&](int k) { return a.Operande(k) == b.Operande(k); });
    case FamilyGroup::Supplier:
        return a.CodeFourn() == b.CodeFourn();
    case FamilyGroup::Nc8:
        return a.TexteFam2() == b.TexteFam2();
    case FamilyGroup::Accounts:
        return AllSame(10, [&](int k) { return a.TexteA(k) == b.TexteA(k); }) &&
               AllSame(10, [&](int k) { return a.TexteB(k) == b.TexteB(k); }) &&
               AllSame(4, [&](int k) { return a.Texte(k) == b.Texte(k); });
    // Two families that are both off the web compare equal whatever their other web values hold;
    // one just taken off the web differs through the first test.
    case FamilyGroup::Web:
        // The web values count only while the family stays on sale on the web.
        return a.bWeb() == b.bWeb() &&
               (b.bWeb() == 0 || (a.bWebAfficherIndispo() == b.bWebAfficherIndispo() &&
                                  a.bWebVendreIndispo() == b.bWebVendreIndispo() &&
                                  a.bWebAfficherDelai() == b.bWebAfficherDelai() &&
                                  a.bWebNoteEnStock() == b.bWebNoteEnStock() &&
                                  a.bWebNiveauStock() == b.bWebNiveauStock() &&
                                  a.WebDelaiDispo() == b.WebDelaiDispo() &&
                                  a.WebMotifIndispo() == b.WebMotifIndispo() &&
                                  a.bWebDelaiFournisseur() == b.bWebDelaiFournisseur()));
    case FamilyGroup::Formula:
        return a.FormuleQte() == b.FormuleQte();
    case FamilyGroup::Pda:
        return a.ReglageFam0() == b.ReglageFam0();
    case FamilyGroup::DiscountGrid:
        return a.TexteFam1() == b.TexteFam1();
    case FamilyGroup::Deee:
        return a.ReglageFamCourt2() == b.ReglageFamCourt2();
    case FamilyGroup::FurnitureLevy:
        return a.CodeEcoMobilier() == b.CodeEcoMobilier();
    case FamilyGroup::NotMarketer:
        return a.Option5() == b.Option5();
    case FamilyGroup::NoFooterDiscount:
    case FamilyGroup::NoPrompt:
    case FamilyGroup::NoCarriage: {
        // The three groups are consecutive in FamilyGroup, so the offset picks the option:
        // NoCarriage is 22 and NoFooterDiscount 20, which gives option 2. Moving one of them in
        // the enumeration would compare the wrong option.
        const int i = int(group) - int(FamilyGroup::NoFooterDiscount);
        return a.OptionFam(i) == b.OptionFam(i);
    }
    case FamilyGroup::NotStocked:
        return a.bNonStocke() == b.bNonStocke();
    case FamilyGroup::TimeBilling:
        return a.Option4() == b.Option4();
    case FamilyGroup::Count:
        break;
    }
    return true;
}

bool Ticked(const FamilyGroups& groups, FamilyGroup group) {
    return groups[size_t(group)];
}

// The item's sale prices worked out again after its family's settings changed.
void RepriceItem(CArticle& items, const FamilyGroups& groups, int recomputeChoice) {
    CCalculPrix* prices = items.CalculPrix();
    if (!prices)
        return;
    // Landed costs are worked out again only if their group is ticked and the family's
    // ReglageFamInit, passed in as recomputeChoice, is 1. That alone is enough to go on to the
    // sale prices below.
    const bool landed = Ticked(groups, FamilyGroup::LandedCost) && recomputeChoice == 1;
    if (landed)
        for (bool second : {false, true})
            prices->CalcPrixRevient(second);
    if (!landed && !Ticked(groups, FamilyGroup::Vat) &&
        !Ticked(groups, FamilyGroup::Coefficients) && !Ticked(groups, FamilyGroup::Tpf))
        return;
    // Goes through the five indices that Coeff and Arrondi also use, twice each, so ten prices.
    // Rounding has to follow the calculation of the same price, which gives it a new value.
    for (int n = 0; n < 5; ++n)
        for (bool second : {false, true}) {
            prices->CalcPrixVente(n, false, second, 0);
            prices->ArrondirPrix(n, second);
        }
}

} // namespace

FamilyGroups ChangedFamilyGroups(const unsigned char* before, const unsigned char* after) {
    // The casts only satisfy the constructor: SameGroup does nothing but read, so neither buffer
    // is changed.
    const Famille a(const_cast<unsigned char*>(before));
    const Famille b(const_cast<unsigned char*>(after));
    FamilyGroups changed{};
    for (int g = 0; g < kFamilyGroupCount; ++g)
        changed[size_t(g)] = !SameGroup(FamilyGroup(g), a, b);
    return changed;
}

// The family is kept as a plain pointer. Its buffer has to stay alive until Appliquer has run, and
// what it holds at that moment is what the items take.
CModifParamsArticles::CModifParamsArticles(CArticle& items, const unsigned char* family,
                                           CWnd* parent)
    : CDialog(kTemplate, parent), m_items(items), m_family(family) {}

BOOL CModifParamsArticles::OnInitDialog() {
    CDialog::OnInitDialog();
    const Famille family(const_cast<unsigned char*>(m_family));
    Chaine text;
    text.FormatRes(tx::res::ids::kAppliquerParametresFamilleArticles,
                   std::string(family.CodeFam()).c_str(), std::string(family.LibFam()).c_str());
    SetDlgItemDataText(int(kFamilyGroupText), text.c_str());
    // Box identifiers follow the group numbers: Vat, group 3, is box 29544. A group without a box
    // in the template is passed over here and in OnOK, so it keeps the flag given by Mark.
    for (int g = 0; g < kFamilyGroupCount; ++g)
        if (CWnd* box = GetDlgItem(int(kFirstGroupBox) + g))
            box->SendMessage(BM_SETCHECK, m_groups[size_t(g)] ? 1 : 0);
    return TRUE;
}

void CModifParamsArticles::OnOK() {
    for (int g = 0; g < kFamilyGroupCount; ++g)
        if (CWnd* box = GetDlgItem(int(kFirstGroupBox) + g))
            m_groups[size_t(g)] = box->SendMessage(BM_GETCHECK) == 1;
    CDialog::OnOK();
}

int CModifParamsArticles::Appliquer(bool silent) {
    bool itemGroups[kItemGroupCount] = {};
    bool any = false;
    // Moves the flags from the dialog's order to the item's: Vat, at 3 in the dialog, sets
    // itemGroups[1]. With nothing ticked the method returns 0 before touching the table.
    for (int g = 0; g < kFamilyGroupCount; ++g) {
        itemGroups[kItemGroupOf[g]] = m_groups[size_t(g)];
        any = any || m_groups[size_t(g)];
    }
    if (!any)
        return 0;
    const Famille family(const_cast<unsigned char*>(m_family));
    const std::string code = KeyText(family.CodeFam(), Famille::kCodeFamWidth);
    // Limits the walk below to the items of this family, through key 2.
    m_items.SetKeyRange(2, code.data(), int(code.size()), nullptr, 0);
    CArtFourn links;
    int written = 0;
    // Every item takes the settings, or none does.
    TableTransaction transaction(m_items);
    bool ok = true;
    for (int32_t pos = m_items.GetFirst(); ok && pos >= 0; pos = m_items.GetNext()) {
        if (!m_items.Lock(pos))
            continue;
        // The settings are copied before RepriceItem runs, since the prices have to be worked out
        // from the new values.
        m_items.AppliqueFamille(m_family, &links, nullptr, itemGroups);
        RepriceItem(m_items, m_groups, family.ReglageFamInit());
        tx::rec::Article item = m_items.Rec();
        EDate today;
        today.Today();
        item.SetDateModification(today);
        item.SetHeureModification(HeureCourante());
        // A failed write ends the loop through `ok`, which also counts as 1 or 0 in the total.
        ok = m_items.Update(pos) >= 0;
        written += ok;
    }
    // The range is lifted after a failure as well as after a success, because m_items belongs to
    // the caller and would otherwise still show only this family.
    m_items.SetKeyRange(2, nullptr, 0, nullptr, 0);
    // The count falls back to 0 when the transaction does not finish, so the message and the
    // return value agree with what was kept.
    if (!transaction.Finish(ok))
        written = 0;
    if (!silent) {
        Chaine message;
        message.FormatRes(tx::res::ids::kArticlesModifies, written);
        TaskMessageBox(m_pParentWnd, message, kTaskOk, nullptr, TaskIcon::Information, 0);
    }
    return written;
}

} // namespace tx::cards::items
