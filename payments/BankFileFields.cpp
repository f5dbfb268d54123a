// The records' fields of the bank files.
#include "payments/BankFileFields.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/payments/ModelesSepa.h"

namespace tx::payments {

Chaine FieldText(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

Chaine TexteNumero(const char* prefixe, size_t largeur, int32_t numero) {
    Chaine texte(std::string(prefixe, strnlen(prefixe, largeur)).c_str());
    if (numero != 0)
        texte += Chaine().Format("%ld", long(numero));
    return texte;
}

Chaine TexteRemiseInfo(uint32_t libelle, const tx::rec::Paiement& p) {
    using tx::rec::Paiement;
    return tx::core::ResourceText(libelle) + " " +
           TexteNumero(reinterpret_cast<const char*>(p.Data() + Paiement::kPrefixeOffset),
                       Paiement::kPrefixeWidth, p.Numero());
}

Chaine IdentifiantMessage(std::string_view modele, CSociete& societe) {
    sDate aujourdhui{};
    aujourdhui.Today();
    return ExpandSepaTemplate(modele, societe, aujourdhui);
}

Chaine IdentifiantBout(const tx::rec::Paiement& p, bool sepa, const Chaine& modele,
                       CSociete& societe) {
    if (sepa && !modele.IsEmpty())
        return ExpandSepaPaymentTemplate(IdentifiantMessage(modele.c_str(), societe).c_str(),
                                         p.IdPaiement());
    return Chaine().Format("%ld", long(p.IdPaiement()));
}

int ComptabilisationLot(const tx::rec::Banque& b) {
    return b.Comptabilisation() == 0 ? -1 : b.Comptabilisation() == 2 ? 1 : 0;
}

tx::banking::FileOptions OptionsFichier(const tx::rec::Banque& b) {
    return {b.bEtebacFormate() != 0, b.bIgnorerUTF8() == 0, b.bSepaHeureLocale() != 0};
}

bool AnnonceExport(CWnd* parent, bool ecrit, const tx::banking::ExportMessages& messages) {
    namespace ids = tx::res::ids;
    if (!ecrit || messages.HasMessage()) {
        const Chaine texte = messages.Text();
        TaskMessageBox(
            parent, tx::core::ResourceText(ecrit ? ids::kExportAvecRemarques : ids::kExportRefuse),
            kTaskOk, &texte, ecrit ? TaskIcon::Warning : TaskIcon::Error, 0);
    }
    return ecrit;
}

} // namespace tx::payments
