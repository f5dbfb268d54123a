// The deletion of a dossier's earlier financial years, offered by the welcome screen: the
// years whose data folder is still there, never the year the dossier works in nor its last
// one; each deletion is asked for first and cannot be undone.
#pragma once

#include "dossier/CFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <vector>

enum : UINT {
    IDD_DEL_EXERCICES = 64980,
    IDC_DEL_YEARS = 64981,
    IDC_DEL_YEAR = 64982,
};

class EDelExercices : public CDialog {
public:
    explicit EDelExercices(const Chaine& dossierPath, CWnd* pParent = nullptr);

    // False when the dossier file does not open.
    bool IsReadable() const { return m_open; }
    // The years that may go, oldest first; none when the dossier file does not open.
    std::vector<int> GetDeletableYears() const;
    // Deletes `year`'s data folder when the year may go; false otherwise or when it could not be
    // removed.
    bool DeleteYear(int year);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void FillYears();
    CFolder m_folder;
    bool m_open = false;
    std::vector<int> m_shown;
    CListBox m_years;
};
