// "Envoi de pièces de vente": the sales documents of one kind (quotes, customer orders,
// delivery notes or invoices) chosen by period or by number range, then sent by exchange mail
// to a recipient or written into an XML file. The wizard only chooses: after Finish, the
// command that opened it reads the kind, the documents, the way and the mail or the file.
#pragma once

#include "exchange/intercompany/EToEMsg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/MailEdit.h"
#include "windows/controls/MaskEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CPageDeFeuille.h"

#include <cstdint>
#include <string>
#include <vector>

class CWizEnvoiCommandes;

// The kind and the period.
class CWizEnvoiCommandes1 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4507, kType = 25483, kPeriode = 25379, kDu = 25265, kAu = 25267 };
    explicit CWizEnvoiCommandes1(CWizEnvoiCommandes& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

private:
    CComboBox m_types;
    EComboDefaultDate m_periode;
    CDateEdit m_du, m_au;
};

// The number range (both empty: the period alone).
class CWizEnvoiCommandes2 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4508, kDu = 25523, kAu = 25524 };
    explicit CWizEnvoiCommandes2(CWizEnvoiCommandes& sheet);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    EEditNoPiece m_du, m_au;
};

// Next gathers the documents, showing each one's title as it goes.
class CWizEnvoiCommandes3 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4512, kConsigne = 25922, kProgression = 25271, kGroupe = 26001 };
    explicit CWizEnvoiCommandes3(CWizEnvoiCommandes& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

// How many documents were found, and by mail or into a file.
class CWizEnvoiCommandes4 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4509, kTexte = 26117, kParMail = 26471, kParFichier = 26472 };
    explicit CWizEnvoiCommandes4(CWizEnvoiCommandes& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

private:
    std::string m_modeleMail, m_modeleFichier;
};

// The mail's recipient: the last one proposed, a name validated resolved to its addresses.
class CWizEnvoiCommandes5 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4510, kNom = 26365, kAdresse = 26015 };
    explicit CWizEnvoiCommandes5(CWizEnvoiCommandes& sheet);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    ETarlenMailEdit m_nom;
};

// The XML file written; the last one proposed.
class CWizEnvoiCommandes6 : public CPageDeFeuille<CWizEnvoiCommandes> {
public:
    enum : UINT { IDD = 4511, kFichier = 25029, kParcourir = 7771 };
    explicit CWizEnvoiCommandes6(CWizEnvoiCommandes& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
};

class CWizEnvoiCommandes : public CPropertySheet {
public:
    // `reference`: the sending firm, given to the mail as its reference.
    CWizEnvoiCommandes(const Chaine& reference, CWnd* parent);

    // The documents of the kind in the period or, with a number given, in the number range
    // and the period: their positions in key order.
    void Prepare(CWnd* progress);
    bool NumerosVides() const;
    const Chaine& Reference() const { return m_reference; }

    std::vector<int32_t> m_selection;
    sDate m_debut, m_fin;
    sNumeroPiece m_noDebut, m_noFin;
    uint8_t m_type = 21;
    EToEMsg m_message;
    uint8_t m_envoiMail = 1; // 1 by mail, 0 into an XML file
    Chaine m_fichier;

private:
    Chaine m_reference;
    CWizEnvoiCommandes1 m_page1;
    CWizEnvoiCommandes2 m_page2;
    CWizEnvoiCommandes3 m_page3;
    CWizEnvoiCommandes4 m_page4;
    CWizEnvoiCommandes5 m_page5;
    CWizEnvoiCommandes6 m_page6;
};
