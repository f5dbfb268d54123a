// The catalogue publication.
#include "exchange/webshop/OxaExportConfig.h"

#include "core/UsageLog.h"
#include "exchange/webshop/OxaExportRun.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/OxaSessionBlock.h"
#include "exchange/webshop/OxaWebFields.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"

#include <cstring>

namespace {

namespace ids = tx::res::ids;
namespace web = tx::webshop::web;

// The usage log's counters of what a publication sends; the discount grids and the sales
// representatives share one.
void OxaCountUsage(const COxaExportConfig::Counts& counts) {
    constexpr int kCategories = 37, kUsers = 35, kGrids = 38, kProducts = 1320, kSalesReps = 38;
    tx::core::CountUsage(kCategories, counts.categories);
    tx::core::CountUsage(kUsers, counts.users);
    tx::core::CountUsage(kGrids, counts.grids);
    tx::core::CountUsage(kProducts, counts.products);
    tx::core::CountUsage(kSalesReps, counts.salesReps);
}

} // namespace

// The parameters must exist before InitSession runs, since it reads the image settings from them.
COxaExportConfig::COxaExportConfig(uint16_t mode) : m_params(std::make_unique<COxaParams>()) {
    m_destination = m_params->GetDestination();
    m_options.noHTML = m_params->GetNoHTML();
    InitSession(mode);
}

COxaExportConfig::~COxaExportConfig() = default;

// Rebuilds the whole block, so a device address set earlier is lost: SetDeviceAddress has to come
// after this call, as SendToDevice does.
void COxaExportConfig::InitSession(uint16_t mode) {
    m_mode = mode;
    // The block carries this object's address for the progress callback, so the object must
    // neither move nor be destroyed while a session uses the block.
    m_session = tx::webshop::OxaSessionBlock(*m_params, mode, &COxaExportConfig::ProgressRelay,
                                             reinterpret_cast<uintptr_t>(this), true);
    namespace block = tx::webshop::session;
    uint8_t* bytes = m_session.data();
    const auto [bigWidth, bigHeight] = m_params->GetBigImageSize();
    const auto [smallWidth, smallHeight] = m_params->GetSmallImageSize();
    tx::webshop::PutInt32(bytes, block::kBigImageSize, bigWidth);
    tx::webshop::PutInt32(bytes, block::kBigImageSize + 4, bigHeight);
    tx::webshop::PutInt32(bytes, block::kSmallImageSize, smallWidth);
    tx::webshop::PutInt32(bytes, block::kSmallImageSize + 4, smallHeight);
    tx::webshop::PutInt16(bytes, block::kCompressRate, int16_t(m_params->GetCompressRate()));
    // Taken from the member because the new block has lost what SetNoResize wrote into the old
    // one.
    tx::webshop::PutInt32(bytes, block::kPublishOption, m_noResize ? 1 : 0);
}

// Turns the plain callback into a call on the object whose address the block carries. Only the low
// words of the two amounts are passed on, and OnProgress's answer goes back as 1 or 0.
int32_t COxaExportConfig::ProgressRelay(int32_t step, uint32_t doneLow, uint32_t, uint32_t totalLow,
                                        uint32_t, uintptr_t value) {
    return reinterpret_cast<COxaExportConfig*>(value)->OnProgress(step, doneLow, totalLow) ? 1 : 0;
}

void COxaExportConfig::SetExplicitItems(std::vector<int32_t> positions) {
    m_explicitItems = std::move(positions);
}

// With criteria 0 the earlier selection and the explicit items stay as they are and only the field
// mask changes. Any other value replaces the selection and drops the explicit items.
void COxaExportConfig::SetItemSelection(const ItemSelection& selection, uint32_t criteria,
                                        uint32_t maskLow, uint32_t maskHigh) {
    if (criteria != 0) {
        m_itemSelection = selection;
        m_itemSelectionKind = criteria;
        m_explicitItems.clear();
    }
    SetProductFieldMask(maskLow, maskHigh);
}

// Only the three low bits of the kind are kept: 9 becomes 1.
void COxaExportConfig::SetCustomerSelection(const CustomerSelection& selection, uint32_t kind) {
    m_customerSelection = selection;
    m_customerSelectionKind = kind & 7;
}

void COxaExportConfig::SetSalesRepSelection(const SalesRepSelection& selection, uint32_t kind) {
    m_salesRepSelection = selection;
    m_salesRepSelectionKind = kind & 1;
}

void COxaExportConfig::SetDeviceAddress(const Chaine& address) {
    tx::webshop::PutText(m_session.data(), tx::webshop::session::kDeviceMail, 128, address.c_str());
}

void COxaExportConfig::SetNoResize(bool on) {
    m_noResize = on;
    tx::webshop::PutInt32(m_session.data(), tx::webshop::session::kPublishOption, on ? 1 : 0);
}

// Two zero words select the default mask, not a publication without fields.
void COxaExportConfig::SetProductFieldMask(uint32_t low, uint32_t high) {
    m_options.mask = low == 0 && high == 0 ? tx::webshop::ProductFieldMask()
                                           : tx::webshop::ProductFieldMask{low, high};
}

// Here 0 is the failure answer, unlike EndProducts in BuildConfig, where any other value is.
bool COxaExportConfig::Send(CEOAWSession& session, CEOAWConfig& config) {
    if (config.Upload(0, 0) == 0) {
        OnError(ids::kOxaErreurTexte, session.GetLastErrorMsg());
        return false;
    }
    return OnSent();
}

// The journal is touched only after a successful Send, so a publication that fails or is given up
// leaves its entries for the next one.
bool COxaExportConfig::Export() {
    CEOAWSession session(m_session.data());
    if (session.GetHandle() == 0) {
        OnError(tx::webshop::OxaSessionFailure(), Chaine());
        return false;
    }
    CJlEnvoiOxatisTemp temp(m_partner);
    std::unique_ptr<CEOAWConfig> config = BuildConfig(session, temp);
    if (!config || !Send(session, *config))
        return false;
    // Releases the configuration before the journal work, while the session it was built on still
    // exists.
    config.reset();
    return PurgeJournal(temp);
}

// Returns null after an error, a refusal in ConfirmSend or when there is nothing to send; Export
// treats the three alike.
std::unique_ptr<CEOAWConfig> COxaExportConfig::BuildConfig(CEOAWSession& session,
                                                           CJlEnvoiOxatis& temp) {
    m_counts = Counts();
    Run run(session, temp);
    run.journal.SetPartnerMode(m_partner);
    run.config = std::make_unique<CEOAWConfig>(session, int32_t(m_mode));
    // The representatives go first because the test below relies on their count. In a device mode,
    // leaving out kSendSalesReps therefore ends the publication too.
    if ((IsDeviceMode() || m_partner) && (m_flags & kSendSalesReps) != 0 && !SendSalesReps(run))
        return nullptr;
    // The devices are the representatives': without one there is no one to send to.
    if (IsDeviceMode() && m_counts.salesReps == 0) {
        OnError(ids::kOxaAucunCommercialTrouve, Chaine());
        return nullptr;
    }
    if ((m_flags & kSendItems) != 0) {
        // Deletions are sent only in an incremental publication.
        if (!SendItems(run) || (Incremental() && !RemoveDeletedProducts(run)))
            return nullptr;
        if ((m_flags & kNoFamilies) == 0 && !SendCategories(run))
            return nullptr;
        // The product list is closed once items, deletions and categories have gone through; a
        // nonzero answer is an error.
        if (run.config->EndProducts(run.products) != 0) {
            OnError(ids::kOxaErreurAddProd, session.GetLastErrorMsg());
            return nullptr;
        }
    }
    if ((IsDeviceMode() || m_partner) && (m_flags & kSendContacts) != 0 &&
        !SendDeviceCustomers(run))
        return nullptr;
    if ((m_flags & kSendDiscountGrids) != 0 && !SendDiscountGrids(run))
        return nullptr;
    // The confirmation comes before the test for an empty publication, so ConfirmSend can receive
    // counts that are all zero.
    if (!ConfirmSend(m_counts))
        return nullptr;
    if (!m_counts.Any()) {
        m_lastMessage.LoadString(ids::kOxaRienAEnvoyer);
        return nullptr;
    }
    // Counted before the upload, so a publication whose upload then fails is included.
    OxaCountUsage(m_counts);
    return std::move(run.config);
}

namespace {

// Whether the object of a journal entry (kind byte, then its code) is still published; a
// partner's items stay whatever their web flag.
bool OxaStillPublished(uint8_t kind, const Chaine& code, bool partner) {
    const std::string key(code.c_str());
    switch (kind) {
    case CJlEnvoiOxatis::kArticle: {
        CArticle items;
        // The lookup must succeed first, as the flag is read from the record it loads.
        return items.GetEqualCode(key) >= 0 && (partner || items.GetBuffer()[web::kItemFlag] != 0);
    }
    case CJlEnvoiOxatis::kFamille: {
        CFamille families;
        // Eight characters at most are copied, and the rest of the nine-byte key stays zero.
        char family[9] = {};
        std::strncpy(family, key.c_str(), sizeof family - 1);
        return families.GetEqual(0, family, sizeof family) >= 0 &&
               families.GetBuffer()[web::kFamilyFlag] != 0;
    }
    case CJlEnvoiOxatis::kRemise: {
        CRemise grids;
        char grid[5] = {};
        std::strncpy(grid, key.c_str(), sizeof grid);
        return grids.GetEqual(0, grid, sizeof grid) >= 0;
    }
    default:
        // An entry of another kind counts as published, so the purge keeps it.
        return true;
    }
}

} // namespace

// Drops the entries whose object is no longer published, then adds those gathered during this run.
// A publication that is not incremental leaves the journal unchanged.
bool COxaExportConfig::PurgeJournal(CJlEnvoiOxatisTemp& temp) {
    if (!Incremental())
        return true;
    CJlEnvoiOxatis journal;
    std::vector<int32_t> gone;
    // Positions are only collected during the walk and deleted afterwards, so that no deletion
    // disturbs GetNext.
    for (int32_t pos = journal.GetFirst(); pos >= 0; pos = journal.GetNext()) {
        const uint8_t* entry = journal.GetBuffer();
        // The code follows the kind byte and may fill its 80 bytes without a final zero, hence the
        // bounded length.
        const Chaine code(std::string(reinterpret_cast<const char*>(entry + 1),
                                      ::strnlen(reinterpret_cast<const char*>(entry + 1), 80))
                              .c_str());
        if (!OxaStillPublished(entry[0], code, m_partner))
            gone.push_back(pos);
    }
    {
        EDeleteGuard deleting(&journal);
        for (const int32_t pos : gone)
            journal.DeleteOne(pos);
    }
    // Merged after the purge, so the new entries are not checked by it.
    temp.MergeIntoJournal();
    return true;
}
