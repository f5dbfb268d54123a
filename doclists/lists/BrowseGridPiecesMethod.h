// The controller of a document list: the list's kind leads every order it offers, an order by
// date (the kind, then the date) is walked over the list's period only, an order by number
// (the kind, the prefix, the number) over the prefix and numbers searched, and an order by the
// party's code or name or the representative's code over the keys that may begin with the text
// searched. The other orders show them through the table's criteria.
#pragma once

#include "doclists/lists/ListCriteria.h"
#include "lists/browse/BrowseGridMethod.h"
#include "platform/dictionary/FieldSet.h"

namespace tx::doclists {
// A date as the dictionary's values carry it in a key bound: its four bytes read as one number.
EVariant DateKeyValue(const sDate& date);
} // namespace tx::doclists

class CBrowseGridPiecesMethod : public CBrowseGridMethod {
public:
    // `data` (the list's, outliving the controller) becomes the grid's data source.
    CBrowseGridPiecesMethod(CWnd* owner, const tx::doclists::ListCriteria& criteria, uint8_t kind,
                            CGridData* data);

    uint8_t GetKind() const { return m_kind; }

protected:
    int32_t SetSearchRange() override;
    CGridData* ProvideGridData() override { return m_data; }

private:
    // The beginning searched of the document field at `offset` (code, name, representative);
    // null for another field.
    const std::string* TypedBeginningAt(int64_t offset) const;

    const tx::doclists::ListCriteria& m_criteria;
    uint8_t m_kind;
    CGridData* m_data;
};
