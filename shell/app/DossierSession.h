// The open dossier as the application holds it: the dossier layer's objects (settings, upgrade
// steps, the dossier application state and the dossier template) and the bridge through which
// that layer reaches the application shell.
#pragma once

#include "dossier/DossierRegistrySettings.h"
#include "dossier/DossierTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTarlenApp;

class DossierSession {
public:
    explicit DossierSession(CTarlenApp& app);
    ~DossierSession();
    DossierSession(const DossierSession&) = delete;
    DossierSession& operator=(const DossierSession&) = delete;

    // Opens the dossier file at `path`; false when it was refused (the user has been told).
    bool Open(const Chaine& path);
    // Opens a dossier folder this run has just created.
    bool OpenNew(const CFolder& folder);
    // Releases the dossier's tables; nothing when none is open.
    void Close();
    // The program itself closes the open dossier next: its closing does not bring the welcome
    // screen back.
    void MarkClosedByProgram();
    bool IsOpen() const { return m_app.IsOpen(); }
    const DossierApp& GetApp() const { return m_app; }
    // The opening's steps, as the program gave them.
    const tx::dossier::UpgradeSteps& GetSteps() const { return m_steps; }

    // The record count of each table that says most about a dossier, in a fixed order.
    struct TableCount {
        std::string name;
        int64_t records;
    };
    std::vector<TableCount> CountRecords() const;

private:
    // Gives the tables the company record of the dossier being opened: its currency and
    // warehouses are read there.
    void ShareCompanyRecord();
    // Once the dossier is open: its company record, its default warehouse worked out now that
    // the warehouses are listed, and the warehouse the user works in.
    void ShareCompany();
    // The upgrade's step that sets the customer classification up: the customers list's update
    // of the classification, run once on the dossier being opened.
    bool ClassifyCustomers();

    class Bridge;
    std::unique_ptr<Bridge> m_bridge;
    tx::dossier::DossierRegistrySettings m_settings;
    tx::dossier::UpgradeSteps m_steps;
    DossierApp m_app;
    CTarlenMultiDocTemplate m_template;
};
