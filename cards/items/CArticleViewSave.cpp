// The item card's save: the record completed and checked before it is written, then what the
// write of an item brings with it, all in one transaction.
#include "cards/items/CArticleView.h"

#include "cards/items/AccountEdits.h"
#include "cards/items/CArtDesc.h"
#include "cards/items/CArtFrn.h"
#include "cards/items/CArtInfos.h"
#include "cards/items/CArtQteInitiale.h"
#include "cards/items/InitialQuantityRows.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/items/ItemWebPages.h"
#include "cards/items/ItemWorkCopies.h"
#include "cards/parties/ReferenceCard.h"
#include "core/AppServices.h"
#include "core/FieldText.h"
#include "core/FormulaParser.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "dossier/PieceKinds.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"

#include <array>
#include <cstring>
#include <vector>

using tx::documents::kFactureFournisseur;
using tx::documents::kReception;

using tx::rec::Article;

namespace {

enum : UINT { kSavedCode = 25113, kSavedInitialQuantity = 25431, kSavedInitialDate = 26841 };
enum : uint8_t { kKitKind = 1, kPackageKind = 2 };
// Goods receptions and supplier invoices, and their lines of an item.
enum : int8_t { kItemLineKind = 1 };
// The item's option flag "Facturable (Achats)".
constexpr int kPurchaseBillable = 0;
// "Les prix doivent être positifs...", the refusal of a price below zero.
constexpr uint32_t kPricesPositive = 75800;

} // namespace

// Focuses the given field before the message; control 0 means that no single field is at fault.
// The result is false in every case, so a check can return Refuse(...) directly.
bool CArticleView::Refuse(UINT control, const Chaine& message) {
    if (CWnd* field = control ? GetDlgItem(int(control)) : nullptr)
        field->SetFocus();
    TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

// The steps edit the record buffer in place, so their order matters: prices are rounded before
// their sign is tested, and postponed ones restored before the kit and last purchase cost use
// them. A refusal returns before the transaction is opened.
BOOL CArticleView::ValidateRecord() {
    // Supplier and replenishment lines still being typed count.
    if (m_suppliers->IsWindow() && !m_suppliers->SaveLines())
        return FALSE;
    ApplyPurchaseBillingSwitch();
    Article item(GetRecordBuffer());
    CCalculPrix& prices = *m_items->CalculPrix();
    // A price typed with more decimals than prices keep is rounded, its coefficient follows.
    const bool coefficients = FamilyRecomputeChoice() == 1;
    for (int n = 0; n < 5; ++n) {
        const double before = item.PxVenteHT(n);
        prices.ArrondirPrix(n, false);
        if (item.PxVenteHT(n) != before || coefficients)
            prices.CalcPrixVente(n, true, false, 0);
    }
    if (!CheckPricesPositive())
        return FALSE;
    // Empty accounts and one-digit roots pass; the check tells what it refuses.
    if (!tx::cards::items::RecordAccountsAccepted(item, [](const Chaine& account) {
            return tx::parties::ReferenceCard::AccountAccepted(account, false, true);
        }))
        return FALSE;
    if (IsNewItem() && !CheckNewItem())
        return FALSE;
    if (!IsNewItem())
        RestoreCurrentPricesIfPostponed();
    StampModification();
    if (!CheckKit())
        return FALSE;
    TakeLastPurchaseCost();
    if (!CheckFormula())
        return FALSE;
    TakeReplenishment();
    // OnRecordSaved needs to know whether the item was new, so the answer is taken before the
    // write. The transaction is opened last, when no check can refuse any more; SaveRecord closes
    // it.
    m_wasNew = IsNewItem();
    // The record and what follows it are written together, or nothing is.
    m_saveTransaction = std::make_unique<TableTransaction>(*GetTable());
    return TRUE;
}

void CArticleView::ApplyPurchaseBillingSwitch() {
    // A site-wide switch of the workstation's settings: items it governs are not billed on
    // the purchase side unless it is on.
    const ERegKey key(kRegAppUser, "Item Property");
    // Without Rights the option stays as typed. With it, On false clears purchase billing, On true
    // leaves it alone, and bActif is set to 0 in both cases.
    if (!ERegValue(key, "Rights").GetBool(false))
        return;
    Article item(GetRecordBuffer());
    if (!ERegValue(key, "On").GetBool(false))
        item.SetOption(kPurchaseBillable, 0);
    item.SetbActif(0);
}

// The code is handled last, so an automatic one is generated only when the quantity, date and rows
// have been accepted.
bool CArticleView::CheckNewItem() {
    Article item(GetRecordBuffer());
    if (item.QteStockInitial() < 0)
        return Refuse(kSavedInitialQuantity,
                      tx::core::ResourceText(tx::res::ids::kQuantiteInitialePositive));
    const char* warehouse = ArticleSociete::Get().depotDefaut.c_str();
    if (!CDepot::CheckDateInventaire(this, warehouse, m_initialDate, false)) {
        Chaine message;
        message.FormatRes(tx::res::ids::kDateEntreeAvantInventaire,
                          CDepot::GetDateDernierInventaire(warehouse).DateToString(229).c_str());
        return Refuse(kSavedInitialDate, message);
    }
    if (!CheckInitialRows())
        return false;
    if (ArticleSociete::Get().codeAuto) {
        Chaine why;
        if (!m_items->GenereCodeAuto(&why))
            return Refuse(kSavedCode, why);
    }
    // Typed and generated codes take the same path: the normalized text goes back into the record
    // before the emptiness test, which therefore sees what would be stored.
    Chaine code(std::string(item.Code()).c_str());
    NormalizeSpaces(code);
    item.SetCode(code.c_str());
    m_code.ValueInString();
    if (code.IsEmpty())
        return Refuse(kSavedCode, tx::core::ResourceText(tx::res::ids::kSaisirUnCode));
    return true;
}

bool CArticleView::CheckInitialRows() {
    tx::cards::items::CArtQteInitiale* page = InitialQuantitiesPage();
    if (page == nullptr)
        return true;
    // A quantity still being typed counts.
    if (page->Grid().GetSafeHwnd() && !page->Grid().SaveCurrent())
        return false;
    for (const auto& row : m_initialRows->Rows())
        if (row.quantity < 0) {
            m_sheet->SetActivePage(page);
            return Refuse(0, tx::core::ResourceText(tx::res::ids::kQuantiteInitialePositive));
        }
    return true;
}

bool CArticleView::CheckPricesPositive() {
    const Article item(GetRecordBuffer());
    bool negative = item.PxAchat() < 0 || item.NouveauPrixAchat() < 0;
    for (int n = 0; n < 5; ++n)
        negative = negative || item.PxVenteHT(n) < 0 || item.NouveauPxVenteHT(n) < 0;
    if (!negative)
        return true;
    if (m_sheet)
        m_sheet->SetActivePage(m_prices.get());
    return Refuse(0, tx::core::ResourceText(kPricesPositive));
}

// Say today is the 10th and the card was loaded with new prices due on the 20th. Moving them to
// the 25th puts the current prices, coefficients and VAT codes back to those in m_loaded. Leaving
// the 20th, or choosing the 10th, keeps them as typed.
void CArticleView::RestoreCurrentPricesIfPostponed() {
    Article item(GetRecordBuffer());
    const Article loaded(m_loaded.data());
    EDate today;
    today.Today();
    const EDate date = item.DateNouveauxPrix();
    // A second price set moved to another day leaves the current prices as they were.
    if (date.IsValid() && !(date == today) && loaded.DateNouveauxPrix().IsValid() &&
        !(date == loaded.DateNouveauxPrix())) {
        item.SetPxAchat(loaded.PxAchat());
        item.SetPxRevient(loaded.PxRevient());
        for (int n = 0; n < 5; ++n) {
            item.SetPxVenteHT(n, loaded.PxVenteHT(n));
            item.SetCoeff(n, loaded.Coeff(n));
            item.SetCodeTVA(n, loaded.CodeTVA(n));
        }
    }
    // Only a date still to come is kept: if today is the 10th, the 10th is cleared and the 11th
    // stays.
    if (date.IsValid() && date <= today)
        item.SetDateNouveauxPrix(EDate());
}

void CArticleView::StampModification() {
    Article item(GetRecordBuffer());
    EDate today;
    today.Today();
    item.SetDateModification(today);
    item.SetHeureModification(HeureCourante());
}

bool CArticleView::CheckFormula() {
    Article item(GetRecordBuffer());
    CFormulaParser parser;
    parser.SetVariable(1, item.Dim1());
    parser.SetVariable(2, item.Dim2());
    parser.SetVariable(3, item.Dim3());
    int position = 0;
    Chaine error;
    // The result is thrown away: the calculation runs only to see whether the parser reports an
    // error in the quantity formula, with the three dimensions as variables 1 to 3.
    parser.Calculate(Chaine(std::string(item.FormuleQte()).c_str()), 0, position, error, false);
    if (error.IsEmpty())
        return true;
    Chaine message;
    message.FormatRes(tx::res::ids::kErreurFormuleCoefficient, error.c_str());
    return Refuse(0, message);
}

bool CArticleView::CheckKit() {
    Article item(GetRecordBuffer());
    const uint8_t kind = item.TypeArticle();
    if (kind != kKitKind && kind != kPackageKind)
        return true;
    // A kit saved from another page than its components is checked on its stored lines.
    CComposant& lines = m_workCopies->Components(item.Code(), true);
    lines.SetKit(GetRecordBuffer());
    // A negative position means there is no line. A kit or package without components goes back to
    // type 0 and is accepted without any price comparison.
    if (lines.GetFirst() < 0) {
        item.SetTypeArticle(0);
        return true;
    }
    // A package with components has its prices compared whatever the settings, a kit only when
    // ventilationComposes is on.
    if (!ArticleSociete::Get().ventilationComposes && kind != kPackageKind)
        return true;
    // One total per sale price. Lines of 10.00 and 5.50 on the first price give 15.50: an item
    // price of 15.50 passes, 15.00 is refused. A total of 0 is not compared.
    std::array<double, 5> sums{};
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        for (int n = 0; n < 5; ++n)
            sums[size_t(n)] += lines.Rec().MontantPrix(n);
    const int decimals = AppContext::Get().precisions.prix;
    for (int n = 0; n < 5; ++n) {
        double price = item.PxVenteHT(n);
        // Both sides are rounded alike before the test because sums of doubles carry binary
        // residues: 0.1 + 0.2 is not exactly 0.3, yet at two decimals they agree.
        RoundDecimals(sums[size_t(n)], decimals);
        RoundDecimals(price, decimals);
        if (sums[size_t(n)] != 0 && sums[size_t(n)] != price)
            return Refuse(0, tx::core::ResourceText(tx::res::ids::kSommeComposantsDifferente));
    }
    return true;
}

void CArticleView::TakeLastPurchaseCost() {
    Article item(GetRecordBuffer());
    GDataTable lines(tx::rec::Ligne::kTable);
    // Until the item is bought, its last purchase costs what its cost price says.
    for (const int8_t kind : {kReception, kFactureFournisseur}) {
        // The key has to match index 5: document kind, line kind, then the item code. One line
        // found under either document kind is enough to leave the last purchase price untouched.
        std::string key{char(kind), char(kItemLineKind)};
        key += KeyText(item.Code(), Article::kCodeWidth);
        if (lines.GetEqual(5, key.data(), int(key.size())) >= 0)
            return;
    }
    item.SetDernierPxAchat(item.PxRevient());
}

// Puts the default warehouse's limits in the record before it is written; WriteWorkingCopies later
// stores the working copy under the same two flags. If it was not loaded or not modified, the
// record's values stand.
void CArticleView::TakeReplenishment() {
    if (!m_flags.replenishmentLoaded || !m_flags.replenishmentModified)
        return;
    // The item's own settings are those of the program's warehouse.
    Article item(GetRecordBuffer());
    float maxi = 0, mini = 0, multiple = 0;
    m_workCopies->Replenishment(item.Code(), false)
        .GetReappro(item.Code(), ArticleSociete::Get().depotDefaut.c_str(), maxi, mini, multiple);
    item.SetStockMaxi(maxi);
    item.SetStockMini(mini);
    item.SetMultipleReappro(multiple);
}

// The snapshot comes last so that it holds the quantities TakeStoredStock read back. The next save
// compares its dates and prices with this snapshot in RestoreCurrentPricesIfPostponed.
void CArticleView::OnRecordSaved() {
    WriteWorkingCopies();
    if (m_wasNew) {
        WriteInitialStock();
        TakeStoredStock();
    }
    m_loaded.assign(GetRecordBuffer(), GetRecordBuffer() + Article::kBufferLength);
}

void CArticleView::WriteWorkingCopies() {
    const Article item(GetRecordBuffer());
    // Suppliers are stored once loaded or marked for rewrite, while the other three copies must be
    // both loaded and modified.
    m_workCopies->Store(item.Code(),
                        {m_flags.componentsLoaded && m_flags.componentsModified,
                         m_flags.suppliersLoaded || m_flags.suppliersRewrite,
                         m_flags.linkedLoaded && m_flags.linkedModified,
                         m_flags.replenishmentLoaded && m_flags.replenishmentModified});
    m_flags.suppliersLoaded = m_flags.suppliersRewrite = false;
    // Comes after Store because the warning reads the component lines through a table object of
    // its own, not through the working copies.
    if (item.TypeArticle() == kKitKind)
        WarnComponentsVat();
    m_infos->StoreAll(item.Code());
    m_description->Store(item.Code());
    // The web description and picture are written only while their page is in the sheet.
    if (tx::cards::items::CArtWebPrincipal* web = WebMainPage(); web && web->IsWindow())
        web->StoreAll(item.Code());
}

// Informs without stopping the save. The first VAT code that differs on any of the five prices
// ends the search, so at most one message appears; a component whose item is not found is skipped.
void CArticleView::WarnComponentsVat() {
    const Article kit(GetRecordBuffer());
    CComposant lines;
    lines.SetRangeArticle(kit.Code());
    CArticle components;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        // The key is passed at full width, so the array is zero-filled first: copy adds no
        // terminator, and the last byte is left out to stay zero.
        char key[Article::kCodeWidth] = {};
        lines.Rec().CodeArticle().copy(key, sizeof key - 1);
        if (components.GetEqual(0, key, int(sizeof key)) < 0)
            continue;
        for (int n = 0; n < 5; ++n)
            if (components.Rec().CodeTVA(n) != kit.CodeTVA(n)) {
                TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kTvaDuCompose),
                               kTaskOk, nullptr, TaskIcon::Information, 0);
                return;
            }
    }
}

void CArticleView::WriteInitialStock() {
    const Article item(GetRecordBuffer());
    if (m_items->IsNonStocke(false))
        return;
    CLigne lines;
    if (!InitialQuantitiesPage()) {
        // Without the quantities page, the record's single quantity is entered, and only when
        // there is one warehouse. Zero makes no entry; CheckNewItem has already refused a negative
        // one.
        if (ArticleSociete::Get().MultiDepot() || item.QteStockInitial() == 0)
            return;
        lines.InitBuffer();
        lines.NumeroteEntreeStock(
            sEntreeStock{this, GetRecordBuffer(), m_initialDate, "", false, nullptr});
        return;
    }
    // One entry per warehouse given a quantity; the stored item keeps its own initial quantity.
    m_initialRows->EnterStock(this, GetRecordBuffer());
    m_initialRows->Reset();
}

void CArticleView::TakeStoredStock() {
    // The initial stock entries changed the stored item's quantities: the card shows those.
    CArticle stored;
    if (stored.GetEqualCode(Article(GetRecordBuffer()).Code()) >= 0)
        std::memcpy(GetRecordBuffer(), stored.GetBuffer(), Article::kBufferLength);
}

// The transaction exists only if ValidateRecord went through; otherwise the base result is
// returned as it is. Finish is told whether the write succeeded, and a successful write that
// cannot be committed is reported as FALSE. Releasing the transaction leaves none for the next
// save.
BOOL CArticleView::SaveRecord() {
    const BOOL saved = CFichiersView::SaveRecord();
    if (m_saveTransaction) {
        const bool committed = m_saveTransaction->Finish(saved != FALSE);
        m_saveTransaction.reset();
        if (saved && !committed)
            return FALSE;
    }
    return saved;
}
