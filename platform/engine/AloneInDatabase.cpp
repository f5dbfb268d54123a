// Working in a database alone for the life of an object.
#include "platform/engine/AloneInDatabase.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"

namespace tx::engine {

AloneInDatabase::AloneInDatabase(EDataTable& table) {
    if (!table.IsOpen() || OpenDatabaseAt(table.GetPathFileName(), OpenMode::Create, m_db) != kOk) {
        m_db.reset();
        return;
    }
    m_began = !m_db->Alone() && m_db->WorkAlone();
}

// Inside a transaction, the locks it keeps to its end still guard its writes: the work alone
// goes on until then.
AloneInDatabase::~AloneInDatabase() {
    if (m_began)
        Session::Get().StopWorkingAloneAtEnd(m_db);
}

bool AloneInDatabase::Alone() const {
    return m_db != nullptr && m_db->Alone();
}

} // namespace tx::engine
