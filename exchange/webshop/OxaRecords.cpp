// The publication's records.
#include "exchange/webshop/OxaRecords.h"

#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "exchange/webshop/OxaWebFields.h"
#include "platform/webshop/EOAWSession.h"

#include <cstring>
#include <string_view>

namespace tx::webshop {

namespace {

using tx::rec::Article;

// Turns item, family, discount grid, representative and customer records into the byte records the
// platform's library reads. Each builder takes a zero-filled buffer from NewRecord, copies texts
// with OxaPut and numbers with OxaPutValue or PutInt32, and writes the field-set words that say
// which fields count. The builders share no state. The offsets in the header and the widths passed
// here must agree, since the copies rely on both.
constexpr int kOxaDescriptionLength = 4000;

// Stops at the first zero or at the field's width, for a text that fills its field has no zero to
// end it. The view points into the record, which must outlive it.
std::string_view OxaText(const uint8_t* record, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string_view(text, ::strnlen(text, width));
}

// The width counts the closing zero, which is not written but left from the zero-filled buffer, so
// a field is put once on a fresh record. A product code of width 21 at 28 takes at most 20
// characters, 28 to 47; byte 48 stays zero and the label starts at 49.
void OxaPut(std::vector<uint8_t>& record, int offset, int width, std::string_view text) {
    const size_t length = std::min<size_t>(text.size(), size_t(width - 1));
    std::memcpy(record.data() + offset, text.data(), length);
}

// Writes as many bytes as T has, so callers convert to the field's type first. The copy goes
// through memcpy because offsets such as 8471 are not aligned.
template <class T> void OxaPutValue(std::vector<uint8_t>& record, int offset, T value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// A description as the shop gets it: plain text when asked, at most 4000 characters.
Chaine OxaDescription(const Chaine& stored, bool noHTML) {
    Chaine text = stored;
    // The conversion comes before the cut, so the 4000 characters are counted on plain text and
    // not on rich-text markup.
    if (noHTML)
        text.RtfToText();
    return text.GetLength() > kOxaDescriptionLength ? text.Left(kOxaDescriptionLength) : text;
}

// Puts a description and answers whether its field is sent.
bool OxaPutDescription(std::vector<uint8_t>& record, int offset, const Chaine& stored,
                       const RecordOptions& options) {
    // The text is put in any case; what changes is the answer. An empty text with skipping on
    // leaves the shop's own description, while with skipping off it is sent and replaces it.
    const Chaine text = OxaDescription(stored, options.noHTML);
    OxaPut(record, offset, product::kDescriptionWidth, text.c_str());
    return !(options.skipEmptyDescriptions && text.IsEmpty());
}

} // namespace

std::vector<uint8_t> ProductRecord(const ProductSource& source, const RecordOptions& options) {
    std::vector<uint8_t> record = NewRecord(kProductRecordSize);
    const uint8_t* item = source.item;
    const Article article(const_cast<uint8_t*>(item));
    uint32_t set1 = 0x2 | 0x4 | 0x8, set2 = 0;

    OxaPut(record, product::kCode, 21, article.Code());
    OxaPut(record, product::kLabel, 101, article.Designation());
    for (int i = 0; i < 3; ++i)
        OxaPut(record, product::kFamilyLabel + 105 * i, 105, source.familyLabels[i].c_str());
    OxaPut(record, product::kFamilyCodes, 10, article.CodeFam());
    OxaPut(record, product::kFamilyCodes + 10, 10,
           OxaText(item, web::kItemFamily2, web::kItemFamilyWidth));
    OxaPut(record, product::kFamilyCodes + 20, 10,
           OxaText(item, web::kItemFamily3, web::kItemFamilyWidth));
    set1 |= 0x40000000 | 0x80000000;
    set2 |= 0x1;

    if (OxaPutDescription(record, product::kDescription2, source.description2, options))
        set1 |= 0x10;
    if (OxaPutDescription(record, product::kDescription0, source.description0, options))
        set1 |= 0x20;

    OxaPutValue(record, product::kStock, int32_t(source.stock));
    OxaPutValue(record, product::kOrdered, int32_t(source.ordered));
    set1 |= 0x80;

    // The order of kItemFloats decides the slot: the float at 879 goes to 8483, the one at 1085 to
    // 8491.
    for (int i = 0; i < 4; ++i) {
        float figure = 0;
        std::memcpy(&figure, item + web::kItemFloats[i], sizeof figure);
        OxaPutValue(record, product::kFigures + 8 * i, double(figure));
    }
    int64_t value64 = 0;
    std::memcpy(&value64, item + web::kItemValue64, sizeof value64);
    OxaPutValue(record, product::kValue64, value64);
    set1 |= 0x00013D00;

    // Each sale price as it is entered: without tax (flag 1) or with tax (flag 0).
    for (int i = 0; i < 5; ++i) {
        const bool withTax = item[web::kItemPriceWithTax + i] != 0;
        OxaPutValue(record, product::kPrices + 12 * i,
                    withTax ? article.PxVenteTTC(i) : article.PxVenteHT(i));
        // A price takes 12 bytes, a double and its 4-byte flag: for i = 2 the price is at 8563 and
        // the flag at 8571.
        OxaPutValue(record, product::kPrices + 12 * i + 8, int32_t(withTax ? 0 : 1));
    }
    set1 |= 0x003E0000;

    if (source.bigPicture != 0) {
        OxaPutValue(record, product::kBigPicture, source.bigPicture);
        set1 |= 0x00800000;
    }
    if (source.smallPicture != 0) {
        OxaPutValue(record, product::kSmallPicture, source.smallPicture);
        set1 |= 0x01000000;
    }
    OxaPutValue(record, product::kDelay, source.delay);
    set1 |= 0x10000000;

    // The five stock display switches, then the cause of unavailability between the first two.
    constexpr int kSwitchOffsets[] = {0, 5, 9, 13, 17};
    // A switch is one byte in the item and four in the record, filling 8710 to 8713 and then 8715
    // to 8730. The first step is 5 so that byte 8714, kScenario, is not overwritten.
    for (int i = 0; i < 5; ++i)
        OxaPutValue(record, product::kStockDisplay + kSwitchOffsets[i],
                    int32_t(item[web::kItemDisplay + i]));
    set2 |= 0x17E;

    OxaPut(record, product::kCollection, 51, source.collectionLabel.c_str());
    set2 |= 0x80;
    double deliveryCost = 0;
    std::memcpy(&deliveryCost, item + web::kItemDeliveryCost, sizeof deliveryCost);
    OxaPutValue(record, product::kDouble, deliveryCost);
    OxaPutValue(record, product::kEcoAmount, source.ecoAmount);
    set2 |= 0x400;
    constexpr int kTextOffsets[] = {product::kWebText1, product::kWebText2, product::kWebText3};
    // The three bits are set below whatever the texts hold, so, if the mask lets it through, an
    // empty text blanks the shop's; CategoryRecord skips empty ones instead.
    for (int i = 0; i < 3; ++i)
        OxaPut(record, kTextOffsets[i], int(web::kItemTexts[i][1]),
               OxaText(item, web::kItemTexts[i][0], web::kItemTexts[i][1]));
    set2 |= 0x800 | 0x1000 | 0x2000;

    // The mask withholds bits, not bytes: a masked field is still filled in the record. The
    // default mask lets through every bit set above, since the bits it clears are not among them.
    PutInt32(record.data(), product::kFieldSet1, int32_t(set1 & options.mask.low));
    PutInt32(record.data(), product::kFieldSet2, int32_t(set2 & options.mask.high));
    return record;
}

std::vector<uint8_t> CategoryRecord(const uint8_t* family, const Chaine& description4,
                                    const Chaine& description3, EOAHandle picture,
                                    bool skipEmptyDescriptions) {
    std::vector<uint8_t> record = NewRecord(kCategoryRecordSize);
    const tx::rec::Famille rec(const_cast<uint8_t*>(family));
    uint32_t set = 0;
    OxaPut(record, category::kLabel, 202, rec.LibFam());
    const struct {
        const Chaine& text;
        int offset;
        uint32_t bit;
    } descriptions[] = {{description4, category::kDescription4, 0x4},
                        {description3, category::kDescription3, 0x8}};
    for (const auto& description : descriptions) {
        const Chaine text = OxaDescription(description.text, false);
        OxaPut(record, description.offset, kOxaDescriptionLength + 1, text.c_str());
        if (!(skipEmptyDescriptions && text.IsEmpty()))
            set |= description.bit;
    }
    if (picture != 0) {
        OxaPutValue(record, category::kPicture, picture);
        set |= 0x10;
    }
    constexpr int kOffsets[] = {category::kWebText1, category::kWebText2, category::kWebText3};
    constexpr uint32_t kBits[] = {0x40, 0x80, 0x100};
    for (int i = 0; i < 3; ++i) {
        const std::string_view text =
            OxaText(family, web::kFamilyTexts[i][0], web::kFamilyTexts[i][1]);
        // The bit stays off whatever skipEmptyDescriptions says, so the shop keeps its own text.
        if (text.empty())
            continue;
        OxaPut(record, kOffsets[i], int(web::kFamilyTexts[i][1]), text);
        set |= kBits[i];
    }
    PutInt32(record.data(), category::kFieldSet1, int32_t(set));
    return record;
}

std::vector<uint8_t> DiscountGridRecord(const uint8_t* grid, int quantityDecimals,
                                        int amountDecimals) {
    std::vector<uint8_t> record = NewRecord(kDiscountGridRecordSize);
    const tx::rec::Remise rec(const_cast<uint8_t*>(grid));
    PutInt32(record.data(), grid::kFieldSet1, int32_t(0xE1F87E1F));
    PutInt32(record.data(), grid::kFieldSet2, int32_t(0xC0021F87));
    OxaPut(record, grid::kCode, 6, rec.CodeRemise());
    OxaPut(record, grid::kLabel, 33, rec.Libelle());
    // One test drives both the kind sent and the rounding: amounts give kind 2 and amountDecimals,
    // other grids kind 1 and quantityDecimals.
    const bool amounts = rec.BaseVente() == 1;
    PutInt32(record.data(), grid::kKind, amounts ? 2 : 1);
    for (int row = 0; row < 5; ++row) {
        double threshold = rec.SeuilVente(row);
        RoundDecimals(threshold, amounts ? amountDecimals : quantityDecimals);
        // A row is 48 bytes, a threshold and five rates of 8 each. Row 2, rate 3 is the flat index
        // 13 and lands at 72 + 96 + 8 + 24 = 200.
        const int at = grid::kRows + grid::kRowSize * row;
        OxaPutValue(record, at, threshold);
        for (int rate = 0; rate < 5; ++rate)
            OxaPutValue(record, at + 8 + 8 * rate, rec.TauxVente(row * 5 + rate));
    }
    return record;
}

std::vector<uint8_t> SalesRepRecord(const uint8_t* representative, bool deviceMode) {
    std::vector<uint8_t> record = NewRecord(kSalesRepRecordSize);
    const tx::rec::Representant rec(const_cast<uint8_t*>(representative));
    PutInt32(record.data(), salesrep::kFieldSet1, 0x1E);
    OxaPut(record, salesrep::kCode, 7, rec.CodeRepresentant());
    OxaPut(record, salesrep::kFirstName, 31, rec.Prenom());
    OxaPut(record, salesrep::kName, 51, rec.Nom());
    OxaPut(record, salesrep::kRegion, 51, rec.Region());
    const std::string_view address = rec.Adresse();
    // With "Unit 4\r\nNorth Road" the devices get "Unit 4". Without a line break find_first_of
    // gives npos and the whole address is taken, cut to 20 characters like a title.
    OxaPut(record, salesrep::kTitle, 21,
           deviceMode ? address.substr(0, address.find_first_of("\r\n")) : rec.Qualite());
    return record;
}

std::vector<uint8_t> DeviceUserRecord(const uint8_t* customer) {
    std::vector<uint8_t> record = NewRecord(kUserRecordSize);
    const tx::rec::Client rec(const_cast<uint8_t*>(customer));
    const struct {
        int offset, width;
        std::string_view text;
    } fields[] = {
        {user::kCode, 11, rec.sCliCode()},          {user::kCompany, 52, rec.sCliRaisonSoc()},
        {user::kAddress, 101, rec.AdresseFact()},   {user::kPostcode, 10, rec.CodePostalFact()},
        {user::kCity, 33, rec.VilleFact()},         {user::kPhone, 21, rec.ContactFactTelephone()},
        {user::kEmail, 80, rec.ContactFactEmail()}, {user::kSalesRep, 7, rec.CodeRepresentant()},
        {user::kFamily, 7, rec.CodeFamille()},
    };
    // One field-set bit per field, in their order.
    int32_t set = 0;
    // The order of the table fixes the bits: the phone, sixth, gets 0x20, and the nine fields
    // together give 0x1FF. A bit is set even when its text is empty.
    for (size_t i = 0; i < std::size(fields); ++i) {
        OxaPut(record, fields[i].offset, fields[i].width, fields[i].text);
        set |= int32_t(1) << i;
    }
    PutInt32(record.data(), user::kFieldSet1, set);
    return record;
}

} // namespace tx::webshop
