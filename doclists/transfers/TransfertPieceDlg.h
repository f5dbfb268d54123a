// The dialog of a transfer: the kind the selected documents become (the choices their kind and
// transfer state allow), the date, the customer or supplier of a single document and the
// options of the generation, kept per user ("Transfert Pièces Vente" / "Transfert Pièces
// Achat"). OK checks the user's right on the kind, the invoices' chronology (sales), the last
// inventory date and the customer or supplier; a blocked one ends the dialog with Cancel.
#pragma once

#include "doclists/transfers/SupplierOrdersFromOrders.h"
#include "doclists/transfers/TargetPieceDlg.h"
#include "doclists/transfers/TransferChoices.h"

#include <utility>

class CTransfertPieceDlg : public CTargetPieceDlg {
    DECLARE_DYNAMIC(CTransfertPieceDlg)
public:
    static constexpr UINT kTemplate = 4137;
    enum : UINT {
        kRadioDevis = 25982,
        kRadioCommande = 25147,
        kRadioBonLivraison = 25148,
        kRadioFacture = 25149,
        kNouvelleDate = 26101,
        kQuantiteNulle = 25833,
        kTextes = 26146,
        kInitCommentaire = 27578,
        kCheckCommandeFournisseur = 26111,
    };

    explicit CTransfertPieceDlg(const std::vector<int32_t>& selection, CWnd* parent = nullptr);
    ~CTransfertPieceDlg() override;

    uint8_t GetTarget() const { return m_target; }
    // The engine's options for the transfer the dialog set.
    virtual sTransfert Options() const;
    // Customer orders to become supplier orders, with their options.
    bool IsSupplierOrder() const { return m_supplierOrder; }
    tx::doclists::SupplierOrderOptions SupplierOptions() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    using Choice = std::pair<UINT, uint8_t>; // radio button, kind
    CTransfertPieceDlg(UINT templateId, tx::doclists::Side side,
                       const std::vector<int32_t>& selection, Controls controls,
                       std::vector<Choice> choices, CWnd* parent);

    void OnChoice(UINT id);
    // The kind to generate: its radio button checked, the caption and the boxes that depend
    // on it updated.
    virtual void SetTarget(uint8_t kind);
    // Whether one selected document was carried over already (sales: any; purchase: the
    // first).
    virtual bool IsTransferred();
    virtual tx::doclists::TransferChoices Allowed(uint8_t source, bool transferred) const;
    // The customer or supplier of the working record, when it exists, allows a document.
    virtual bool CheckParty();
    // "Commande F&ournisseur" ticked: the kind choices, the customer and the boxes that only
    // concern sales give way; unticked, they come back as they were.
    void OnSupplierOrder();
    // The options of the supplier orders asked for; false when the user cancelled them.
    bool AskSupplierOptions();
    DECLARE_MESSAGE_MAP()

    std::vector<Choice> m_choices;
    std::vector<bool> m_enabledAtStart; // per choice
    uint8_t m_target = 0;
    uint8_t m_salesTarget = 0; // the kind chosen before "Commande F&ournisseur" was ticked
    bool m_supplierOrder = false;
    tx::doclists::SupplierOrderOptions m_supplierOptions;
    int m_newDate = 1;
    int m_zeroLines = 0;
    int m_paymentComment = 0;
};

// The purchase side: supplier order, reception, supplier invoice; the new reception date may
// add the order's delivery delay.
class CTransfertPieceFrnDlg : public CTransfertPieceDlg {
    DECLARE_DYNAMIC(CTransfertPieceFrnDlg)
public:
    static constexpr UINT kTemplate = 4242;
    enum : UINT {
        kRadioReception = 25545,
        kRadioFactureFournisseur = 25149,
        kTextesAchat = 25319,
        kDateSeule = 28138,
        kDateDelai = 28139,
    };

    explicit CTransfertPieceFrnDlg(const std::vector<int32_t>& selection, CWnd* parent = nullptr);
    ~CTransfertPieceFrnDlg() override;

    sTransfert Options() const override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

protected:
    void SetTarget(uint8_t kind) override;
    bool IsTransferred() override;
    tx::doclists::TransferChoices Allowed(uint8_t source, bool transferred) const override;
    bool CheckParty() override;
    void OnNewDate();
    DECLARE_MESSAGE_MAP()

private:
    int m_delay = 1; // 0: the generated document's date; 1: plus the order's delivery delay
};
