// The dialog that asks where the open dossier goes on a database server: the server's service
// (those the workstation's service files name are offered) and the schema, the dossier's name
// made a schema name at first. OK checks them with the server and stays open, saying why, on
// a refusal.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <string>

class CServerPlacementDlg : public CDialog {
public:
    enum : UINT { IDD = 7628, kService = 29640, kSchema = 29641 };

    explicit CServerPlacementDlg(const Chaine& dossierName, CWnd* parent = nullptr);

    // The server location chosen and checked, after OK.
    const std::string& Location() const { return m_location; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CComboBox m_services;
    Chaine m_service;
    Chaine m_schema;
    std::string m_location;
};
