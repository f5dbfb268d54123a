// The bank remittance window ("Remise en banque"), the application's "Remise en Banque
// (Clients)": the customer receipts not yet remitted of a period, a currency, a kind of method
// (or all) and optionally one method; the user ticks those of today's remittance and validates.
// A remittance of bills of exchange writes the bills' file, one of direct debits the direct
// debits' file, one of transfers the transfer order file (both SEPA or fixed-width); then the
// remittance slip prints, and the print marks the ticked payments remitted with the
// remittance's number, date, label and bank: they leave the list. The file takes its name only
// once the slip has recorded the remittance; a cancelled slip takes it away. The slip also
// prints alone, marking nothing. One remittance window at a time, on one workstation of the
// dossier, and none while customer payments are being entered.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/MarkerFile.h"
#include "lists/grid/EGridLayout.h"
#include "payments/FichierRemise.h"
#include "payments/GridRemiseMsg.h"
#include "payments/PeriodeSaisie.h"
#include "platform/engine/EIxIndexer.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/PaiementRemise.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/EFormView.h"

#include <initializer_list>
#include <memory>
#include <vector>

// The remittance's or the disbursement's document: it holds the lock file of its kind, taken
// before its window is made (CRemiseBqTemplate), until it goes.
class CRemiseBqDoc : public CDocument {
    DECLARE_DYNCREATE(CRemiseBqDoc)
public:
    void GardeVerrou(std::unique_ptr<MarkerFile> verrou) { m_verrou = std::move(verrou); }
    // Refused while a validation runs.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

private:
    std::unique_ptr<MarkerFile> m_verrou;
};

class CRemiseBqMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CRemiseBqMDIChildWnd)
};

class CRemiseBqView : public EFormView, private EIxINotify {
    DECLARE_DYNCREATE(CRemiseBqView)
public:
    enum : UINT {
        kTemplate = 4145,
        kType = 25663,
        kMode = 25205,
        kDevise = 25506,
        kBanque = 25206,
        kLibelle = 25209,
        kDateRemise = 25210,
        kPrefixe = 25242,
        kNumero = 25211,
        kTotal = 25214,
        kGrille = 25204,
        kToutPointer = 5749,
        kToutDepointer = 5750,
        kValider = 20173,
        kImprimer = 20174,
        // The frame's "Enregistrer" validates, its "Impression" prints.
        kEnregistrer = 57603,
        kImpression = 57607,
        kModifierBanque = 4114,
        kCommentaire = 20091,
        kReferenceTire = 5753,
        kProprietes = 5584,
        kMenuLignes = 4481,
        // The list sorted by document number, or by date then document number.
        kTriPieces = 26104,
        kTriDatesPieces = 27578,
    };

    // What tells the customers' remittance window from the suppliers' disbursement window.
    struct sGenreFenetre {
        UINT form;
        uint8_t cote;
        uint32_t titre;
        // The company's counter that numbers the remittances of the side.
        int compteur;
        const char* comboPeriode;
    };

    CRemiseBqView();
    ~CRemiseBqView() override;

    void OnInitialUpdate() override;

    const sRemiseBanque& GetRemise() const { return m_remise; }
    const sTotauxRemise& GetTotaux() const { return m_totaux; }
    EGrid& GetGrille() { return m_grille; }
    // The name the grid's columns are kept under: the title, the kind listed and whether the
    // accounts show (the suppliers' window: the latter alone).
    const Chaine& NomDisposition() const { return m_nomDisposition; }
    bool ValidationEnCours() const { return m_validation; }
    TriRemise Tri() const { return m_tri; }
    // Ticks or unticks a listed payment, as its check box in the grid does.
    void Coche(int32_t pos, bool coche);
    // The grid wrote a line, which was `avant`: the totals follow its tick.
    void LigneEcrite(const tx::rec::Paiement& avant, const tx::rec::Paiement& apres);
    // The grid's menu at `point` (grid coordinates): of the heading (zone 1) or of the lines.
    void AfficheMenuGrille(int zone, CPoint point);

protected:
    explicit CRemiseBqView(const sGenreFenetre& genre);

    void OnToutPointer();
    void OnToutDepointer();
    void OnUpdateSiTotal(CCmdUI* pCmdUI);
    void OnValider();
    // The slip of the ticked payments, the remittance recorded only during a validation.
    void OnImprimer();
    // The cheque letters of the ticked payments, under the remittance the window prepares.
    void OnLettresCheques();
    void OnUpdateLettresCheques(CCmdUI* pCmdUI);
    // The bank account of the selected payment (the payment is written on OK).
    void OnModifierBanque();
    void OnUpdateModifierBanque(CCmdUI* pCmdUI);
    // The comment column, then the drawee reference and drawer name, shown and typed.
    void OnCommentaire();
    void OnReferenceTire();
    void OnProprietes();
    void OnTriPieces() { ChoisitTri(m_triPieces, m_triDatesPieces); }
    void OnTriDatesPieces() { ChoisitTri(m_triDatesPieces, m_triPieces); }
    void OnDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnChangeType();
    void OnChangeDevise();
    // The payment method typed: one known to the table, or none for every method.
    void OnModeSaisi();
    // The period's dates (2125, the control's id).
    LRESULT OnModificationControle(WPARAM wParam, LPARAM lParam);
    // The payment methods' list of the method edit.
    LRESULT OnOuvreListe(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The choices a payment generation left for the window: its date, kind, currency and
    // method preset the list, once; true when there were some.
    bool PrendChoixGeneration();
    void InitTypes();
    void InitDevises();
    void InitBanques();
    // The method edit: a lookup over the payment methods, showing the remittance's method.
    void InitMode();
    // Columns, list and totals again (a new kind shows or hides the bank columns).
    void Reconstruit();
    // The columns kept for the side and kind listed, else those the kind shows first.
    void ChargeColonnes();
    // The sort box `boite` clicked: it clears `autre` when checked; the list follows.
    void ChoisitTri(CButton& boite, CButton& autre);
    // The index of the list's order asked of the indexer (the method chosen leads it); without
    // the right to build one that the file lacks, the list keeps the dates' order.
    void DemandeTri();
    void OnDone(const EIxIndex& built) override;
    void OnError(const EIxIndex& wanted, int status) override;
    // Where the sort choice of the side is kept.
    ERegKey CleTri() const;
    // `colonnes` shown (added at the end when missing), the first one made the active column.
    void MontreColonnes(std::initializer_list<uint32_t> colonnes);
    // The cell of `colonne` on the focused (else the first) line opened for typing.
    void SaisitColonne(uint32_t colonne);
    void Actualise();
    void AfficheTotal();
    void AfficheNumero();
    bool BanqueChoisie();
    // The file of the remittance's kind, asked and written under its provisional name; null
    // when the validation stops. `premiersSepa`: a SEPA direct-debit file, whose first debits
    // turn recurrent once recorded.
    std::unique_ptr<FichierRemise> EcritFichier(uint8_t genre, bool& premiersSepa);
    // The file's name asked (SEPA or fixed-width); null when the user gives none.
    std::unique_ptr<FichierRemise> DemandeFichier(bool sepa);
    // A remittance that writes no file, the payments ticked that go to the bank as a file
    // (transfers, and on the customers' side direct debits and bills) named: true when the user
    // goes on without their file.
    bool AccepteSansFichier();
    std::vector<int32_t> PaiementsCoches();
    // The written file takes its name once the slip recorded the remittance (`remis`), and
    // goes otherwise; either way the user is told what became of it.
    void TermineFichier(FichierRemise& fichier, bool remis);
    // The slip printed (and, while validating, the remittance recorded by it); the validation
    // ends there.
    void ImprimeBordereau();
    // The remittance the window prepares, as its prints take it.
    sBordereauRemise Bordereau() const;
    Chaine CodeBanqueChoisie() const;

    const sGenreFenetre m_genre;
    sRemiseBanque m_remise;
    sTotauxRemise m_totaux;
    CPaiementRemise m_paiements;
    CBanque m_banques;
    std::vector<Chaine> m_codesBanques;
    CGridRemiseMsg m_gestion{*this};
    EGrid m_grille;
    EGridLayout m_disposition;
    Chaine m_nomDisposition;
    CComboBox m_types, m_devises, m_listeBanques;
    // The remittance's total, followed by the symbol of its currency.
    ECurrencyStatic m_total;
    double m_totalAffiche = 0;
    std::string m_symboleTotal;
    GEditCombo m_editMode;
    char m_codeMode[tx::rec::ModeRegl::kCodeModeReglWidth + 1] = {};
    CButton m_triPieces, m_triDatesPieces;
    PeriodeSaisie m_periode;
    CDateEdit m_editDate;
    sDate m_dateRemise{};
    sNumeroPiece m_numero{};
    bool m_colonnesBanque = false;
    TriRemise m_tri = TriRemise::Dates;
    EIxIndex m_triDemande;
    std::unique_ptr<EIxIndexer> m_indexeur;
    bool m_validation = false;
    // Kept between validations: the direct debits' date and kind, the bills' value date and
    // codes...
    sDate m_datePrelevement{};
    int m_typePrelevement = 0;
    sDate m_dateValeur{};
    int m_codeEntree = 0;
    int m_codeAcceptation = 0;
    // ... and the transfers' date and kind.
    sDate m_dateVirement{};
    int m_operationVirement = 0;
};

// The disbursement window ("Décaissements"), the application's "&Décaissements
// (Fournisseurs)": the same work on the supplier payments not yet remitted, whose transfers are
// written to the transfer order file, and whose sheet ("Bordereau de décaissements") prints
// and records the disbursement. One at a time, on one workstation, and none while supplier
// payments are being entered.
class CRemiseVirementView : public CRemiseBqView {
    DECLARE_DYNCREATE(CRemiseVirementView)
public:
    enum : UINT {
        kTemplate = 4379,
        kValider = 20177,
        kImprimer = 20178,
        kLettreCheque = 20111,
        kBoutonLettreCheque = 20179
    };
    CRemiseVirementView();

protected:
    DECLARE_MESSAGE_MAP()
};

// The document templates of the remittance and the disbursement windows (4480).
CMultiDocTemplate* NewRemiseBqTemplate();
CMultiDocTemplate* NewRemiseVirementTemplate();
