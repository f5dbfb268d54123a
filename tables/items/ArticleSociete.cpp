// The item side's company settings.
#include "tables/items/ArticleSociete.h"

#include "dictionary/rec/Societe.h"

#include <string>
#include <utility>

namespace {

// The rates of the ten VAT entries and of the ten parafiscal entries, one entry's width apart.
class TauxSociete : public tx::rec::Societe {
public:
    using Societe::Societe;
    // Entry 3 lies three entry widths after entry 0. The index is not checked and must be 0 to 9.
    double Tva(int code) const { return Get<double>(kTauxTva0Offset + kEntree * unsigned(code)); }
    double Tpf(int code) const { return Get<double>(kTauxTpf0Offset + kEntree * unsigned(code)); }

private:
    // Measured between the first two VAT entries and used for the parafiscal rates too, so both
    // groups must keep the same spacing.
    static constexpr uint32_t kEntree = kTauxTva1Offset - kTauxTva0Offset;
};

ArticleSociete g_neutral;
ArticleSociete* g_current = nullptr;
} // namespace

ArticleSociete& ArticleSociete::Get() {
    // Callers always get an instance, so they need no null test before or after Install.
    return g_current != nullptr ? *g_current : g_neutral;
}

void ArticleSociete::Install(ArticleSociete* settings) {
    // Only the pointer is kept: the caller still owns the settings, which must outlive their
    // installation.
    g_current = settings;
}

void ArticleSociete::Charge(const unsigned char* societe, std::vector<Chaine> listeDepots) {
    // The cast is there because the record class takes a writable buffer; this method only reads
    // from it.
    TauxSociete r(const_cast<unsigned char*>(societe));
    for (int k = 0; k < 10; ++k) {
        tauxTva[size_t(k)] = r.Tva(k);
        tauxTpf[size_t(k)] = r.Tpf(k);
    }
    arrondiDefaut = r.ArrondiTTCDefaut();
    calculTTCAchatCoef = r.CalculTTCAchatCoefDefaut();
    for (int n = 0; n < 5; ++n) {
        coeff[size_t(n)] = r.Coefficient(n);
        codeTva[size_t(n)] = r.CodeTvaDefaut(n);
    }
    texteA = Chaine(std::string(r.CompteAchatVente3()).c_str());
    texteB = Chaine(std::string(r.CompteAchatVente4()).c_str());
    // The order matters: accounts 5 and 6 come first, then 1 and 2, so texte[2] holds account 1.
    texte = {Chaine(std::string(r.CompteAchatVente5()).c_str()),
             Chaine(std::string(r.CompteAchatVente6()).c_str()),
             Chaine(std::string(r.CompteAchatVente1()).c_str()),
             Chaine(std::string(r.CompteAchatVente2()).c_str())};
    option5 = r.Option5Defaut();
    codeAuto = r.CodeArticleAuto() != 0;
    longueurCodeAuto = r.Option2403();
    nbGammes = r.NbNiveauxGammes();
    for (int i = 0; i < 3; ++i)
        largeurGamme[size_t(i)] = r.LongueurGamme(i);
    ventilationComposes = r.bVentilationComposes() != 0;
    achatsPrixRevient = r.AchatsPrixRevient() != 0;
    // The list was received by value, so it is moved in without a second copy, replacing the
    // previous one.
    depots = std::move(listeDepots);
    depotDefaut = Chaine(std::string(r.CodeDepotDefaut()).c_str());
}
