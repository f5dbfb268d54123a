// The definition of the dossier's custom fields: a table chosen among those that may have some,
// its fields listed, a new field (label, type, length of a text, bounds of a number) added or the
// selected one removed. The dialog edits a plan only; the command writes it when OK is pressed.
#pragma once

#include "dossier/CustomFieldsUpdate.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class CChampsPersoDlg : public GDialog {
    DECLARE_DYNAMIC(CChampsPersoDlg)
public:
    enum : UINT {
        IDD = 7370,
        kTable = 7371,
        kFields = 7372,
        kLabel = 7373,
        kType = 7374,
        kLength = 7375,
        kMinimum = 7376,
        kMaximum = 7377,
        kAdd = 7378,
        kRemove = 7379,
    };

    // Opens on table `table` (0: the first one).
    CChampsPersoDlg(const tx::dossier::CustomFieldsPlan& plan, uint32_t table,
                    CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const tx::dossier::CustomFieldsPlan& GetPlan() const { return m_plan; }

protected:
    void OnTableChange();
    void OnAdd();
    void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    uint32_t CurrentTable() const;
    void FillFields();
    // The field the controls describe; false (the user told) when they describe none.
    bool ReadNewField(tx::dico::CustomFieldDef& field);

    tx::dossier::CustomFieldsPlan m_plan;
    uint32_t m_startTable;
    CComboBox m_table;
    CListBox m_fields;
    CComboBox m_type;
};
