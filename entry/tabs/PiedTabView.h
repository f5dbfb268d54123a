// The footer tabs of a document window: the document's totals (gross, net commercial, cash
// discount, net financier, taxes, net including tax, net to pay), the amounts that belong to
// the whole document (the two footer discounts as a rate or an amount, the shipping costs, the
// cash discount rate, a miscellaneous amount including tax, the deposits already accounted, a
// payment taken at entry with its method) and, for invoices, the payment terms from which the
// due dates are made. A changed amount goes to the entry document, which recomputes the totals
// and keeps the payments and the due dates in step. The sales and purchase footers share them
// (the deposit invoice's footer is PiedFactureAcompteView.h).
#pragma once

#include "entry/PieceTabView.h"
#include "entry/tabs/ChampsPiece.h"
#include "entry/tabs/GrilleTaux.h"
#include "windows/bound/EComboBox.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/ETabFormView.h"

#include <string>
#include <string_view>

namespace tx::entry {
// The payment taken at entry changed, its amount (`montant`) or its method: an amount taken
// away takes the method with it, a method taken away the amount; the amounts to pay and the
// payment record follow.
void ApresPaiementSaisi(CFactureDoc& doc, bool montant);
} // namespace tx::entry

class PiedPieceView : public tx::entry::PieceTabView<ETabFormView> {
public:
    enum : UINT {
        kCadreTiers = 25422,
        kNomTiers = 26311,
        // Totals shown.
        kTotalHT = 27173,
        kNetCommercial = 27170,
        kMontantEscompte = 27175,
        kNetFinancier = 27176,
        kTotalTaxes = 27171,
        kTotalTTC = 27172,
        kNetAPayer = 27169,
        kTotalEcheances = 27155,
        // Amounts entered.
        kTauxRemise = 25106,
        kMontantRemise = 25104,
        kTauxRemiseSupp = 25785,
        kMontantRemiseSupp = 25788,
        // Whether each discount is given as a rate or as an amount.
        kRemiseEnTaux = 25461,
        kRemiseEnMontant = 25462,
        kRemiseSuppEnTaux = 25784,
        kRemiseSuppEnMontant = 25787,
        kPort = 25090,
        kTauxEscompte = 27153,
        kDivers = 27151,
        kAcomptes = 27152,
        kModePaiement = 25108,
        kPaiement = 27154,
        // The payment terms of an invoice.
        kGroupeTermes = 25447,
        kModeTermes = 25109,
        kJours = 26891,
        kCondition = 25446,
        kJourDuMois = 26893,
        kDateEcheance = 25445,
        // The tax summary (of the sales footer: VAT, parafiscal taxes or the VAT on them).
        kDetailTVA = 25424,
        kDetailTPF = 25425,
        kDetailTVASurTPF = 25426,
        kGrilleTaxes = 27309,
        // The eco-contributions, their totals and the links to their VAT detail.
        kLienDEEE = 27320,
        kLibelleDEEE = 27635,
        kTotalDEEE = 27177,
        kLienEcoMobilier = 27321,
        kTotalEcoMobilier = 27180,
        // The links to the cards of the shipping costs and of the payment's method (the
        // party's name is the link to its card).
        kLienPort = 26316,
        kLienReglement = 26319,
        kLienAcompte = 26321,
        // The payments' total when they are not entered here, under "Total Règlements :" on
        // an invoice and "Total Acomptes :" otherwise.
        kPaiementAffiche = 27174,
        kTotalReglements = 25282,
        kTotalAcomptes = 25288,
        // The terms' labels, and the label of their payment method once they are summed up.
        kLibelleModeTermes = 7912,
        kLibelleDateTermes = 7913,
        kModeTermesAffiche = 27156,
        // The labels of the gross total and of the net commercial total, which read "TTC" in
        // TTC-discount mode.
        kLibelleBrut = 25429,
        kLibelleNetCommercial = 27159,
        // The figures the document table keeps for the whole document: volume, weights and
        // packages, the tax totals, the VAT on the shipping costs and the margin.
        kVolume = 27178,
        kPoidsBrut = 27179,
        kPoidsNet = 27189,
        kPoidsNetAchat = 27187,
        kColis = 27181,
        kTotalTVA = 27183,
        kTotalTPF = 27192,
        kTotalTVASurTPF = 27188,
        kTauxTVAPort = 25093,
        kTVAPort = 25095,
        kMarge = 27186,
        kTauxMarge = 27190,
        // Applies the first discount to the totals including tax, when prices include tax.
        kCmdRemiseTTC = 20538,
    };
    static constexpr int kNbAffichages = 12;
    explicit PiedPieceView(UINT form);
    void OnInitialUpdate() override;
    CGrilleTaux& GetGrilleTaxes() { return m_taxes; }

protected:
    void Refresh(LPARAM hint) override;
    std::span<const UINT> Links() const override;
    // A bound control changed (message 2125: wParam its id, lParam the control or 0).
    LRESULT OnChampModifie(WPARAM id, LPARAM control);
    void OnCondition();
    // A radio of a discount's mode: the amount keeps the amount typed when the lines change;
    // back to the rate, the rate gives the amount again.
    void OnModeRemise(UINT id);
    // A radio of the tax summary: its rows are those of the detail chosen.
    void OnDetailTaxes(UINT id);
    void OnDetailDEEE();
    void OnDetailEcoMobilier();
    // TTC-discount mode on or off: the second discount and the cash discount give way to the
    // first one, taken on the totals including tax; turned off, a customer's cash discount rate
    // comes back as its card gives it.
    void OnRemiseTTC();
    void OnUpdateRemiseTTC(CCmdUI* ui);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LieControles(CFactureDoc& doc);
    void SetTips(const CFactureDoc& doc);
    // The terms zone is an invoice's; the payment is entered here while the document has at
    // most one payment.
    void ShowZones(const CFactureDoc& doc);
    // The terms changed: the due dates are counted again and completed (`gardeDate`: the
    // terms' due date stays as the user gave it).
    void OnTermes(CFactureDoc& doc, bool gardeDate);
    bool IsAchat() const;
    void InitTaxes();
    void MajTaxes(const CFactureDoc& doc);
    // The discount radios show the modes of the record.
    void MajModesRemise(const CFactureDoc& doc);
    // The first lines follow the TTC-discount mode: their labels, the field the discount
    // amount edits, and the lines that the mode leaves out; a till document has no cash
    // discount, no net financier and no net to pay.
    void MajModeTTC(const CFactureDoc& doc);
    // Each eco-contribution shows its total while it applies to the document; its link to the
    // VAT detail while the document keeps that detail and the total is not zero.
    void MajBlocsEco(const CFactureDoc& doc);
    void RetitreSiSigneChange(CFactureDoc& doc, double net);
    // How the nets name currency `code`: its symbol, or its code for a currency without one.
    const std::string& AffichageDevise(std::string_view code);

    tx::entry::ChampsPiece m_champs;
    EEdit m_tauxRemise, m_tauxRemiseSupp, m_tauxEscompte, m_modePaiement, m_modeTermes, m_jours,
        m_jourDuMois;
    // The amounts typed, with the document's currency and the calculator.
    ECurrencyEdit m_montantRemise, m_montantRemiseSupp, m_port, m_divers, m_acomptes, m_paiement;
    EStatic m_affichages[kNbAffichages];
    // The two nets, followed by the document's currency.
    ECurrencyStatic m_netTTC, m_netAPayer;
    EComboBox m_condition;
    CDateEdit m_dateEcheance;
    CGrilleTaux m_taxes;
    UINT m_form;
    // The net to pay last shown: a stored invoice whose net to pay changes sign while it is
    // being modified is titled again.
    double m_netAffiche = 0.0;
    std::string m_codeDevise, m_affichageDevise;
    // Whether the first discount's amount edit shows the amount including tax (it follows the
    // TTC-discount mode).
    bool m_montantRemiseTTC = false;
};

class CPiedTabView : public PiedPieceView {
    DECLARE_DYNCREATE(CPiedTabView)
public:
    CPiedTabView();
};

class CPiedFrnTabView : public PiedPieceView {
    DECLARE_DYNCREATE(CPiedFrnTabView)
public:
    CPiedFrnTabView();
};
