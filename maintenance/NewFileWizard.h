// The new-dossier wizard: the company's name and the folder of its dossier, its legal
// identification, its address, its contact and the dossier currency, page by page. It writes
// nothing to disk: on Finish the caller reads the folder path, the identity record and the
// currency code it chose.
#pragma once

#include "maintenance/InfosFields.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "tables/company/IdentiteDossier.h"
#include "windows/controls/CountryCombo.h"
#include "windows/frames/CPageDeFeuille.h"

#include <utility>
#include <vector>

class CNewFileWizard;

enum : UINT {
    IDD_NEWFILE_SOC = 2510,
    IDD_NEWFILE_IDENTIFICATION = 2512,
    IDD_NEWFILE_ADRESSE = 2514,
    IDD_NEWFILE_CONTACT = 2515,
    IDD_NEWFILE_DEVISE = 4521,
};

// A page of the wizard over the identity record: filled from it when the page is first shown,
// written back into it whenever the page is left.
class CNewFilePage : public CPageDeFeuille<CNewFileWizard, CInfosPage> {
public:
    CNewFilePage(CNewFileWizard& sheet, UINT templateId, UINT title, UINT subtitle, UINT comboId,
                 std::vector<std::pair<UINT, InfosField>> fields);
    BOOL OnKillActive() override;
};

class CNewFileSocPage : public CPageDeFeuille<CNewFileWizard> {
public:
    enum : UINT { kNom = 26793, kChemin = 26794, kFichier = 26795, kParcourir = 26796 };
    explicit CNewFileSocPage(CNewFileWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    const Chaine& GetNom() const { return m_nom; }
    const Chaine& GetChemin() const { return m_chemin; }
    const Chaine& GetBase() const { return m_base; }
    // The folder of the new dossier for `name` in `base`: the name made a valid file name without
    // its apostrophes, numbered from 1 when that name is taken; empty for an empty name.
    static Chaine NomRepertoire(const Chaine& base, const Chaine& name);
    // What the page says of the dossier's file for `name` in `base`: the file's name (the
    // folder's, with `extension`) and, when that is not the name as typed, why: characters a
    // file name does not take were left out, or a dossier of that name is already there.
    static Chaine Explication(const Chaine& base, const Chaine& name, const Chaine& extension);
    // The base folder alone for an empty folder name, else the folder within it.
    static Chaine Chemin(const Chaine& base, const Chaine& folder);
    void SetBase(const Chaine& base);

protected:
    void OnDataChanged();
    void OnParcourir();
    DECLARE_MESSAGE_MAP()

private:
    void Recalcule(bool folderName);

    Chaine m_base;
    Chaine m_repertoire;
    Chaine m_chemin;
    Chaine m_nom;
};

class CNewFileIdentificationPage : public CNewFilePage, public tx::maintenance::IdentificationIds {
public:
    explicit CNewFileIdentificationPage(CNewFileWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    CNIIComboPays& Pays() { return m_pays; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSiretChanged();
    DECLARE_MESSAGE_MAP()

private:
    CNIIComboPays m_pays;
};

class CNewFileAddressPage : public CNewFilePage {
public:
    explicit CNewFileAddressPage(CNewFileWizard& sheet);
    BOOL OnInitDialog() override;
};

class CNewFileContactPage : public CNewFilePage {
public:
    explicit CNewFileContactPage(CNewFileWizard& sheet);
    BOOL OnInitDialog() override;
};

class CNewFileDevisePage : public CPageDeFeuille<CNewFileWizard> {
public:
    enum : UINT { kDevise = 25506, kSaisirBanque = 25507 };
    explicit CNewFileDevisePage(CNewFileWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    CComboBox& Devises() { return m_devises; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CComboBox m_devises;
};

class CNewFileWizard : public CPropertySheet {
    DECLARE_DYNAMIC(CNewFileWizard)
public:
    // Page 1 proposes a folder under `dossiersFolder` for the new dossier.
    explicit CNewFileWizard(const Chaine& dossiersFolder, CWnd* parent = nullptr);

    // The folder of the new dossier, as page 1 shows it.
    const Chaine& GetFolderPath() const { return m_soc.GetChemin(); }
    // Cancel, Escape and the close box ask before what was typed is dropped.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CNewFileSocPage m_soc;
    CNewFileIdentificationPage m_identification;
    CNewFileAddressPage m_adresse;
    CNewFileContactPage m_contact;
    CNewFileDevisePage m_devise;
    sInfos m_infos;
    Chaine m_extension = ".tdf";
    // The currency chosen on the last page; empty when none was.
    Chaine m_codeDevise;
    // Whether the firm's bank details are to be given as soon as the new dossier is open.
    bool m_saisirBanque = false;
    const Chaine m_dossiersFolder;
};
