// The dialog of the quick-quote product's import: the folder of its files (with a button that
// opens the choice of a folder), whether the files go once imported, the file being imported
// with the progress, then the summary. A run that found files leaves OK disabled.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/controls/GenericControls.h"
#include "windows/frames/GDialog.h"

enum : UINT { IDD_IMPORT_QUORVEL = 4699 };

class CImportQuorvel : public GDialog {
public:
    explicit CImportQuorvel(CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    LRESULT OnChoixDossier(WPARAM control, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    GFileNameEdit m_dossier;
    CProgressCtrl m_progression;
    CListBox m_resume;
    Chaine m_prefixeLibelle;
};
