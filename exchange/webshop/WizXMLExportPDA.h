// The device send wizard: the connection mode (cradle, or mobile through the platform's server
// when the companion program allows it), the devices' address, the representatives whose
// devices receive the data, what to send (items, customers), then the pages it shares with the
// web-shop send wizard. Finish in the cradle mode needs the device on its cradle.
#pragma once

#include "exchange/webshop/WizEnvoiCatalogue.h"
#include "platform/ui/Controls.h"
#include "windows/controls/AddressBookButton.h"

#include <cstdint>

class CWizXMLExportPDA;

// Template numbers of the pages, in the order the sheet adds them.
enum : UINT {
    IDD_XMLEXPORTPDA_ENVOI = 4672,
    IDD_XMLEXPORTPDA_COMMERCIAUX = 4671,
    IDD_XMLEXPORTPDA_OPTIONS = 4673,
    IDD_XMLEXPORTPDA_ARTICLES = 4674,
    IDD_XMLEXPORTPDA_FAMILLES = 4675,
    IDD_XMLEXPORTPDA_FOURNISSEURS = 4676,
    IDD_XMLEXPORTPDA_CLIENTS = 4677,
    IDD_XMLEXPORTPDA_CODES_CLIENTS = 4678,
    IDD_XMLEXPORTPDA_FAMILLES_CLIENTS = 4679,
};

// The representatives available on the devices.
class EEditRepDispoPDA : public GEditCombo {};

using CPageXMLExportPDA = CPageDeFeuille<CWizXMLExportPDA>;

// The mode, the address, the representatives and what to send.
class CWizXMLExportPDA1 : public CPageXMLExportPDA {
public:
    enum : UINT {
        kModeMobile = 27426,
        kCarnet = 25926,
        kAdresse = 25217,
        kGroupeCommerciaux = 27423,
        kTousCommerciaux = 25540,
        kSelectionCommerciaux = 25532,
        kGroupeCommercial = 27424,
        kCommercial = 25207,
        kLibelleCommercial = 27425,
        kArticles = 25539,
        kClients = 26384,
        kTousVoientTous = 27428,
    };
    explicit CWizXMLExportPDA1(CWizXMLExportPDA& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The code of the representative chosen for the cradle mode.
    std::string Commercial() const;

    EEditRepDispoPDA m_commercial;

protected:
    LRESULT OnLookupChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Shows and enables the controls of the mode.
    void Dispose();
    void ActiveSuivant();
    void ChoisitAdresse();

    CButtonAdrBook m_carnet;
    char m_attente[7] = {};
};

// The range of representatives of the mobile mode.
class CWizXMLExportPDA2 : public CPageDeFeuille<CWizXMLExportPDA, CPageBornes> {
public:
    explicit CWizXMLExportPDA2(CWizXMLExportPDA& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

class CWizXMLExportPDA3 : public CWizEnvoiOptions {
public:
    explicit CWizXMLExportPDA3(CWizEnvoiCatalogue& sheet)
        : CWizEnvoiOptions(sheet, IDD_XMLEXPORTPDA_OPTIONS) {}
};

class CWizXMLExportPDA7 : public CWizEnvoiContacts {
public:
    explicit CWizXMLExportPDA7(CWizEnvoiCatalogue& sheet)
        : CWizEnvoiContacts(sheet, IDD_XMLEXPORTPDA_CLIENTS) {}
};

class CWizXMLExportPDA : public CWizEnvoiCatalogue {
public:
    static constexpr uint16_t kModeSocle = 1024, kModeMobile = 512;

    // Titled for the devices, with the address from the settings.
    explicit CWizXMLExportPDA(CWnd* parent);
    // Keeps the address in the settings, finished or not.
    ~CWizXMLExportPDA() override;

    LRESULT PrecedenteOptions() const override;
    bool PeutTerminer() override { return CheckDevice(); }
    // In the cradle mode, whether the device is on its cradle (else says so).
    bool CheckDevice();

    uint16_t m_modeAppareil = kModeSocle;
    bool m_tousCommerciaux = true;
    bool m_tousVoientTous = false;
    // The devices' address of the mobile mode, 127 characters at most.
    Chaine m_adresseAppareil;

    EEditRepDispoPDA m_commercialDe, m_commercialA;
    CWizXMLExportPDA1 m_envoi;
    CWizXMLExportPDA2 m_commerciaux;
    CWizXMLExportPDA3 m_options;
    CWizXMLExportPDA7 m_contacts;
};
