// The advanced dunning window ("Opérations" > "Relances" > "Relances Avancées..."): the
// criteria on three tabs (due dates and levels, customers, currencies), the generation of the
// list of the customers due a reminder, and the due dates of a customer of the list. One window
// at a time; the list's commands work with the criteria of the last generation.
#pragma once

#include "crm/dunning/ClientRelanceAvancee.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tables/payments/RelanceAvancee.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/EFormView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBrowseFilters;
class CBrowseGridMethod;
class GEditCombo;

// What the dunning window asks of the program: the due-date schedule of customers (their record
// positions), the dunning letters or telephone list under criteria, the e-mail of a customer's
// letter (its record), the payments entry of a customer (its code), and the list window of a
// range edit's table, opened or brought forward to serve that edit.
struct RelanceServices {
    std::function<void(const std::vector<int32_t>& clients)> imprimeEcheancier;
    std::function<void(const SRelanceAvancee& criteres)> imprimeRelances;
    std::function<void(const SRelanceAvancee& criteres, const unsigned char* client)> envoiParMail;
    std::function<void(const std::string& code)> reglements;
    std::function<void(GEditCombo& plage)> ouvreListe;
};
void SetRelanceServices(RelanceServices services);

class CRelanceDoc : public CDocument {
    DECLARE_DYNCREATE(CRelanceDoc)
public:
    // Refused when a dunning window is open already: that one comes to the front.
    BOOL OnNewDocument() override;
};

class CRelanceView : public EFormView {
    DECLARE_DYNCREATE(CRelanceView)
public:
    enum : UINT {
        kForm = 4924,
        kOnglets = 27465,
        kGrille = 27207,
        kMasquerRecents = 28149,
        kJoursDepuis = 28110,
        kJoursDepuisSpin = 26782,
        kTypeRelance = 26241,
        kGenerer = 27320,
        kDateReference = 26841,
        kJoursMin = 25621,
        kJoursMinSpin = 25626,
        kSeuilAuto = 25595,
        kSeuilFixe = 25605,
        kMontantFixe = 25629,
        kModeIncremente = 25793,
        kModeFiche = 25615,
        kModeFixe = 25794,
        kNiveauFixe = 26895,
        kNiveauFixeSpin = 25708,
        kModeJours = 25795,
        kJours1 = 25622,
        kJours1Spin = 25627,
        kJours2 = 25623,
        kJours2Spin = 25628,
        kJours3 = 25624,
        kJours3Spin = 25631,
        kRenvoi = 28133,
        kCodeDe = 25067,
        kCodeA = 25068,
        kNomDe = 25070,
        kNomA = 25073,
        kFamilleDe = 25535,
        kFamilleA = 25536,
        kCodePostalDe = 25077,
        kCodePostalA = 25081,
        kRepresentantDe = 25248,
        kRepresentantA = 25249,
        kClassement = 26236,
        kDeviseDe = 26184,
        kDeviseA = 26186,
        kDeviseLocale = 26002,
        kFiltres = 25245,
        kEditeFiltres = 20001,
        kMenuGrille = 4926,
        // The list's commands.
        kVisualiser = 20603,
        kEcheancier = 20604,
        kImprimer = 20605,
        kTelecopie = 20606,
        kEmail = 20607,
        kReglements = 20609,
        kTelephone = 20608,
        kProprietes = 5584,
    };

    CRelanceView();
    ~CRelanceView() override;

    void OnInitialUpdate() override;

    const SRelanceAvancee& Criteres() const { return m_criteres; }
    const SRelanceAvancee& CriteresAppliques() const { return m_applique; }
    CGridCtrl& Grille() { return m_grille; }
    tx::crm::CClientRelanceAvancee& Clients() { return m_clients; }
    int OngletCourant() const { return m_onglet; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnGenerer();
    void OnVisualiser();
    void OnEcheancier();
    void OnImprimer();
    void OnTelephone();
    // Each selected customer's letter by e-mail, in selection order.
    void OnEmail();
    // No fax service is installed: the fax stays unavailable.
    void OnUpdateTelecopie(CCmdUI* pCmdUI);
    void OnReglements();
    void OnProprietes();
    // The saved filter chosen for the customers, and the filter list.
    void OnChangeFiltre();
    void OnEditeFiltres();
    void OnUpdateSelection(CCmdUI* pCmdUI);
    // The letters (or the telephone list) under the criteria of the last generation.
    void ImprimeRelances(bool telephone);
    void OnChangeOnglet(NMHDR* notify, LRESULT* result);
    LRESULT OnMenuGrille(WPARAM wParam, LPARAM lParam);
    // A range edit asks for its table's list.
    LRESULT OnOuvreListe(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void InitControles();
    void InitPlages();
    void InitDevises();
    void InitClassement();
    void InitGrille();
    void AfficheCriteres();
    // The level mode and the threshold after the radios, and what they enable.
    void UpdateOptionControls();
    void OnValueChanged(UINT id);
    void AfficheOnglet(int onglet);
    // The positions of the selected rows, in selection order.
    std::vector<int32_t> Selection();

    SRelanceAvancee m_criteres;
    SRelanceAvancee m_applique;
    tx::crm::CClientRelanceAvancee m_clients;
    CTabCtrl m_onglets;
    CDateEdit m_dateReference;
    CButton m_masquerRecents, m_seuilAuto, m_seuilFixe, m_modeIncremente, m_modeFiche, m_modeFixe,
        m_modeJours, m_renvoi, m_deviseLocale;
    CEdit m_joursDepuis, m_joursMin, m_montantFixe, m_niveauFixe, m_jours1, m_jours2, m_jours3;
    CSpinButtonCtrl m_joursDepuisSpin, m_joursMinSpin, m_niveauFixeSpin, m_jours1Spin, m_jours2Spin,
        m_jours3Spin;
    CComboBox m_typeRelance, m_classement, m_deviseDe, m_deviseA, m_filtres;
    // The customers' ranges: lookup edits bound to the edited criteria.
    std::vector<std::unique_ptr<GEditCombo>> m_plages;
    // The postcodes are those of the dossier's country.
    int16_t m_paysDossier = 0;
    CGridCtrl m_grille;
    CGridData m_donnees;
    CGridSettings m_colonnes;
    std::unique_ptr<CBrowseGridMethod> m_methode;
    std::unique_ptr<CBrowseFilters> m_filtresSauves;
    int m_onglet = 0;
    bool m_majOptions = false;
    bool m_affichage = false;
};

// The window's document template (4480); one window at most.
CMultiDocTemplate* NewRelanceTemplate();
