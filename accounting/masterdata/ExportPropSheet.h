// The selection sheet of a master file's export: the selection page that the table's list
// print uses, captioned for the export. OK keeps what the page chose (its bounds, its one
// classification and the condition of the filter chosen), which the export then applies to
// the table it reads.
#pragma once

#include "print/options/SelectionPages.h"

#include <memory>

class CCondition;

// The contacts of one kind of party (customers, suppliers, others), bounded by the customer
// codes or by the supplier codes; the kind chosen is always given.
class COptionContact : public TRangeOptionPage<GEditCombo, EEditCodeFrn> {
public:
    static constexpr UINT kTemplate = 4784;
    enum : UINT { IDC_TYPE_TIERS = 26135 };
    COptionContact();

protected:
    void FillChoiceList(ChoiceList& kinds) override;
};

class CExportPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CExportPropSheet)
public:
    struct Selection {
        tx::print::RecordRange range;
        std::shared_ptr<const CCondition> condition;
    };

    // The sheet of table `table` (items, customers, contacts, item families, suppliers, generic
    // items);
    // another table gives a sheet without page.
    CExportPropSheet(uint32_t table, CWnd* parent);
    ~CExportPropSheet() override;

    uint32_t GetTable() const { return m_table; }
    CRangeOptionPage* GetSelectionPage() const { return m_page; }
    // What the page chose, once the user confirmed.
    const Selection& GetSelection() const { return m_selection; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    uint32_t m_table;
    COptionArticle m_article;
    COptionClient m_client;
    COptionContact m_contact;
    COptionFamilleArticle m_famille;
    COptionFournisseur m_fournisseur;
    COptionArticleMaster m_master;
    CRangeOptionPage* m_page = nullptr;
    Selection m_selection;
};
