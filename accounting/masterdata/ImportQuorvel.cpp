// The import of the quick-quote product's files (see ImportQuorvel.h).
#include "accounting/masterdata/ImportQuorvel.h"

#include "accounting/masterdata/SavedImport.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "imports/ImportDestination.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/ImportOptions.h"
#include "tables/reference/PetitesTables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

using tx::engine::View;

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum class QuorvelTable { FamCli, ModeRegl, Unite, Famille, Contacts, Clients, Fourn, Articles };

// The owner a contact of the customers', prospects' or suppliers' file is given.
enum class QuorvelOwner { None, Customer, Supplier };

constexpr const char* kQuorvelClients = "DevisTarlen-Clients";
constexpr const char* kQuorvelProspects = "DevisTarlen-Prospects";
constexpr const char* kQuorvelFournisseurs = "DevisTarlen-Fournisseurs";
constexpr const char* kQuorvelContacts = "DevisTarlen-Contacts";
constexpr const char* kQuorvelArticles = "DevisTarlen-Articles";
constexpr const char* kQuorvelTarifs = "DevisTarlen-ArticlesCoef";
constexpr uint8_t kQuorvelSupplierOwner = 2;
// Text of an address block, of which the merged billing and delivery texts keep this much.
constexpr size_t kQuorvelAddressText = 100;

// The wizard whose saved formats hold the one of that name; 0 for a table without a wizard.
uint32_t QuorvelFormatImport(QuorvelTable table) {
    switch (table) {
    case QuorvelTable::Famille:
        return ids::kImportFamillesTitre;
    case QuorvelTable::Contacts:
        return ids::kImportContactTitre;
    case QuorvelTable::Clients:
        return ids::kImportClientTitre;
    case QuorvelTable::Fourn:
        return ids::kImportFournisseurTitre;
    case QuorvelTable::Articles:
        return ids::kImportArticlesTitre;
    default:
        return 0;
    }
}

std::unique_ptr<GDataTable> QuorvelDestination(QuorvelTable table) {
    switch (table) {
    case QuorvelTable::FamCli:
        return std::make_unique<CFamCli>();
    case QuorvelTable::ModeRegl:
        return std::make_unique<CModeRegl>();
    case QuorvelTable::Unite:
        return std::make_unique<CUnite>();
    case QuorvelTable::Famille:
        return std::make_unique<CFamille>();
    case QuorvelTable::Contacts:
        return std::make_unique<CContacts>();
    case QuorvelTable::Clients:
        return std::make_unique<CClient>();
    case QuorvelTable::Fourn:
        return std::make_unique<CFourn>();
    case QuorvelTable::Articles:
        return std::make_unique<CArticle>();
    }
    return nullptr;
}

// The records of that table, counted apart from the import's cursor (which its hooks leave on
// a key range of their own).
int64_t QuorvelCount(QuorvelTable table) {
    return QuorvelDestination(table)->GetNbDatas(false);
}

// The items' first pass brings the purchase price into the first price list; the second the
// selling prices excluding tax of every list, with their prices and coefficients worked out.
std::unique_ptr<EArticleAuxImport> QuorvelItemOptions(bool secondPass) {
    auto options = std::make_unique<EArticleAuxImport>();
    options->MajTarifs = true;
    options->OrganismeEco = -1;
    if (secondPass) {
        options->ImportPxVenteHT = true;
        options->RecalcPxVenteHT = true;
        options->RecalcCoeff = true;
    } else {
        options->ImportPxAchat = true;
        options->NumTarifMaj = 1;
    }
    return options;
}

std::unique_ptr<EAuxImport> QuorvelOptions(QuorvelTable table) {
    switch (table) {
    case QuorvelTable::Contacts: {
        // Every contact is a new one: no search for the same person.
        auto options = std::make_unique<EContactAuxImport>();
        options->ImportAuto = true;
        return options;
    }
    case QuorvelTable::Clients: {
        auto options = std::make_unique<EClientAuxImport>();
        options->ImportAuto = true;
        options->Classification = 0;
        return options;
    }
    case QuorvelTable::Fourn:
        return std::make_unique<EFournisseurAuxImport>();
    case QuorvelTable::Articles:
        return QuorvelItemOptions(false);
    default:
        return std::make_unique<EAuxImport>();
    }
}

// The billing (order) address text followed by the delivery (pick-up) one when there is one,
// then the whole billing block copied over the delivery block.
void QuorvelMergeAddresses(unsigned char* record, uint32_t first, uint32_t second) {
    const size_t block = second - first;
    const auto text = [&](uint32_t at) {
        const char* begin = reinterpret_cast<const char*>(record + at);
        return std::string(begin, strnlen(begin, block));
    };
    const std::string delivery = text(second);
    if (!delivery.empty()) {
        std::string merged = text(first) + "\r\n" + delivery;
        merged.resize(std::min(merged.size(), kQuorvelAddressText));
        std::memset(record + first, 0, kQuorvelAddressText + 1);
        std::memcpy(record + first, merged.data(), merged.size());
    }
    std::memcpy(record + second, record + first, block);
}

// The code of `width` bytes a key of that width is sought with.
std::string QuorvelKey(std::string_view code, size_t width) {
    std::string key(width, '\0');
    std::copy_n(code.begin(), std::min(code.size(), width), key.begin());
    return key;
}

// What each imported record of one file is given right after its import.
class QuorvelCorrections {
public:
    QuorvelCorrections(GDataTable& table, QuorvelTable kind, QuorvelOwner owner)
        : m_table(table), m_kind(kind), m_owner(owner) {}

    bool Apply(Chaine& reason) {
        switch (m_kind) {
        case QuorvelTable::Contacts:
            return m_owner == QuorvelOwner::None || Contact(reason);
        case QuorvelTable::Clients:
            QuorvelMergeAddresses(m_table.GetBuffer(), tx::rec::Client::kAdresseFactOffset,
                                  tx::rec::Client::kAdresseLivOffset);
            return Written(m_table.Update(-1) >= 0, reason);
        case QuorvelTable::Fourn:
            QuorvelMergeAddresses(m_table.GetBuffer(), tx::rec::Fourn::kAdresseCommandeOffset,
                                  tx::rec::Fourn::kAdresseEnlevementOffset);
            return Written(m_table.Update(-1) >= 0, reason);
        case QuorvelTable::Articles:
            return Item(reason);
        default:
            return true;
        }
    }

private:
    bool Written(bool ok, Chaine& reason) const {
        if (!ok)
            reason.FormatRes(ids::kImportEcritureEchouee, m_table.IsError());
        return ok;
    }

    // The company contact of a customer or supplier: kept only while its owner is not in the
    // dossier (the owner's own import brings it otherwise).
    bool Contact(Chaine& reason) {
        auto contact = View<tx::rec::Contacts>(m_table);
        contact.SetInterlocuteur("SOCIETE");
        contact.SetbPrincipal1(1);
        contact.SetbPrincipal2(1);
        const bool supplier = m_owner == QuorvelOwner::Supplier;
        contact.SetTypeTiers(supplier ? kQuorvelSupplierOwner : 0);
        if (!m_owners) {
            m_owners = supplier ? std::unique_ptr<GDataTable>(std::make_unique<CFourn>())
                                : std::make_unique<CClient>();
        }
        const std::string key = QuorvelKey(contact.CodeTiers(), tx::rec::Contacts::kCodeTiersWidth);
        if (m_owners->GetEqual(0, key.data(), int(key.size())) >= 0)
            return Written(m_table.DeleteOne(-1), reason);
        return Written(m_table.Update(-1) >= 0, reason);
    }

    // The VAT code of the rate the file gives, the other price lists cleared, and the link to
    // the main supplier.
    bool Item(Chaine& reason) {
        auto item = View<tx::rec::Article>(m_table);
        // The file's VAT rate comes in the web delivery-fee field, which it leaves empty.
        const auto& rates = ArticleSociete::Get().tauxTva;
        const auto rate = std::find(rates.begin(), rates.end(), item.WebFraisLivraison());
        if (rate != rates.end())
            item.SetCodeTVA(0, uint8_t(rate - rates.begin()));
        item.SetWebFraisLivraison(0);
        for (int list = 1; list < 5; ++list) {
            item.SetPxVenteHT(list, 0);
            item.SetCoeff(list, 0);
        }
        if (!Written(m_table.Update(-1) >= 0, reason))
            return false;
        if (item.CodeFourn().empty())
            return true;
        if (!m_links) {
            m_links = std::make_unique<CArtFourn>();
            m_links->InitBuffer();
        }
        auto link = View<tx::rec::ArtFourn>(*m_links);
        link.SetCodeArticle(item.Code());
        link.SetCodeFournisseur(item.CodeFourn());
        link.SetRefFournisseur(item.RefFourn());
        link.SetFournPrincipal(1);
        link.SetPxAchatFourn(item.PxRevient());
        // A link the dossier holds already stays as it is.
        m_links->Insert();
        return true;
    }

    GDataTable& m_table;
    QuorvelTable m_kind;
    QuorvelOwner m_owner;
    std::unique_ptr<GDataTable> m_owners;
    std::unique_ptr<CArtFourn> m_links;
};

// One file through the format of that name (without one, unless it is `required`, through the
// fields its header line names); `afterWrite` corrects each record imported.
tx::imports::ImportReport QuorvelRun(GDataTable& table, EAuxImport& options, const Chaine& path,
                                     uint32_t wizard, const Chaine& format,
                                     tx::imports::ImportSettings settings, bool required) {
    tx::imports::ImportEData destination(&table);
    ImportFormat saved;
    std::vector<tx::imports::ImportColumn> columns;
    if (wizard != 0 && ChargeFormat(ResourceText(wizard), format, saved)) {
        columns = FormatColumns(saved, destination);
        settings.text = saved.texte;
    } else if (required) {
        return {};
    }
    std::ifstream in(tx::core::NativePath(path), std::ios::binary);
    const auto size = std::filesystem::file_size(tx::core::NativePath(path));
    const auto progress = settings.progress;
    settings.progress = [progress, size](uint64_t read) {
        return !progress || progress(size == 0 ? 100 : int(read * 100 / size));
    };
    settings.batchSize = 50;
    tx::imports::ImportDriver driver(table, options, std::move(columns));
    return driver.Run(in, settings);
}

} // namespace

struct QuorvelImport::Step {
    const char* name;
    QuorvelTable table;
    QuorvelOwner owner;
};

Chaine QuorvelImport::DefaultFolder() {
    const Chaine folder(
        "C:\\Documents and Settings\\All Users\\Application Data\\QVX\\Devis\\Export");
    return folder.DirectoryExists() ? folder : Chaine();
}

void QuorvelImport::Run() {
    using T = QuorvelTable;
    using O = QuorvelOwner;
    static const Step kSteps[] = {
        {"DevisTarlen-Familleclient", T::FamCli, O::None},
        {"DevisTarlen-modereglement", T::ModeRegl, O::None},
        {"DevisTarlen-unite", T::Unite, O::None},
        {"DevisTarlen-famillearticle", T::Famille, O::None},
        {kQuorvelClients, T::Contacts, O::Customer},
        {kQuorvelProspects, T::Contacts, O::Customer},
        {kQuorvelFournisseurs, T::Contacts, O::Supplier},
        {kQuorvelContacts, T::Contacts, O::None},
        {kQuorvelClients, T::Clients, O::None},
        {kQuorvelProspects, T::Clients, O::None},
        {kQuorvelFournisseurs, T::Fourn, O::None},
        {kQuorvelArticles, T::Articles, O::None},
    };
    for (const Step& step : kSteps)
        ImportFile(step);
}

void QuorvelImport::ImportFile(const Step& step) {
    const Chaine path = m_folder.GetResolvedPath(Chaine(step.name) + ".csv");
    if (!path.FileExists())
        return;
    // Prospects are counted with the customers, every contact file with the contacts; the
    // kind is what follows "DevisTarlen-".
    Chaine key = step.table == QuorvelTable::Contacts     ? Chaine(kQuorvelContacts)
                 : Chaine(step.name) == kQuorvelProspects ? Chaine(kQuorvelClients)
                                                          : Chaine(step.name);
    key = key.Mid(key.FindChar('-') + 1);
    std::unique_ptr<GDataTable> table = QuorvelDestination(step.table);
    std::unique_ptr<EAuxImport> options = QuorvelOptions(step.table);
    const int64_t before = QuorvelCount(step.table);
    if (onFile)
        onFile(Chaine(step.name) + ".csv");
    QuorvelCorrections corrections(*table, step.table, step.owner);
    tx::imports::ImportSettings settings;
    settings.afterWrite = [&corrections](Chaine& reason) { return corrections.Apply(reason); };
    settings.progress = [this](int position) {
        if (onProgress)
            onProgress(position);
        return true;
    };
    const tx::imports::ImportReport report =
        QuorvelRun(*table, *options, path, QuorvelFormatImport(step.table), Chaine(step.name),
                   settings, false);
    // The customer families' codes are of six characters at most: the others are refused.
    if (step.table == QuorvelTable::FamCli)
        m_famillesRejetees += int(report.refused);
    const int64_t imported = int64_t(report.created + report.updated + report.unchanged);
    if (imported > 0) {
        const int64_t growth = QuorvelCount(step.table) - before;
        QuorvelResume& resume = m_resumes[key.c_str()];
        resume.crees += int32_t(growth);
        resume.modifies += int32_t(imported - growth);
    }
    if (step.table != QuorvelTable::Articles)
        return;
    // The selling prices of every list, read from the same file through a format of their own
    // (a file whose header names its fields brought them with the rest).
    const std::unique_ptr<EArticleAuxImport> prices = QuorvelItemOptions(true);
    tx::imports::ImportSettings second;
    second.progress = [this](int position) {
        if (onProgress)
            onProgress(position + 100);
        return true;
    };
    QuorvelRun(*table, *prices, path, ids::kImportArticlesTitre, Chaine(kQuorvelTarifs), second,
               true);
}

void QuorvelImport::DeleteFiles() const {
    static const char* const kFiles[] = {kQuorvelClients,
                                         kQuorvelProspects,
                                         kQuorvelFournisseurs,
                                         kQuorvelArticles,
                                         "DevisTarlen-unite",
                                         "DevisTarlen-modereglement",
                                         "DevisTarlen-famillearticle",
                                         "DevisTarlen-Familleclient",
                                         kQuorvelContacts};
    for (const char* name : kFiles) {
        std::error_code ignored;
        std::filesystem::remove(
            tx::core::NativePath(m_folder.GetResolvedPath(Chaine(name) + ".csv")), ignored);
    }
}

std::vector<Chaine> QuorvelImport::SummaryLines() const {
    std::vector<Chaine> lines;
    const auto add = [&lines](uint32_t text, const std::string& key, int count) {
        if (count <= 0)
            return;
        Chaine line;
        line.FormatRes(text, key.c_str(), count);
        lines.push_back(line);
    };
    for (const auto& [key, resume] : m_resumes) {
        add(ids::kQuorvelCrees, key, resume.crees);
        add(ids::kQuorvelModifies, key, resume.modifies);
    }
    if (m_famillesRejetees > 0) {
        Chaine line;
        line.FormatRes(ids::kQuorvelFamillesRejetees, m_famillesRejetees);
        lines.push_back(line);
    }
    return lines;
}

} // namespace tx::accounting
