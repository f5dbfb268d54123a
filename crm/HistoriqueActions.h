// The action history of one customer ("Relation Client"), a second card view of the customers
// list: the customer's actions in an editable grid, one tab per kind, sorted by date, deal or
// kind in either direction, narrowed by priority, executed state, e-mail direction and deal.
// The customer's record stays locked while the window is open; its tab, sort and filters are
// kept per user.
#pragma once

#include "crm/ActionLabels.h"
#include "crm/HistActionFilter.h"
#include "crm/HistoriqueActionsMsg.h"
#include "crm/PeriodeToutes.h"
#include "lists/grid/EGridLayout.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/os/RegKey.h"
#include "tables/base/EFilters.h"
#include "tables/parties/CAffaire.h"
#include "tables/parties/CContacts.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/SortDirectionButton.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/ETabCtrl.h"

#include <memory>

class CHistoriqueActions : public CFichiersView {
    DECLARE_DYNCREATE(CHistoriqueActions)
public:
    enum : UINT {
        kTemplate = 4576,
        kAffaire = 26361,
        kTri = 5538,
        kCroissant = 26486,
        kPriorite = 26252,
        kPeriode = 26248,
        kDu = 25265,
        kAu = 25267,
        kEmailEntrant = 25946,
        kExecutees = 25947,
        kFicheAffaire = 26462,
        kOnglets = 26118,
        kGrille = 27207,
        kInserer = 5608,
        kSupprimer = 5607,
        kFiltres = 25245,
        kBoutonFiltre = 26463,
        kNouveauFiltre = 6200,
        kOuvrirPieceJointe = 20220,
        kEnvoyerEmail = 20203,
        kLettre = 20185,
        kEnvoyerEmailSortant = 20180,
        kConsulterPiece = 20223,
        kProgrammerTache = 20184,
        kProgrammerAppel = 20226,
        kAgenda = 20258,
        kImporterEmail = 20254,
        kProprietes = 5584,
        kImprimer = 20257,
        kMenuGrille = 4897,
        kMenuProprietes = 4466,
        kContactChoisi = 7926,
        kAffaireChoisie = 7927,
        kMarqueCroissant = 4781,
        kMarqueDecroissant = 4782,
    };

    CHistoriqueActions();
    ~CHistoriqueActions() override;

    void OnInitialUpdate() override;
    void UpdateTitle() override;
    // Coming back to the window lists the actions again (others may have written some), unless
    // the window only opened a list for a cell.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // The grid's context menu at `point` (grid coordinates): its properties on the headings
    // (zone 1), the window's commands elsewhere.
    void ShowMenu(int zone, CPoint point);
    // Applies the sort and filters and lists the actions again.
    void Refresh();
    // A double click on the heading of the date, deal or kind column: sorts on it, or turns the
    // order round when the list is already sorted on it.
    void TriParColonne(uint32_t column);
    // The list of the deals or of the customer's contacts for the cell of `column` on the line
    // being edited, `text` searched; the record picked goes to the cell.
    void ChoisitDansListe(uint32_t column, const Chaine& text);
    // The grid's columns for the current kind tab: those kept under the tab's layout name, else
    // the tab's own.
    void BuildColumns();
    // The name the columns of the kind tab `type` are kept under.
    static Chaine LayoutName(uint16_t type);

    CHistActionFilter& Actions() { return m_actions; }
    const sFiltreActions& Filtre() const { return m_filtre; }
    EGrid& Grid() { return m_grille; }
    // The kind of a tab, and the tab of a kind.
    static uint16_t TypeOfTab(int tab) { return uint16_t(tab <= 4 ? tab : tab + 1); }
    static int TabOfType(uint16_t type) { return type <= 4 ? type : type - 1; }

protected:
    void OnInserer();
    void OnSupprimer();
    void OnTri();
    void OnCroissant();
    void OnPriorite();
    void OnEtatsCoches();
    void OnAffaire();
    // The card of the deal the filter names.
    void OnFicheAffaire();
    // The saved filter chosen becomes the condition of the listed actions.
    void OnChoixFiltre();
    // The saved filters of the actions, edited in their list (a right of the user).
    void OnNouveauFiltre();
    // The file attached to the current action, opened by the desktop.
    void OnOuvrirPieceJointe();
    void OnUpdateOuvrirPieceJointe(CCmdUI* pCmdUI);
    // The current action's e-mail to its contact; the second command only for an e-mail sent.
    void OnEnvoyerEmail();
    void OnUpdateEnvoyerEmail(CCmdUI* pCmdUI);
    void OnUpdateEnvoyerEmailSortant(CCmdUI* pCmdUI);
    // A letter to the customer; its recorded actions are then listed.
    void OnLettre();
    void OnUpdateLettre(CCmdUI* pCmdUI);
    // The document the current action refers to, in its window.
    void OnConsulterPiece();
    void OnUpdateConsulterPiece(CCmdUI* pCmdUI);
    // The agenda event of the current action, or a new one of the customer (a task or
    // appointment, a call) on the new line; on the tabs of all kinds and of that kind.
    void OnProgrammerTache();
    void OnProgrammerAppel();
    void OnUpdateProgrammerTache(CCmdUI* pCmdUI);
    void OnUpdateProgrammerAppel(CCmdUI* pCmdUI);
    void OnAgenda();
    // The mails of the user's mailbox chosen in the import dialog become the customer's actions.
    void OnImporterEmail();
    void OnUpdateImporterEmail(CCmdUI* pCmdUI);
    // The columns of the tab and their look, chosen by the user and kept under the tab's name.
    void OnProprietes();
    // The customer-relations print of this customer's actions (both print commands).
    void OnFilePrint() override;
    void OnUpdateImprimer(CCmdUI* pCmdUI);
    // The tab strip's change.
    LRESULT OnModificationControle(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Locks the customer's record; false after telling the user that another workstation
    // holds it.
    bool VerrouilleClient();
    void LitReglages();
    void Programme(int16_t type);
    // The action of the grid's focused line read into `actions`; false on the new line or none.
    bool LitActionCourante(CHistAction& actions);
    void InitControles();
    void InitPeriode();
    void InitChoixListes();
    void InitFiltres();
    // The attached file of the current action when it exists; empty otherwise.
    Chaine PieceJointeCourante();
    // The period chosen (or typed) becomes the filter's; false when it did not change.
    bool PrendPeriode();
    // What the columns shown need beyond their fields: the priorities' labels.
    void PrepareColumns();
    // The sort's column marked with its direction, the others unmarked; the sort chosen in its
    // combo.
    void MontreTri();

    sFiltreActions m_filtre;
    CHistActionFilter m_actions;
    CCHistoriqueActionsMsg m_msg{*this};
    EGrid m_grille;
    EGridLayout m_disposition;
    ETabCtrl m_onglets;
    CPeriodeToutes m_periode;
    EFilters m_tableFiltres;
    CFilterTableStorage m_stockageFiltres{m_tableFiltres.IsOpen() ? &m_tableFiltres : nullptr};
    CComboBox m_filtres;
    CDateEdit m_du, m_au;
    sDate m_debut, m_fin;
    CComboBox m_tri, m_priorite;
    CSortDirectionButton m_croissant;
    CButton m_executees, m_emailEntrant;
    // The customer's contacts and the deals, picked in their lists for the grid's cells.
    CContacts m_contacts;
    EEditComboContact m_contactChoix;
    char m_contactNom[82] = {};
    CAffaire m_affaires;
    GEditCombo m_affaireChoix;
    char m_affaireCode[8] = {};
    // The deal filter, looked up in the deals' list.
    CAffaire m_affairesFiltre;
    GEditCombo m_affaireFiltre;
    char m_affaireFiltreCode[8] = {};
    CTypeAction m_types;
    CPrioriteAction m_priorites;
    ERegKey m_cle;
    Chaine m_titreClient;
    std::unique_ptr<EDataTable> m_client;
    // The customer's relations switch: without it the history is read only.
    bool m_relationActive = false;
    // Set while a list picks for a cell: the window's next activation keeps its lines.
    bool m_sansRechargement = false;
    // Refused for the lock: the window closes without keeping its settings.
    bool m_refusee = false;
};
