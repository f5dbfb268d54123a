// The totals of a document: the working accumulators that its lines enter and leave by tax
// code, the per-code VAT and parafiscal-tax (TPF) bases and amounts after the footer and
// early-payment discounts, the tax summaries by rate, the footer discounts, net amounts,
// margins and net to pay. It works on the document record held in a buffer (never owned) and
// reads the lines handed to it, so the same object serves the document table and a bare record.
//
// A line enters and leaves with the same figures, computed once by one function, and every
// accumulator is an ExactSum: removing a line gives back the accumulators bit for bit, and a
// document changed line by line holds exactly what it holds when added up again from scratch.
#pragma once

#include "documents/ExactSum.h"

#include <array>

class TotauxPiece {
public:
    using ParCode = std::array<ExactSum, 10>;
    // The accumulators fed by the lines (ten per array, by VAT code or by TPF code).
    struct Cumuls {
        ParCode ht, tva, tpfSoumise, tvaSurTpf, deeeHT, deeeTVA, ecoHT, ecoTVA;
        ParCode horsEscompte, horsRemiseHT, horsRemiseTTC;                      // by VAT code
        ParCode baseTPF, tpf, tpfHorsEscompte, tpfHorsRemise, tpfHorsRemiseTTC; // by TPF code
        ExactSum ttc, poidsTPF, horsPort;
        // The record's line sums, written back after every line that enters or leaves.
        ExactSum totalHT, totalTTC, marge, htHorsEscompte, htHorsRemise, ttcHorsRemise;
        ExactSum poidsBrut, poidsNet, volume, quantite, entier, colis, deee, eco;
        bool operator==(const Cumuls&) const = default;
    };

    explicit TotauxPiece(unsigned char* header) : m_header(header) {}

    const Cumuls& GetCumuls() const { return m_cumuls; }
    void CopieCumuls(TotauxPiece& other) const { other.m_cumuls = m_cumuls; }
    // Asks the shipping costs to be reloaded: their VAT is recomputed from scratch.
    void SetRechargePort(bool on) { m_rechargePort = on; }
    bool RechargePort() const { return m_rechargePort; }

    // Lines (item, valued and subscription lines; others change nothing). The line record is
    // refreshed by the line calculator first.
    void AjouteLigne(unsigned char* line);
    void RetireLigne(unsigned char* line);
    double RemplaceLigne(unsigned char* nouvelle, unsigned char* ancienne);
    // As RemplaceLigne, then the gross TTC; either line may be null.
    double MajLigne(unsigned char* nouvelle, unsigned char* ancienne);
    void ResetCumuls();
    // The TPF base of a line (its weight for the weight-based modes, else its HT) and its
    // TPF-side value excluding or including VAT.
    double GetBaseTPFLigne(const unsigned char* line) const;
    double CalcTPFLigne(const unsigned char* line, bool horsTaxe) const;

    // Per-code taxes.
    double CalcBasesTVA();
    double CalcBasesTPF();
    double CalcBasesDEEE();
    double CalcBasesEcoMobilier();
    double CalcTotalTVA(bool tous);
    double CalcTotalTVASurTPF(bool tous);
    double CalcTotalTPF();
    void CalcSumupTaxes();

    // Document totals.
    double CalcTaxes();
    double CalcNetTTC();
    double CalcMarges();
    double CalcNetAPayer();
    double CalcTVAFraisPort(bool force);
    double CalcRemise(bool calculer, bool garder);
    double CalcRemiseSupp();
    double CalcRemiseTTC(bool effacer);
    void CalcTauxRemise();
    void CalcTauxRemiseSupp();
    void CalcTauxRemiseTTC();
    double CalcNetCommercial();
    double CalcEscompte();
    double CalcNetFinancier();
    double CalcTotalTTC();
    double CalcTTCCumuls() const;
    double CalcTotalTaxesLignes();
    double CalcTotalTVALignes();
    double CalcTotalTPFLignes();
    double CalcTotalTVADEEE();
    double CalcTotalTVAEcoMobilier();
    double CalcTotalDEEE();
    double CalcTotalEcoMobilier();
    void ResetTotaux();
    // A deposit invoice's figures: its down payment of `montant` received at the deposit's VAT
    // code and rate, and nothing else.
    void CalcFactureAcompte(int codeTVA, double tauxTVA, double montant);
    // Converts the per-code arrays and footer amounts: divided by the document's rate
    // (multiply clear; only for a foreign-currency document when `devisesSeules`), or
    // multiplied by `taux`.
    void ConvertDevise(bool devisesSeules, bool multiplier, double taux);
    // The document's exchange rate, read from the currency table when it is 0.
    double TauxDevise();

private:
    struct Apport;
    Apport Calculer(unsigned char* line) const;
    void Appliquer(const Apport& apport, bool ajouter);
    void EcrireSommes();
    void NettoyerCodes(int codeTVA, int codeTPF);
    bool VATCharged(int code) const;
    bool FactorTTC() const;
    bool TicketRegleRecente() const;
    // One code's base after the first, second and early-payment discounts.
    double Remises(double base, double f, double g) const;

    unsigned char* m_header;
    Cumuls m_cumuls;
    bool m_rechargePort = false;
};
