// A list window of one of the program's tables: it opens the table through its table class,
// lays out the list's default columns, opens the registered card of a record, and deletes
// only what the table class allows. A documents list shows one kind of document.
#pragma once

#include "lists/browse/BrowseView.h"

#include <cstdint>
#include <memory>

struct ListTableInfo;

enum : UINT { ID_LIST_MAIL = 6274, ID_LIST_WEBSITE = 6275 };

class CBrowseViewTarlen : public CBrowseView {
    DECLARE_DYNAMIC(CBrowseViewTarlen)
public:
    // False from IsReady when the table has no list.
    explicit CBrowseViewTarlen(uint32_t table);
    // The documents of one kind.
    static CBrowseViewTarlen* DocumentList(uint8_t kind);
    ~CBrowseViewTarlen() override;

    bool IsReady() const { return m_info != nullptr && m_table != nullptr; }
    bool CanDeleteRecords() const;
    void OnInitialUpdate() override;

protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override;
    bool CanDelete(int32_t pos, Chaine& reason) override;
    bool DeleteRecord(int32_t pos) override;
    void OnUpdateDelete(CCmdUI* pCmdUI);
    // E-mail (6274) and web site (6275) of the first selected party's main contact.
    void OnMail();
    void OnWebSite();
    void OnUpdateContactLink(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    bool IsPartyList() const;
    void OpenContactLink(bool mail);

    const ListTableInfo* m_info = nullptr;
    std::unique_ptr<EDataTable> m_table;
    int m_kind = -1; // documents: the kind listed
};
