// Typed views of a table's buffer: a view of the table's own records reads the buffer, and the
// debug and sanitizer builds stop a view or a copy of another table's records before it touches
// a byte.
#include "platform/engine/RecordViews.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dossier/GDataTable.h"
#include "tests/support/TablesFixture.h"

#include <array>

namespace {

using tx::engine::CopyRecord;
using tx::engine::View;

class RecordViewsTest : public TablesFixture {};

// A table class that names its records: a view of any other table's would not compile.
class Clients : public GDataTable {
public:
    using Record = tx::rec::Client;
    Clients() : GDataTable(int(Record::kTable)) {}
};

TEST_F(RecordViewsTest, AViewOfTheTablesOwnRecordsReadsItsBuffer) {
    GDataTable clients{int(tx::rec::Client::kTable)};
    clients.InitBuffer();
    View<tx::rec::Client>(clients).SetsCliRaisonSoc("Quincaillerie d'Aubrac Dupré");
    EXPECT_EQ(tx::rec::Client(clients.GetBuffer()).sCliRaisonSoc(), "Quincaillerie d'Aubrac Dupré");

    // A table class of one table gives the same view, and copies keep the record whole.
    Clients typed;
    CopyRecord<tx::rec::Client>(typed, clients);
    EXPECT_EQ(View<tx::rec::Client>(typed).sCliRaisonSoc(), "Quincaillerie d'Aubrac Dupré");
    std::array<unsigned char, tx::rec::Client::kBufferLength> kept{};
    CopyRecord<tx::rec::Client>(kept.data(), typed);
    EXPECT_EQ(tx::rec::Client(kept.data()).sCliRaisonSoc(), "Quincaillerie d'Aubrac Dupré");
}

TEST_F(RecordViewsTest, AViewOrACopyOfAnotherTablesRecordsStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "the optimised build does not check views";
#else
    GDataTable clients{int(tx::rec::Client::kTable)};
    GDataTable items{int(tx::rec::Article::kTable)};
    std::array<unsigned char, tx::rec::Article::kBufferLength> kept{};
    EXPECT_DEATH(View<tx::rec::Article>(clients), "a view of another table's record");
    EXPECT_DEATH(CopyRecord<tx::rec::Article>(items, clients), "a view of another table's record");
    EXPECT_DEATH(CopyRecord<tx::rec::Article>(kept.data(), clients),
                 "a view of another table's record");
#endif
}

} // namespace
