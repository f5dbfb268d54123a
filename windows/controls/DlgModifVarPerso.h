// The display format of a custom field: the program's formats of the field's type, the current
// one selected (or the type's default). OK without a selected format keeps the dialog open; a
// double click is OK.
#pragma once

#include "platform/formats/ListFormat.h"
#include "platform/ui/Dialog.h"

class QTreeWidget;

class CDlgModifVarPerso : public CDialog {
    DECLARE_DYNAMIC(CDlgModifVarPerso)
public:
    enum : UINT { IDD = 4141, kArbre = 25154 };

    CDlgModifVarPerso(const CListFormat& formats, CWnd* parent);

    // Set before the dialog runs: the field's type and its current format (null: none).
    void SetType(int type) { m_type = type; }
    void SetFormat(const CFormat* format) { m_chosen = format ? format->id : 0; }
    // The format chosen by OK.
    const CFormat* GetFormat() const { return m_formats.GetFormat(m_chosen); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    QTreeWidget* Tree() const;

private:
    const CListFormat& m_formats;
    int m_type = 0;
    uint32_t m_chosen = 0;
};
