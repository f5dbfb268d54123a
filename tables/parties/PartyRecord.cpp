// Customer and supplier records alike: address mirroring, dependants, computed fields, codes.
#include "tables/parties/PartyRecord.h"

#include "core/BankIdentifiers.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Dossier.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace tx::parties {

namespace {
// Account fields have 16 bytes; the last one stays zero.
constexpr int kAccountMax = 15;
constexpr int kCodeMax = 10;
constexpr uint32_t kIbanInBank = 15;
constexpr int kDossierComptaPlacement = 1;
constexpr int kReadOnly = 254;

// Bounded by the 11 bytes of the field, so a missing zero does no harm. The view points into the
// record's buffer and holds only until another record is read there.
std::string_view CodeOf(const unsigned char* party) {
    const char* c = reinterpret_cast<const char*>(party);
    return std::string_view(c, strnlen(c, kCodeWidth));
}

void MajAdresseDefaut(CAdresses& addresses, const unsigned char* party, uint8_t kind,
                      bool billing) {
    const unsigned char* block = party + (billing ? kBlocFact : kBlocLiv);
    const bool present = BlocPresent(block);
    // Four cases: stored and block emptied, deleted; stored and different, rewritten; stored and
    // equal over the 147 bytes, not written at all; not stored but given, created by AssureDefaut.
    if (addresses.GetFirstDefaut(CodeOf(party), kind, billing ? 1 : 0) >= 0) {
        unsigned char* stored = addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset;
        if (!present) {
            EDeleteGuard guard(&addresses);
            addresses.DeleteOne();
        } else if (std::memcmp(stored, block, kBlocWidth) != 0) {
            std::memcpy(stored, block, kBlocWidth);
            addresses.Update();
        }
    } else if (present) {
        addresses.AssureDefaut(party, kind, billing);
    }
}
} // namespace

void AssureAdressesDefaut(const unsigned char* party, uint8_t kind, CContacts& contacts) {
    if (!BlocPresent(party + kBlocFact) && !BlocPresent(party + kBlocLiv))
        return;
    CAdresses addresses;
    addresses.SetPropagation(false);
    // AssureDefaut gives the address number that the principal contacts are made to point to
    // below.
    const uint8_t billing = addresses.AssureDefaut(party, kind, true);
    const uint8_t delivery = addresses.AssureDefaut(party, kind, false);
    const std::string code(CodeOf(party));
    const int32_t billingContact = contacts.GetFirstPrincipal(8, kind, code);
    int32_t deliveryContact = contacts.GetFirstPrincipal(9, kind, code);
    // With no second principal contact, the first takes both numbers. The equal positions then
    // lead to the single write below, and the last block is skipped.
    if (deliveryContact < 0)
        deliveryContact = billingContact;
    // The principal contact is most often the same for both addresses: it is written once.
    if (billingContact >= 0 && contacts.RePos(billingContact) >= 0) {
        contacts.Rec().SetNumAdresseFact(billing);
        if (deliveryContact == billingContact)
            contacts.Rec().SetNumAdresseLiv(delivery);
        contacts.Update();
    }
    // Reached for a distinct second contact, and also when there is a second principal but no
    // first.
    if (deliveryContact >= 0 && deliveryContact != billingContact &&
        contacts.RePos(deliveryContact) >= 0) {
        contacts.Rec().SetNumAdresseLiv(delivery);
        contacts.Update();
    }
}

void MajAdressesDefaut(const unsigned char* party, uint8_t kind) {
    CAdresses addresses;
    addresses.SetPropagation(false);
    MajAdresseDefaut(addresses, party, kind, true);
    MajAdresseDefaut(addresses, party, kind, false);
}

bool SupprimeDependances(uint8_t kind, std::string_view code, CContacts* contacts) {
    bool ok = true;
    if (contacts != nullptr) {
        contacts->SetRangeTiers(kind, code);
        ok = contacts->DeleteLoop();
    }
    CAdresses addresses;
    addresses.SetPropagation(false);
    addresses.SetRangeTiers(code, kind);
    // The addresses are deleted before ok is tested, so a contact that could not be deleted does
    // not stop their deletion but still makes the answer false.
    return addresses.DeleteLoop() && ok;
}

void LitContactsPrincipaux(CContacts& contacts, uint8_t kind, std::string_view code,
                           unsigned char* first, unsigned char* second) {
    // The first contact's data is copied out before the next look-up, which reuses the same
    // buffer.
    if (contacts.GetFirstPrincipal(8, kind, code) >= 0)
        std::memcpy(first, contacts.GetBuffer() + kContactDataOffset, kContactDataWidth);
    if (contacts.GetFirstPrincipal(9, kind, code) >= 0)
        std::memcpy(second, contacts.GetBuffer() + kContactDataOffset, kContactDataWidth);
}

bool IsIBANFrancais(const unsigned char* stored) {
    EIBAN iban;
    std::memcpy(&iban, stored, sizeof iban);
    // A French IBAN has 27 characters: the country, two check digits and 23 of national account
    // number (5 bank, 5 branch, 11 account, 2 key).
    return !iban.IsEmpty() && iban.Country() == "FR" && iban.Content().size() == 23;
}

void CalcRib(const unsigned char* stored, char* ribParts) {
    EIBAN iban;
    std::memcpy(&iban, stored, sizeof iban);
    sRIB rib;
    // For an IBAN that is empty, foreign or not convertible, ribParts keeps what it held.
    if (!IsIBANFrancais(stored) || !iban.GetRIB(rib))
        return;
    char* out = ribParts;
    // Each part is copied at its full field width with its padding, so the parts sit at fixed
    // places: 0, 6, 12 and 24, for 27 bytes in all.
    for (auto [part, width] :
         {std::pair{rib.banque, sizeof rib.banque}, std::pair{rib.guichet, sizeof rib.guichet},
          std::pair{rib.compte, sizeof rib.compte}, std::pair{rib.cle, sizeof rib.cle}}) {
        std::memcpy(out, part, width);
        out += width;
    }
}

void CalcBanque(const unsigned char* bank, char* ribParts, char* bicText) {
    CalcRib(bank + kIbanInBank, ribParts);
    EBIC bic;
    std::memcpy(&bic, bank, sizeof bic);
    // The BIC text is likewise left alone when the slot has no BIC.
    if (!bic.IsEmpty())
        bic.GetBIC().CopyPadded(bicText, 12, '\0');
}

void CalcBanquesClient(unsigned char* client) {
    using tx::rec::Client;
    // Bank slots, account parts and BIC texts are three arrays with strides of their own; slot i
    // fills entry i of the other two.
    for (uint32_t i = 0; i < uint32_t(Client::kBanqueBICCount); ++i)
        CalcBanque(client + Client::kBanqueBICOffset + Client::kBanqueBICStride * i,
                   reinterpret_cast<char*>(client) + Client::kRibCodeBanqueOffset +
                       Client::kRibCodeBanqueStride * i,
                   reinterpret_cast<char*>(client) + Client::kBicBanquesOffset +
                       Client::kBicBanquesStride * i);
}

void CalcLignesAdresses(unsigned char* party, uint32_t linesFact, uint32_t linesLiv) {
    constexpr uint32_t kLine = 39;
    for (auto [block, lines] : {std::pair{kBlocFact, linesFact}, std::pair{kBlocLiv, linesLiv}}) {
        const char* text = reinterpret_cast<const char*>(party + block);
        char* base = reinterpret_cast<char*>(party + lines);
        char* out[3] = {base, base + kLine, base + 2 * kLine};
        // A line the address does not have is not cleared here: it keeps what the record already
        // held.
        SplitLignesAdresse(std::string_view(text, strnlen(text, kBlocTextWidth)), out);
    }
}

Chaine GenereCodeTiers(EDataTable& table, std::string_view name, int length, uint8_t kind) {
    const bool client = kind == kClient;
    // Half the length, rounded down, goes to the prefix and the rest to the number: 10 gives 5 and
    // 5, 7 gives 3 and 4.
    const int n = length <= 0 || length > kCodeMax ? kCodeMax : length;
    const int h = n / 2;
    std::string prefix;
    for (int i = 0; i < h && i < int(name.size()); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[size_t(i)]);
        // Anything but an ASCII letter or digit becomes '0', and a short name is padded with '0':
        // "A&B" with a length of 8 gives the prefix "A0B0".
        prefix += std::isalnum(c) && c < 0x80 ? char(std::toupper(c)) : '0';
    }
    prefix.resize(size_t(h), '0');
    // Nines after the prefix sort at or after its numbered codes, so GetLessEqual lands on the
    // highest one up to the probe. For "A0B0" and length 8 the probe is "A0B09999" for a customer,
    // "A0B0999" for a supplier.
    std::string probe = prefix;
    probe.resize(size_t(n), '9');
    if (!client)
        probe.resize(size_t(n - 1));
    auto key = CodeKey(probe);
    long counter = 1;
    if (table.GetLessEqual(0, key.data(), kCodeWidth) >= 0) {
        const std::string_view found = CodeOf(table.GetBuffer());
        // The record found may belong to another prefix or be a code typed by hand. Unless it has
        // the full length, the same prefix and only digits after it, numbering starts at 1.
        bool numeric = int(found.size()) == n && found.substr(0, size_t(h)) == prefix;
        for (int i = h; numeric && i < n; ++i)
            numeric = std::isdigit(static_cast<unsigned char>(found[size_t(i)])) != 0;
        // "A0B00042" gives 43. The start differs by kind for odd lengths: after "ABC1042" a
        // customer goes on from 1043, a supplier from 43. It is only a starting point, as the loop
        // below checks that the code is free.
        if (numeric)
            counter = std::stol(std::string(found.substr(size_t(client ? h : n - h)))) + 1;
    }
    // The number keeps to its width: past the last one the search goes on from 1, so that a
    // code never grows past its length (the field would cut it onto another code), and a
    // taken code is never given.
    long last = 1;
    for (int i = 0; i < n - h; ++i)
        last *= 10;
    // The highest number that fits: 4 digits give 10000, less 1.
    --last;
    char candidate[kCodeWidth + 12];
    // Makes last + 1 tries, so that every number from 1 to last is tested wherever the counter
    // starts.
    for (long tries = 0; tries <= last; ++tries, ++counter) {
        if (counter > last)
            counter = 1;
        // Zero-padded to n - h digits, so 43 on 4 digits makes "A0B00043" and codes sort in the
        // order of their numbers.
        std::snprintf(candidate, sizeof candidate, "%s%0*ld", prefix.c_str(), n - h, counter);
        auto candidateKey = CodeKey(candidate);
        // Each look-up moves the caller's table, which must not count on its position or buffer
        // afterwards.
        if (table.GetEqual(0, candidateKey.data(), kCodeWidth) < 0)
            return Chaine(candidate);
    }
    return Chaine();
}

Chaine CompteTiers(std::string_view root, uint8_t mode, std::string_view code,
                   std::string_view name, int limit) {
    std::string text(root);
    if (mode == 2)
        text += code;
    else if (mode == 3)
        text += name;
    Chaine account(text.data(), int(text.size()));
    // Accents go first, so that an accented letter is kept as its plain one when the other
    // characters are removed. The cut comes last and counts only what remains: root "411", mode 3,
    // name "Dupont & Fils" and limit 8 give "411DUPON".
    account.RemoveAccents();
    account.KeepAlphanumeric();
    account.MakeUpper();
    // The limit can only shorten: 20 still gives 15, and 0 or less means 15.
    const int keep = limit > 0 ? std::min(limit, kAccountMax) : kAccountMax;
    return account.GetLength() > keep ? account.Left(keep) : account;
}

void EcritCompte(char* field, const Chaine& account) {
    // Clears all 16 bytes, so nothing of a longer previous account is left after a shorter one.
    std::memset(field, 0, kAccountMax + 1);
    std::memcpy(field, account.c_str(), size_t(std::min(account.GetLength(), kAccountMax)));
}

SocieteTiers LitSocieteTiers(const unsigned char* record, uint8_t kind) {
    // The cast only satisfies the record wrapper's constructor; the record is just read here.
    tx::rec::Societe s(const_cast<unsigned char*>(record));
    SocieteTiers out;
    out.pays = s.PaysDefaut();
    out.devise = s.CodeDevise();
    // Any kind other than kClient takes the supplier settings. Country, currency and the tax
    // default are common to both.
    const bool client = kind == kClient;
    out.longueurCode = client ? s.Option2401() : s.Option2402();
    out.codeAuto = (client ? s.CodeClientAuto() : s.CodeFournAuto()) != 0;
    out.saisieCompte = (client ? s.SaisieCompteClient() : s.SaisieCompteFourn()) != 0;
    out.racineCompte = client ? s.CompteDefaut8() : s.CompteDefaut7();
    out.modeCompte = client ? s.Option2841() : s.Option2842();
    out.factureTTC = s.ArrondiTTCDefaut();
    return out;
}

int LongueurComptesTiers() {
    // 0 means no limit to CompteTiers, which then keeps up to 15 characters. The same answer is
    // given when the dossier table does not open or is empty.
    if (AppContext::Get().LienCompta == 0)
        return 0;
    EDataTable parameters(int(tx::rec::Dossier::kTable), nullptr, kDossierComptaPlacement,
                          kReadOnly, false);
    if (!parameters.IsOpen() || parameters.GetFirst() < 0)
        return 0;
    // The field holds the length less 6: a stored 2 gives a limit of 8.
    return tx::rec::Dossier(parameters.GetBuffer()).LongueurComptesTiers() + 6;
}

} // namespace tx::parties
