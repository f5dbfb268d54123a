// The bank remittance window ("Remise en banque"), the application's "Remise en Banque
// (Clients)": the customer receipts not yet remitted of a period, a currency, a kind of method
// (or all) and optionally one method; the user ticks those of today's remittance and validates.
// A remittance of bills of exchange writes the bills' file, one of direct debits the direct
// debits' file (SEPA or fixed-width); then the ticked payments are marked remitted with the
// remittance's number, date, label and bank, and leave the list. One remittance window at a
// time, on one workstation of the dossier, and none while customer payments are being entered.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"
#include "payments/PeriodeSaisie.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/PaiementRemise.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/EFormView.h"

#include <memory>
#include <vector>

class CRemiseBqDoc : public CDocument {
    DECLARE_DYNCREATE(CRemiseBqDoc)
public:
    // Refused, after saying why, while customer payments are entered or another workstation
    // remits; the remittance's lock file is held until the document goes.
    BOOL OnNewDocument() override;
    // Refused while a validation runs.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

private:
    std::unique_ptr<MarkerFile> m_verrou;
};

class CRemiseBqMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CRemiseBqMDIChildWnd)
};

class CRemiseBqView : public EFormView {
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
    };

    CRemiseBqView();
    ~CRemiseBqView() override;

    void OnInitialUpdate() override;

    const sRemiseBanque& GetRemise() const { return m_remise; }
    const sTotauxRemise& GetTotaux() const { return m_totaux; }
    EDataListCtrl& GetLignes() { return m_lignes; }
    bool ValidationEnCours() const { return m_validation; }
    // Ticks or unticks a listed payment, as its check box in the grid does.
    void Coche(int32_t pos, bool coche);

protected:
    void OnToutPointer();
    void OnToutDepointer();
    void OnUpdateSiTotal(CCmdUI* pCmdUI);
    void OnValider();
    void OnChangeType();
    void OnChangeDevise();
    // The payment method typed: one known to the table, or none for every method.
    void OnModeSaisi();
    // The period's dates (2125, the control's id).
    LRESULT OnModificationControle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void InitTypes();
    void InitDevises();
    void InitBanques();
    // Columns, list and totals again (a new kind shows or hides the bank columns).
    void Reconstruit();
    void Actualise();
    void AfficheTotal();
    void AfficheNumero();
    bool BanqueChoisie();
    // The file of the remittance's kind, asked and written; false when the validation stops.
    bool EcritFichier(uint8_t genre);
    Chaine DemandeChemin(bool sepa);
    void MarqueRemise();

    sRemiseBanque m_remise;
    sTotauxRemise m_totaux;
    CPaiementRemise m_paiements;
    CBanque m_banques;
    std::vector<Chaine> m_codesBanques;
    EDataListCtrl m_lignes;
    CComboBox m_types, m_devises, m_listeBanques;
    PeriodeSaisie m_periode;
    CDateEdit m_editDate;
    sDate m_dateRemise{};
    sNumeroPiece m_numero{};
    bool m_colonnesBanque = false;
    bool m_remplissage = false;
    bool m_validation = false;
    // Kept between validations: the direct debits' date and kind, the bills' value date and
    // codes.
    sDate m_datePrelevement{};
    int m_typePrelevement = 0;
    sDate m_dateValeur{};
    int m_codeEntree = 0;
    int m_codeAcceptation = 0;
};

// The document template of the remittance window (4480).
CMultiDocTemplate* NewRemiseBqTemplate();
