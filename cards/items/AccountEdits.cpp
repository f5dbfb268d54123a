/*
 * Creates the twelve account edits of a page and points them at one side of a record.
 * MakeAccountEdits creates the controls that BindAccountSide then binds and fills. The position in
 * the row carries the meaning: 0 to 9 are the VAT codes, 10 the EU account, 11 the international
 * one.
 */
#include "cards/items/AccountEdits.h"

#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

namespace tx::cards::items {

namespace {

// The edits of VAT code 0 to 9, with their labels.
constexpr UINT kAccountEditIds[] = {26765, 26767, 26768, 26769, 26770,
                                    26771, 26772, 26773, 26774, 26775};
// The ids are not in numeric order: a label belongs to its VAT code by its position here alone.
constexpr UINT kAccountLabelIds[] = {27040, 27041, 27042, 27043, 28208,
                                     28213, 28209, 28210, 27044, 28211};
// The accounts of sales and of purchases: the list opens on that class of accounts.
constexpr int kSalesAccountClass = 700, kPurchasesAccountClass = 600;
// A VAT code's purchase and sales accounts are one block of the record per code.
constexpr int kAccountVatBlock = 32, kAccountTextWidth = 16;

} // namespace

void MakeAccountEdits(CWnd& page, AccountEditRow& edits, UINT euId, UINT internationalId) {
    for (int i = 0; i < kAccountVatCodes; ++i)
        tx::windows::CreateInPlaceOf(edits[size_t(i)], page, kAccountEditIds[i]);
    tx::windows::CreateInPlaceOf(edits[kAccountVatCodes], page, euId);
    tx::windows::CreateInPlaceOf(edits[kAccountVatCodes + 1], page, internationalId);
    for (int v = 0; v < kAccountVatCodes; ++v)
        if (CWnd* label = page.GetDlgItem(int(kAccountLabelIds[v])))
            label->SetWindowText(
                tx::core::ResourceText(tx::res::ids::kLibTvaExo + uint32_t(v)).c_str());
}

void BindAccountSide(AccountEditRow& edits, const char* table, unsigned char* record,
                     bool purchases) {
    const DDico& dico = *ESchema::Current()->GetDico();
    const uint32_t vatField = TableVariable(table, purchases ? "TexteA" : "TexteB");
    const uint32_t otherField = TableVariable(table, "Texte");
    for (int i = 0; i < int(edits.size()); ++i) {
        EEditNoCompta& edit = edits[size_t(i)];
        edit.m_accountClass = purchases ? kPurchasesAccountClass : kSalesAccountClass;
        // The field stays the same and the record start shifts. VAT code 3 is bound at record +
        // 96. In the four texts, the EU edit starts at + 0 for purchases and + 16 for sales, the
        // international one at + 32 and + 48.
        if (i < kAccountVatCodes)
            edit.SetBuffer(dico, vatField, record + i * kAccountVatBlock);
        else
            edit.SetBuffer(dico, otherField,
                           record + ((i - kAccountVatCodes) * 2 + (purchases ? 0 : 1)) *
                                        kAccountTextWidth);
        edit.InitControl();
        edit.ValueInString();
    }
}

} // namespace tx::cards::items
