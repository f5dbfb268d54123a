// The line calculator: from what was entered on a document line (quantity, gross unit price
// excluding or including tax, discount rate, tax codes, eco-contributions, weights) it derives
// every other figure of the line in place: unit discounts, net prices, unit taxes, gross and
// net amounts, the line's shares of the document's two footer discounts, measures and margins.
//
// It works on a line record and reads the document record (the header, may be null) for the
// footer discount rates and the version of till receipts. Ten of the line's fields can be
// redirected to the variables of a field set (the entry grid's scratch line), found by their
// dictionary numbers. Every stored figure goes through RoundDecimals with the dossier's
// precisions; a division by zero gives 0, so no record ever holds an infinity or a NaN.
#pragma once

#include "platform/dictionary/FieldRef.h"

#include <array>
#include <string_view>

class CArticle;
class EFieldSet;
class PricingReader;
struct PriceInputs;

class CCalculLigne {
public:
    // The fields that may live outside the line record, with their dictionary numbers.
    enum Bound {
        kQuantite,
        kPrixUnitaireHT,
        kPrixUnitaireTTC,
        kTauxRemise,
        kCodeTVA,
        kPrixRevient,
        kFraisApproche,
        kPrixAchat,
        kPrixNetHT,
        kPrixNetTTC,
        kBoundCount
    };

    CCalculLigne(void* line, const void* header);

    // Redirects the ten bound fields to the variables of `fields` with the same numbers; a
    // field the set lacks stays on the line. Returns the number redirected.
    int AttacherChamps(const EFieldSet& fields);

    void Calculer(const double* tauxTVA, const double* tauxTPF, double taux, bool convertir);
    double CalcRemiseUnitaire(double taux, bool convertir);
    void CalcTaxesMontants(const double* tauxTVA, const double* tauxTPF, double taux,
                           bool convertir);
    void CalcPrixTTC(double tva, double tpf);
    void CalcPrixHT(double tva, double tpf);
    double CalcPrixNetTTC(double tva, double tpf);
    void CalcMontantNetHT();
    double CalcMontantNetTTC();
    void CalcRemisesPiedHT();
    double CalcMontantBrutHT();
    double CalcMontantBrutTTC();
    double CalcTPFPoids(double tpf);
    void CalcDEEE(double tva);
    void CalcEcoMobilier(double tva);
    double CalcVolume();
    void CalcPoids();
    double CalcNbColis();
    double CalcTotalEntier();
    void CalcMarges();
    void CalcTauxRemise();
    void CalcTauxRemiseMontant();
    void EvalFormule();
    void CalcQuantiteFormule();
    void CalcPrixHTAchat();
    bool IsDevise() const;
    void SetLibelleTypePiece();

    // Initial prices of the line from its item (`items` positioned on it): on sales documents
    // the item's price list with its discounts and the customer's grid, on purchase and stock
    // documents the supplier's price or the item's purchase or cost price. Without `fromItem`
    // only the VAT code is taken (with `codesOnly`). The reference price ends rounded.
    void InitPrix(PricingReader& reader, CArticle& items, const PriceInputs& item, bool fromItem,
                  bool codesOnly);
    // The document's price grid applied to the line: tax codes, prices from the grid line or
    // the item, then the discounts. False when the document has no grid or the grid has no
    // line for the item or its family (the line then resolves without a grid until rebound).
    bool AppliquerGrilleTarif(PricingReader& reader, const unsigned char* itemRecord,
                              const PriceInputs& item);
    // After a change of currency or exchange rate (`taux`): prices re-derived or converted when
    // `verifierPrix`, costs always. True when the prices were not examined.
    bool ControlerPrixDevise(CArticle& items, bool verifierPrix, double taux, int liste);

    // Discount resolution from the document's price grid, the discount codes of the customer
    // and of the item with their breaks (the last break reached wins); lines with a promotion
    // are left to it.
    void CalcRemise(PricingReader& reader, const PriceInputs& item);
    // The discount rate, as bound.
    void SetTauxRemise(double taux) { Set(kTauxRemise, taux); }
    // One discount found: a rate, or with mode 0 an amount taken off the line's gross amount.
    void AppliquerRemise(double value, double taux, int mode);
    // The line's promotion, replacing any discount: its value, or that of the item, its family
    // or its classification when the promotion names them.
    void AppliquerPromotion(PricingReader& reader, const PriceInputs& item);
    bool AppliquerPromoArticle(PricingReader& reader, int promoKind, int target,
                               std::string_view code);

private:
    double Get(Bound b) const { return m_bound[b].Get(); }
    void Set(Bound b, double v) { m_bound[b].Set(v); }
    bool SaisieTTC() const;
    bool ArrondirNetHTCaisse() const;
    // Unit VAT and TPF of `base` (a price excluding tax) by TPF mode, stored on the line;
    // returns the price including tax. In mode 1 `tvaFirst` takes the VAT on the base and the
    // TPF on base plus VAT rather than the other way round.
    double AjouterTaxes(double base, double tva, double tpf, bool tvaFirst);
    double TauxEntete() const;
    bool VenteEntete() const;
    // The grid line of the item in `grid`, else that of its family; null when neither.
    const unsigned char* GridLineOf(PricingReader& reader, std::string_view grid,
                                    const PriceInputs& item) const;
    // A break threshold on `basis` (0 quantity, 1 turnover) as compared with the line; 0 for a
    // basis that has no breaks.
    double Threshold(int basis, double threshold) const;
    double Compared(int basis) const;
    // Applies every break of five that the line reaches, in order: the last one wins.
    void AppliquerPaliers(int basis, const double* thresholds, const double* rates, int mode);
    // Takes `value` off the unit price (promotions of an amount), then derives the rate.
    void AppliquerMontantUnitaire(double value);

    unsigned char* m_line;
    const unsigned char* m_header;
    // Set when the document turned out to have no grid: the line's grid code is then ignored.
    bool m_sansGrille = false;
    std::array<FieldRef, kBoundCount> m_bound;
};

// a / b, or 0 when b is 0 or the quotient is not finite.
double QuotientOrZero(double a, double b);
