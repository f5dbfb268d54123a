// The payments windows of one customer (CReglementsClientView) or one supplier
// (CReglementsFournView), opened from the customers and suppliers lists beside their list. For
// the third party and one currency of documents, the grid lists its payments by tab ("Tous",
// pointed, not pointed, remitted, still to remit) and above it six totals compare them with its
// due dates, with the balance of current operations. Lines are typed in the grid's cells and
// written when the focus leaves them; writing a line not pointed whose amount is that of open
// due dates offers to point it at once. "Echéances..." opens the assignment of the selected
// payment; "Tout pointer" and "Tout dépointer" point or unpoint all the third party's payments at
// once. The grid's context menu adds the sort by date and the maintenance commands. A third party
// whose record another workstation holds gets no window.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"
#include "lists/grid/EGridSettings.h"
#include "payments/PaymentSeams.h"
#include "payments/PeriodeSaisie.h"
#include "platform/os/RegKey.h"
#include "tables/payments/PaiementSaisie.h"
#include "tables/payments/ReglementsTotaux.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/ETabCtrl.h"

#include <memory>

class CGridReglementsMsg;

class CReglementsView : public CFichiersView {
    DECLARE_DYNAMIC(CReglementsView)
public:
    enum : UINT {
        kDevise = 25506,
        kTotalDu = 25191,
        kTotalPaye = 25193,
        kEcart = 25194,
        kPointeDu = 25200,
        kPointePaye = 25201,
        kEcartPointe = 25203,
        kSoc = 25227,
        kOnglets = 26118,
        kGrille = 25185,
        kInserer = 5608,
        kSupprimer = 5607,
        kEcheances = 20236,
        kToutPointer = 20237,
        kToutDepointer = 20238,
        kDepointageGlobal = 20114,
        kDepointageSelection = 20735,
        kTriParDate = 20533,
        kDebloquerRemise = 6301,
        kRecalculSoc = 20536,
        kIgnorerPeriode = 20544,
        kRetablirPeriode = 20534,
        kIgnorerLigne = 20540,
        kRetablirLigne = 20543,
        kRetablirTout = 20539,
        kRazTransfertCompta = 20113,
        kMajMontantsPointes = 20119,
        kImprimerPaiements = 20234,
        kImprimerEcheancier = 20235,
        // The same prints, the line being typed left as it is.
        kImprimerPaiementsSansValider = 26292,
        kImprimerEcheancierSansValider = 25832,
        kProprietes = 5584,
        kMenuGrille = 4628,
        // The customer grid's menu where the internal accounting is kept.
        kMenuGrilleInterne = 20641,
    };

    CReglementsView(UINT templateId, uint8_t cote);
    ~CReglementsView() override;

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;

    const sFenetreReglements& GetFenetre() const { return m_fenetre; }
    const sTotauxReglements& GetTotaux() const { return m_totaux; }
    EGrid& GetGrille() { return m_grille; }
    uint8_t GetOnglet() const { return m_onglet; }
    bool GetTriParDate() const { return m_triParDate; }

    // Lists the tab's payments again and recomputes the totals.
    void Actualise();

protected:
    // Customers: the period of the payments, with its combo and dates.
    virtual bool AvecPeriode() const { return m_fenetre.cote == 0; }

    // A new line before the focused one (at the end without one).
    void OnInserer();
    void OnSupprimer();
    void OnEcheances();
    void OnUpdateEcheances(CCmdUI* pCmdUI);
    void OnToutPointer();
    void OnUpdateToutPointer(CCmdUI* pCmdUI);
    void OnToutDepointer();
    // Something is pointed.
    void OnUpdateToutDepointer(CCmdUI* pCmdUI);
    // Maintenance, each behind its restricted operation: every pointing and link of the third
    // party undone; the selected customer payment's pointing undone.
    void OnDepointageGlobal();
    void OnDepointageSelection();
    void OnUpdateDepointageSelection(CCmdUI* pCmdUI);
    // Customers: the payments by date within the period, or all of them by line.
    void OnTriParDate();
    void OnUpdateTriParDate(CCmdUI* pCmdUI);
    // Maintenance: the selected payment's remittance undone, behind its restricted operation;
    // open on a remitted payment.
    void OnDebloquerRemise();
    void OnUpdateDebloquerRemise(CCmdUI* pCmdUI);
    // Customers: the balance of current operations recomputed; lines ignored and restored, by
    // the selected line, up to two dates, or all of them.
    void OnRecalculSoc();
    void OnIgnorerPeriode();
    void OnRetablirPeriode();
    void OnIgnorerLigne();
    void OnRetablirLigne();
    void OnRetablirTout();
    void OnUpdateClientSeul(CCmdUI* pCmdUI);
    // Maintenance: the selected payment's accounting transfer undone, behind its restricted
    // operation; open on a transferred payment.
    void OnRazTransfertCompta();
    void OnUpdateRazTransfertCompta(CCmdUI* pCmdUI);
    // Maintenance: once the pointed lines balance, the listed pointed payments are pointed for
    // their whole amount.
    void OnMajMontantsPointes();
    // The third party's payments and due-date schedule printed, the line being entered written
    // first, or left as it is.
    void OnImprimerPaiements();
    void OnImprimerEcheancier();
    void OnImprimerPaiementsSansValider();
    void OnImprimerEcheancierSansValider();
    // The grid's display properties: its columns.
    void OnProprietes();
    void OnChangeDevise();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // A tab picked, a period date changed: never an edit of the third party's record.
    LRESULT OnModificationControle(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    friend class CGridReglementsMsg;
    friend class CGridReglementsClientMsg;

    void InitGrille();
    // The customer's column of direct-debit sequences picks among their texts.
    void ChoixSequences();
    void InitOnglets();
    void InitDevises();
    void InitPeriode();
    void AfficheTotaux();
    // The totals as they will be with the line being typed (`saisie`, which was `avant`: the
    // stored line, or the new line as it began), before it is written.
    void AfficheTotauxEnSaisie(const tx::rec::Paiement& saisie, const tx::rec::Paiement& avant);
    void AfficheTotaux(const sTotauxReglements& totaux);
    // Total `index` shows `montant` in the place of the form's item `id`.
    void AfficheMontant(int index, UINT id, const ECurrency& montant);
    // Customers: ignored payments are listed on a dimmed ground.
    void GriseLignesIgnorees();
    // The line being typed is written before a command works on the third party's lines; false
    // when it could not be (the user has been told why), and the command does nothing.
    bool ValideLigneCourante();
    // The grid wrote the line at `pos`: offered to point when it is not, then the totals.
    void LigneEcrite(int32_t pos);
    // A line of the amount of open due dates: the offer to point it at one of them; declined,
    // the focus goes on to the next line.
    void ProposePointage(int32_t pos);
    // The grid's focus one line down.
    void LigneSuivante();
    // The document a pointed payment joined: its payments total and net to pay recomputed.
    void MajReglementsPiece(const tx::rec::Paiement& paiement);
    // The grid's menu at `point` (screen coordinates).
    void AfficheMenu(CPoint point);
    int32_t LigneSelectionnee();
    // "Echéances..." is open: the third party has due dates and is not under global pointing.
    bool PeutAffecter() const;
    // Locks the third party's record; false after telling the user that another workstation
    // holds it.
    bool VerrouilleTiers();
    void Imprime(tx::payments::PartyPrint impression);
    // The pointed lines balance and something is pointed.
    bool MontantsPointesAJour() const;
    void IgnorerLigne(uint8_t valeur);
    void SolderEcheancier(uint8_t valeur);
    void RecalculeSoc();

    sFenetreReglements m_fenetre;
    uint8_t m_onglet = kOngletTous;
    bool m_triParDate = false;
    sTotauxReglements m_totaux;
    CPaiementSaisie m_paiements;
    std::unique_ptr<CGridReglementsMsg> m_gestion;
    EGrid m_grille;
    // The grid's columns, kept per side.
    EGridSettings m_reglages;
    ETabCtrl m_onglets;
    CComboBox m_devises;
    // The totals (due, paid, difference, the same ticked) and the third party's balance, each
    // followed by the symbol of the window's currency.
    static constexpr int kNbMontants = 7;
    ECurrencyStatic m_montants[kNbMontants];
    double m_valeurs[kNbMontants] = {};
    std::string m_symbole;
    PeriodeSaisie m_periode;
    ERegKey m_cle;
    Chaine m_titreTiers;
    // Held while the window is open: the bank remittance and the write-off wait for it.
    std::unique_ptr<MarkerFile> m_verrou;
    // The third party's record, locked while the window is open: one workstation at a time
    // enters its payments.
    std::unique_ptr<EDataTable> m_tiers;
    // Refused for that lock: the window closes without keeping its settings.
    bool m_refusee = false;
    bool m_fermeture = false;
};

class CReglementsClientView : public CReglementsView {
    DECLARE_DYNCREATE(CReglementsClientView)
public:
    static constexpr UINT kTemplate = 4331;
    CReglementsClientView();
};

class CReglementsFournView : public CReglementsView {
    DECLARE_DYNCREATE(CReglementsFournView)
public:
    static constexpr UINT kTemplate = 4373;
    CReglementsFournView();
};
