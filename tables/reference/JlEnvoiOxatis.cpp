// The web-shop send journal and the partner stock table.
#include "tables/reference/JlEnvoiOxatis.h"

#include "core/Rounding.h"
#include "dictionary/rec/ISVStock.h"
#include "dossier/AppContext.h"
#include "env/Time.h"
#include "env/TimeStamp.h"
#include "platform/engine/EDate.h"

#include <cstring>
#include <string_view>

namespace {

using tx::dico::RecTime;
using J = tx::rec::JlEnvoi;

// The key is the kind byte followed by 80 bytes of code, and Find copies it unchanged to the start
// of a new record. The first dated aspect therefore begins at byte 81, right after it.
constexpr int kJlKeyLength = 81;

// Where the items' values lie in the item record, and where the journal keeps them.
namespace item {
constexpr uint32_t kCode = 0, kCodeWidth = 17;
// Each of these is the first of five consecutive slots: doubles 8 bytes apart for the two prices,
// single bytes for the flags that choose between them.
constexpr uint32_t kPrixHT = 186, kPrixTTC = 2681, kPrixSaisiTTC = 2676;
constexpr uint32_t kStockReel = 3069, kQteCommandee = 446;
constexpr uint32_t kFraisLivraison = 1165;
// The delay is a 16-bit number. The second offset is a one-byte flag that lets the supplier's
// delay stand in when the item's own is 0 (see DelaiEnvoye).
constexpr uint32_t kDelai = 1173, kDelaiFournisseur = 2257;
// Start of a run of five bytes, compared and copied as one block.
constexpr uint32_t kAffichage = 1091;
constexpr uint32_t kValeur1213 = 1213, kValeur3305 = 3305;
constexpr uint32_t kOctet3304 = 3304, kPublieWeb = 1090, kTexte152 = 152;
} // namespace item

// One row gives the offset in the source record, the offset in the journal record and the byte
// count, terminator included for a text. The comparison and the recording walk the same tables, so
// a row added here is both checked and stored; a field handled in only one of the two would break
// the answer.
struct JlCopied {
    uint32_t source, journal, width;
};
// The floats, compared and copied as they are.
constexpr JlCopied kJlItemFloats[] = {{879, J::kValeur879Offset, 4},
                                      {1085, J::kValeur1085Offset, 4},
                                      {1077, J::kValeur1077Offset, 4},
                                      {1081, J::kValeur1081Offset, 4}};
// The texts, compared exactly.
constexpr JlCopied kJlItemTexts[] = {
    {17, J::kDesignationOffset, 81},    {98, J::kCodeFamilleOffset, 9},
    {1096, J::kCodeFamille2Offset, 9},  {1105, J::kCodeFamille3Offset, 9},
    {1751, J::kTitrePageOffset, 101},   {1852, J::kDescriptionPageOffset, 201},
    {2053, J::kMotsClesPageOffset, 201}};
// The page texts go to the same journal fields as those of an item. They cannot collide, because
// the kind byte of the key gives an item and a family separate records even when their codes are
// equal.
constexpr JlCopied kJlFamilyTexts[] = {{9, J::kLibelleFamilleOffset, 33},
                                       {746, J::kTitrePageOffset, 101},
                                       {847, J::kDescriptionPageOffset, 201},
                                       {1048, J::kMotsClesPageOffset, 201}};
// Pairs of offset and width. The offsets hold both in the customer record and in the journal's
// copy, since SetClientSent copies the start of the record as one block. Each field must therefore
// end within the first kJlCustomerCopy bytes; the furthest text here ends at 321 + 33 = 354.
constexpr uint32_t kJlCustomerTexts[][2] = {{11, 52},  {174, 33}, {164, 10}, {63, 101},
                                            {321, 33}, {311, 10}, {210, 101}};
constexpr uint32_t kJlCustomerShorts[] = {207, 354};
// This byte lies beyond the 711 copied ones, so it has a journal field of its own and is compared
// and stored apart.
constexpr uint32_t kJlCustomerByte = 1757;
constexpr uint32_t kJlCustomerCopy = 711;

// Where each source keeps its last change (date, then time 4 bytes on).
constexpr uint32_t kJlContactModified = 474, kJlContactLogin = 293, kJlContactLoginWidth = 80;
constexpr uint32_t kJlRepresentantModified = 735, kJlRemiseModified = 360;
// A description record has one byte before its owner's code: the code takes bytes 1 to 17 and the
// date of change starts at 18.
constexpr uint32_t kJlPictureModified = 42, kJlDescriptionModified = 18, kJlDescriptionOwner = 1;
// Serves for items and families alike as the owner of a picture or description.
constexpr uint32_t kJlOwnerWidth = 17;
// The dated aspects a fold keeps the later of.
constexpr uint32_t kJlDatedAspects[] = {81, 89, 97, 105, 113, 376, 384, 392, 400};

// Copied bytewise because the fields lie at arbitrary offsets, such as a double at 2681, where a
// direct read through a typed pointer would be misaligned. The caller must make sure that the
// record holds sizeof(T) bytes from that offset.
template <class T> T JlGet(const uint8_t* record, uint32_t offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}
// The number of bytes written follows from the type of the argument, so the value passed must have
// exactly the type of the stored field; a plain int given for a 16-bit field would overwrite the
// two bytes after it.
template <class T> void JlPut(uint8_t* record, uint32_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}
// The length is bounded by the width, so a field filled to its last byte without a terminator
// still reads correctly. The result points into the record itself: it no longer holds once the
// buffer is read again or changed.
std::string_view JlText(const uint8_t* record, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string_view(text, ::strnlen(text, width));
}
// The view need not be followed by a terminator, so a std::string supplies one before the text is
// handed over as a C string.
Chaine JlCode(const uint8_t* record, uint32_t offset, uint32_t width) {
    return Chaine(std::string(JlText(record, offset, width)).c_str());
}
// Clears the whole field first, so no bytes of a longer former text remain; keys are compared over
// their full width and depend on this. At most width - 1 characters are kept: a 12-character text
// in a 9-byte field keeps 8. The width must be at least 1, and the text must not lie in the field
// being written, which is cleared before the copy.
void JlPutText(uint8_t* record, uint32_t offset, uint32_t width, std::string_view text) {
    std::memset(record + offset, 0, width);
    std::memcpy(record + offset, text.data(), std::min<size_t>(text.size(), width - 1));
}

// The difference is rounded, not each value, so two close values on either side of a rounding
// limit still count as equal. With 2 decimals, 1.004 and 1.006 differ by 0.002, which rounds to 0:
// same. 10.00 and 10.02 differ by 0.02: not the same.
bool JlSameRounded(double a, double b, int decimals) {
    double difference = a - b;
    RoundDecimals(difference, decimals);
    return difference == 0;
}

int JlPrixDecimals() {
    return AppContext::Get().precisions.prix;
}
int JlQuantiteDecimals() {
    return AppContext::Get().precisions.quantite;
}

// The sale price i sent for the item: with tax when the item's price is entered with tax.
double JlPrixEnvoye(const uint8_t* item, int i) {
    // The index runs from 0 to 4. For i = 1 the flag is byte 2677; when it is set the price is
    // read at 2689, otherwise at 194.
    return item[item::kPrixSaisiTTC + i] != 0 ? JlGet<double>(item, item::kPrixTTC + 8 * i)
                                              : JlGet<double>(item, item::kPrixHT + 8 * i);
}

RecTime JlNowTime() {
    sTime now(1);
    RecTime time;
    time.hundredths = now.hundredths;
    time.seconds = now.seconds;
    time.minutes = now.minutes;
    time.hours = now.hours;
    return time;
}

EDate JlToday() {
    EDate today;
    today.Today();
    return today;
}

} // namespace

// The parts are laid out from hours down to hundredths because memcmp decides on the first byte
// that differs: 9:59:59 comes before 10:00:00 since 9 < 10. Equal times answer true.
bool BtrTimeLessOrEqual(const RecTime& a, const RecTime& b) {
    const uint8_t left[] = {a.hours, a.minutes, a.seconds, a.hundredths};
    const uint8_t right[] = {b.hours, b.minutes, b.seconds, b.hundredths};
    return std::memcmp(left, right, 4) <= 0;
}

CJlEnvoiOxatis::ArticleStock CJlEnvoiOxatis::ArticleStock::OfItem(const uint8_t* item) {
    return {JlGet<double>(item, item::kStockReel), JlGet<double>(item, item::kQteCommandee)};
}

CJlEnvoiOxatis::CJlEnvoiOxatis(bool partner) : GDataTable(int(J::kTable)), m_partner(partner) {}

// Uses the journal's own table number over another file, so both have the same layout and key,
// which MergeIntoJournal needs to copy records as raw bytes.
CJlEnvoiOxatis::CJlEnvoiOxatis(const char* fileName, int placement, bool partner)
    : GDataTable(int(J::kTable), fileName, placement, 0, false), m_partner(partner) {}

// Each call replaces the current record, whether or not it finds one, so pointers and views into
// the buffer must be taken after it. Callers keep the answer to choose between Update and Insert
// once they have filled the fields.
bool CJlEnvoiOxatis::Find(uint8_t kind, const Chaine& code) {
    uint8_t key[kJlKeyLength] = {};
    key[0] = kind;
    JlPutText(key, 1, kJlKeyLength - 1, code.c_str());
    if (GetEqual(0, key, kJlKeyLength) >= 0)
        return true;
    // The buffer is reset before the key goes in, as the reverse order would lose the key. The new
    // record is then ready for Insert.
    InitBuffer();
    std::memcpy(GetBuffer(), key, kJlKeyLength);
    return false;
}

void CJlEnvoiOxatis::DeleteKind(uint8_t kind) {
    SetKeyRange(0, &kind, 1, nullptr, 0);
    EDeleteGuard deleting(this);
    // Starts again from the first record each time, since the one just read is gone. A refused
    // deletion must end the loop, otherwise the same record would come back without end.
    while (GetFirst() >= 0)
        if (!DeleteOne())
            break;
    // Lifts the restriction to this kind; without it later reads on this object would still see
    // only that range.
    SetKeyRange(0, nullptr, 0, nullptr, 0);
}

// The settings are a single record, stored under their own kind with an empty code. A missing
// record and a stored empty warehouse give the caller the same answer.
Chaine CJlEnvoiOxatis::GetDepotCode() {
    if (!Find(kParametres, Chaine()))
        return Chaine();
    return JlCode(GetBuffer(), J::kCodeDepotOffset, J::kCodeDepotWidth);
}

// An existing settings record is read first and only its warehouse field replaced, so its other
// bytes are kept.
void CJlEnvoiOxatis::SetDepotCode(const Chaine& depot) {
    const bool found = Find(kParametres, Chaine());
    JlPutText(GetBuffer(), J::kCodeDepotOffset, J::kCodeDepotWidth, depot.c_str());
    found ? Update() : Insert();
}

// Shared by the objects judged by date of change instead of by a copy of their values. An object
// the journal does not know counts as modified. The source is read after Find has refilled the
// buffer, so it must not point into this journal's own record.
bool CJlEnvoiOxatis::IsDatedModified(uint8_t kind, const Chaine& code, uint32_t dateOffset,
                                     const uint8_t* source, uint32_t sourceDateOffset) {
    if (!Find(kind, code))
        return true;
    const EDate date = EDate::FromBytes(source + sourceDateOffset);
    const EDate sent = EDate::FromBytes(GetBuffer() + dateOffset);
    if (date < sent)
        return false;
    const RecTime time = JlGet<RecTime>(source, sourceDateOffset + 4);
    const RecTime sentTime = JlGet<RecTime>(GetBuffer(), dateOffset + 4);
    // Reached only when the source's date is the same or later. The time decides only on the same
    // day: sent Monday at 18:00 and changed Tuesday at 09:00 is modified, although 09:00 is the
    // earlier time. A change at exactly the time of sending is not.
    return !(BtrTimeLessOrEqual(time, sentTime) && date <= sent);
}

// Touches only the date and time at that offset, so the other aspects and the stored values of a
// known object survive. For an unknown one it creates a record holding just the key and this
// aspect.
void CJlEnvoiOxatis::SetDatedSent(uint8_t kind, const Chaine& code, uint32_t dateOffset,
                                  bool cleared) {
    const bool found = Find(kind, code);
    if (!found && cleared)
        return;
    JlPut(GetBuffer(), dateOffset, cleared ? EDate() : JlToday());
    JlPut(GetBuffer(), dateOffset + 4, cleared ? RecTime() : JlNowTime());
    found ? Update() : Insert();
}

int16_t CJlEnvoiOxatis::DelaiEnvoye(const uint8_t* item, int16_t supplierDelay) const {
    const int16_t delay = JlGet<int16_t>(item, item::kDelai);
    // The condition groups as (delay != 0 || flag == 0). A delay of 3 is sent as 3 whatever the
    // flag; a delay of 0 with a supplier delay of 7 gives 7 when the flag is set and 0 when it is
    // not.
    return delay != 0 || item[item::kDelaiFournisseur] == 0 ? delay : supplierDelay;
}

// Expects the item's journal record in the buffer, so a successful Find must come first. The
// fields tested here must stay matched with those SetArticleSent writes: one tested but not
// written could make the item count as modified at each publication.
bool CJlEnvoiOxatis::SameArticleValues(const uint8_t* item, const ArticleStock& stock,
                                       int16_t supplierDelay) {
    const uint8_t* sent = GetBuffer();
    const J journal(GetBuffer());
    for (int i = 0; i < 5; ++i)
        if (!JlSameRounded(journal.PrixVente(i), JlPrixEnvoye(item, i), JlPrixDecimals()))
            return false;
    if (!JlSameRounded(journal.StockReel(), stock.reel, JlQuantiteDecimals()) ||
        !JlSameRounded(journal.QteCommandee(), stock.commandee, JlQuantiteDecimals()) ||
        !JlSameRounded(journal.FraisLivraisonTTC(), JlGet<double>(item, item::kFraisLivraison),
                       JlPrixDecimals()))
        return false;
    if (journal.DelaiDisponibilite() != DelaiEnvoye(item, supplierDelay))
        return false;
    // Compared byte for byte, with no rounding, which suits values that SetArticleSent stores by
    // the same raw copy.
    for (const JlCopied& value : kJlItemFloats)
        if (std::memcmp(sent + value.journal, item + value.source, value.width) != 0)
            return false;
    if (JlGet<double>(sent, J::kValeur3305Offset) != JlGet<double>(item, item::kValeur3305) ||
        std::memcmp(sent + J::kAffichageStockOffset, item + item::kAffichage, 5) != 0 ||
        journal.Valeur1213() != JlGet<int16_t>(item, item::kValeur1213))
        return false;
    for (const JlCopied& text : kJlItemTexts)
        if (JlText(sent, text.journal, text.width) != JlText(item, text.source, text.width))
            return false;
    // The last three fields count only in partner mode. SetArticleSent stores them in both modes,
    // so a record written in one mode can be compared in the other.
    if (!m_partner)
        return true;
    return JlText(sent, J::kTexte152Offset, 17) == JlText(item, item::kTexte152, 17) &&
           journal.Octet3304() == item[item::kOctet3304] &&
           journal.PublieWeb() == item[item::kPublieWeb];
}

bool CJlEnvoiOxatis::IsArticleModified(const uint8_t* item, const ArticleStock& stock,
                                       int16_t supplierDelay) {
    if (!Find(kArticle, JlCode(item, item::kCode, item::kCodeWidth)))
        return true;
    return !SameArticleValues(item, stock, supplierDelay);
}

// Overwrites the values and the sending time but leaves the picture and description dates of a
// known item alone; those are recorded by their own methods.
void CJlEnvoiOxatis::SetArticleSent(const uint8_t* item, const ArticleStock& stock,
                                    int16_t supplierDelay) {
    // Must come before any field is set: it loads the existing record or prepares a new one, and
    // would wipe values written earlier.
    const bool found = Find(kArticle, JlCode(item, item::kCode, item::kCodeWidth));
    uint8_t* sent = GetBuffer();
    J journal(sent);
    journal.SetDateEnvoi(JlToday());
    journal.SetHeureEnvoi(JlNowTime());
    journal.SetStockReel(stock.reel);
    journal.SetQteCommandee(stock.commandee);
    // Stores the price that applied, not both. When an item changes from entry without tax to
    // entry with tax, the comparison is between the old price sent and the new one.
    for (int i = 0; i < 5; ++i)
        journal.SetPrixVente(i, JlPrixEnvoye(item, i));
    journal.SetFraisLivraisonTTC(JlGet<double>(item, item::kFraisLivraison));
    journal.SetDelaiDisponibilite(DelaiEnvoye(item, supplierDelay));
    for (const JlCopied& value : kJlItemFloats)
        std::memcpy(sent + value.journal, item + value.source, value.width);
    JlPut(sent, J::kValeur3305Offset, JlGet<double>(item, item::kValeur3305));
    std::memcpy(sent + J::kAffichageStockOffset, item + item::kAffichage, 5);
    journal.SetValeur1213(JlGet<int16_t>(item, item::kValeur1213));
    for (const JlCopied& text : kJlItemTexts)
        JlPutText(sent, text.journal, text.width, JlText(item, text.source, text.width));
    JlPutText(sent, J::kTexte152Offset, 17, JlText(item, item::kTexte152, 17));
    journal.SetOctet3304(item[item::kOctet3304]);
    journal.SetPublieWeb(item[item::kPublieWeb]);
    found ? Update() : Insert();
}

bool CJlEnvoiOxatis::IsClientModified(const uint8_t* customer) {
    // A customer never sent is sent through its web user, not on its own.
    if (!Find(kClient, JlCode(customer, 0, 11)))
        return false;
    // Base of the stored copy, which keeps the customer record's own offsets: the text at 11 in
    // the customer is at kClientOffset + 11 in the journal.
    const uint8_t* copy = GetBuffer() + J::kClientOffset;
    for (const auto& [offset, width] : kJlCustomerTexts)
        if (JlText(copy, offset, width) != JlText(customer, offset, width))
            return true;
    for (uint32_t offset : kJlCustomerShorts)
        if (JlGet<int16_t>(copy, offset) != JlGet<int16_t>(customer, offset))
            return true;
    return GetBuffer()[J::kClientOctet1757Offset] != customer[kJlCustomerByte];
}

void CJlEnvoiOxatis::SetClientSent(const uint8_t* customer) {
    const bool found = Find(kClient, JlCode(customer, 0, 11));
    J journal(GetBuffer());
    journal.SetDateClient(JlToday());
    journal.SetHeureClient(JlNowTime());
    // The whole block is stored although only the listed fields are compared, so a change
    // elsewhere in these 711 bytes does not mark the customer as modified. The caller's record
    // must reach at least byte 1757, read next.
    std::memcpy(GetBuffer() + J::kClientOffset, customer, kJlCustomerCopy);
    GetBuffer()[J::kClientOctet1757Offset] = customer[kJlCustomerByte];
    found ? Update() : Insert();
}

// Compares only the texts of the table; pictures and descriptions of the family are judged apart
// by their dates.
bool CJlEnvoiOxatis::IsFamilleModified(const uint8_t* family) {
    if (!Find(kFamille, JlCode(family, 0, 9)))
        return true;
    for (const JlCopied& text : kJlFamilyTexts)
        if (JlText(GetBuffer(), text.journal, text.width) !=
            JlText(family, text.source, text.width))
            return true;
    return false;
}

void CJlEnvoiOxatis::SetFamilleSent(const uint8_t* family) {
    const bool found = Find(kFamille, JlCode(family, 0, 9));
    J journal(GetBuffer());
    journal.SetDateEnvoi(JlToday());
    journal.SetHeureEnvoi(JlNowTime());
    for (const JlCopied& text : kJlFamilyTexts)
        JlPutText(GetBuffer(), text.journal, text.width, JlText(family, text.source, text.width));
    found ? Update() : Insert();
}

// A contact is filed under its login. When the login changes, the new one has no journal record
// and the contact counts as modified whatever its date.
bool CJlEnvoiOxatis::IsContactModified(const uint8_t* contact) {
    return IsDatedModified(kContact, JlCode(contact, kJlContactLogin, kJlContactLoginWidth),
                           J::kDateUtilisateurOffset, contact, kJlContactModified);
}
bool CJlEnvoiOxatis::IsRepresentantModified(const uint8_t* representative) {
    return IsDatedModified(kRepresentant, JlCode(representative, 0, 7), J::kDateRepresentantOffset,
                           representative, kJlRepresentantModified);
}
bool CJlEnvoiOxatis::IsRemiseModified(const uint8_t* grid) {
    return IsDatedModified(kRemise, JlCode(grid, 0, 5), J::kDateGrilleOffset, grid,
                           kJlRemiseModified);
}
// Picture dates are kept in the record of the item that owns the picture, each in its own slot, so
// sending one picture does not mark the other as sent.
bool CJlEnvoiOxatis::IsImage1Modified(const uint8_t* picture) {
    return IsDatedModified(kArticle, JlCode(picture, 0, kJlOwnerWidth), J::kDateImage1Offset,
                           picture, kJlPictureModified);
}
bool CJlEnvoiOxatis::IsImage2Modified(const uint8_t* picture) {
    return IsDatedModified(kArticle, JlCode(picture, 0, kJlOwnerWidth), J::kDateImage2Offset,
                           picture, kJlPictureModified);
}
// A family's picture uses the second picture slot, in the family's record. SetImageFamilleSent
// writes that same slot, and the two must change together.
bool CJlEnvoiOxatis::IsImageFamilleModified(const uint8_t* picture) {
    return IsDatedModified(kFamille, JlCode(picture, 0, kJlOwnerWidth), J::kDateImage2Offset,
                           picture, kJlPictureModified);
}
bool CJlEnvoiOxatis::IsDescArt0Modified(const uint8_t* description) {
    return IsDatedModified(kArticle, JlCode(description, kJlDescriptionOwner, kJlOwnerWidth),
                           J::kDateDescription1Offset, description, kJlDescriptionModified);
}
bool CJlEnvoiOxatis::IsDescArt2Modified(const uint8_t* description) {
    return IsDatedModified(kArticle, JlCode(description, kJlDescriptionOwner, kJlOwnerWidth),
                           J::kDateDescription2Offset, description, kJlDescriptionModified);
}
// For families, description 4 uses the first description slot and description 3 the second. The
// order is easily reversed by mistake; SetDescFamille4Sent and SetDescFamille3Sent follow the same
// pairing.
bool CJlEnvoiOxatis::IsDescFamille4Modified(const uint8_t* description) {
    return IsDatedModified(kFamille, JlCode(description, kJlDescriptionOwner, kJlOwnerWidth),
                           J::kDateDescription1Offset, description, kJlDescriptionModified);
}
bool CJlEnvoiOxatis::IsDescFamille3Modified(const uint8_t* description) {
    return IsDatedModified(kFamille, JlCode(description, kJlDescriptionOwner, kJlOwnerWidth),
                           J::kDateDescription2Offset, description, kJlDescriptionModified);
}

// Each of these recording methods must use the same kind, code and date offset as its comparison
// above, or the object would go on being reported as modified.
void CJlEnvoiOxatis::SetContactSent(const uint8_t* contact) {
    SetDatedSent(kContact, JlCode(contact, kJlContactLogin, kJlContactLoginWidth),
                 J::kDateUtilisateurOffset, false);
}
void CJlEnvoiOxatis::SetRepresentantSent(const uint8_t* representative) {
    SetDatedSent(kRepresentant, JlCode(representative, 0, 7), J::kDateRepresentantOffset, false);
}
void CJlEnvoiOxatis::SetRemiseSent(const uint8_t* grid) {
    SetDatedSent(kRemise, JlCode(grid, 0, 5), J::kDateGrilleOffset, false);
}
// The picture and description methods take the owner's code directly, where the comparisons
// extract it from the record. It must be the same code for both to reach one journal record.
void CJlEnvoiOxatis::SetImage1Sent(const Chaine& item) {
    SetDatedSent(kArticle, item, J::kDateImage1Offset, false);
}
void CJlEnvoiOxatis::SetImage2Sent(const Chaine& item) {
    SetDatedSent(kArticle, item, J::kDateImage2Offset, false);
}
void CJlEnvoiOxatis::SetImageFamilleSent(const Chaine& family) {
    SetDatedSent(kFamille, family, J::kDateImage2Offset, false);
}
void CJlEnvoiOxatis::SetDescArt0Sent(const Chaine& item, bool cleared) {
    SetDatedSent(kArticle, item, J::kDateDescription1Offset, cleared);
}
void CJlEnvoiOxatis::SetDescArt2Sent(const Chaine& item, bool cleared) {
    SetDatedSent(kArticle, item, J::kDateDescription2Offset, cleared);
}
void CJlEnvoiOxatis::SetDescFamille4Sent(const Chaine& family) {
    SetDatedSent(kFamille, family, J::kDateDescription1Offset, false);
}
void CJlEnvoiOxatis::SetDescFamille3Sent(const Chaine& family) {
    SetDatedSent(kFamille, family, J::kDateDescription2Offset, false);
}

CJlEnvoiOxatisTemp::CJlEnvoiOxatisTemp(bool partner) : CJlEnvoiOxatis(nullptr, -2, partner) {}

void CJlEnvoiOxatisTemp::MergeIntoJournal() {
    CJlEnvoiOxatis journal(IsPartnerMode());
    journal.GetExclusiveCursor();
    // Walks this temporary table while a second object searches and writes the journal. Each has
    // its own buffer, so the calls on the journal do not disturb the walk.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        const uint8_t* temp = GetBuffer();
        if (!journal.Find(temp[0], JlCode(temp, 1, kJlKeyLength - 1))) {
            // Copies the complete stored record, key included, so a new object takes over its
            // values and all its dates at once.
            std::memcpy(journal.GetBuffer(), temp, J::kStoredLength);
            journal.Insert();
            continue;
        }
        uint8_t* kept = journal.GetBuffer();
        for (uint32_t aspect : kJlDatedAspects) {
            // Date and time move together, 4 bytes each: a later day brings its own time even when
            // that is earlier in the day, as 09:00 the next morning replacing 18:00.
            if (EDate::FromBytes(temp + aspect) > EDate::FromBytes(kept + aspect))
                std::memcpy(kept + aspect, temp + aspect, 8);
            else if (!BtrTimeLessOrEqual(JlGet<RecTime>(temp, aspect + 4),
                                         JlGet<RecTime>(kept, aspect + 4)))
                std::memcpy(kept + aspect + 4, temp + aspect + 4, 4);
        }
        // Every value field: the stock figures to the delay, the customer copy to the family
        // texts, and the item's last flags and text.
        std::memcpy(kept + J::kStockReelOffset, temp + J::kStockReelOffset,
                    J::kDateGrilleOffset - J::kStockReelOffset);
        // This range and the following one adjoin: together they run from the customer copy to the
        // end of the stored record.
        std::memcpy(kept + J::kClientOffset, temp + J::kClientOffset,
                    J::kSousFamilleMarqueOffset - J::kClientOffset);
        std::memcpy(kept + J::kSousFamilleMarqueOffset, temp + J::kSousFamilleMarqueOffset,
                    J::kStoredLength - J::kSousFamilleMarqueOffset);
        journal.Update();
    }
}

CISVStock::CISVStock() : EDataTable(int(tx::rec::ISVStock::kTable)) {}

int32_t CISVStock::Find(const Chaine& item, const Chaine& depot) {
    if (item.IsEmpty())
        return -1;
    // The key is 17 bytes of item code then 5 of warehouse, both padded with zeros. A
    // five-character warehouse fills its part with no terminator, and a longer one is cut to 5.
    // Item AB12 with warehouse D1 fills bytes 0 to 3 and 17 to 18.
    uint8_t key[22] = {};
    JlPutText(key, 0, 18, item.c_str()); // 17 bytes of code; the terminator is not kept
    std::memset(key + 17, 0, 5);
    std::memcpy(key + 17, depot.c_str(), std::min<size_t>(size_t(depot.GetLength()), 5));
    return GetEqual(0, key, 22);
}

bool CISVStock::ReadStock(const Chaine& item, const Chaine& depot, double& first, double& second,
                          int64_t* sent) {
    // Cleared before the search, so a failed one leaves no old quantities with the caller. The
    // time sent is not touched in that case: a caller that asks for it must set it beforehand.
    first = second = 0;
    if (Find(item, depot) < 0)
        return false;
    const tx::rec::ISVStock record(GetBuffer());
    first = record.Stock1();
    second = record.Stock2();
    if (sent != nullptr)
        *sent = record.DateEnvoi();
    return true;
}

bool CISVStock::WriteStock(const Chaine& item, const Chaine& depot, double first, double second) {
    const bool found = Find(item, depot) >= 0;
    if (!found) {
        InitBuffer();
        JlPutText(GetBuffer(), 0, 18, item.c_str());
        // Written after the item code, because that copy ends with a terminator on byte 17, the
        // first byte of the warehouse.
        std::memcpy(GetBuffer() + 17, depot.c_str(),
                    std::min<size_t>(size_t(depot.GetLength()), 5));
    }
    // Rounds the local copies in place before they are stored, so the record holds exactly the
    // precision that is published for quantities.
    RoundDecimals(first, JlQuantiteDecimals());
    RoundDecimals(second, JlQuantiteDecimals());
    tx::rec::ISVStock record(GetBuffer());
    record.SetStock1(first);
    record.SetStock2(second);
    ETimeStamp now;
    // The stamp is taken from UTC, so a reader must not treat it as local time.
    now.FromSystemTime(UtcSystemTime());
    record.SetDateEnvoi(now.Value());
    // A negative result from either write counts as failure, so true here means the opposite of
    // what it means in ReadStock.
    return (found ? Update() : Insert()) < 0;
}
