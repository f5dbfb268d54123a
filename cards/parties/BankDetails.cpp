/*
 * Converts between the two forms of a French account, the RIB and the IBAN, and checks and
 * rewrites what is typed for them and for the BIC. The functions keep no state: they work in place
 * on the objects the caller passes, and their results tell it whether to redisplay or to warn.
 * SetFromRIB serves both to build an IBAN and, on a scratch object, to test a RIB key.
 */
#include "cards/parties/BankDetails.h"

#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyRecord.h"
#include "windows/ControlTips.h"

#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

namespace tx::parties {

namespace {

// A RIB part padded on the left with zeros to its length (a longer one is kept).
void PadWithZeros(char* field, size_t size, size_t length) {
    std::string text(field, strnlen(field, size));
    // An empty part stays empty, so a RIB left blank does not turn into zeros. "123" with length 5
    // gets two zeros and becomes "00123".
    if (text.empty() || text.size() >= length)
        return;
    text.insert(0, length - text.size(), '0');
    std::memcpy(field, text.c_str(), std::min(size, text.size() + 1));
}

// Case is ignored but zeros count: "123" and "00123" are different here, so parts are padded
// before a comparison that must succeed.
bool MemeRIB(const sRIB& a, const sRIB& b) {
    return strcasecmp(a.banque, b.banque) == 0 && strcasecmp(a.guichet, b.guichet) == 0 &&
           strcasecmp(a.compte, b.compte) == 0 && strcasecmp(a.cle, b.cle) == 0;
}

} // namespace

void PadRIB(sRIB& rib) {
    PadWithZeros(rib.banque, sizeof rib.banque, 5);
    PadWithZeros(rib.guichet, sizeof rib.guichet, 5);
    PadWithZeros(rib.compte, sizeof rib.compte, 11);
    PadWithZeros(rib.cle, sizeof rib.cle, 2);
}

void RibToIban(const sRIB& rib, EIBAN& iban) {
    // An IBAN that carries this very account keeps the check digits typed, right or wrong.
    sRIB porte;
    if (iban.Country() == "FR" && iban.GetRIB(porte) && MemeRIB(porte, rib))
        return;
    if (iban.SetFromRIB(rib))
        return;
    // "00" is never a check of ISO 13616: the save reports the IBAN.
    std::string account;
    // Bank "12345", branch "67890", account "00000000001" and a refused key "00" give FR, 00 and
    // "12345678900000000000100". With all four parts empty the IBAN is emptied as well.
    for (const char* part : {rib.banque, rib.guichet, rib.compte, rib.cle})
        account += part;
    iban.Set(account.empty() ? "" : "FR", account.empty() ? "" : "00", account);
}

// Set does the rewriting on a fresh object; the bytes of both objects are then compared, and the
// caller's IBAN is replaced only when they differ.
bool NormaliseIBAN(EIBAN& iban) {
    const std::string country(iban.Country()), check(iban.CheckDigits()), account(iban.Content());
    EIBAN kept;
    kept.Set(country, check, account);
    if (std::memcmp(&kept, &iban, sizeof iban) == 0)
        return false;
    iban = kept;
    return true;
}

bool IbanToRib(const EIBAN& iban, sRIB& rib) {
    // The IBAN stays as typed: check digits that do not hold mean a mistyped account, which the
    // save reports; computing new ones would hide it.
    if (IsIBANFrancais(reinterpret_cast<const unsigned char*>(&iban)) && iban.GetRIB(rib))
        return true;
    // Clearing the parts keeps the previous account from staying beside an IBAN it does not belong
    // to.
    rib = sRIB{};
    return false;
}

bool IsSoundIBAN(const EIBAN& iban) {
    if (!iban.IsValid())
        return false;
    sRIB rib;
    // There is no RIB key to test in a foreign IBAN, nor in a French one whose parts cannot be
    // extracted, so the check digits alone decide.
    if (iban.Country() != "FR" || !iban.GetRIB(rib))
        return true;
    EIBAN rebuilt;
    return rebuilt.SetFromRIB(rib);
}

// The IBAN's own check digits play no part in this answer.
bool IsRibKeyWrong(const EIBAN& iban) {
    sRIB rib;
    EIBAN rebuilt;
    return iban.Country() == "FR" && iban.GetRIB(rib) && !rebuilt.SetFromRIB(rib);
}

void ShowRibControls(CWnd& page, const EIBAN& iban, std::span<const unsigned> ids) {
    if (!page.IsWindow())
        return;
    const bool show = iban.Country().empty() || iban.Country() == "FR";
    for (unsigned id : ids)
        if (CWnd* control = page.GetDlgItem(int(id)))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void SetRibTips(CWnd& page, const RibField (&fields)[4]) {
    constexpr uint32_t kTips[] = {tx::res::ids::kRibCodeBanque, tx::res::ids::kRibCodeGuichet,
                                  tx::res::ids::kRibNumeroCompte, tx::res::ids::kRibClef};
    for (size_t i = 0; i < std::size(kTips); ++i)
        tx::windows::SetItemTips(page, {{fields[i].label, kTips[i]}, {fields[i].edit, kTips[i]}});
}

BicTaken TakeBIC(char* text, size_t width, EBIC& bic) {
    const std::string typed(text, strnlen(text, width));
    bic.SetBIC(typed);
    if (bic.IsEmpty() && typed.empty())
        return BicTaken::Unchanged;
    // The whole width is cleared first, so no tail of a longer typed text remains after the
    // shorter one.
    std::memset(text, 0, width);
    if (bic.IsEmpty() || !bic.IsValid()) {
        bic = EBIC();
        return BicTaken::Refused;
    }
    const Chaine kept = bic.GetBIC();
    // At most width - 1 bytes are copied, which leaves the last zero as terminator.
    std::memcpy(text, kept.c_str(), std::min(width - 1, size_t(kept.GetLength())));
    return typed == kept.c_str() ? BicTaken::Unchanged : BicTaken::Rewritten;
}

} // namespace tx::parties
