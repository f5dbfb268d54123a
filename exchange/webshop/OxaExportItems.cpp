// What the catalogue publication sends: products with their pictures and descriptions, the
// removals of products and categories that left the shop, the categories of the products sent,
// and the discount grids.
#include "core/NativePath.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dictionary/rec/Remise.h"
#include "dossier/AppContext.h"
#include "exchange/webshop/OxaExportRun.h"
#include "exchange/webshop/OxaWebFields.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatArt.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

namespace ids = tx::res::ids;
namespace web = tx::webshop::web;
using tx::rec::Article;

// Picture kinds of the images table, and the smallest picture worth sending.
constexpr int kOxaBigPicture = 4, kOxaSmallPicture = 10, kOxaFamilyPicture = 11;
// OxaFindPicture treats a smaller picture as absent: 255 bytes is ignored, 256 is accepted.
constexpr size_t kOxaMinPictureBytes = 256;
// Description kinds of items and families.
constexpr uint8_t kOxaItemDesc0 = 0, kOxaItemDesc2 = 2, kOxaFamilyDesc3 = 3, kOxaFamilyDesc4 = 4;
// Bits of the low word of the product field mask. The picture bits are tested on each run; the
// description bits are tested just when changes are being checked.
constexpr uint32_t kOxaMaskDesc2 = 0x10, kOxaMaskDesc0 = 0x20, kOxaMaskBig = 0x00800000,
                   kOxaMaskSmall = 0x01000000;
// Size of a families key with its closing zero, which leaves eight characters for the code.
constexpr int kOxaFamilyWidth = 9;
// The status of an item put to sleep.
constexpr int16_t kOxaItemAsleep = 2;

// The view may not end with a zero, which the Chaine constructor used here needs, hence the
// intermediate string.
Chaine OxaCode(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// The stored description of (kind, code), empty when there is none.
Chaine OxaStoredDescription(CDescArt& descriptions, uint8_t kind, std::string_view code) {
    if (descriptions.GetEqualDesc(kind, code) < 0)
        return Chaine();
    const EBlobValue& blob = descriptions.GetBlob(0);
    if (blob.GetSize() == 0 || blob.GetData() == nullptr)
        return Chaine();
    // The size is passed explicitly, so the blob needs no closing zero.
    return Chaine(blob.GetData(), int(blob.GetSize()));
}

// A picture handed to the library, freed once the record that names it was added.
struct OxaPicture {
    // The record carries just the handle, so this object has to outlive the AddProduct or
    // AddCategory call that receives it.
    std::unique_ptr<CEOAWImage> image;
    bool changed = false;
    CEOAWImage::EOAHandle Handle() const { return image ? image->GetHandle() : 0; }
};

// Reads the picture of (kind, code); false when there is none of the size worth sending.
bool OxaFindPicture(CImages& pictures, int kind, std::string_view code) {
    // A hit leaves the images table on that picture; the journal checks and OxaSendPicture that
    // follow work on this current record, so no other picture lookup may come in between.
    return pictures.GetEqualImage(kind, code) >= 0 &&
           pictures.Bytes().size() >= kOxaMinPictureBytes;
}

// Exports the current picture of the table, so a successful OxaFindPicture must come first. When
// the export gives no path the image stays null and its handle is 0. The changed member is left
// false: callers keep their own and take just the image.
OxaPicture OxaSendPicture(CEOAWSession& session, CImages& pictures, const Chaine& sizeWord,
                          int32_t large) {
    OxaPicture picture;
    const Chaine path = pictures.ExportFichierTemp(sizeWord);
    if (!path.IsEmpty())
        picture.image =
            std::make_unique<CEOAWImage>(session, tx::core::NativePath(path).c_str(), large, 2);
    return picture;
}

// The code of a journal entry (after its kind byte).
std::string OxaEntryCode(const uint8_t* entry) {
    const char* text = reinterpret_cast<const char*>(entry + 1);
    return std::string(text, ::strnlen(text, 80));
}

// The family code at `offset` of a record, as a key of the families table.
std::string OxaFamilyKey(const uint8_t* record, uint32_t offset) {
    // The field may fill its width without a closing zero, so the read is bounded by that width.
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string(text, ::strnlen(text, kOxaFamilyWidth));
}

// On success the families table stays on the record found, and callers read its buffer directly.
// The key is zero-filled and compared over its full width; an empty code is never looked up.
bool OxaReadFamily(CFamille& families, const std::string& code) {
    char key[kOxaFamilyWidth] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    return !code.empty() && families.GetEqual(0, key, sizeof key) >= 0;
}

Chaine OxaFamilyLabel(CFamille& families, const std::string& code) {
    return OxaReadFamily(families, code) ? OxaCode(tx::rec::Famille(families.GetBuffer()).LibFam())
                                         : Chaine();
}

} // namespace

// Wraps the library's Add calls: true means the caller must return false at once. A cancellation
// sets the last message without going through OnError, so it is not reported as an error.
bool COxaExportConfig::Failed(Run& run, int32_t status, uint32_t messageId) {
    if (status == tx::webshop::kEOAOk)
        return false;
    if (status == tx::webshop::kEOACancelled)
        m_lastMessage.LoadString(ids::kOxaAnnuler);
    else
        OnError(messageId, run.session.GetLastErrorMsg());
    return true;
}

// Outside an incremental run, or with m_sendAll, the answer is true before the field mask is even
// looked at. Otherwise a field left out of the mask never causes an item to be sent. Callers pass
// kind 0 or 2; any kind other than 0 is compared as description 2.
bool COxaExportConfig::DescriptionChanged(Run& run, uint8_t kind, const Chaine& code,
                                          uint32_t maskBit) {
    if (!Incremental() || m_sendAll)
        return true;
    if ((m_options.mask.low & maskBit) == 0)
        return false;
    if (run.descriptions.GetEqualDesc(kind, code.c_str()) >= 0)
        return kind == kOxaItemDesc0 ? run.journal.IsDescArt0Modified(run.descriptions.GetBuffer())
                                     : run.journal.IsDescArt2Modified(run.descriptions.GetBuffer());
    // A description sent before and gone since is cleared on the shop.
    if (!run.journal.Find(CJlEnvoiOxatis::kArticle, code))
        return false;
    // Find left the journal on the item's entry. A date there means a description was sent
    // earlier; since none is stored now, the item counts as changed and goes out with an empty
    // text.
    const tx::rec::JlEnvoi sent(run.journal.GetBuffer());
    return !(kind == kOxaItemDesc0 ? sent.DateDescription1() : sent.DateDescription2()).IsNull();
}

// Opens the product list and leaves it open in run.products: the removals and SendCategories add
// to it afterwards. In an incremental run the temporary journal's item entries are cleared first,
// so that it holds just what this run sends.
bool COxaExportConfig::SendItems(Run& run) {
    if (Incremental())
        run.temp.DeleteKind(CJlEnvoiOxatis::kArticle);
    run.products = run.config->BeginProducts(m_listMode ? 11 : 0, 0);
    if (run.products == nullptr) {
        OnError(ids::kOxaErreurAddProd, run.session.GetLastErrorMsg());
        return false;
    }
    // Set before the loop because ItemStock and the partner's stock records both use this
    // warehouse.
    run.depot = m_partner && !m_partnerWarehouse.IsEmpty() ? m_partnerWarehouse
                                                           : run.journal.GetDepotCode();

    const std::vector<int32_t> positions = ItemPositions();
    // An explicit list replaces the ranges, the supplier range included. That range is checked
    // item by item here, since it depends on the supplier links and not on the item record.
    const bool suppliers = m_explicitItems.empty() && (m_itemSelectionKind & kItemSuppliers) != 0;
    const int total = int(positions.size());
    for (int index = 0; index < total; ++index) {
        // An item chosen in a list may have gone since.
        if (run.items.RePos(positions[size_t(index)]) < 0)
            continue;
        if (suppliers && !InSupplierRange(run))
            continue;
        const Article article(run.items.GetBuffer());
        if (!OnRecord(kItem, OxaCode(article.Code()), OxaCode(article.Designation()), index, total))
            return false;
        // SendItem also returns true for an item it skips; false means the run must end.
        if (!SendItem(run))
            return false;
    }
    return true;
}

std::vector<int32_t> COxaExportConfig::ItemPositions() {
    if (!m_explicitItems.empty())
        return m_explicitItems;
    // A table of its own: the run's items table reads items outside the selection too (the
    // removals from the shop).
    CArticle items;
    // The filter points to a member, which outlives this local table. With neither bit set no
    // filter is installed and the whole table is walked.
    if ((m_itemSelectionKind & (kItemCodes | kItemFamilies)) != 0)
        items.sFiltre = &m_itemSelection.items;
    std::vector<int32_t> positions;
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext())
        positions.push_back(pos);
    return positions;
}

// One link inside the bounds is enough, and the walk stops there. An empty bound is open: with
// from "B" and no upper bound, any supplier that compares at or after "B" matches. An item without
// links is out, even when both bounds are empty.
bool COxaExportConfig::InSupplierRange(Run& run) {
    const std::string_view from = Borne(m_itemSelection.supplierFrom),
                           to = Borne(m_itemSelection.supplierTo);
    run.itemSuppliers.SetRangeArticle(Article(run.items.GetBuffer()).Code());
    bool linked = false;
    for (int32_t pos = run.itemSuppliers.GetFirst(); pos >= 0 && !linked;
         pos = run.itemSuppliers.GetNext()) {
        const std::string_view supplier = run.itemSuppliers.Rec().CodeFournisseur();
        linked = (from.empty() || CompareSansCasse(supplier, from) >= 0) &&
                 (to.empty() || CompareSansCasse(supplier, to) <= 0);
    }
    return linked;
}

// With one warehouse, or no warehouse code, the figures come from the item record itself.
// Otherwise they are calculated for run.depot over a period that starts and ends today, and a
// calculation returning 0 gives a default ArticleStock.
CJlEnvoiOxatis::ArticleStock COxaExportConfig::ItemStock(Run& run) {
    const uint8_t* item = run.items.GetBuffer();
    // With two warehouses or more, the figures of the publication's warehouse today.
    if (!AppTables::Get().PlusieursDepots() || run.depot.IsEmpty())
        return CJlEnvoiOxatis::ArticleStock::OfItem(item);
    tx::stats::CStatArt figures(0, false);
    figures.InitBuffer();
    EDate today;
    today.Today();
    if (figures.CalcStat(Article(run.items.GetBuffer()), run.depot.c_str(), today, today) == 0)
        return {};
    return {figures.Rec().StockFinQte(), figures.Rec().FinCdeCliQte()};
}

// Each filter applies just when its bit is set, and an item must pass all those in force.
bool COxaExportConfig::PartnerKeepsItem(const uint8_t* item) const {
    const Article article(const_cast<uint8_t*>(item));
    if ((m_itemSelectionKind & kItemsOnTheWeb) != 0 && item[web::kItemFlag] == 0)
        return false;
    if ((m_itemSelectionKind & kItemsAwake) != 0 && article.Statut() == kOxaItemAsleep)
        return false;
    if ((m_itemSelectionKind & kItemsChangedSince) != 0) {
        const EDate date = article.DateModification();
        const tx::dico::RecTime time = article.HeureModification();
        // Builds the same yyyymmddhhmmss number as m_partnerChangedSince: 5 March 2024 at 14:07:09
        // gives 20240305 * 1000000 + 140709 = 20240305140709. The 64-bit cast comes first because
        // the result does not fit in 32 bits. An item modified exactly at the limit is kept.
        const int64_t moment =
            ((int64_t(date.year) * 100 + date.month) * 100 + date.day) * 1000000 +
            (time.hours * 100 + time.minutes) * 100 + time.seconds;
        if (moment < m_partnerChangedSince)
            return false;
    }
    return true;
}

// False means the item goes on to the other checks, which is also the answer when nothing was
// stored for this code and warehouse. Both figures must match for the item to be skipped.
bool COxaExportConfig::PartnerHasStock(Run& run, const Chaine& code,
                                       const CJlEnvoiOxatis::ArticleStock& stock) {
    if (!m_partner || (m_itemSelectionKind & kItemsStockChanged) == 0)
        return false;
    double reel = 0, commandee = 0;
    // The stored figures are rounded to the quantity decimals.
    constexpr double kOxaSameQuantity = 1e-9;
    return run.partnerStock.ReadStock(code, run.depot, reel, commandee) &&
           std::abs(reel - stock.reel) < kOxaSameQuantity &&
           std::abs(commandee - stock.commandee) < kOxaSameQuantity;
}

// Works on the current record of run.items. It decides whether the item is published, looks for a
// change, and only then builds the record, adds it and notes it in the temporary journal. The item
// pointer aims into the table's buffer, so run.items must not be moved before the end.
bool COxaExportConfig::SendItem(Run& run) {
    const uint8_t* item = run.items.GetBuffer();
    const Article article(run.items.GetBuffer());
    // For a partner its own filters replace the web flag; without one, an item whose flag is 0 is
    // passed over without being an error.
    if (m_partner ? !PartnerKeepsItem(item) : item[web::kItemFlag] == 0)
        return true;
    const Chaine code = OxaCode(article.Code());
    // When false, the item, its descriptions and the pictures found all count as changed, and the
    // journal is not consulted.
    const bool checks = Incremental() && !m_sendAll;

    // The main supplier's link: its delay and eco-participation scale.
    int16_t supplierDelay = 0;
    double ecoAmount = 0;
    // Narrows the links to the item's main supplier. Without a supplier code, or without a link,
    // the delay and the eco amount stay 0, as does the amount when the scale is 0 or not found.
    run.itemSuppliers.SetRangeArticleFourn(article.Code(), article.CodeFourn());
    if (!article.CodeFourn().empty() && run.itemSuppliers.GetFirst() >= 0) {
        const tx::rec::ArtFourn link = run.itemSuppliers.Rec();
        supplierDelay = link.DelaiLivraison();
        const int16_t scale = link.CodeDEEE();
        if (scale != 0 && run.ecoScales.GetEqual(0, &scale, sizeof scale) >= 0)
            ecoAmount = tx::rec::DEEE(run.ecoScales.GetBuffer()).MontantTTC();
    }
    const CJlEnvoiOxatis::ArticleStock stock = ItemStock(run);
    // Comes before the change checks: a partner that already has these figures does not get the
    // item, even if its texts or pictures changed.
    if (PartnerHasStock(run, code, stock))
        return true;
    const bool itemChanged = !checks || run.journal.IsArticleModified(item, stock, supplierDelay);
    const bool desc0Changed = DescriptionChanged(run, kOxaItemDesc0, code, kOxaMaskDesc0);
    const bool desc2Changed = DescriptionChanged(run, kOxaItemDesc2, code, kOxaMaskDesc2);

    // The large picture, and the small one (the large one's small variant when it has none).
    OxaPicture big, small;
    const bool pictures = !m_noImages;
    if (pictures && (m_options.mask.low & kOxaMaskBig) != 0 &&
        OxaFindPicture(run.pictures, kOxaBigPicture, article.Code())) {
        big.changed = !checks || run.journal.IsImage1Modified(run.pictures.GetBuffer());
        // The picture is exported just when it is going to be sent.
        if (big.changed)
            big.image = OxaSendPicture(run.session, run.pictures, Chaine(), 1).image;
    }
    if (pictures && (m_options.mask.low & kOxaMaskSmall) != 0) {
        if (OxaFindPicture(run.pictures, kOxaSmallPicture, article.Code())) {
            small.changed = !checks || run.journal.IsImage2Modified(run.pictures.GetBuffer());
            if (small.changed)
                small.image = OxaSendPicture(run.session, run.pictures, Chaine(), 0).image;
        } else if (OxaFindPicture(run.pictures, kOxaBigPicture, article.Code())) {
            // The search above moved the table to the large picture, which is the one exported
            // here under the "Small" size word. The small one therefore follows the verdict
            // already reached on the large one.
            small.changed = big.changed;
            if (small.changed)
                small.image = OxaSendPicture(run.session, run.pictures, Chaine("Small"), 0).image;
        }
    }
    // An unchanged item is not counted, and its family is not added to run.familyCodes, so it does
    // not bring that family before SendCategories.
    if (!(itemChanged || desc0Changed || desc2Changed || big.changed || small.changed))
        return true;

    tx::webshop::ProductSource source;
    source.item = item;
    const std::string families[] = {OxaFamilyKey(item, Article::kCodeFamOffset),
                                    OxaFamilyKey(item, web::kItemFamily2),
                                    OxaFamilyKey(item, web::kItemFamily3)};
    for (int i = 0; i < 3; ++i)
        source.familyLabels[i] = OxaFamilyLabel(run.families, families[i]);
    // Both texts are read whichever one changed, because the record is built whole.
    source.description0 = OxaStoredDescription(run.descriptions, kOxaItemDesc0, article.Code());
    source.description2 = OxaStoredDescription(run.descriptions, kOxaItemDesc2, article.Code());
    source.stock = stock.reel;
    source.ordered = stock.commandee;
    source.bigPicture = big.Handle();
    source.smallPicture = small.Handle();
    // Two bytes, low one first: 0x0E then 0x01 gives 14 + 256 = 270.
    const int16_t delay = int16_t(item[web::kItemDelay] | item[web::kItemDelay + 1] << 8);
    // The item's own delay wins when it is not 0. With a delay of 0, the supplier's delay is used
    // if the item's flag byte is set: delay 0, flag 1 and supplier delay 5 give 5; with flag 0 the
    // result stays 0.
    source.delay = delay != 0 || item[web::kItemSupplierDelay] == 0 ? delay : supplierDelay;
    // Six characters and a closing zero; the zero fill matters because the whole width is the key.
    char collection[7] = {};
    std::strncpy(collection, std::string(article.CodeCollection()).c_str(), sizeof collection - 1);
    if (collection[0] != 0 && run.collections.GetEqual(0, collection, sizeof collection) >= 0)
        source.collectionLabel =
            OxaCode(tx::rec::Collection(run.collections.GetBuffer()).LibelleCollection());
    source.ecoAmount = ecoAmount;

    std::vector<uint8_t> record = tx::webshop::ProductRecord(source, m_options);
    if (Failed(run, run.products->AddProduct(record.data()), ids::kOxaErreurAddProd))
        return false;
    ++m_counts.products;
    // These are the figures PartnerHasStock compares with on a later pass.
    if (m_partner)
        run.partnerStock.WriteStock(code, run.depot, stock.reel, stock.commandee);
    // Just the first family leads to a category; the other two serve for their labels in the
    // product record.
    run.familyCodes.insert(families[0]);
    if (Incremental()) {
        // Noted only once the library accepted the product, so a refused one is not recorded as
        // sent. The description calls are also told whether the text was empty.
        run.temp.SetArticleSent(item, stock, supplierDelay);
        run.temp.SetDescArt0Sent(code, source.description0.IsEmpty());
        run.temp.SetDescArt2Sent(code, source.description2.IsEmpty());
        // Tests the image and not the changed flag: a changed picture whose export gave no file is
        // not noted as sent.
        if (big.image)
            run.temp.SetImage1Sent(code);
        if (small.image)
            run.temp.SetImage2Sent(code);
    }
    return true;
}

bool COxaExportConfig::RemoveDeletedProducts(Run& run) {
    return RemoveDeleted(run, CJlEnvoiOxatis::kArticle);
}

bool COxaExportConfig::RemoveDeletedCategories(Run& run, CEOAWProductCategories& categories) {
    return RemoveDeleted(run, CJlEnvoiOxatis::kFamille, &categories);
}

// Walks the send journal, not the temporary one. For kind 6 the open category list must be passed,
// as it is used without a null test; for kind 0 run.products must be open.
bool COxaExportConfig::RemoveDeleted(Run& run, uint8_t kind, CEOAWProductCategories* categories) {
    // The entries first: each removal reads other tables.
    std::vector<std::vector<uint8_t>> entries;
    // The one-byte key limits the walk to this kind. The range is lifted afterwards because the
    // same journal object also serves the lookups by code.
    run.journal.SetKeyRange(0, &kind, 1, &kind, 1);
    for (int32_t pos = run.journal.GetFirst(); pos >= 0; pos = run.journal.GetNext())
        entries.emplace_back(run.journal.GetBuffer(),
                             run.journal.GetBuffer() + tx::rec::JlEnvoi::kStoredLength);
    run.journal.SetKeyRange(0, nullptr, 0, nullptr, 0);

    for (const std::vector<uint8_t>& entry : entries) {
        const tx::rec::JlEnvoi sent(const_cast<uint8_t*>(entry.data()));
        const std::string code = OxaEntryCode(entry.data());
        bool gone;
        Chaine label;
        if (kind == CJlEnvoiOxatis::kArticle) {
            // The order matters: the flag is read from the buffer only after the item was found. A
            // partner ignores the flag, so for it just a vanished item is removed.
            gone = run.items.GetEqualCode(code) < 0 ||
                   (!m_partner && run.items.GetBuffer()[web::kItemFlag] == 0);
            label = OxaCode(sent.Designation());
        } else {
            gone = !OxaReadFamily(run.families, code) ||
                   (!m_partner && run.families.GetBuffer()[web::kFamilyFlag] == 0);
            label = OxaCode(sent.LibelleFamille());
        }
        if (!gone)
            continue;
        const int recordKind = kind == CJlEnvoiOxatis::kArticle ? kItemRemoved : kFamily;
        if (!OnRecord(recordKind, OxaCode(code), label, 0, 0)) {
            m_lastMessage.LoadString(ids::kOxaAnnuler);
            return false;
        }
        if (kind == CJlEnvoiOxatis::kArticle) {
            if (Failed(run, run.products->AddDelProduct(code.c_str()), ids::kOxaErreurAddProd))
                return false;
            // The family comes from the journal, since the item itself may no longer exist.
            // SendCategories then examines it too, so the product removals have to run before the
            // categories.
            run.familyCodes.insert(std::string(sent.CodeFamille()));
            // A removal counts as a product to send, so a run made of removals alone still has
            // something to confirm.
            ++m_counts.products;
        } else {
            if (Failed(run, categories->AddDelCategory(code.c_str()), ids::kOxaErreurAddCategory))
                return false;
            ++m_counts.categories;
        }
    }
    return true;
}

// The category list is opened inside the product list, so SendItems must have succeeded first. The
// families examined are those gathered in run.familyCodes by the items sent and the products
// removed.
bool COxaExportConfig::SendCategories(Run& run) {
    if (Incremental())
        run.temp.DeleteKind(CJlEnvoiOxatis::kFamille);
    CEOAWProductCategories* categories = run.products->BeginCategories(m_listMode ? 11 : 0, 0);
    if (categories == nullptr) {
        OnError(ids::kOxaErreurAddCategory, run.session.GetLastErrorMsg());
        return false;
    }
    const bool checks = Incremental() && !m_sendAll;
    for (const std::string& code : run.familyCodes) {
        // Skips empty codes and families that no longer exist.
        if (!OxaReadFamily(run.families, code))
            continue;
        const uint8_t* family = run.families.GetBuffer();
        const Chaine familyCode = OxaCode(code);
        if (!OnRecord(kFamily, familyCode,
                      OxaCode(tx::rec::Famille(run.families.GetBuffer()).LibFam()), 0, 0))
            return false;
        if (!m_partner && family[web::kFamilyFlag] == 0)
            continue;
        const bool hasDesc4 = run.descriptions.GetEqualDesc(kOxaFamilyDesc4, code) >= 0;
        // Evaluated before the next lookup, which moves the descriptions table off this record.
        const bool desc4Changed =
            !checks ||
            (hasDesc4 && run.journal.IsDescFamille4Modified(run.descriptions.GetBuffer()));
        const bool hasDesc3 = run.descriptions.GetEqualDesc(kOxaFamilyDesc3, code) >= 0;
        const bool desc3Changed =
            !checks ||
            (hasDesc3 && run.journal.IsDescFamille3Modified(run.descriptions.GetBuffer()));
        OxaPicture picture;
        if (!m_noImages && OxaFindPicture(run.pictures, kOxaFamilyPicture, code)) {
            picture.changed =
                !checks || run.journal.IsImageFamilleModified(run.pictures.GetBuffer());
            if (picture.changed)
                picture.image = OxaSendPicture(run.session, run.pictures, Chaine(), 1).image;
        }
        const bool familyChanged = !checks || run.journal.IsFamilleModified(family);
        if (!(familyChanged || desc4Changed || desc3Changed || picture.changed))
            continue;
        // The descriptions are looked up again by code, because the table has moved since the
        // checks above.
        std::vector<uint8_t> record = tx::webshop::CategoryRecord(
            family, OxaStoredDescription(run.descriptions, kOxaFamilyDesc4, code),
            OxaStoredDescription(run.descriptions, kOxaFamilyDesc3, code), picture.Handle(),
            m_options.skipEmptyDescriptions);
        if (Failed(run, categories->AddCategory(record.data()), ids::kOxaErreurAddCategory))
            return false;
        ++m_counts.categories;
        if (Incremental()) {
            // Written after the library accepted the category; each description is noted just when
            // one exists, and the picture just when it was really handed over.
            run.temp.SetFamilleSent(family);
            if (hasDesc4)
                run.temp.SetDescFamille4Sent(familyCode);
            if (hasDesc3)
                run.temp.SetDescFamille3Sent(familyCode);
            if (picture.image)
                run.temp.SetImageFamilleSent(familyCode);
        }
    }
    // The removals go into the same category list, so they must come before EndCategories closes
    // it.
    if (Incremental() && !RemoveDeletedCategories(run, *categories))
        return false;
    if (run.products->EndCategories(categories) != 0) {
        OnError(ids::kOxaErreurAddCategory, run.session.GetLastErrorMsg());
        return false;
    }
    return true;
}

// With no grid at all the list is not opened and the step succeeds. This first read is just a
// test; the loop starts again from the first grid.
bool COxaExportConfig::SendDiscountGrids(Run& run) {
    if (run.grids.GetFirst() < 0)
        return true;
    if (Incremental())
        run.temp.DeleteKind(CJlEnvoiOxatis::kRemise);
    CEOAWDiscountGrids* list = run.config->BeginDiscountGrids(0, 0);
    if (list == nullptr) {
        OnError(ids::kOxaErreurAddDiscountGrid, run.session.GetLastErrorMsg());
        return false;
    }
    const bool checks = Incremental() && !m_sendAll;
    const auto& precisions = AppContext::Get().precisions;
    for (int32_t pos = run.grids.GetFirst(); pos >= 0; pos = run.grids.GetNext()) {
        const uint8_t* grid = run.grids.GetBuffer();
        const tx::rec::Remise rec(run.grids.GetBuffer());
        if (!OnRecord(kGrid, OxaCode(rec.CodeRemise()), OxaCode(rec.Libelle()), 0, 0))
            return false;
        // An unchanged grid is left out of the count as well as of the list.
        if (checks && !run.journal.IsRemiseModified(grid))
            continue;
        // The quantity and amount decimals of the dossier are passed along with the raw grid.
        std::vector<uint8_t> record =
            tx::webshop::DiscountGridRecord(grid, precisions.quantite, precisions.montant);
        if (Failed(run, list->AddDiscountGrid(record.data()), ids::kOxaErreurAddDiscountGrid))
            return false;
        ++m_counts.grids;
        if (Incremental())
            run.temp.SetRemiseSent(grid);
    }
    // Ending the list can fail too, and a non-zero result ends the run even though each grid was
    // accepted.
    if (run.config->EndDiscountGrids(list) != 0) {
        OnError(ids::kOxaErreurAddDiscountGrid, run.session.GetLastErrorMsg());
        return false;
    }
    return true;
}
