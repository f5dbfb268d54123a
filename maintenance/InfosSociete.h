// The company record sheet ("&Coordonnées...", command 5757): the open dossier's identity
// record (legal identification, contact, address), its password and where its dossier lies.
// The sheet works on a copy of the record, taken when it is built; OK writes the copy back, the
// company name into the dossier file when it changed and the new password when the protection
// was changed after the current password was given again. Cancel writes nothing.
#pragma once

#include "maintenance/InfosFields.h"
#include "platform/os/CryptPassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "tables/company/IdentiteDossier.h"
#include "windows/controls/CountryCombo.h"
#include "windows/frames/CPageAssistant.h"

#include <functional>
#include <vector>

class CInfosSociete;

enum : UINT {
    IDD_SOCIETE_IDENTIFICATION = 4150,
    IDD_SOCIETE_CONTACT = 4149,
    IDD_SOCIETE_ADRESSE = 4148,
    IDD_SOCIETE_SECURITE = 4276,
    IDD_SOCIETE_PROPRIETES = 4355,
};

// A page over fields of the sheet's record copy.
class CSocietePage : public CInfosPage {
public:
    CSocietePage(CInfosSociete& sheet, UINT templateId, UINT comboId,
                 tx::maintenance::InfosFields fields);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Whether the page has been shown during this run of the sheet.
    bool Vue() const { return m_vue; }

protected:
    // The texts the combo box offers.
    virtual std::vector<Chaine> TextesCombo() const { return {}; }

private:
    bool m_vue = false;
};

class CSocieteIndentPage : public CSocietePage, public tx::maintenance::IdentificationIds {
public:
    explicit CSocieteIndentPage(CInfosSociete& sheet);
    BOOL OnInitDialog() override;
    void Ecrit(sInfos& infos) override;
    CNIIComboPays& Pays() { return m_pays; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<Chaine> TextesCombo() const override;
    void OnSiretChanged();
    DECLARE_MESSAGE_MAP()

private:
    CNIIComboPays m_pays;
};

class CSocieteContactPage : public CSocietePage {
public:
    explicit CSocieteContactPage(CInfosSociete& sheet);

protected:
    std::vector<Chaine> TextesCombo() const override;
};

class CSocieteAdresse : public CSocietePage {
public:
    explicit CSocieteAdresse(CInfosSociete& sheet);
    void Ecrit(sInfos& infos) override;

protected:
    std::vector<Chaine> TextesCombo() const override;
};

// The dossier's protection: changing it first asks for the current password, once a run.
class CSocieteSecurite : public CPageAssistant {
public:
    enum : UINT {
        kProtege = 25667,
        kMotDePasse = 25668,
        kConfirmation = 25669,
        kMotDePasseLibelle = 25670,
        kConfirmationLibelle = 25671,
    };
    explicit CSocieteSecurite(const Chaine& dossierPath);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // True when the current password was given again (or there is none); asks for it once.
    bool ConfirmCurrentPassword();
    // False, after telling the user, when the new protection cannot be kept.
    bool Validate();
    // Whether the protection was changed after the current password was confirmed.
    bool Change() const { return m_vue && m_confirme && m_modifie; }
    // The hash to store for the protection as the page shows it (empty: none).
    Chaine NouveauHash();

protected:
    void OnProtege();
    void OnMotDePasseChange();
    DECLARE_MESSAGE_MAP()

private:
    void Active();

    CCryptPassword m_password;
    bool m_vue = false;
    bool m_confirme = false;
    bool m_modifie = false;
    // The page's own changes to its controls are not the user's.
    bool m_miseAJour = false;
};

class CSocieteProprietes : public CSocietePage {
public:
    enum : UINT { kNom = 26825, kChemin = 25838 };
    CSocieteProprietes(CInfosSociete& sheet, const Chaine& dossierPath);
    BOOL OnInitDialog() override;

private:
    Chaine m_chemin;
};

class CInfosSociete : public CPropertySheet {
public:
    // The sheet over the identity record of the dossier open from `dossierPath`. OK writes only
    // while `dossierAlone` says that no other workstation has the dossier open.
    CInfosSociete(const Chaine& dossierPath, std::function<bool()> dossierAlone,
                  CWnd* parent = nullptr);
    ~CInfosSociete() override;

    CSocieteIndentPage m_identification;
    CSocieteContactPage m_contact;
    CSocieteAdresse m_adresse;
    CSocieteSecurite m_securite;
    CSocieteProprietes m_proprietes;
    // The copy the pages edit.
    sInfos m_infos;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Writes what the shown pages hold; false keeps the sheet open.
    bool OnOK();

private:
    Chaine m_dossierPath;
    // The record as stored when the sheet was built.
    sInfos m_stocke;
    std::function<bool()> m_dossierAlone;
};
