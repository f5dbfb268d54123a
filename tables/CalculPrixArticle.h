// The price arithmetic of an item record: the cost operations from the purchase price, prices
// including tax, selling prices from coefficients and back, margins, and the reverse ways from a
// margin or a selling price to the cost. Each operation works on the current prices, or with
// `nouveau` on the pending set that takes effect at a date. A division by a zero price,
// coefficient or rate leaves its target as it was: no record ever receives an infinite or
// undefined value.
#pragma once

#include "dictionary/rec/Article.h"

#include <cstdint>

class CCalculPrixArticle {
public:
    explicit CCalculPrixArticle(unsigned char* record) : m_rec(record) {}

    // Cost price from `pxAchat` through the cost operations. `frais` receives the cost minus the
    // purchase price (price decimals) when the cost is not 0; true when that is not negative.
    bool CalcPrixRevient(double pxAchat, double& pxRevient, double& frais) const;
    void CalcPrixRevientArticle(bool nouveau);
    void CalcPrixAchatTTC(bool nouveau);
    // direction 0: from the reference price (including tax when coefficients apply to it);
    // 1: from the price including tax; 2: from the price excluding tax (both recompute the
    // coefficient at the end).
    void CalcPrixVente(int n, bool recalcCoeff, bool nouveau, int direction);
    void CalcPrixHT(int n, bool recalcCoeff, bool nouveau);
    void CalcPrixTTC(int n, bool nouveau);
    void ArrondiPrix(int n, bool nouveau);
    void CalcCoeff(int n, bool nouveau);
    void CalcRevientDepuisVente(bool nouveau);
    void CalcPrixDepuisPourcMarge(int n, bool nouveau);
    void CalcRevientDepuisPourcMarge(int n, bool siVide, bool nouveau);
    void CalcPrixDepuisMarge(int n, bool nouveau);
    void CalcRevientDepuisMarge(int n, bool nouveau);
    void CopieRevientDansAchat(bool nouveau);
    void CalcMarge(int n, bool nouveau);

    static void AppliqueOperateur(double& value, double operand, uint8_t op);
    // Weight in kilograms from a weight in `unit` (0 g, 1 kg, 2 t, 3 mg), weight decimals.
    static double ConvertirPoidsKg(double weight, uint8_t unit);

private:
    // The current prices or their pending twins, field by field.
    class Jeu {
    public:
        Jeu(tx::rec::Article rec, bool nouveau) : r(rec), m_nouveau(nouveau) {}
        double PxAchat() const { return m_nouveau ? r.NouveauPrixAchat() : r.PxAchat(); }
        void SetPxAchat(double v) { m_nouveau ? r.SetNouveauPrixAchat(v) : r.SetPxAchat(v); }
        double PxRevient() const { return m_nouveau ? r.NouveauPrixRevient() : r.PxRevient(); }
        void SetPxRevient(double v) { m_nouveau ? r.SetNouveauPrixRevient(v) : r.SetPxRevient(v); }
        void SetFrais(double v) { m_nouveau ? r.SetNouveauFraisApproch(v) : r.SetFraisApproche(v); }
        void SetPxAchatTTC(double v) { m_nouveau ? r.SetNouveauPxAchatTTC(v) : r.SetPxAchatTTC(v); }
        void SetPxRevientTTC(double v) {
            m_nouveau ? r.SetNouveauPxRevientTTC(v) : r.SetPxRevientTTC(v);
        }
        double HT(int n) const { return m_nouveau ? r.NouveauPxVenteHT(n) : r.PxVenteHT(n); }
        void SetHT(int n, double v) {
            m_nouveau ? r.SetNouveauPxVenteHT(n, v) : r.SetPxVenteHT(n, v);
        }
        double TTC(int n) const { return m_nouveau ? r.NouveauPxVenteTTC(n) : r.PxVenteTTC(n); }
        void SetTTC(int n, double v) {
            m_nouveau ? r.SetNouveauPxVenteTTC(n, v) : r.SetPxVenteTTC(n, v);
        }
        double Coeff(int n) const { return m_nouveau ? r.NouveauCoeff(n) : r.Coeff(n); }
        void SetCoeff(int n, double v) { m_nouveau ? r.SetNouveauCoeff(n, v) : r.SetCoeff(n, v); }
        uint8_t CodeTVA(int n) const { return m_nouveau ? r.NouveauCodeTVA(n) : r.CodeTVA(n); }
        void SetCodeTVA(int n, uint8_t v) {
            m_nouveau ? r.SetNouveauCodeTVA(n, v) : r.SetCodeTVA(n, v);
        }
        double Marge(int n) const { return m_nouveau ? r.NouvelleMarge(n) : r.Marge(n); }
        void SetMarge(int n, double v) { m_nouveau ? r.SetNouvelleMarge(n, v) : r.SetMarge(n, v); }
        double PourcMarge(int n) const {
            return m_nouveau ? r.NouveauPourcMarge(n) : r.PourcMarge(n);
        }
        void SetPourcMarge(int n, double v) {
            m_nouveau ? r.SetNouveauPourcMarge(n, v) : r.SetPourcMarge(n, v);
        }
        // The price the coefficient multiplies into.
        double Reference(int n) const { return r.bCalculTTCAchatCoef() ? TTC(n) : HT(n); }
        void SetReference(int n, double v) { r.bCalculTTCAchatCoef() ? SetTTC(n, v) : SetHT(n, v); }

        tx::rec::Article r;

    private:
        bool m_nouveau;
    };

    Jeu Prix(bool nouveau) const { return Jeu(tx::rec::Article(m_rec), nouveau); }
    // The VAT rate of price n and the parafiscal rate, codes above 9 reset to 0 first.
    void Taux(Jeu& p, int n, double& tva, double& tpf) const;
    double TaxePoids(double tpf) const;

    unsigned char* m_rec;
};
