/*
 * Gives print titles the dictionary's word for collections, and trims the range page to its code
 * bounds when names are not offered.
 */
#include "print/options/CollectionPage.h"

#include "dictionary/rec/Collection.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/ESchema.h"

Chaine CollectionsDescription() {
    const ESchema* schema = ESchema::Current();
    const DDicoBase* table =
        schema != nullptr ? schema->GetItem(tx::rec::Collection::kTable) : nullptr;
    if (table == nullptr)
        return Chaine();
    const Chaine name = table->GetDescription();
    // The header stands in for an empty description; without a schema or table the result is
    // empty.
    return name.IsEmpty() ? table->GetHeader() : name;
}

BOOL COptionCollection::OnInitDialog() {
    TRangeOptionPage::OnInitDialog();
    if (!m_withNames)
        for (const UINT id : {UINT(IDC_LABEL_FROM), UINT(IDC_LABEL_TO)})
            if (CWnd* edit = GetDlgItem(int(id)))
                edit->ShowWindow(SW_HIDE);
    return TRUE;
}
