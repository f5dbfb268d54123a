// What the customer and supplier tables do alike on their records: mirror the two address
// blocks into the default addresses (and the principal contacts' address numbers), remove the
// contacts and addresses of a deleted party, fill the computed address lines, principal
// contacts and French bank parts, and generate codes and accounting accounts.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string>
#include <string_view>

class CContacts;
class EDataTable;

namespace tx::parties {

// Before a new party is written: its default addresses made from its blocks, and its first
// principal contact pointing to the billing one, its second (or else its first) to the
// delivery one.
void AssureAdressesDefaut(const unsigned char* party, uint8_t kind, CContacts& contacts);
// Before a party is rewritten: each default address follows its block, deleted when the block
// was emptied, created when it was filled.
void MajAdressesDefaut(const unsigned char* party, uint8_t kind);
// The party's contacts (when given) and addresses; false when one could not be deleted.
bool SupprimeDependances(uint8_t kind, std::string_view code, CContacts* contacts);

// The two principal contacts' data blocks (462 bytes) into `first` and `second`, each left as
// it is when the contact is missing.
void LitContactsPrincipaux(CContacts& contacts, uint8_t kind, std::string_view code,
                           unsigned char* first, unsigned char* second);
// A bank slot (BIC of 15 bytes, then the IBAN) into its computed texts: the French account
// parts (bank 6, branch 6, account 12, key 3, one after the other) when the IBAN is French,
// the BIC text (12 bytes) when there is a BIC.
bool IsIBANFrancais(const unsigned char* iban);
// The French account parts only, from a stored IBAN.
void CalcRib(const unsigned char* iban, char* ribParts);
void CalcBanque(const unsigned char* bank, char* ribParts, char* bicText);
// The party's two address texts into their three computed lines of 39 bytes.
void CalcLignesAdresses(unsigned char* party, uint32_t linesFact, uint32_t linesLiv);
// A customer record's four bank slots into their computed account parts and BIC texts.
void CalcBanquesClient(unsigned char* client);

// A free code made from a name: a prefix of half the code length from the name, then a
// sequence number after the highest numbered code with that prefix; `table` (key 0 on the
// code) is used for the look-ups. A code length of 0 or above 10 stands for 10. Customers
// (kind kClient) probe with the full length and read the whole number after the prefix;
// suppliers probe one character shorter and read as many last digits as the prefix has
// characters. Empty when every number is taken.
Chaine GenereCodeTiers(EDataTable& table, std::string_view name, int length, uint8_t kind);
// The accounting account of a party from a root, a mode (2 root and code, 3 root and name,
// else the root alone) and the linked accounting dossier's length limit (0: none): accents
// folded, only letters and digits, upper case, at most 15 characters.
Chaine CompteTiers(std::string_view root, uint8_t mode, std::string_view code,
                   std::string_view name, int limit);
// The length limit of party accounts in the linked accounting dossier; 0 without one.
int LongueurComptesTiers();
// The 16 bytes of an account field cleared, then the account.
void EcritCompte(char* field, const Chaine& account);

// The company record's settings a new customer or supplier (kind) takes.
struct SocieteTiers {
    int16_t pays = 0;
    std::string devise;
    int longueurCode = 0;
    // New parties are given a code made from their name; their cards have no code to type.
    bool codeAuto = false;
    // The account number is typed on the card (otherwise the card only shows it).
    bool saisieCompte = false;
    std::string racineCompte;
    uint8_t modeCompte = 0;
    // Prices including tax by default (new parties and customer families).
    uint8_t factureTTC = 0;
};
SocieteTiers LitSocieteTiers(const unsigned char* societe, uint8_t kind);

// Writes the account of a party into its 16-byte field: the family's root (when it has one) or
// the company's, and the family's mode (when it has a code) or the company's.
template <class Famille>
void EcritCompteTiers(char* field, const SocieteTiers& societe, const Famille* famille,
                      std::string_view code, std::string_view name) {
    std::string_view root = societe.racineCompte;
    uint8_t mode = societe.modeCompte;
    if (famille != nullptr) {
        if (!famille->RacineCompte().empty())
            root = famille->RacineCompte();
        if (!famille->CodeFam().empty())
            mode = famille->ModeCompte();
    }
    EcritCompte(field, CompteTiers(root, mode, code, name, LongueurComptesTiers()));
}

} // namespace tx::parties
