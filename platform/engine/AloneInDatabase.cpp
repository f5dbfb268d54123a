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

AloneInDatabase::~AloneInDatabase() {
    if (m_began)
        m_db->StopWorkingAlone();
}

bool AloneInDatabase::Alone() const {
    return m_db != nullptr && m_db->Alone();
}

} // namespace tx::engine
