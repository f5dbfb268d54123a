// "Réorganisation des fichiers": the groups of the dossier's files the user ticks for rebuilding.
// OK stays disabled until a group is ticked; on OK the dialog holds the chosen tables, group after
// group from the top.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <vector>

class CReorgDlg : public GDialog {
    DECLARE_DYNAMIC(CReorgDlg)
public:
    enum : UINT { IDD = 4046, kFichiers = 25715, kImage = 25666 };

    explicit CReorgDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CCheckListBox& Fichiers() { return m_fichiers; }
    // The dictionary numbers of the tables of the ticked groups, after OK.
    const std::vector<uint32_t>& GetTables() const { return m_tables; }
    // The tables of the group whose list entry carries `group`; empty for any other value.
    static std::vector<uint32_t> TablesOfGroup(uint32_t group);

protected:
    void OnCheckChange();
    DECLARE_MESSAGE_MAP()

private:
    CCheckListBox m_fichiers;
    std::vector<uint32_t> m_tables;
};
