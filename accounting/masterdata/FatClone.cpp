// The companion export's clone engine and its log (see FatClone.h).
#include "accounting/masterdata/FatClone.h"

#include "core/Loc.h"
#include "core/NativePath.h"
#include "dictionary/rec/StatArt2.h"
#include "env/DateText.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Status.h"
#include "tables/base/Transaction.h"
#include "tables/stats/CStatArt2.h"

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

bool FatCloneFileExists(const Chaine& path) {
    std::error_code error;
    return std::filesystem::exists(tx::core::NativePath(path), error);
}

// The clone's description of a table: its records are as long as its buffer, computed part
// included. The table's own description is kept as it is.
struct FatRubric {
    explicit FatRubric(const DRubricTable& table) : desc(table.Desc()) {
        desc.storedLength = desc.bufferLength;
        rubric = std::make_unique<DRubricTable>(table.GetDico(), desc, table.GetKind());
    }
    tx::dico::TableDesc desc;
    std::unique_ptr<DRubricTable> rubric;
};

} // namespace

EFatClone::EFatClone(const DDico& dico, const Chaine& folder, TableFactory factory)
    : m_dico(dico), m_folder(folder), m_factory(std::move(factory)) {}

EFatClone::~EFatClone() {
    for (IStatusClient* client : m_clients)
        client->Release();
}

void EFatClone::AddClient(IStatusClient* client) {
    client->AddRef();
    m_clients.push_back(client);
}

bool EFatClone::AddTable(const Chaine& dataFileName) {
    for (const auto& table : m_dico.GetTables()) {
        if (table->GetFileName().CompareNoCase(dataFileName) != 0)
            continue;
        m_hasStatArt2 = m_hasStatArt2 || table->GetAccelerator() == tx::rec::StatArt2::kTable;
        m_tables.insert(table->GetAccelerator());
        return true;
    }
    return false;
}

bool EFatClone::Notify() {
    bool goOn = true;
    for (IStatusClient* client : m_clients)
        goOn = client->OnStatus(m_status) && goOn;
    return goOn;
}

bool EFatClone::NotifyProgress(uint32_t table, uint32_t tables, uint32_t record, uint32_t records) {
    m_status.percent = uint16_t(ClonePercent(table, tables, record, records));
    return Notify();
}

bool EFatClone::Stop(int32_t state) {
    m_status.state = state;
    Notify();
    return false;
}

bool EFatClone::Run() {
    m_status = Status{kRunning, 0, Chaine(), 0};
    if (!Notify())
        return Stop(kCancelled);
    std::error_code error;
    std::filesystem::create_directories(tx::core::NativePath(m_folder), error);
    if (m_tables.empty())
        for (const auto& table : m_dico.GetTables()) {
            m_hasStatArt2 = m_hasStatArt2 || table->GetAccelerator() == tx::rec::StatArt2::kTable;
            m_tables.insert(table->GetAccelerator());
        }
    if (m_hasStatArt2)
        tx::stats::CStatArt2().Remplir();
    // The tables with computed fields (when asked) whose data exist, by number; a table without
    // keys cannot be walked by the record engine.
    std::vector<uint32_t> copied;
    ESchema* schema = ESchema::Current();
    for (uint32_t number : m_tables) {
        const DRubricTable* table = m_dico.GetTable(number);
        if (table == nullptr || schema == nullptr || table->GetKeys().empty() ||
            ((m_options & kSkipWithoutExtensions) != 0 &&
             table->GetBufferLength() == table->GetRecordLength()) ||
            !FatCloneFileExists(schema->GetPathFile(*table, 0, nullptr)))
            continue;
        copied.push_back(number);
    }
    for (uint32_t i = 0; i < copied.size(); ++i)
        if (!CloneTable(copied[i], i, uint32_t(copied.size())))
            return false;
    m_status.state = kCompleted;
    m_status.percent = 100;
    return Notify();
}

bool EFatClone::CloneTable(uint32_t number, uint32_t index, uint32_t count) {
    const DRubricTable& table = *m_dico.GetTable(number);
    m_status.tableId = number;
    m_status.text = table.GetHeader();
    if (!NotifyProgress(index, count, 0, 0))
        return Stop(kCancelled);
    std::unique_ptr<EDataTable> source = m_factory(number);
    if (source == nullptr || !source->IsOpen())
        return Stop(kError);
    const Chaine& file = table.GetFileName();
    const int dot = file.ReverseFindChar('.');
    const Chaine path = m_folder.GetResolvedPath((dot > 0 ? file.Left(dot) : file) + ".fatbtr");
    // A clone holds this run's records only.
    std::error_code error;
    std::filesystem::remove(tx::core::NativePath(path), error);
    const FatRubric fat(table);
    EDataTable clone;
    if (!clone.Open(fat.rubric.get(), path, 0, true, nullptr))
        return Stop(kError);
    const size_t length = table.GetBufferLength();
    const auto records = uint32_t(source->GetNbDatas(false));
    TableTransaction transaction(clone);
    uint32_t record = 0;
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext(), ++record) {
        if (!NotifyProgress(index, count, record, records))
            return Stop(kCancelled);
        clone.InitBuffer();
        std::memcpy(clone.GetBuffer(), source->GetBuffer(), length);
        if (clone.Insert() < 0)
            return Stop(kError);
    }
    if (source->IsError() != tx::engine::kEndOfFile || !transaction.Finish(true))
        return Stop(kError);
    return true;
}

int ClonePercent(uint32_t table, uint32_t tables, uint32_t record, uint32_t records) {
    if ((record != 0 || records != 0) && record >= records) {
        record = 0;
        ++table;
    }
    if (table >= tables)
        return 100;
    const double share = 100.0 / tables;
    const double value = (records == 0 ? 0 : share * record / records) + share * table;
    return int(std::lround(value));
}

ZQExportParameters ParseZQExportParameters(const Chaine& text) {
    ZQExportParameters parameters;
    Chaine names = text;
    if (const int pdf = text.ReverseFind(Chaine("/PDF"), true); pdf >= 0) {
        parameters.pdf = true;
        names = text.Left(pdf);
        const Chaine rest = text.Mid(pdf + 4);
        if (rest.GetLength() > 12) {
            sDate from;
            if (ParseDate(ELoc::Instance().Language(), rest.Left(10), from) && from.IsValid())
                parameters.pdfFrom = from;
            parameters.pdfFolder = rest.Mid(10);
            parameters.pdfFolder.TrimLeft(' ');
        }
    }
    Chaine name;
    for (int i = 0; i <= names.GetLength(); ++i) {
        const char c = i < names.GetLength() ? names.GetAt(i) : ';';
        if (c == ';' || c == ',' || c == '/' || c == ' ') {
            if (!name.IsEmpty())
                parameters.tables.push_back(name);
            name.Empty();
        } else {
            name += c;
        }
    }
    return parameters;
}
