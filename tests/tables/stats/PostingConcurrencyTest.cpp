// Several workstations post to the same records at once, on each storage: the running totals of
// a customer and of a supplier, and the customer statistics (with the dashboard and the due-date
// day) posted outside a transaction and inside one, as a document save posts them. Every
// posting is kept: each one locks the record, then reads it, then adds and writes.
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/Descriptors.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/stats/CStatCli.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using tx::test::Store;
using tx::test::StoreName;

constexpr int kProcesses = 8;
// Postings of each process on `store`. A server takes a round trip for every statement: fewer
// postings there still lose most of them when a record is read before it is locked.
int PostingsPerProcess(Store store) {
    return store == Store::Sqlite ? 100 : 50;
}
const EDate kDate(12, 5, 2024);

// A dossier with the compiled dictionary whose data lie in a folder or in a fresh schema of
// the test run's cluster; the saved filters stay in the folder. Thousands of commits: the
// folder is in memory when the system has a memory file system, since what is tested is who
// sees which write, not the disk.
class PostingDossier {
public:
    explicit PostingDossier(Store store) {
        std::error_code ec;
        const std::string base =
            fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path().string();
        std::string pattern = base + "/txposting-XXXXXX";
        m_folder = mkdtemp(pattern.data());
        fs::create_directories(m_folder + "/data");
        const Chaine dic((m_folder + "/tarlen.dic").c_str());
        EXPECT_TRUE(DDicoHandler::Create(dic, tx::dico::CompiledDictionary()));
        m_dico = DDicoHandler::Load(dic, 1);
        m_schema = std::make_unique<TarlenSchema>(m_dico.get());
        std::string data = m_folder + "/data";
        if (store == Store::Postgres) {
            if (const std::string& error = tx::test::StartPgCluster(); !error.empty())
                ADD_FAILURE() << "no PostgreSQL cluster for the test: " << error;
            data = tx::test::NewPgLocation();
        }
        m_schema->InsertPath(0, data.c_str());
        m_schema->InsertPath(3, (m_folder + "/data").c_str());
        ESchema::SetCurrent(m_schema.get());
    }
    ~PostingDossier() {
        ESchema::SetCurrent(nullptr);
        m_schema.reset();
        fs::remove_all(m_folder);
    }

private:
    std::string m_folder;
    std::unique_ptr<DDicoHandler> m_dico;
    std::unique_ptr<TarlenSchema> m_schema;
};

enum class Way { CustomerTotal, SupplierTotal, Statistics, StatisticsInATransaction };

std::vector<unsigned char> Customer() {
    std::vector<unsigned char> buffer(tx::rec::Client::kBufferLength, 0);
    tx::rec::Client(buffer.data()).SetsCliCode("C1");
    return buffer;
}

// The records every posting goes to, at zero.
void MakeRecords() {
    CSociete societe;
    societe.InitBuffer();
    ASSERT_GE(societe.Insert(), 0);
    CClient clients;
    clients.InitBuffer();
    clients.Rec().SetsCliCode("C1");
    ASSERT_GE(clients.Insert(), 0);
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("F1");
    ASSERT_GE(suppliers.Insert(), 0);
    tx::stats::CStatCli stats;
    std::vector<unsigned char> customer = Customer();
    ASSERT_TRUE(stats.OpenStat(tx::rec::Client(customer.data()), kDate, true));
}

// One posting of 1; false when it failed.
bool Post(Way way) {
    switch (way) {
    case Way::CustomerTotal: {
        CClient clients;
        clients.InitBuffer();
        clients.Rec().SetsCliCode("C1");
        clients.UpdateMontantCumule(1, true);
        clients.Unlock();
        return clients.IsError() == 0 && clients.GetCurrent() >= 0;
    }
    case Way::SupplierTotal: {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F1");
        suppliers.UpdateMontantCumule(1, true);
        suppliers.Unlock();
        return suppliers.IsError() == 0 && suppliers.GetCurrent() >= 0;
    }
    case Way::Statistics:
    case Way::StatisticsInATransaction: {
        const bool transaction = way == Way::StatisticsInATransaction;
        tx::stats::CStatCli stats;
        std::vector<unsigned char> customer = Customer();
        if (transaction && !stats.StartTransaction())
            return false;
        const bool posted = stats.OpenStat(tx::rec::Client(customer.data()), kDate, false) &&
                            stats.MajStat(kDate, 1, 1, 1, true);
        if (!transaction)
            return posted;
        return posted ? stats.CloseTransaction() : (stats.AbortTransaction(), false);
    }
    }
    return false;
}

// What the postings of `way` added up to, on every record they go to.
std::vector<double> Totals(Way way) {
    auto first = [](uint32_t table) {
        auto t = std::make_unique<GDataTable>(int(table));
        EXPECT_GE(t->GetFirst(), 0) << table;
        return t;
    };
    switch (way) {
    case Way::CustomerTotal:
        return {tx::rec::Client(first(tx::rec::Client::kTable)->GetBuffer()).TotalRegle()};
    case Way::SupplierTotal:
        return {tx::rec::Fourn(first(tx::rec::Fourn::kTable)->GetBuffer()).TotalRegle()};
    default: {
        const int month = kDate.month - 1;
        return {
            tx::rec::StatCli(first(tx::rec::StatCli::kTable)->GetBuffer()).NetHT(month),
            tx::rec::TableauBord(first(tx::rec::TableauBord::kTable)->GetBuffer()).MontantHT(month),
            tx::rec::StatEch(first(tx::rec::StatEch::kTable)->GetBuffer()).NetTTC()};
    }
    }
}

class Postings : public ::testing::TestWithParam<Store> {};

TEST_P(Postings, ConcurrentPostingsAreAllKept) {
    const int postings = PostingsPerProcess(GetParam());
    for (Way way :
         {Way::CustomerTotal, Way::SupplierTotal, Way::Statistics, Way::StatisticsInATransaction}) {
        SCOPED_TRACE(int(way));
        PostingDossier dossier(GetParam());
        MakeRecords();
        std::vector<std::unique_ptr<ChildProcess>> children;
        for (int p = 0; p < kProcesses; ++p)
            children.push_back(std::make_unique<ChildProcess>([&](const std::function<void()>&) {
                int failed = 0;
                for (int i = 0; i < postings; ++i)
                    failed += Post(way) ? 0 : 1;
                return failed;
            }));
        int failed = 0;
        for (auto& child : children) {
            const int code = child->Wait(240);
            EXPECT_GE(code, 0) << "a child did not end";
            failed += std::max(code, 0);
        }
        EXPECT_EQ(failed, 0) << "postings that failed";
        for (double total : Totals(way))
            EXPECT_EQ(total, kProcesses * postings - failed) << "postings lost";
    }
}

// Named after the suites that run apart from the others, one for each storage.
INSTANTIATE_TEST_SUITE_P(Concurrency, Postings, ::testing::Values(Store::Sqlite), StoreName);
INSTANTIATE_TEST_SUITE_P(ServerConcurrency, Postings, ::testing::Values(Store::Postgres),
                         StoreName);

} // namespace
