// The launcher of the office suite's customer manager: its button starts the manager when the
// suite's installation names a folder that holds it, and stays disabled otherwise.
#pragma once

#include "core/Chaine.h"
#include "windows/frames/GDialog.h"

class CMSFiltersDlg : public GDialog {
public:
    enum : UINT { IDD = 4061, kImage = 25666, kLancer = 25914 };

    explicit CMSFiltersDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    // The manager's program as the installation gives it; empty when it names no folder.
    static Chaine CheminGestionnaire();

protected:
    void OnLancer();
    DECLARE_MESSAGE_MAP()

private:
    Chaine m_programme;
};
