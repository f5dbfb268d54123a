// The item price arithmetic over its bound references.
#include "tables/items/CCalculPrix.h"

#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/FieldRef.h"
#include "platform/dictionary/FieldSet.h"
#include "tables/items/ArticleSociete.h"

#include <array>

using tx::dico::FieldType;

namespace {

// Rounds to the number of decimals set in the application context; `which` picks the precision
// (price, rate, weight, amount). The value comes in by copy, so the caller's figure is unchanged.
double ArrondiNiveau(double value, uint8_t Precisions::*which) {
    RoundDecimals(value, AppContext::Get().precisions.*which);
    return value;
}

// Codes above 9 name no rate; they are read as code 0.
uint8_t CodeValide(double code) {
    // The result indexes the rate tables, so it has to stay within 0 to 9. A fraction is cut off:
    // 5.5 gives 5.
    return code > 9 || code < 0 ? 0 : uint8_t(code);
}

// One set of prices: the current ones or their pending twins.
struct PrixJeu {
    FieldRef achat, revient, frais, achatTTC, revientTTC;
    std::array<FieldRef, 5> coeff, ht, ttc, marge, pourcMarge, codeTVA;
};

} // namespace

// Everything the arithmetic reads and writes, bound once by Lier. All members refer to live fields
// except `operateur`, which holds copies taken at binding time: an operator changed later is seen
// only after binding again.
struct CCalculPrix::Refs {
    std::array<PrixJeu, 2> jeux;
    std::array<FieldRef, 5> arrondi, methodeArrondi;
    std::array<FieldRef, 4> operande;
    std::array<uint8_t, 6> operateur{};
    FieldRef ttcCoef, poidsUnite, poidsNet, unitePoids, colisage, tvaAchat, codeTPF, calculTPF,
        oldArrondi;
};

// The prices of one set, field by field.
class CCalculPrix::Jeu {
public:
    // Only the prices, rates and tax codes differ between the two sets; rounding flags, cost
    // operands, weights and the parafiscal settings come from `refs` and serve both. A Jeu holds
    // plain references into Refs, so it must not outlive the current binding.
    Jeu(Refs& refs, bool nouveau) : r(refs), j(refs.jeux[nouveau ? 1 : 0]) {}
    double PxAchat() const { return j.achat.Get(); }
    void SetPxAchat(double v) { j.achat.Set(v); }
    double PxRevient() const { return j.revient.Get(); }
    void SetPxRevient(double v) { j.revient.Set(v); }
    void SetFrais(double v) { j.frais.Set(v); }
    void SetPxAchatTTC(double v) { j.achatTTC.Set(v); }
    void SetPxRevientTTC(double v) { j.revientTTC.Set(v); }
    double HT(int n) const { return j.ht[size_t(n)].Get(); }
    void SetHT(int n, double v) { j.ht[size_t(n)].Set(v); }
    double TTC(int n) const { return j.ttc[size_t(n)].Get(); }
    void SetTTC(int n, double v) { j.ttc[size_t(n)].Set(v); }
    double Coeff(int n) const { return j.coeff[size_t(n)].Get(); }
    void SetCoeff(int n, double v) { j.coeff[size_t(n)].Set(v); }
    uint8_t CodeTVA(int n) const { return CodeValide(j.codeTVA[size_t(n)].Get()); }
    // Writes the corrected code back, so that a code above 9 is stored as 0 and the field agrees
    // with the rate actually used.
    void ResetCodeTVA(int n) { j.codeTVA[size_t(n)].Set(CodeTVA(n)); }
    double Marge(int n) const { return j.marge[size_t(n)].Get(); }
    void SetMarge(int n, double v) { j.marge[size_t(n)].Set(v); }
    double PourcMarge(int n) const { return j.pourcMarge[size_t(n)].Get(); }
    void SetPourcMarge(int n, double v) { j.pourcMarge[size_t(n)].Set(v); }
    bool SurTTC() const { return r.ttcCoef.Get() != 0; }
    // The price the coefficient multiplies into.
    double Reference(int n) const { return SurTTC() ? TTC(n) : HT(n); }
    // Must pick its side as Reference does, since CalcCoeff divides what Reference returns and
    // CalcPrixVente multiplies back through here.
    void SetReference(int n, double v) { SurTTC() ? SetTTC(n, v) : SetHT(n, v); }

    Refs& r;

private:
    PrixJeu& j;
};

CCalculPrix::CCalculPrix() = default;
CCalculPrix::~CCalculPrix() = default;

// Single list of the fields used, shared by both ways of attaching: the binder receives a name and
// index as well as a byte offset and type, and uses whichever it needs. The two must designate the
// same field on every line.
bool CCalculPrix::Lier(Refs& r, const Binder& bind) {
    using A = tx::rec::Article;
    bool ok = true;
    auto one = [&](FieldRef& ref, const char* name, uint32_t offset, FieldType type) {
        // The bind call stands before `ok` so that it still runs after an earlier failure; with
        // the operands swapped, the remaining references would stay unbound.
        ok = bind(ref, name, -1, offset, type) && ok;
    };
    // Binds an array field element by element; `stride` is the element size in bytes. The third
    // price, n = 2 with a stride of 8, lies 16 bytes after the first.
    auto each = [&](auto& refs, const char* name, uint32_t offset, uint32_t stride,
                    FieldType type) {
        for (size_t n = 0; n < refs.size(); ++n)
            ok = bind(refs[n], name, int(n), offset + uint32_t(n) * stride, type) && ok;
    };
    PrixJeu& c = r.jeux[0];
    PrixJeu& f = r.jeux[1];
    one(c.achat, "PxAchat", A::kPxAchatOffset, FieldType::Double);
    one(c.revient, "PxRevient", A::kPxRevientOffset, FieldType::Double);
    one(c.frais, "FraisApproche", A::kFraisApprocheOffset, FieldType::Double);
    one(c.achatTTC, "PxAchatTTC", A::kPxAchatTTCOffset, FieldType::Double);
    one(c.revientTTC, "PxRevientTTC", A::kPxRevientTTCOffset, FieldType::Double);
    each(c.coeff, "Coeff", A::kCoeffOffset, 8, FieldType::Double);
    each(c.ht, "PxVenteHT", A::kPxVenteHTOffset, 8, FieldType::Double);
    each(c.ttc, "PxVenteTTC", A::kPxVenteTTCOffset, 8, FieldType::Double);
    each(c.marge, "Marge", A::kMargeOffset, 8, FieldType::Double);
    each(c.pourcMarge, "PourcMarge", A::kPourcMargeOffset, 8, FieldType::Double);
    each(c.codeTVA, "CodeTVA", A::kCodeTVAOffset, 1, FieldType::Byte);
    one(f.achat, "NouveauPrixAchat", A::kNouveauPrixAchatOffset, FieldType::Double);
    one(f.revient, "NouveauPrixRevient", A::kNouveauPrixRevientOffset, FieldType::Double);
    one(f.frais, "NouveauFraisApproch", A::kNouveauFraisApprochOffset, FieldType::Double);
    one(f.achatTTC, "NouveauPxAchatTTC", A::kNouveauPxAchatTTCOffset, FieldType::Double);
    one(f.revientTTC, "NouveauPxRevientTTC", A::kNouveauPxRevientTTCOffset, FieldType::Double);
    each(f.coeff, "NouveauCoeff", A::kNouveauCoeffOffset, 8, FieldType::Double);
    each(f.ht, "NouveauPxVenteHT", A::kNouveauPxVenteHTOffset, 8, FieldType::Double);
    each(f.ttc, "NouveauPxVenteTTC", A::kNouveauPxVenteTTCOffset, 8, FieldType::Double);
    each(f.marge, "NouvelleMarge", A::kNouvelleMargeOffset, 8, FieldType::Double);
    each(f.pourcMarge, "NouveauPourcMarge", A::kNouveauPourcMargeOffset, 8, FieldType::Double);
    each(f.codeTVA, "NouveauCodeTVA", A::kNouveauCodeTVAOffset, 1, FieldType::Byte);
    each(r.arrondi, "Arrondi", A::kArrondiOffset, 1, FieldType::Flag);
    each(r.methodeArrondi, "MethodeArrondi", A::kMethodeArrondiOffset, 2, FieldType::Short);
    each(r.operande, "Operande", A::kOperandeOffset, 8, FieldType::Double);
    one(r.ttcCoef, "bCalculTTCAchatCoef", A::kbCalculTTCAchatCoefOffset, FieldType::Flag);
    one(r.poidsUnite, "PoidsUnite", A::kPoidsUniteOffset, FieldType::Float);
    one(r.poidsNet, "PoidsNet", A::kPoidsNetOffset, FieldType::Float);
    one(r.unitePoids, "UnitePoids", A::kUnitePoidsOffset, FieldType::Byte);
    one(r.colisage, "Colisage", A::kColisageOffset, FieldType::Float);
    one(r.tvaAchat, "TVAAchat", A::kTVAAchatOffset, FieldType::Byte);
    one(r.codeTPF, "CodeTPF", A::kCodeTPFOffset, FieldType::Byte);
    one(r.calculTPF, "CalculTPF", A::kCalculTPFOffset, FieldType::Byte);
    one(r.oldArrondi, "bOldArrondi", A::kbOldArrondiOffset, FieldType::Flag);
    // Temporary references, needed only to copy the operator codes out just below.
    std::array<FieldRef, 6> operateurs;
    each(operateurs, "Operateur", A::kOperateurOffset, 1, FieldType::Byte);
    for (size_t k = 0; k < operateurs.size(); ++k)
        r.operateur[k] = uint8_t(operateurs[k].Get());
    return ok;
}

// Binds straight to a record buffer by offset. The references point into `record`, which must stay
// at the same address for as long as the calculator is used. This binder accepts every field, so
// the result of Lier needs no test.
void CCalculPrix::AttacherArticle(unsigned char* record) {
    m_refs = std::make_unique<Refs>();
    Lier(*m_refs, [record](FieldRef& ref, const char*, int, uint32_t offset, FieldType type) {
        ref = FieldRef(record + offset, type);
        return true;
    });
}

// Binds by field name and index instead of offset. It is all or nothing: one field that cannot be
// found drops the whole binding, including any earlier one, rather than leaving the prices half
// bound.
bool CCalculPrix::AttacherChamps(const EFieldSet& fields) {
    auto refs = std::make_unique<Refs>();
    const bool ok =
        Lier(*refs, [&fields](FieldRef& ref, const char* name, int index, uint32_t, FieldType) {
            return ref.RedirectByName(fields, name, index);
        });
    m_refs = ok ? std::move(refs) : nullptr;
    return ok;
}

CCalculPrix::Jeu CCalculPrix::Prix(bool nouveau) const {
    return Jeu(*m_refs, nouveau);
}

// Applies one cost operation in place: 0 adds, 1 subtracts, 2 multiplies, 3 divides. An unknown
// code leaves the value as it is.
void CCalculPrix::Operer(double& value, double operand, uint8_t op) {
    switch (op) {
    case 0:
        value += operand;
        break;
    case 1:
        value -= operand;
        break;
    case 2:
        value *= operand;
        break;
    case 3:
        // Dividing by zero is skipped, so an operand left at 0 keeps the value instead of making
        // it infinite.
        if (operand != 0)
            value /= operand;
        break;
    default:
        break;
    }
}

// Units 0, 2 and 3 are scaled to kilograms and any other unit is taken as kilograms already. A
// weight of 250 in unit 0 gives 0.25. The result is rounded to the weight precision, so a very
// small weight can become 0.
double CCalculPrix::ConvertirPoidsKg(double weight, uint8_t unit) {
    switch (unit) {
    case 0:
        weight /= 1000;
        break;
    case 2:
        weight *= 1000;
        break;
    case 3:
        weight /= 1000000;
        break;
    default:
        break;
    }
    return ArrondiNiveau(weight, &Precisions::poids);
}

// Chains the operations strictly in sequence, without precedence. With a purchase price of 100:
// add 5 gives 105; a weight of 2 times 1.5 gives 3, added makes 108; a packing of 10 divided by 5
// gives 2, added makes 110; times 1.1 gives 121, hence approach costs of 21. Nothing is written to
// the bound fields.
bool CCalculPrix::CalcRevient(double achat, double& revient, double& frais) const {
    if (!IsAttache())
        return false;
    const Refs& r = *m_refs;
    const auto& op = r.operateur;
    double c = achat;
    Operer(c, r.operande[0].Get(), op[0]);
    double f = r.poidsUnite.Get();
    // The operator indexes do not follow the operand indexes: op[2] combines the weight with its
    // operand, then op[1] brings the result into the cost. The packing below works alike with
    // op[4], then op[3].
    Operer(f, r.operande[1].Get(), op[2]);
    Operer(c, f, op[1]);
    f = r.colisage.Get();
    Operer(f, r.operande[2].Get(), op[4]);
    Operer(c, f, op[3]);
    Operer(c, r.operande[3].Get(), op[5]);
    revient = c;
    // Only the approach costs are rounded; the cost keeps its full precision. The sign is tested
    // after rounding, so a shortfall smaller than the price precision is accepted.
    frais = c != 0 ? ArrondiNiveau(c - achat, &Precisions::prix) : 0.0;
    return (c == 0 && achat == 0) || frais >= 0;
}

// Stores the cost and approach costs even when the result is false, so a caller that refuses
// negative costs has to deal with the values already written.
bool CCalculPrix::CalcPrixRevient(bool nouveau) {
    if (!IsAttache())
        return false;
    Jeu p = Prix(nouveau);
    double revient = 0, frais = 0;
    const bool ok = CalcRevient(p.PxAchat(), revient, frais);
    p.SetPxRevient(revient);
    p.SetFrais(frais);
    return ok;
}

// Uses the stored cost as well as the purchase price, so CalcPrixRevient has to run first when the
// purchase price has changed. At a rate of 20, 100 becomes 120; neither result is rounded.
void CCalculPrix::CalcPrixAchatTTC(bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    const uint8_t code = CodeValide(p.r.tvaAchat.Get());
    p.r.tvaAchat.Set(code);
    const double facteur = 1 + ArticleSociete::Get().tauxTva[code] / 100;
    p.SetPxAchatTTC(p.PxAchat() * facteur);
    p.SetPxRevientTTC(p.PxRevient() * facteur);
}

// Gives the two rates of price `n` as percentages, correcting both stored codes on the way. The
// parafiscal rate is 0 when the item's mode is 0, which lets the default formulas serve items
// without that tax.
void CCalculPrix::Taux(Jeu& p, int n, double& tva, double& tpf) const {
    p.ResetCodeTVA(n);
    const uint8_t tpfCode = CodeValide(p.r.codeTPF.Get());
    p.r.codeTPF.Set(tpfCode);
    const ArticleSociete& societe = ArticleSociete::Get();
    tva = societe.tauxTva[p.CodeTVA(n)];
    tpf = p.r.calculTPF.Get() != 0 ? societe.tauxTpf[tpfCode] : 0;
}

// Parafiscal amount by weight, the rate being an amount per 100 kg: 50 kg at a rate of 12 gives 6.
// Mode 3 takes the unit weight, any other mode the net weight.
double CCalculPrix::CalcTPFPoids(double tpf) const {
    if (!IsAttache())
        return 0;
    const Refs& r = *m_refs;
    const double poids = r.calculTPF.Get() == 3 ? r.poidsUnite.Get() : r.poidsNet.Get();
    return ArrondiNiveau(ConvertirPoidsKg(poids, uint8_t(r.unitePoids.Get())) * tpf / 100,
                         &Precisions::montant);
}

void CCalculPrix::CalcPrixTTC(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    double v = 0, t = 0;
    Taux(p, n, v, t);
    const double ht = p.HT(n);
    double ttc = 0;
    switch (int(p.r.calculTPF.Get())) {
    // Mode 1 charges VAT on top of the parafiscal tax: 100 with rates of 10 and 20 gives 110, then
    // 132. The default case applies both rates to the price before tax and gives 130.
    case 1:
        ttc = ht + t * ht / 100;
        ttc += v * ttc / 100;
        break;
    case 3:
    case 4:
        ttc = ht + CalcTPFPoids(t);
        ttc += ttc * v / 100;
        break;
    default:
        ttc = ht + t * ht / 100 + v * ht / 100;
        break;
    }
    p.SetTTC(n, ttc);
}

// Inverse of CalcPrixTTC, mode by mode, so a formula changed in one must be changed in the other.
// In mode 1, 132 / 1.2 / 1.1 comes back to 100. When a divisor would be 0 the price excluding tax
// keeps its value.
void CCalculPrix::CalcPrixHT(int n, bool recalcCoeff, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    double v = 0, t = 0;
    Taux(p, n, v, t);
    const double ttc = p.TTC(n);
    const double fv = 1 + v / 100;
    switch (int(p.r.calculTPF.Get())) {
    case 1:
        if (fv != 0 && 1 + t / 100 != 0)
            p.SetHT(n, ttc / fv / (1 + t / 100));
        break;
    case 3:
    case 4:
        // The weight amount was added before VAT, so VAT is removed first: with an amount of 5 and
        // VAT at 20, 126 / 1.2 - 5 gives 100.
        if (fv != 0)
            p.SetHT(n, ttc / fv - CalcTPFPoids(t));
        break;
    default:
        if (fv + t / 100 != 0)
            p.SetHT(n, ttc / (fv + t / 100));
        break;
    }
    if (recalcCoeff)
        CalcCoeff(n, nouveau);
}

// Rounds only the side the item's flag selects for this price. The other side is not worked out
// again and keeps its decimals.
void CCalculPrix::ArrondirPrix(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    if (p.r.arrondi[size_t(n)].Get() != 0)
        p.SetTTC(n, ArrondiNiveau(p.TTC(n), &Precisions::prix));
    else
        p.SetHT(n, ArrondiNiveau(p.HT(n), &Precisions::prix));
}

// The coefficient is the reference price over the cost: 150 over 100 gives 1.5. With no cost it is
// left as it was, not cleared.
void CCalculPrix::CalcCoeff(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    if (p.PxRevient() != 0)
        p.SetCoeff(n, p.Reference(n) / p.PxRevient());
}

// The rate is taken on the selling price, not on the cost: a price of 150 and a cost of 100 give a
// margin of 50 and a rate of 33.33 at two decimals. A missing price or cost sets both to 0, which
// also avoids the division by zero.
void CCalculPrix::CalcMarge(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    const double ht = p.HT(n), revient = p.PxRevient();
    if (ht == 0 || revient == 0) {
        p.SetMarge(n, 0);
        p.SetPourcMarge(n, 0);
        return;
    }
    p.SetMarge(n, ht - revient);
    p.SetPourcMarge(n, ArrondiNiveau((1 - revient / ht) * 100, &Precisions::taux));
}

// Full chain for one price: coefficient, reference price, the other side of the tax, rounding,
// margin. `direction` 0 starts from the side the coefficient applies to, 1 from the price
// including tax, any other value from the price excluding tax. With a cost of 100, a coefficient
// of 1.5 before tax and VAT at 20, direction 0 gives 150, then 180, and a margin of 50.
void CCalculPrix::CalcPrixVente(int n, bool recalcCoeff, bool nouveau, int direction) {
    if (!IsAttache())
        return;
    // The methods called below build their own Jeu over the same fields, so `p` sees what they
    // write without being fetched again.
    Jeu p = Prix(nouveau);
    if (recalcCoeff)
        CalcCoeff(n, nouveau);
    const bool surTTC = p.SurTTC();
    // With no cost the coefficient cannot supply the price including tax. It is filled from the
    // price excluding tax here; otherwise direction 0 would work back from 0 and erase that price.
    if (surTTC && p.TTC(n) == 0 && p.PxRevient() == 0)
        CalcPrixTTC(n, nouveau);
    // A missing coefficient is deduced from the existing price, so the multiplication below gives
    // that price back.
    if (p.Coeff(n) == 0 && p.PxRevient() != 0 && p.Reference(n) != 0)
        CalcCoeff(n, nouveau);
    if (p.Coeff(n) != 0 && p.PxRevient() != 0)
        p.SetReference(n, p.Coeff(n) * p.PxRevient());
    const bool depuisTTC = direction == 0 ? surTTC : direction == 1;
    // With an explicit direction the coefficient is brought in line with the resulting prices,
    // before rounding; with direction 0 it is the input and stays as it is.
    const bool recalcule = direction != 0;
    if (depuisTTC) {
        CalcPrixHT(n, recalcule, nouveau);
    } else {
        CalcPrixTTC(n, nouveau);
        if (recalcule)
            CalcCoeff(n, nouveau);
    }
    ArrondirPrix(n, nouveau);
    // The margin is taken on the final price excluding tax, so that it never lags one read
    // behind when that price is derived from the price including tax.
    CalcMarge(n, nouveau);
}

// Takes the first of the five prices that has both a coefficient and a reference price: 180 with
// 1.8 gives a cost of 100. When none qualifies, cost and purchase price become 0. The purchase
// price is set equal to the cost; the cost operations are not undone.
void CCalculPrix::CalcRevientDepuisCoeff(bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    double revient = 0;
    for (int n = 0; n < 5; ++n) {
        if (p.Coeff(n) != 0 && p.Reference(n) != 0) {
            revient = p.Reference(n) / p.Coeff(n);
            break;
        }
    }
    p.SetPxRevient(revient);
    p.SetPxAchat(revient);
}

void CCalculPrix::CalcPrixDepuisPourcMarge(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    // A cost of 75 with a rate of 25 gives 75 / 0.75 = 100. A rate of 100 would divide by zero and
    // can only mean a cost of nothing, so the price is kept and the cost and purchase price are
    // cleared instead.
    if (p.PourcMarge(n) != 100) {
        p.SetHT(n, p.PxRevient() / (1 - p.PourcMarge(n) / 100));
        CalcCoeff(n, nouveau);
    } else {
        p.SetPxRevient(0);
        p.SetPxAchat(0);
    }
}

// Works back from the price: 100 at a rate of 25 gives a cost of 75. `siZero` limits this to items
// without a cost, so that an existing one is not overwritten.
void CCalculPrix::CalcRevientDepuisPourcMarge(int n, bool siZero, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    if (siZero && p.PxRevient() != 0)
        return;
    p.SetPxRevient((1 - p.PourcMarge(n) / 100) * p.HT(n));
    p.SetPxAchat(p.PxRevient());
}

void CCalculPrix::CalcPrixDepuisMarge(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    // A margin of zero or more moves the price; a negative one keeps the price and raises the
    // cost. A price of 80 with a margin of -20 gives a cost of 100.
    if (p.Marge(n) >= 0) {
        p.SetHT(n, p.Marge(n) + p.PxRevient());
    } else {
        p.SetPxRevient(p.HT(n) - p.Marge(n));
        p.SetPxAchat(p.PxRevient());
    }
    CalcCoeff(n, nouveau);
}

void CCalculPrix::CalcRevientDepuisMarge(int n, bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    // The price is raised first when it is below the margin, which would otherwise make the cost
    // negative. A price of 30 with a margin of 50 becomes 80, leaving a cost of 30; a price of 0
    // takes the margin itself, leaving a cost of 0.
    if (p.HT(n) == 0)
        p.SetHT(n, p.Marge(n));
    else if (p.HT(n) < p.Marge(n))
        p.SetHT(n, p.HT(n) + p.Marge(n));
    p.SetPxRevient(p.HT(n) - p.Marge(n));
    p.SetPxAchat(p.PxRevient());
}

// Aligns the purchase price on the cost as it stands; approach costs and prices including tax are
// not recomputed.
void CCalculPrix::CopierRevientAchat(bool nouveau) {
    if (!IsAttache())
        return;
    Jeu p = Prix(nouveau);
    p.SetPxAchat(p.PxRevient());
}
