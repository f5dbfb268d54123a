// The catalogue publication: the dossier's items, their families and the discount grids sent to
// the web-shop platform as one configuration. With the incremental flag only what changed since
// the last publication is sent, and products and categories that left the shop are removed; what
// was sent is written to a temporary journal folded into the send journal once the whole
// configuration was uploaded, so a run that fails or is cancelled leaves the journal as it was.
//
// The base decides and builds; a derived class answers the questions (progress, errors, the
// final confirmation). Built, configured, run once, dropped.
#pragma once

#include "core/Chaine.h"
#include "exchange/webshop/OxaRecords.h"
#include "platform/webshop/EOAWSession.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/JlEnvoiOxatis.h"

#include <cstdint>
#include <memory>
#include <vector>

class CEOAWConfig;
class CEOAWProductCategories;
class CJlEnvoiOxatisTemp;
class COxaParams;

class COxaExportConfig {
public:
    enum Flags : uint8_t {
        kSendItems = 0x01,
        kSendContacts = 0x02,
        kSendSalesReps = 0x04,
        kSendDiscountGrids = 0x08,
        kIncremental = 0x10,
        kNoFamilies = 0x20,
    };
    // The connection modes of the devices: through the platform's server, on the cradle.
    static constexpr uint16_t kDeviceModeMobile = 512, kDeviceModeCradle = 1024;
    // What OnRecord is told is being examined.
    enum RecordKind {
        kItem = 0,
        kItemRemoved = 1,
        kUser = 2,
        kSalesRep = 3,
        kGrid = 4,
        kFamily = 5
    };
    // Which ranges of an item selection are in force.
    enum ItemSelectionKind : uint32_t {
        kItemCodes = 0x01,
        kItemFamilies = 0x02,
        kItemSuppliers = 0x08,
        // For a partner only: items put to sleep left out, only the items on the web, only
        // those whose stock moved since last sent, only those modified since the partner's
        // moment.
        kItemsAwake = 0x10,
        kItemsOnTheWeb = 0x20,
        kItemsStockChanged = 0x40,
        kItemsChangedSince = 0x80,
    };
    // The items a publication is limited to: bounds of codes and families as the items table's
    // filter reads them, and the supplier range of the items' supplier links. An empty bound is
    // not applied.
    struct ItemSelection {
        sFiltreArticle items{};
        char supplierFrom[11] = {}, supplierTo[11] = {};
    };
    // Which ranges of a customer selection are in force; kCustomersOfSalesRep keeps, in the
    // cradle mode, the customers of the one representative of the representative range.
    enum CustomerSelectionKind : uint32_t {
        kCustomerCodes = 0x01,
        kCustomerFamilies = 0x02,
        kCustomersOfSalesRep = 0x04,
    };
    // The customers a publication is limited to, as the customers table's filter reads them:
    // bounds of customer and customer-family codes.
    using CustomerSelection = sCriteresClient;
    // The sales representatives a publication is limited to.
    struct SalesRepSelection {
        char codeFrom[7] = {}, codeTo[7] = {};
    };
    struct Counts {
        int32_t products = 0, users = 0, salesReps = 0, grids = 0, categories = 0;
        bool Any() const { return products || users || salesReps || grids || categories; }
    };

    explicit COxaExportConfig(uint16_t mode = 0);
    virtual ~COxaExportConfig();
    COxaExportConfig(const COxaExportConfig&) = delete;
    COxaExportConfig& operator=(const COxaExportConfig&) = delete;

    // A record is about to be examined; false cancels the publication.
    virtual bool OnRecord(int kind, const Chaine& code, const Chaine& label, int index,
                          int total) = 0;
    // Progress relayed from the library; false asks it to stop.
    virtual bool OnProgress(int step, uint32_t done, uint32_t total) = 0;
    virtual void OnError(uint32_t messageId, const Chaine& text) = 0;
    // The counts of what would be sent; false stops before sending.
    virtual bool ConfirmSend(const Counts& counts) = 0;
    virtual bool OnSent() = 0;
    // Hands the finished configuration to the platform.
    virtual bool Send(CEOAWSession& session, CEOAWConfig& config);

    // A fresh session block for `mode`.
    void InitSession(uint16_t mode);
    // Items chosen in a list, in that order; they replace every item range.
    void SetExplicitItems(std::vector<int32_t> positions);
    // The ranges of `kind` (ItemSelectionKind bits) of `selection`; a kind 0 keeps the selection
    // as it was. Two zero words give the product fields back their default mask.
    void SetItemSelection(const ItemSelection& selection, uint32_t kind, uint32_t maskLow,
                          uint32_t maskHigh);
    // The ranges of `kind` (CustomerSelectionKind bits) of `selection`.
    void SetCustomerSelection(const CustomerSelection& selection, uint32_t kind);
    // The representative range of `selection`, in force when bit 1 of `kind` is set.
    void SetSalesRepSelection(const SalesRepSelection& selection, uint32_t kind);
    // The text that ends the final question: where the data go.
    void SetDestination(const Chaine& destination) { m_destination = destination; }
    // The address of the devices of the mobile mode, into the session block (cut to fit).
    void SetDeviceAddress(const Chaine& address);
    void SetFlags(uint8_t flags) { m_flags = flags; }
    void SetSendAll(bool on) { m_sendAll = on; }
    void SetNoImages(bool on) { m_noImages = on; }
    // Pictures go as they are stored, not brought to the shop's sizes.
    void SetNoResize(bool on);
    void SetSkipEmptyDescriptions(bool on) { m_options.skipEmptyDescriptions = on; }
    // The products and categories lists start by emptying the shop's.
    void SetListMode(bool on) { m_listMode = on; }
    void SetProductFieldMask(uint32_t low, uint32_t high);
    // A partner program takes the data: every selected record goes whatever its web or device
    // flags, customers go as users, and the partner's own item filters apply.
    void SetPartner(bool on) { m_partner = on; }
    // The warehouse whose stock a partner gets (empty: the publication's).
    void SetPartnerWarehouse(const Chaine& code) { m_partnerWarehouse = code; }
    // The moment (local, as yyyymmddhhmmss) before which modified items are left out, with
    // kItemsChangedSince.
    void SetPartnerChangedSince(int64_t moment) { m_partnerChangedSince = moment; }

    // The publication without any window; true when the configuration was sent.
    bool Export();

    const Counts& GetCounts() const { return m_counts; }
    const Chaine& GetLastMessage() const { return m_lastMessage; }
    const Chaine& GetDestination() const { return m_destination; }
    uint16_t GetMode() const { return m_mode; }
    uint8_t GetFlags() const { return m_flags; }
    const CustomerSelection& GetCustomerSelection() const { return m_customerSelection; }
    uint32_t GetCustomerSelectionKind() const { return m_customerSelectionKind; }
    const SalesRepSelection& GetSalesRepSelection() const { return m_salesRepSelection; }
    uint32_t GetSalesRepSelectionKind() const { return m_salesRepSelectionKind; }
    bool GetNoImages() const { return m_noImages; }

protected:
    Chaine m_lastMessage;

private:
    struct Run;
    static int32_t ProgressRelay(int32_t step, uint32_t doneLow, uint32_t doneHigh,
                                 uint32_t totalLow, uint32_t totalHigh, uintptr_t value);
    std::unique_ptr<CEOAWConfig> BuildConfig(CEOAWSession& session, CJlEnvoiOxatis& temp);
    bool SendItems(Run& run);
    // The positions of the items to examine, in order: the explicit ones, else those of the
    // selection in key order.
    std::vector<int32_t> ItemPositions();
    bool InSupplierRange(Run& run);
    // The current item of the run, when it is published and something of it changed.
    bool SendItem(Run& run);
    CJlEnvoiOxatis::ArticleStock ItemStock(Run& run);
    // With kItemsStockChanged, whether the partner already has these stock figures.
    bool PartnerHasStock(Run& run, const Chaine& code, const CJlEnvoiOxatis::ArticleStock& stock);
    bool DescriptionChanged(Run& run, uint8_t kind, const Chaine& code, uint32_t maskBit);
    bool RemoveDeletedProducts(Run& run);
    bool SendCategories(Run& run);
    bool RemoveDeletedCategories(Run& run, CEOAWProductCategories& categories);
    // Removes the products (kind 0) or categories (kind 6) the journal holds that are gone or
    // no longer published.
    bool RemoveDeleted(Run& run, uint8_t kind, CEOAWProductCategories* categories = nullptr);
    bool SendDiscountGrids(Run& run);
    // The representatives available on the devices (in the range when one is in force).
    bool SendSalesReps(Run& run);
    // The customers of the devices' representatives, as users.
    bool SendDeviceCustomers(Run& run);
    // A partner works in the cradle's mode without being a device.
    bool IsDeviceMode() const {
        return !m_partner && (m_mode == kDeviceModeMobile || m_mode == kDeviceModeCradle);
    }
    // Whether the partner's own filters keep the current item of the run.
    bool PartnerKeepsItem(const uint8_t* item) const;
    // True when `status` ends the run: a cancellation keeps "Annuler", a failure reports the
    // library's text under `messageId`.
    bool Failed(Run& run, int32_t status, uint32_t messageId);
    bool PurgeJournal(CJlEnvoiOxatisTemp& temp);
    bool Incremental() const { return (m_flags & kIncremental) != 0; }

    Counts m_counts;
    std::vector<uint8_t> m_session;
    std::unique_ptr<COxaParams> m_params;
    Chaine m_destination;
    uint16_t m_mode = 0;
    uint8_t m_flags = 0;
    std::vector<int32_t> m_explicitItems;
    ItemSelection m_itemSelection;
    uint32_t m_itemSelectionKind = 0;
    CustomerSelection m_customerSelection{};
    uint32_t m_customerSelectionKind = 0;
    SalesRepSelection m_salesRepSelection;
    uint32_t m_salesRepSelectionKind = 0;
    bool m_listMode = false;
    bool m_sendAll = false;
    bool m_noImages = false;
    bool m_noResize = false;
    tx::webshop::RecordOptions m_options;
    bool m_partner = false;
    Chaine m_partnerWarehouse;
    int64_t m_partnerChangedSince = 0;
};
