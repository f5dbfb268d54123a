// "Factures périodiques": the periodic invoices of one customer or of one customer family,
// opened from the customers list (20259) and from the customer families list (20260). The
// holder's periodic invoices are copied into a working copy that the grid shows; the form above
// edits one line of it (its period, frequency, model document, generation options and alert),
// which "Enregistrer la ligne" writes into the copy. Saving the card replaces the holder's
// periodic invoices in the dossier with the copy, in one transaction; a family's are then
// offered to its customers, and a customer's periodic-invoicing flag follows whether any is
// left.
#pragma once

#include "dictionary/rec/FactPeriode.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "tables/reference/CFactPeriode.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/CFichiersView.h"

#include <array>
#include <map>
#include <string>

class CPiece;

class CFacturesPeriodiquesView : public CFichiersView {
    DECLARE_DYNCREATE(CFacturesPeriodiquesView)
public:
    static constexpr UINT kTemplate = 4581;
    enum : UINT {
        kDebut = 25677,
        kFin = 25267,
        kHebdo = 25606,
        kMensuelle = 25600,
        kBimestrielle = 25620,
        kTrimestrielle = 25619,
        kSemestrielle = 25622,
        kAnnuelle = 25625,
        kProchaineFacture = 26330,
        kDateSuivante = 25234,
        kTypePiece = 25664,
        kChoixPiece = 26309,
        kNumero = 25658,
        kMajPrix = 28139,
        kPromotions = 27288,
        kDonneesClient = 25970,
        kDonneesPiece = 25971,
        kAlertes = 26508,
        kJoursAlerte = 27677,
        kDateAlerte = 27678,
        kAvantProchaine = 25359,
        kAvantFin = 26554,
        kGrille = 27207,
        kMenuGrille = 4872,
        // Commands of the grid's menu.
        kNouvelleLigne = 20261,
        kEnregistrerLigne = 20262,
        kRestaurerTout = 20263,
        kSupprimerLigne = 20264,
        kEnregistrerTout = 20265,
        kListeAGenerer = 20610,
        kProprietes = 5584,
    };

    CFacturesPeriodiquesView();
    ~CFacturesPeriodiquesView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;
    void InitLayout() override;
    // "Enregistrer tout": the working copy replaces the holder's periodic invoices.
    BOOL SaveRecord() override;

    // The line the form edits: the stored bytes of a periodic invoice.
    unsigned char* Line() { return m_line.data(); }
    tx::rec::FactPeriode LineRec() { return tx::rec::FactPeriode(m_line.data()); }
    CGridCtrl& Grid() { return m_grid; }
    CGridData& GridData() { return m_data; }
    bool IsNewLine() const { return m_nouvelleLigne; }
    bool IsLineModified() const { return m_ligneModifiee; }
    uint8_t TypeTiers() const { return m_typeTiers; }
    EEditNoPiece& NumeroEdit() { return m_numero; }

    // The frequency radios, the line commands and the change of a control, as the user gives
    // them.
    void OnFrequence(UINT id);
    void OnNouvelleLigne();
    bool EnregistreLigne();
    void OnSupprimerLigne();
    void OnRestaurerTout();
    void OnEnregistrerTout() { SaveRecord(); }
    void OnModification(UINT id);

protected:
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridRowChanged(WPARAM wParam, LPARAM lParam);
    void OnProchaineFacture();
    void OnDonnees(UINT id);
    void OnAlerteBase(UINT id);
    void OnAvantProchaine() { OnAlerteBase(kAvantProchaine); }
    void OnAvantFin() { OnAlerteBase(kAvantFin); }
    void OnAlertes();
    void OnMajPrix();
    void OnPromotions();
    void OnTypePiece();
    // "Numéro :": the model picked in the sales list, on the documents of the line's kind.
    void OnChoixPiece();
    // The document picked becomes the line's model (kind, prefix and number).
    void PrendModele(const CPiece& piece);
    void OnJoursAlerte();
    void OnEnregistrerLigneCmd() { EnregistreLigne(); }
    void OnProperties();
    // The invoices periodic invoicing would generate for the holder.
    void OnListeAGenerer();
    void OnUpdateNouvelleLigne(CCmdUI* pCmdUI);
    void OnUpdateEnregistrerLigne(CCmdUI* pCmdUI);
    void OnUpdateSupprimerLigne(CCmdUI* pCmdUI);
    void OnUpdateModifie(CCmdUI* pCmdUI);
    // What the dossier holds is printed: not while the card has changes of its own.
    void OnUpdateNonModifie(CCmdUI* pCmdUI);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The holder from the card's record.
    void PrendTiers();
    void InitControles();
    void InitGrille();
    // Loads the holder's periodic invoices into the working copy and shows the first.
    void ChargeTiers();
    // Shows the working copy's current record as the line.
    void AfficheLigne();
    void RafraichitLigne();
    void RafraichitDates();
    void EnableAlertes();
    void RechargeGrille();
    void CheckFrequence();
    // The line is a periodic invoice of the dossier already (same key 0).
    bool EstDansDossier();
    // Before saving: the line first, then the copy replaces the dossier's; false when refused.
    bool AvantEnregistrement();
    void ApresEnregistrement();
    // The customer's periodic-invoicing flag follows whether it has periodic invoices left.
    void MajIndicateurClient();
    // The family's periodic invoices onto its customers, when the user wants it.
    void CopieAuxClients();

    // A periodic invoice's stored bytes.
    using Enregistrement = std::array<unsigned char, tx::rec::FactPeriode::kStoredLength>;

    uint8_t m_typeTiers = 0;
    std::string m_codeTiers;
    std::string m_nomTiers;
    std::string m_titreTiers;
    std::array<unsigned char, tx::rec::FactPeriode::kBufferLength> m_line{};
    bool m_ligneModifiee = false;
    bool m_nouvelleLigne = false;
    // The working copy's record the line shows; -1 for a new line.
    int32_t m_ligne = -1;
    bool m_affichage = false;
    bool m_rechargement = false;

    CFactPeriodeTemp m_copie;
    // Each line of the copy as it was loaded from the dossier, by its position in the copy.
    std::map<int32_t, Enregistrement> m_charges;
    // The grid reads through its own object, leaving the copy's buffer alone.
    CFactPeriodeTemp m_lignesGrille;
    CGridData m_data;
    CGridCtrl m_grid;
    CGridSettings m_gridSettings;
    CDateEdit m_debut, m_fin;
    EEditNoPiece m_numero;
    CComboBox m_types;
};
