// The table factory, the dossier-level objects and the check of every table at opening.
#include "dossier/DossierApp.h"

#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/Status.h"

#include <iterator>

using namespace tx::dossier;

namespace {

struct TableClass {
    DossierApp::TableMaker make;
    bool accountingOnly;
};

std::map<uint32_t, TableClass>& TableClasses() {
    static std::map<uint32_t, TableClass> classes;
    return classes;
}

DossierApp::RecordReader& DossierRecordReader() {
    static DossierApp::RecordReader read;
    return read;
}

// The order in which the tables of the dossier's data folder are opened (15832 twice).
constexpr uint32_t kDataTables[] = {
    15321, 23737, 24396, 827,   1097,  1116,  1161,  10596, 22613, 27941, 28045, 19952, 26712,
    19744, 16014, 16020, 14565, 20023, 21606, 16094, 24224, 16573, 1427,  8551,  14631, 16045,
    14949, 10628, 1878,  16128, 15037, 15023, 7441,  11258, 1938,  8324,  14086, 15431, 8859,
    8874,  9006,  9034,  1338,  1190,  1324,  14979, 14497, 1349,  1362,  13908, 1379,  4761,
    1412,  1522,  16600, 1765,  16666, 16654, 7966,  7980,  24410, 1818,  15217, 9852,  25317,
    1890,  1902,  1991,  2005,  7947,  16473, 2079,  2104,  2118,  2419,  21641, 2738,  11246,
    11252, 20046, 22765, 15832, 23004, 15856, 25619, 23213, 15824, 15832, 26769, 9865,  7933,
    2132,  2145,  26701, 29110, 29088, 28910, 29011, 29065,
};
static_assert(std::size(kDataTables) == 99);

// Temporary copies, in their order.
constexpr uint32_t kTempTables[] = {1818, 2005, 1938,  1765,  2838,  1324,
                                    1412, 1097, 10628, 13610, 13908, 14979};

constexpr uint32_t kDevises = 7392;
constexpr uint32_t kHistDev = 14712;
constexpr uint32_t kFiltres = 7001;

} // namespace

DossierApp::DossierApp(ShellServices& shell, DossierSettings& settings, UpgradeSteps& steps)
    : m_shell(shell), m_settings(settings), m_steps(steps) {}

DossierApp::~DossierApp() {
    ReleaseTables();
    if (ESchema::Current() == m_schema.get())
        ESchema::SetCurrent(nullptr);
}

void DossierApp::RegisterTableClass(uint32_t number, TableMaker make, bool accountingOnly) {
    TableClasses()[number] = TableClass{std::move(make), accountingOnly};
}

void DossierApp::SetDossierRecordReader(RecordReader read) {
    DossierRecordReader() = std::move(read);
}

int32_t DossierApp::ReadDossierRecord(EDataTable& record) {
    return DossierRecordReader() ? DossierRecordReader()(record) : record.GetFirst();
}

std::unique_ptr<EDataTable> DossierApp::AllocTable(uint32_t number) {
    if (number == 0)
        return nullptr;
    auto it = TableClasses().find(number);
    const bool linked = AppContext::Get().LienCompta != 0;
    if (it != TableClasses().end() && (!it->second.accountingOnly || linked))
        if (std::unique_ptr<EDataTable> table = it->second.make())
            return table;
    return std::make_unique<GDataTable>(int(number));
}

void DossierApp::ReleaseTables() {
    m_filters.reset();
    m_societe.reset();
    m_infos.reset();
    if (m_dossierOpen)
        m_steps.Run(UpgradeStep::UnregisterConnexion);
    m_shell.ReleaseDossierObjects();
    m_openFiles.clear();
    AppContext& app = AppContext::Get();
    app.transactionOpen = 0;
    app.dossierOpen = 0;
    m_dossierOpen = false;
}

bool DossierApp::CheckTableFile(uint32_t number) {
    DDicoBase* item = m_schema != nullptr ? m_schema->GetItem(number) : nullptr;
    auto* table = dynamic_cast<DRubricTable*>(item);
    if (table == nullptr)
        return true;
    const Chaine path = m_schema->GetPathFile(*table, 1, "");
    EDataTable file;
    int result = tx::engine::kFileNotFound;
    if (!path.IsEmpty() && path.FileExists()) {
        // Read-only: a check never creates or changes a file.
        file.Open(table, path, 254, false, "");
        result = file.IsError();
    }
    return result == tx::engine::kOk;
}

bool DossierApp::OpenTableFile(uint32_t number, int placement) {
    DDicoBase* item = m_schema != nullptr ? m_schema->GetItem(number) : nullptr;
    if (item == nullptr)
        return true; // a table this dossier's dictionary does not have does not apply
    auto* table = dynamic_cast<DRubricTable*>(item);
    if (table == nullptr)
        return false;
    m_dicoVersion = m_dico != nullptr ? m_dico->GetVersion() : 0;
    auto file = std::make_unique<EDataTable>();
    const Chaine path = m_schema->GetPathFile(*table, placement, nullptr);
    if (path.IsEmpty() || !file->Open(table, path, placement < 0 ? 0x1000 : 0, false,
                                      AppContext::Get().GetDataFilesOwnerName().c_str())) {
        m_lastOpenStatus = path.IsEmpty() ? tx::engine::kBadName : file->IsError();
        m_lastOpenPath = path;
        return false;
    }
    m_openFiles.push_back(std::move(file));
    return true;
}

int DossierApp::OpenTablesDossier(EFolder&) {
    m_shell.BuildReportLibrary();
    m_filters.reset();
    m_filters = std::make_unique<EDataTable>();
    if (m_settings.ReadBool(SettingsRoot::Machine, "Settings", "KRInterne", false))
        if (auto* filters = m_schema->GetDico()->GetTable(kFiltres))
            m_filters->Open(filters, m_schema->GetPathFile(*filters, 3, nullptr), 0, false,
                            AppContext::Get().GetDataFilesOwnerName().c_str());
    for (uint32_t number : kDataTables)
        if (!OpenTableFile(number, 0))
            return 0;
    for (uint32_t number : kTempTables)
        if (!OpenTableFile(number, -1))
            return 0;
    return OpenTableFile(kDevises, 2) && OpenTableFile(kHistDev, 2) && OpenTableFile(kFiltres, 3)
               ? 1
               : 0;
}
