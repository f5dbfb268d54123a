// Links between items and the suppliers that sell them: the supplier's reference, the purchase
// price with a future price and its date, the eco-tax codes and the main-supplier mark. A
// purchase line takes its price from the link.
#pragma once

#include "dictionary/rec/ArtFourn.h"
#include "dossier/GDataTable.h"

#include <memory>
#include <string>
#include <string_view>

class CArticle;
struct sFiltreArticle;
struct Temporaire;

// What a purchase line receives from CArtFourn::CalcPrixAchat.
struct PrixAchatLigne {
    double prix = 0;    // the link's price, or the cost price when lines take costs
    double prixTTC = 0; // including the item's purchase VAT
    double fraisApproche = 0;
    double prixLigne = 0; // the line's price: price or cost, including VAT for such documents
    double prixUnitaire = 0;
};

class CArtFourn : public GDataTable {
public:
    CArtFourn();
    explicit CArtFourn(Temporaire);
    ~CArtFourn() override;

    tx::rec::ArtFourn Rec() const { return tx::rec::ArtFourn(GetBuffer()); }

    void CalcExtensions() override;
    bool IsInFilter() override;

    void SetRangeArticle(std::string_view article);
    void SetRangeArticleFourn(std::string_view article, std::string_view fournisseur);
    void SetRangeLiens(std::string_view articleDe, std::string_view fournDe,
                       std::string_view articleA, std::string_view fournA);
    // The first other main supplier of the item loses the mark; its position, or 0.
    int32_t RetireFournPrincipal(std::string_view article, std::string_view fournisseur);
    // The purchase price of a line from the current link and `article` positioned on its item.
    // `tauxChange` is the document's exchange rate (0: the dossier's currency), `documentTTC`
    // says the document is in prices including VAT, `avecCout` that lines take cost prices.
    PrixAchatLigne CalcPrixAchat(CArticle& article, double tauxChange, bool documentTTC,
                                 bool avecCout);

    // Import hooks (ArtFournImport.cpp).
    bool OnVerifyImporte() override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    const sFiltreArticle* sFiltre = nullptr;

private:
    CArticle& ArticleImport();
    void ReporteSurArticle(const std::string& fournisseur, double prix);

    std::unique_ptr<CArticle> m_articles;
    std::unique_ptr<CArticle> m_articleImport; // the item of the imported link
    EAuxImport* m_importAux = nullptr;         // the import running, while one runs
    bool m_importExiste = false;               // the imported link updates a stored one
};
