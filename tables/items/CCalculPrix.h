// The price arithmetic of an item: the cost operations from the purchase price, prices
// including tax, selling prices from coefficients and back, margins, and the reverse ways from
// a margin or a selling price to the cost. Each operation works on the current prices, or with
// `nouveau` on the pending set that takes effect at a date.
//
// The calculator works through references bound either to an item record or, on the windows
// that edit prices, to the variables of a field set with the same names; the six cost operators
// are copied when it is bound, so an item whose operators change is bound again. Unbound, every
// operation does nothing. A division by a zero price, coefficient or rate leaves its target as
// it was: no record ever receives an infinite or undefined value.
#pragma once

#include "platform/dictionary/Descriptors.h"

#include <cstdint>
#include <functional>
#include <memory>

class EFieldSet;
class FieldRef;

class CCalculPrix {
public:
    CCalculPrix();
    ~CCalculPrix();

    void AttacherArticle(unsigned char* record);
    // Binds every value to the field set's variable of that name; false when one is missing
    // (the calculator then stays unbound).
    bool AttacherChamps(const EFieldSet& fields);
    bool IsAttache() const { return m_refs != nullptr; }

    static void Operer(double& value, double operand, uint8_t op);
    // Cost `revient` of purchase price `achat` through the cost operations; `frais` receives
    // the cost minus the purchase price (price decimals), 0 when the cost is 0. False when the
    // approach costs come out negative.
    bool CalcRevient(double achat, double& revient, double& frais) const;
    bool CalcPrixRevient(bool nouveau);
    void CalcPrixAchatTTC(bool nouveau);
    // direction 0: from the reference price (including tax when coefficients apply to it);
    // 1: from the price including tax; other: from the price excluding tax (both recompute the
    // coefficient at the end).
    void CalcPrixVente(int n, bool recalcCoeff, bool nouveau, int direction);
    void CalcPrixHT(int n, bool recalcCoeff, bool nouveau);
    void CalcPrixTTC(int n, bool nouveau);
    void ArrondirPrix(int n, bool nouveau);
    void CalcCoeff(int n, bool nouveau);
    void CalcRevientDepuisCoeff(bool nouveau);
    void CalcPrixDepuisPourcMarge(int n, bool nouveau);
    void CalcRevientDepuisPourcMarge(int n, bool siZero, bool nouveau);
    void CalcPrixDepuisMarge(int n, bool nouveau);
    void CalcRevientDepuisMarge(int n, bool nouveau);
    void CopierRevientAchat(bool nouveau);
    void CalcMarge(int n, bool nouveau);
    // The parafiscal tax of one unit by weight at rate `tpf`, amount decimals.
    double CalcTPFPoids(double tpf) const;

    // Weight in kilograms from a weight in `unit` (0 g, 1 kg, 2 t, 3 mg), weight decimals.
    static double ConvertirPoidsKg(double weight, uint8_t unit);

private:
    struct Refs;
    class Jeu;
    // Binds every reference through `bind` (the reference, its variable name, its element
    // index or -1, its offset in the item record, its stored type); false when one fails.
    using Binder = std::function<bool(FieldRef&, const char*, int, uint32_t, tx::dico::FieldType)>;
    static bool Lier(Refs& refs, const Binder& bind);
    Jeu Prix(bool nouveau) const;
    // The VAT rate of price n and the parafiscal rate, codes above 9 reset to 0 first.
    void Taux(Jeu& p, int n, double& tva, double& tpf) const;

    std::unique_ptr<Refs> m_refs;
};
