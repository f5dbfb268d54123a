/*
 * Builds the pieces of a SEPA message on an XmlWriter that the caller owns, so elements land in
 * the file in the order of the calls. Each writing helper closes what it opens and leaves the
 * writer at the level where it found it. Free text goes through SepaText first, with the length
 * limits of the header. WriteDocument comes last, since it finishes the writer and puts the bytes
 * on disk.
 */
#include "platform/banking/SepaXml.h"

#include "platform/banking/ExportMessages.h"
#include "platform/banking/SepaText.h"
#include "platform/xml/XmlWriter.h"
#include "resources/StringIds.h"

namespace tx::banking::sepa {

std::string Amount(int64_t cents) {
    Chaine text;
    // The cents are padded to two digits: 1205 becomes "12.05", not "12.5".
    text.Format("%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
    return text.c_str();
}

std::string IsoDate(const sDate& date) {
    Chaine text;
    text.Format("%04d-%02d-%02d", date.year, date.month, date.day);
    return text.c_str();
}

std::string IsoDateTime(std::time_t when, bool localTime) {
    std::tm parts{};
    if (localTime)
        localtime_r(&when, &parts);
    else
        gmtime_r(&when, &parts);
    char text[32];
    // Only the UTC form ends in "Z"; local time is written without any offset.
    std::strftime(text, sizeof text, localTime ? "%Y-%m-%dT%H:%M:%S" : "%Y-%m-%dT%H:%M:%SZ",
                  &parts);
    return text;
}

void WriteAgent(tx::xml::XmlWriter& w, const char* name, const EBIC& bic) {
    w.Start(name);
    w.Start("FinInstnId");
    if (bic.IsEmpty()) {
        w.Start("Othr");
        w.Element("Id", "NOTPROVIDED");
        w.End();
    } else {
        w.Element("BIC", bic.GetBIC().c_str());
    }
    w.End();
    w.End();
}

// Nests Id, `kind`, Othr, then Id beside SchmeNm/Prtry, hence the four closing calls. `scheme` is
// written as given, without SepaText.
void WriteIdentification(tx::xml::XmlWriter& w, const char* kind, const Chaine& id,
                         const char* scheme) {
    w.Start("Id");
    w.Start(kind);
    w.Start("Othr");
    w.Element("Id", SepaText(id.c_str(), kIdLength));
    w.Start("SchmeNm");
    w.Element("Prtry", scheme);
    w.End();
    w.End();
    w.End();
    w.End();
}

void WriteAccount(tx::xml::XmlWriter& w, const char* name, const EIBAN& iban, bool currency) {
    w.Start(name);
    w.Start("Id");
    w.Element("IBAN", std::string(iban.Country()) + std::string(iban.CheckDigits()) +
                          std::string(iban.Content()));
    w.End();
    if (currency)
        w.Element("Ccy", "EUR");
    w.End();
}

// Applies the name limit WriteParty uses, so a caller can test a name before anything is written.
bool HasNameInFile(const Chaine& name) {
    return !SepaText(name.c_str(), kNameLength).empty();
}

std::string EndToEndId(const Chaine& id) {
    const std::string text = SepaText(id.c_str(), kIdLength);
    return text.empty() ? std::string("NOTPROVIDED") : text;
}

std::string MessageId(const Chaine& messageId, const Chaine& software, std::time_t created) {
    if (!messageId.IsEmpty())
        return SepaText(messageId.c_str(), kIdLength);
    std::tm parts{};
    localtime_r(&created, &parts);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &parts);
    // The 15 characters held back are the dash and the 14 digits of the stamp: 20 + 1 + 14 gives
    // exactly kIdLength, 35.
    std::string id = SepaText(software.c_str(), kIdLength - 15);
    // With no usable software name the dash goes too, leaving the stamp alone.
    return (id.empty() ? std::string() : id + "-") + stamp;
}

void WriteGroupHeader(tx::xml::XmlWriter& w, const GroupHeader& header, bool utf8) {
    w.Start("GrpHdr");
    // Written unconverted, unlike the names: the caller fills it beforehand, as with the result of
    // MessageId.
    w.Element("MsgId", header.messageId);
    w.Element("CreDtTm", IsoDateTime(header.created, header.localTime));
    w.Element("NbOfTxs", std::to_string(header.count));
    w.Element("CtrlSum", Amount(header.sumCents));
    w.Start("InitgPty");
    w.Element("Nm", SepaText(header.initiatorName.c_str(), kNameLength, utf8));
    if (!header.initiatorSiret.IsEmpty())
        WriteIdentification(w, "OrgId", header.initiatorSiret, "SIRET");
    w.End();
    w.End();
}

void WriteBlockHead(tx::xml::XmlWriter& w, const Chaine& id, const char* method, int batchBooking,
                    size_t count, int64_t sumCents) {
    w.Element("PmtInfId", SepaText(id.c_str(), kIdLength));
    w.Element("PmtMtd", method);
    // Three states: -1 leaves the element out, 0 writes "false", 1 writes "true".
    if (batchBooking >= 0)
        w.Element("BtchBookg", batchBooking ? "true" : "false");
    w.Element("NbOfTxs", std::to_string(count));
    w.Element("CtrlSum", Amount(sumCents));
}

void WriteCode(tx::xml::XmlWriter& w, const char* name, const std::string& code) {
    w.Start(name);
    w.Element("Cd", code);
    w.End();
}

void WriteParty(tx::xml::XmlWriter& w, const char* name, const Chaine& partyName, bool utf8) {
    w.Start(name);
    w.Element("Nm", SepaText(partyName.c_str(), kNameLength, utf8));
    w.End();
}

void WriteRemittanceInfo(tx::xml::XmlWriter& w, const Chaine& text, bool utf8) {
    // The test is on the converted text, so one made only of refused characters leaves no empty
    // RmtInf behind.
    if (const std::string info = SepaText(text.c_str(), kRemittanceLength, utf8); !info.empty()) {
        w.Start("RmtInf");
        w.Element("Ustrd", info);
        w.End();
    }
}

bool WriteDocument(tx::xml::XmlWriter& w, const Chaine& path, Chaine& error) {
    const std::string bytes = w.Finish();
    // An empty result counts as a failure and skips the write, so nothing is written at `path`;
    // both cases give the same message.
    if (bytes.empty() || !Chaine(bytes.c_str()).WriteToFile(path)) {
        error = Formatted(tx::res::ids::kSepaEcriture, path);
        return false;
    }
    return true;
}

} // namespace tx::banking::sepa
