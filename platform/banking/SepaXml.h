// The parts the SEPA initiation messages share: amounts with two decimals, ISO dates and times,
// agents, accounts and parties' identifiers, the message identifier, and the writing of the
// document once whole.
#pragma once

#include "core/BankIdentifiers.h"
#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace tx::xml {
class XmlWriter;
}

namespace tx::banking::sepa {

constexpr size_t kIdLength = 35;
constexpr size_t kNameLength = 70;
constexpr size_t kRemittanceLength = 140;

std::string Amount(int64_t cents);
std::string IsoDate(const sDate& date);
std::string IsoDateTime(std::time_t when, bool localTime);
// An agent by its BIC, or "NOTPROVIDED" when the account has none.
void WriteAgent(tx::xml::XmlWriter& w, const char* name, const EBIC& bic);
// A party's identifier `id` of the scheme `scheme`, as an organisation's ("OrgId") or a
// person's ("PrvtId").
void WriteIdentification(tx::xml::XmlWriter& w, const char* kind, const Chaine& id,
                         const char* scheme);
void WriteAccount(tx::xml::XmlWriter& w, const char* name, const EIBAN& iban, bool currency);
// Whether a name keeps a character once written in the banks' character set: a name made only of
// other signs would be written empty, which the messages refuse.
bool HasNameInFile(const Chaine& name);
// The end-to-end identification as written; "NOTPROVIDED", as the banks take it, when nothing
// of it is left in the banks' character set.
std::string EndToEndId(const Chaine& id);
// `messageId` when given, else the software's name and the creation time.
std::string MessageId(const Chaine& messageId, const Chaine& software, std::time_t created);
// The group header: the message identifier, the creation time, the count and the sum of every
// transaction, the initiating party with its SIRET number when it has one.
struct GroupHeader {
    std::string messageId;
    std::time_t created = 0;
    bool localTime = false;
    size_t count = 0;
    int64_t sumCents = 0;
    Chaine initiatorName;
    Chaine initiatorSiret;
};
void WriteGroupHeader(tx::xml::XmlWriter& w, const GroupHeader& header, bool utf8);
// The head of a payment information block: its identifier, its method ("DD", "TRF"), the
// booking when stated (-1 not), its count and its sum.
void WriteBlockHead(tx::xml::XmlWriter& w, const Chaine& id, const char* method, int batchBooking,
                    size_t count, int64_t sumCents);
// `<name><Cd>code</Cd></name>`.
void WriteCode(tx::xml::XmlWriter& w, const char* name, const std::string& code);
// A party by its name (`<name><Nm>...</Nm></name>`).
void WriteParty(tx::xml::XmlWriter& w, const char* name, const Chaine& partyName, bool utf8);
// The unstructured remittance information, when there is any.
void WriteRemittanceInfo(tx::xml::XmlWriter& w, const Chaine& text, bool utf8);
// The document's bytes written at `path` (under a temporary name first); false with `error`.
bool WriteDocument(tx::xml::XmlWriter& w, const Chaine& path, Chaine& error);

} // namespace tx::banking::sepa
