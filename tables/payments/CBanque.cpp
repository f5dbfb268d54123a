// Bank accounts: computed bank identity.
#include "tables/payments/CBanque.h"

#include "core/BankIdentifiers.h"
#include "tables/parties/PartyRecord.h"

#include <cstring>

using Banque = tx::rec::Banque;

namespace {
constexpr int32_t kValeurFixe = 6;
}

CBanque::CBanque() : GDataTable(int(Banque::kTable)) {}

// Passes on the address of the IBAN's country field, not the start of the record.
bool CBanque::IsIBANFrancais(const unsigned char* record) const {
    return tx::parties::IsIBANFrancais((record != nullptr ? record : GetBuffer()) +
                                       Banque::kIBANPaysOffset);
}

// Fills the derived fields from the stored ones, after the base class has done its part.
void CBanque::CalcExtensions() {
    GDataTable::CalcExtensions();
    auto r = Rec();
    char* data = reinterpret_cast<char*>(r.Data());
    tx::parties::CalcRib(r.Data() + Banque::kIBANPaysOffset, data + r.kCodeBanqueRibOffset);
    EBIC bic;
    std::memcpy(&bic, r.Data() + Banque::kBICBanqueOffset, sizeof bic);
    // An empty BIC, like an empty IBAN below, skips the copy and leaves its text field as it
    // stood.
    if (!bic.IsEmpty())
        BICText(bic).CopyPadded(data + r.kTexteBICOffset, r.kTexteBICWidth, '\0');
    EIBAN iban;
    std::memcpy(&iban, r.Data() + Banque::kIBANPaysOffset, sizeof iban);
    if (!iban.IsEmpty())
        IBANText(iban).CopyPadded(data + r.kTexteIBANOffset, r.kTexteIBANWidth, '\0');
    r.SetValeurFixe(kValeurFixe);
    // Keeps the digits in their order and drops the rest: "AB-12 34" becomes "1234".
    Chaine digits(std::string(r.IdentifiantBanque()).c_str());
    digits.KeepChars("0123456789");
    r.SetIdentifiantChiffres(digits.c_str());
}
