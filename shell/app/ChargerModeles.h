// The notice shown over the main window while the open dossier's report models load for the
// first time: the models shipped with the program are copied into the dossier and every model
// file is read, which a large models folder makes slow enough to be seen.
#pragma once

#include "core/Chaine.h"
#include "windows/controls/ProgressDlg.h"

#include <functional>

class CWnd;

class CChargerModeles : public CProgressDlg {
public:
    enum : UINT { IDD = 4632 };

    CChargerModeles() : CProgressDlg(IDD, TRUE) {}

    // Runs `load` under the notice, titled `title`, over `main` (at once without a main window).
    static void Pendant(CWnd* main, const Chaine& title, const std::function<void()>& load);
};
