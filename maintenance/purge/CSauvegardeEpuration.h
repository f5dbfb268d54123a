// The window of the backup made before a purge (dialog 4615): its bar follows the writing of
// the backup and its "Annuler" stops it.
#pragma once

#include "windows/controls/ProgressDlg.h"

class CSauvegardeEpuration : public CProgressDlg {
public:
    enum : UINT { IDD = 4615 };

    CSauvegardeEpuration() : CProgressDlg(IDD, TRUE) {}
    BOOL OnInitDialog() override;
};
