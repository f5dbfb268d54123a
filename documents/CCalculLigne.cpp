/*
 * Derives a document line's discounts, net prices and net amounts in place, on the caller's line
 * record. Calculer sets the order: unit discounts and net prices first, then taxes and amounts,
 * then margins. Fields listed in kBoundFields go through Get and Set, which may reach a field
 * set's variables after AttacherChamps; the other figures go straight to the record. The header is
 * only read, and without it the footer discount shares are not computed.
 */
#include "documents/CCalculLigne.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"
#include "platform/dictionary/FieldSet.h"

#include <cmath>
#include <string_view>

using namespace tx::documents;
using tx::dico::FieldType;
using tx::rec::Ligne;
using tx::rec::Piece;

// The second test catches quotients that overflow: 1e300 / 1e-300 is infinite and gives 0.
double QuotientOrZero(double a, double b) {
    if (b == 0.0)
        return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

namespace {
struct BoundDesc {
    uint32_t offset;
    FieldType type;
    uint32_t number;
};
// Indexed by the Bound enum, so the rows must keep its order; a swapped row would make Get and Set
// work on another field.
constexpr BoundDesc kBoundFields[CCalculLigne::kBoundCount] = {
    {Ligne::kQuantiteOffset, FieldType::Double, 18661},
    {Ligne::kPrixUnitaireHTOffset, FieldType::Double, 18662},
    {Ligne::kPrixUnitaireTTCOffset, FieldType::Double, 18663},
    {Ligne::kTauxRemiseOffset, FieldType::Double, 18664},
    {Ligne::kCodeTVAOffset, FieldType::Byte, 18665},
    {Ligne::kPrixRevientOffset, FieldType::Double, 18674},
    {Ligne::kFraisApprocheOffset, FieldType::Double, 18705},
    {Ligne::kPrixAchatOffset, FieldType::Double, 18706},
    {Ligne::kPrixNetHTOffset, FieldType::Double, 18944},
    {Ligne::kPrixNetTTCOffset, FieldType::Double, 18945},
};
} // namespace

// Both pointers are kept, not the records' contents, so the records must outlive the calculator.
// The bound fields start on the line itself.
CCalculLigne::CCalculLigne(void* line, const void* header)
    : m_line(static_cast<unsigned char*>(line)),
      m_header(static_cast<const unsigned char*>(header)) {
    for (int i = 0; i < kBoundCount; ++i)
        m_bound[size_t(i)] = FieldRef(m_line + kBoundFields[i].offset, kBoundFields[i].type);
}

int CCalculLigne::AttacherChamps(const EFieldSet& fields) {
    int redirected = 0;
    for (int i = 0; i < kBoundCount; ++i)
        redirected += m_bound[size_t(i)].Redirect(fields, kBoundFields[i].number) ? 1 : 0;
    return redirected;
}

bool CCalculLigne::SaisieTTC() const {
    return Ligne(m_line).PrixTTC() != 0;
}

bool CCalculLigne::ArrondirNetHTCaisse() const {
    if (m_header == nullptr)
        return false;
    const Piece header(const_cast<unsigned char*>(m_header));
    const uint32_t version = header.VersionCreation();
    // Till receipts qualify from version 5969 on, plus 5677 alone: 5700 gives false.
    return header.TypePiece() == kTicket && (version >= 5969 || version == 5677);
}

void CCalculLigne::Calculer(const double* tauxTVA, const double* tauxTPF, double taux,
                            bool convertir) {
    CalcRemiseUnitaire(taux, convertir);
    CalcTaxesMontants(tauxTVA, tauxTPF, taux, convertir);
    CalcMarges();
}

double CCalculLigne::CalcRemiseUnitaire(double taux, bool convertir) {
    Ligne line(m_line);
    const int prix = Prec().prix;
    // Converts in place and leaves no mark on the line, so a second call with convertir divides
    // again: at rate 1.25 a price of 100 becomes 80, then 64.
    if (convertir && IsDevise()) {
        taux = DocumentContext::Get().TauxOuCours(taux, line.CodeDevise(), line.DateLigne());
        for (Bound b :
             {kPrixUnitaireHT, kPrixUnitaireTTC, kPrixRevient, kPrixAchat, kFraisApproche}) {
            double v = Get(b);
            DivideRound(v, v, taux, prix);
            Set(b, v);
        }
        double coutMoyen = line.CoutMoyen(), livre = line.MontantLivre(),
               restant = line.MontantRestant();
        DivideRound(coutMoyen, coutMoyen, taux, prix);
        DivideRound(livre, livre, taux, prix);
        DivideRound(restant, restant, taux, prix);
        line.SetCoutMoyen(coutMoyen);
        line.SetMontantLivre(livre);
        line.SetMontantRestant(restant);
    }
    // Read after the conversion, so the discounts are in the converted currency. With quantity 3,
    // price 50 and rate 10, the unit discount is 5 and the line's discount 15.
    const double quantite = Get(kQuantite), tauxRemise = Get(kTauxRemise);
    const double remiseHT = tauxRemise * Get(kPrixUnitaireHT) / 100.0;
    line.SetRemiseUnitaireHT(remiseHT);
    // Provisional when there is a header: CalcMontantNetHT replaces it with a sum that includes
    // the footer shares.
    line.SetRemisesHT(remiseHT);
    line.SetRemiseHT(quantite * remiseHT);
    const double remiseTTC = tauxRemise * Get(kPrixUnitaireTTC) / 100.0;
    line.SetRemiseUnitaireTTC(remiseTTC);
    line.SetRemisesTTC(remiseTTC);
    line.SetRemiseTTC(quantite * remiseTTC);
    const double netTTC = Get(kPrixUnitaireTTC) - remiseTTC;
    // When prices are entered including tax, the net price excluding tax is not derived here:
    // CalcMontantNetHT and the returned value use the one already held.
    if (SaisieTTC()) {
        Set(kPrixNetTTC, Rounded(netTTC, prix));
    } else {
        Set(kPrixNetTTC, netTTC);
        Set(kPrixNetHT, Rounded(Get(kPrixUnitaireHT) - remiseHT, prix));
    }
    CalcMontantNetHT();
    return Get(kPrixNetHT);
}

void CCalculLigne::CalcMontantNetHT() {
    Ligne line(m_line);
    double net = Get(kPrixNetHT) * Get(kQuantite);
    // For prices entered including tax the amount stays unrounded, except on the receipts
    // ArrondirNetHTCaisse accepts.
    if (!SaisieTTC() || ArrondirNetHTCaisse())
        RoundDecimals(net, Prec().montant);
    line.SetMontantNetHT(net);
    if (m_header == nullptr)
        return;
    CalcRemisesPiedHT();
    line.SetRemisesHT(line.PartRemise1HT() + line.RemiseUnitaireHT() + line.PartRemise2HT());
}

void CCalculLigne::CalcRemisesPiedHT() {
    if (m_header == nullptr)
        return;
    Ligne line(m_line);
    const Piece header(const_cast<unsigned char*>(m_header));
    double apres = line.MontantNetHT();
    // Stored before the exclusion test, so a line outside the footer discounts ends with its plain
    // net amount.
    line.SetNetHTApresRemises(apres);
    if (line.HorsRemisePied() != 0) {
        line.SetPartRemise1HT(0.0);
        line.SetPartRemise2HT(0.0);
        return;
    }
    const bool arrondir = !SaisieTTC();
    double part1 = line.MontantNetHT() * header.Remise1() / 100.0;
    if (arrondir)
        RoundDecimals(part1, Prec().montant);
    apres -= part1;
    // The second rate applies to what the first left: 200 with rates 10 and 5 gives shares of 20
    // and 9, leaving 171.
    double part2 = header.Remise2() * apres / 100.0;
    if (arrondir)
        RoundDecimals(part2, Prec().montant);
    apres -= part2;
    line.SetPartRemise1HT(part1);
    line.SetPartRemise2HT(part2);
    line.SetNetHTApresRemises(apres);
}

// Unlike the amount excluding tax, this one is rounded however the price was entered.
double CCalculLigne::CalcMontantNetTTC() {
    Ligne line(m_line);
    const int montant = Prec().montant;
    const double net = Rounded(Get(kPrixNetTTC) * Get(kQuantite), montant);
    line.SetMontantNetTTC(net);
    if (m_header != nullptr) {
        const Piece header(const_cast<unsigned char*>(m_header));
        double apres = net;
        if (line.HorsRemisePied() != 0) {
            line.SetPartRemise1TTC(0.0);
        } else {
            const double part1 = Rounded(net * header.Remise1() / 100.0, montant);
            line.SetPartRemise1TTC(part1);
            apres -= part1;
            // The second share is taken off without being stored by itself: 120 with rates 10 and
            // 5 loses 12, then 5.40, leaving 102.60.
            apres -= Rounded(apres * header.Remise2() / 100.0, montant);
        }
        line.SetNetTTCApresRemises(apres);
        line.SetRemisesTTC(line.PartRemise1TTC() + line.RemiseUnitaireTTC());
    }
    return net;
}

bool CCalculLigne::IsDevise() const {
    const std::string_view code = Ligne(m_line).CodeDevise();
    const Chaine& dossier = DocumentContext::Get().dossierCurrency;
    // An empty currency code also counts as foreign, so such a line is converted when asked.
    return code.empty() || code != std::string_view(dossier.c_str(), size_t(dossier.GetLength()));
}
