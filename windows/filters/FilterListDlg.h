// The saved filters of one table: listed by name; a new one is named and its condition edited,
// the selected one edited, renamed, duplicated ("<name> (copie)") or deleted after a
// confirmation. Names are unique within the table. Every change is written to the storage at
// once; the dialog closes with "Fermer".
#pragma once

#include "core/Chaine.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class DRubricTable;

class CFilterListDlgBase : public CDialog {
public:
    static constexpr UINT kTemplate = 31500;
    enum : UINT {
        IDC_FILTER_LIST = 31510,
        IDC_FILTER_NEW = 31511,
        IDC_FILTER_EDIT = 31512,
        IDC_FILTER_RENAME = 31513,
        IDC_FILTER_DUPLICATE = 31514,
        IDC_FILTER_DELETE = 31515,
    };

    CFilterListDlgBase(const DRubricTable* rubric, CFilterTableStorage* storage, CWnd* parent);
    void SetTitle(const Chaine& title) { m_title = title; }

    // The selected entry of the list (-1: none) and the number of its filter (0: none).
    int GetSelectedItem() const;
    int32_t ItemToIndex(int item) const;

    // The operations of the buttons, on the selected filter; true when the storage changed.
    virtual bool ProcessNew();
    virtual bool ProcessEdit();
    virtual bool ProcessRename();
    virtual bool ProcessDuplicate();
    virtual bool ProcessDelete();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Lists the table's filters, `select` chosen (else the first).
    void FillList(int32_t select);
    // Edits a filter's name and condition; false when cancelled.
    bool EditCondition(Chaine& name, CCondition& condition);
    // Whether another filter of the table (not `id`) has that name (case ignored); NameTaken
    // also tells the user.
    bool NameExists(const Chaine& name, int32_t id);
    bool NameTaken(const Chaine& name, int32_t id);
    const char* TableName() const;

    const DRubricTable* m_rubric;
    CFilterTableStorage* m_storage;

private:
    void OnNew() { ProcessNew(); }
    void OnEdit() { ProcessEdit(); }
    void OnRename() { ProcessRename(); }
    void OnDuplicate() { ProcessDuplicate(); }
    void OnDelete() { ProcessDelete(); }
    DECLARE_MESSAGE_MAP()

    CListBox m_list;
    Chaine m_title;
    Chaine m_tableName;
};
