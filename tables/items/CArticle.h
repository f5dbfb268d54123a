// Items: one record per article sold, bought or held in stock. Besides reading and writing, the
// table keeps the computed fields of the current record (prices including tax, margins, rates,
// labels, the quantity formula, the eco-participation) up to date after every read, fills a new
// record with the dossier's defaults, refuses to delete an item still in use and removes an
// item's satellite records with it, in one transaction.
//
// Each computation after a read needs the item's family and eco-participation scale: those are
// read through small caches emptied at the start of every walk and by every write to them.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Article.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/base/RecordCache.h"
#include "tables/items/CCalculPrix.h"
#include "tables/items/CFamille.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;
class CArtFourn;

#pragma pack(push, 1)
// Range bounds a print or list attaches to the items table; an empty bound is not applied.
struct sFiltreArticle {
    char CodeDe[17], CodeA[17];
    char DesignationDe[81], DesignationA[81];
    char FamilleDe[9], FamilleA[9];
    int16_t Statut; // -1: any
    char Gamme1De[10], Gamme1A[10];
    char Gamme2De[10], Gamme2A[10];
    char Gamme3De[10], Gamme3A[10];
    char CollectionDe[7], CollectionA[7];
    char ArtMasterDe[8], ArtMasterA[8];
    char Texte354De[7], Texte354A[7];
};
#pragma pack(pop)
class CArtReappro;
class CEcoMobilier;
class EArticleAuxImport;

class CArticle : public GDataTable {
public:
    CArticle();
    ~CArticle() override;

    tx::rec::Article Rec() const { return tx::rec::Article(GetBuffer()); }

    void InitBuffer() override;
    void CalcExtensions() override;
    int32_t GetFirst() override;
    int32_t GetLast() override;
    // Reads the item whose code is `code`: its position, -1 when the code is empty or unknown.
    int32_t GetEqualCode(std::string_view code);
    // Sets the creation date and the kept stock quantity, writes the record, then the initial
    // stock (when asked) and the default warehouse's replenishment settings, in one transaction;
    // -1 when any of it fails, and then nothing is written.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    // Gives the buffer what Update sets before writing it, then tells whether it differs from
    // `lu`, the item as it was read (every value and custom value the buffer holds).
    bool ChangeDepuis(const std::vector<unsigned char>& lu);
    // Removes the item's satellites, then the item, in one transaction: when one removal fails
    // nothing is removed and the result is false. Callers check IsSupprimable first.
    bool DeleteOne(int32_t pos = -1) override;

    // Import hooks (ArticleImport*.cpp): no preparation; an item without code is refused.
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    bool OnVerifyImporte() override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    // False when the current item is a kit component or was used in a document; the refusal is
    // shown under `parent` (bBoite) or added to Messages() (else) when `signaler`.
    bool IsSupprimable(CWnd* parent, bool signaler, bool boite);
    // With `reason`, the refusal is written there instead of shown.
    bool CanDeleteRecord(CWnd* parent, Chaine* reason) override;
    const Chaine& Messages() const { return m_messages; }
    // The attached bounds (sFiltreArticle), then the engine's filter kind.
    bool IsInFilter() override;
    bool PassesEveryRecord() const override { return IsExactly<CArticle>() && sFiltre == nullptr; }
    bool IsNonStocke(bool avecForfaits) const { return IsNonStocke(Rec(), avecForfaits); }
    static bool IsNonStocke(const tx::rec::Article& a, bool avecForfaits);
    // The active flag a read of the item works out of its status.
    static uint8_t Actif(int16_t statut) { return statut != 0 && statut != 2; }
    // Whether the item may be entered on a purchase document (its first option).
    bool IsFacturableAchat() const { return Rec().Option(0) != 0; }
    // The distinct non-empty values of range `gamme` (1 to 3) among the variants of `master`
    // whose other ranges match the non-empty `choisies`, sorted.
    std::vector<std::string> ListeValeursGamme(std::string_view master,
                                               const std::string choisies[3], int gamme);
    // The code of the variant of `master` whose ranges are `valeurs`; empty when there is none.
    std::string CodeVariante(std::string_view master, const std::string valeurs[3]);
    bool IsArticleGamme() const;
    bool HasComposants(std::string_view code);
    // Copies the family's parafiscal mode and reference-price flags; false when the family is
    // not found.
    bool ChargeDefautsFamille();
    void CreeCalculPrix();
    // The calculator bound to the current record, with its cost operators as they are now.
    CCalculPrix* CalculPrix() {
        CreeCalculPrix();
        return m_calcul.get();
    }
    void RazStocks();

    // Stock figures from the counters (and per warehouse block in multi-warehouse mode).
    void CalcStocks();
    // Every figure derived from the counters: stocks, average cost, replenishment proposal.
    void CalcFiguresStock();
    // The average cost: the last purchase price when the family asks for it, else stock value
    // over stock (both above 0), else the cost price unless bSansCoutParDefaut.
    void CalcPUMP();
    // True when the item's family (as last read) costs its movements at the last purchase price.
    bool CoutDernierAchat() const;
    // The unit cost of the item's movements: the last purchase price when its family says so,
    // else the average cost.
    double CoutUnitaire() const {
        return CoutDernierAchat() ? Rec().DernierPxAchat() : Rec().PUMP();
    }
    // What the replenishment proposal starts from, once the caller has projected the stock.
    struct Reappro {
        double stock = 0, deduction = 0;
        double commandesFourn = 0, commandesClients = 0, consommation = 0;
        double mini = 0, maxi = 0, multiple = 0;
    };
    // QteAReapprovisionner: maximum - projected stock once the projected stock has fallen to
    // the minimum (and is below the maximum), rounded up to a whole multiple; else 0.
    void CalcQteReappro(const Reappro& r);
    void SetRangeBornes(int key, const char* low, const char* high);
    void GetBornesCode(char first[17], char last[17]);
    void GetBornesDesignation(char first[81], char last[81]);
    void GetBornesFamille(char first[9], char last[9]);

    // Prices (forwarded to the calculator).
    void CalcPrixRevientArticle(bool nouveau) { CalculPrix()->CalcPrixRevient(nouveau); }
    // The cost the item's cost operations give the purchase price `achat`, and the approach
    // costs that adds; the item record is left as it is. False when they come out negative.
    bool CalcPrixRevient(double achat, double& revient, double& frais) {
        return CalculPrix()->CalcRevient(achat, revient, frais);
    }
    void CalcPrixAchatTTC(bool nouveau) { CalculPrix()->CalcPrixAchatTTC(nouveau); }
    void CalcPrixVente(int n, bool recalcCoeff, bool nouveau, int direction) {
        CalculPrix()->CalcPrixVente(n, recalcCoeff, nouveau, direction);
    }
    void CalcPrixTTC(int n, bool nouveau) { CalculPrix()->CalcPrixTTC(n, nouveau); }
    void CalcPrixHT(int n, bool recalcCoeff, bool nouveau) {
        CalculPrix()->CalcPrixHT(n, recalcCoeff, nouveau);
    }
    void CalcPrixDevise(double taux);
    void CalcQteFormule();
    void CalcEcoMobilier();

    // Codes and barcodes.
    static bool IsEAN13Valide(std::string_view code);
    static int AnalyseCodeBarre(std::string_view code, std::string& prefixe, std::string& reference,
                                double& prix, double& poids, char& dernier);
    std::string ChercheCodeBarre(std::string_view code, double& prix, double& poids);
    // Writes a code built from the designation and a counter; false (and the code unchanged)
    // when the counter no longer fits the code's width. The refusal is shown to the user, or
    // given in `pourquoi` when asked (an import reports it with the line).
    bool GenereCodeAuto(Chaine* pourquoi = nullptr);
    // Writes the variant code; false (and the code unchanged) when it does not fit the code.
    bool GenereCodeVariante(Chaine* pourquoi = nullptr);

    // Family defaults and duplication. `groupes` holds the 27 group flags in their order.
    void AppliqueFamille(const unsigned char* famille, CArtFourn* artFourn, CArtReappro* reappro,
                         const bool groupes[27]);
    int32_t DupliqueArticle(CWnd* parent, std::string_view source, std::string_view code,
                            std::string_view designation, float quantite, const EDate& date,
                            bool copieSimple);

    CFamille& Famille() { return m_famille; }

    const sFiltreArticle* sFiltre = nullptr;
    bool bMasterObligatoire = false;

    bool bSuspendCalc = false;
    bool bAppliquerNouveauxPrix = true;
    bool bSansCalculPrix = false;
    bool bCalcEco = false;
    bool bSansCoutParDefaut = false;

private:
    // Each variant of `master` whose ranges match the non-empty `choisies`, until `variante`
    // returns false.
    static void ParcoursVariantes(std::string_view master, const std::string choisies[3],
                                  const std::function<bool(const tx::rec::Article&)>& variante);
    void AppliqueNouveauxPrix();
    void CalcEtapesPrix();
    double MontantEco(const tx::rec::Article& article);
    bool SupprimeSatellites(const std::string& code);
    bool EcritReappro();
    void Bornes(int key, int width, char* first, char* last);
    double CoutMoyen(double valeur, double stock) const;
    void CalcReapproDefaut();
    // Steps of the import of one item.
    bool ImporteEco(ErFieldComposite& record, const EArticleAuxImport& options);
    void ImporteFamille(ErFieldComposite& record);
    void ChangeFamille(const std::string& code);
    // The labels and reference read by caption hold in their fields (else the reason).
    static bool LibellesImportesTiennent(const ErFieldComposite& record, Chaine& why);
    // False with the reason when the line is refused; `gammes` tells whether ranges are processed.
    bool ImporteGammes(ErFieldComposite& record, bool exists, bool& gammes, Chaine& why);
    void CreeGammes(const ErFieldComposite& record);
    void ImporteFournisseur(const ErFieldComposite& record);
    void ImporteTarifs(const ErFieldComposite& record, const EArticleAuxImport& options,
                       const std::vector<unsigned char>& avant, bool exists);
    void RegleTarif(int n, bool nouveau, const EArticleAuxImport& options);
    void RecopiePxAchatLiensPrincipaux();
    void ImporteTextes(const ErFieldComposite& record);

    CFamille m_famille;
    RecordCache m_famillesLues;
    RecordCache m_ecoLues;
    std::unique_ptr<CCalculPrix> m_calcul;
    std::unique_ptr<CEcoMobilier> m_eco;
    Chaine m_messages;
    int32_t m_masqueGammes = 0; // ranges of the item being imported (2, 4, 8 or-ed)
};
