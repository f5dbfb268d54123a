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
    // A table without a list of its own is listed through its dictionary: the key's fields
    // first, no card, nothing deleted. False from IsReady when the table cannot be opened.
    explicit CBrowseViewTarlen(uint32_t table);
    // The documents of one kind.
    static CBrowseViewTarlen* DocumentList(uint8_t kind);
    // The contacts or addresses (`table`) of customers (`parties` 0) or of suppliers (2).
    static CBrowseViewTarlen* PartyList(uint32_t table, uint8_t parties);
    ~CBrowseViewTarlen() override;

    bool IsReady() const { return m_table != nullptr; }
    // The window title: the table's name as the dictionary shows it.
    Chaine GetListTitle() const;
    bool CanDeleteRecords() const;
    void OnInitialUpdate() override;

protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override;
    bool CanDelete(int32_t pos, Chaine& reason) override;
    bool DeleteRecord(int32_t pos) override;
    Chaine GetRecordCode(int32_t pos) override;
    // A record whose card is open (on this workstation or another) stops the deletion of the
    // whole selection.
    bool ConfirmDeleteSelection(const std::vector<Chaine>& codes,
                                const std::vector<int32_t>& positions) override;
    // The table's code entry (registered by the cards) makes the copy; the list then shows it
    // sorted by code.
    bool DuplicateRecord() override;
    // New needs a card; open and duplicate a card and one record (a picking list always
    // opens); delete a selection and a card, except for the tables deleted without one.
    void OnUpdateNew(CCmdUI* pCmdUI);
    void OnUpdateModify(CCmdUI* pCmdUI);
    void OnUpdateDelete(CCmdUI* pCmdUI);
    void OnUpdateDuplicate(CCmdUI* pCmdUI);
    // E-mail (6274) and web site (6275) of the first selected party's main contact.
    void OnMail();
    void OnWebSite();
    void OnUpdateContactLink(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The records of `table` whose one-byte field `kindField`, leading its keys, is `kind`.
    static CBrowseViewTarlen* KindList(uint32_t table, const char* kindField, uint8_t kind);
    bool IsPartyList() const;
    void OpenContactLink(bool mail);

    uint32_t m_tableId = 0;
    const ListTableInfo* m_info = nullptr; // null for a table listed through its dictionary
    std::unique_ptr<EDataTable> m_table;
    int m_kind = -1; // the kind listed, -1 for all records
    const char* m_kindField = nullptr;
};
