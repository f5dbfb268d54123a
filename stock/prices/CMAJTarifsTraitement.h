// One price update of the item file: the choices of the price update wizard, the item filter
// the master-item selection fills, and the run that turns them into proposal lines. The run
// never writes an item: it computes each selected item's new prices in the item table's buffer
// and appends one proposal line per item (CMAJArt), which the update window reviews and applies.
//
// The lines are written in batches, each batch in one transaction. A run stopped by the user
// keeps the batches already written and the current one up to the item being processed; a
// failed write drops the batch it belongs to and stops the run. Either way the report tells how
// many lines are on file, each of them whole.
#pragma once

#include "platform/engine/EDate.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CMAJArt.h"

#include <cstdint>
#include <optional>
#include <string>

class IProgressDlg;

class CMAJTarifsTraitement {
public:
    enum class Fin : uint8_t { Terminee, Interrompue, Echouee };

    explicit CMAJTarifsTraitement(uint8_t mode = 0);
    ~CMAJTarifsTraitement();
    CMAJTarifsTraitement(const CMAJTarifsTraitement&) = delete;
    CMAJTarifsTraitement& operator=(const CMAJTarifsTraitement&) = delete;

    // Empties the proposal table, then processes the chosen selection; the progress window (may
    // be null) shows each item and is asked whether the user stopped the run.
    Fin LanceTraitement(IProgressDlg* progression);
    // The proposal lines on file after the run.
    int32_t GetNbLignes() const { return m_lots ? m_lots->Valides() : 0; }

    // Item filter read by CArticle::IsInFilter; only the range axes are ever filled.
    sFiltreArticle m_filtre{};

    // Operation: update prices, update kit prices; both clear: copy a price list.
    bool m_bMaj = true;
    bool m_bMajComposes = false;
    // Field to change, one of; the copy of the purchase price into the main supplier is only
    // handed to the update window.
    bool m_bPrixAchat = false;
    bool m_bCoefficient = false;
    bool m_bTVA = false;
    bool m_bPrixHT = true;
    bool m_bPrixTTC = false;
    bool m_bRecopieFournPrincipal = false;
    // Selection, one of.
    bool m_bTousArticles = true;
    bool m_bSelArticles = false;
    bool m_bSelArtMaster = false;
    bool m_bSelFamilles = false;
    bool m_bSelFournisseurs = false;
    // Calculation: a set fixed value wins over the amount, which wins over the percentage.
    bool m_bMontant = false;
    bool m_bValeurFixe = false;
    bool m_bPourcentage = true;
    // A VAT change recomputes the price excluding tax (set) or including tax (clear).
    bool m_bRecalculHT = true;

    int32_t m_nTarifSource = 0;
    int32_t m_nTarifCible = 1;
    // 0: the five lists; 1 to 5: that list.
    int32_t m_nTarif = 0;
    std::string m_borneDe, m_borneA;
    double m_dMontant = 0;
    double m_dPourcentage = 0;
    double m_dNouvelleValeur = 0;
    uint8_t m_nNouveauCodeTVA = 0;
    int32_t m_nFiltreCodeTVA = 0;
    bool m_bTousCodesTVA = true;
    EDate m_dateApplication;
    uint8_t m_mode;
    // Read by the update window; always 0.
    uint8_t m_reserve = 0;
    // Set once the update window owns the object.
    bool m_bRemis = false;

    // Lines written per transaction.
    static constexpr int kLignesParLot = 500;
    // The items' filter kind that keeps the kits only.
    static constexpr int kFiltreComposes = 8;

private:
    enum class Suite : uint8_t { Continue, Arret };

    // The selections.
    Suite ParcourtArticles(IProgressDlg* progression);
    Suite TraiteSelFournisseurs(IProgressDlg* progression);
    // Computes the current item and writes its line; whether the run goes on.
    Suite TraiteArticle(IProgressDlg* progression);

    // The computations on the current item.
    bool MajPrixArticle();
    void MajPrixAchat();
    void MajPrixHT(int n);
    void MajPrixTTC(int n);
    void MajCoefficient(int n);
    bool MajCodeTVA(int n);
    void MajPrixCompose();
    void RecopieTarif();
    double Calcule(double valeur) const;

    void AfficheProgression(IProgressDlg* progression);
    bool EcritLigneResultat();
    bool Arrete(IProgressDlg* progression);

    CArticle m_articles;
    CComposant m_composants;
    CArtFourn m_artFourn;
    CMAJArt m_resultat;
    std::optional<TransactionsParLots> m_lots;
    int32_t m_nbVus = 0;
    Fin m_fin = Fin::Terminee;
};
