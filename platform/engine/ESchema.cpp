// The dossier's schema and the engine's own file placement.
#include "platform/engine/ESchema.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ProcessTempFolder.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/PgLocation.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
// Not owned: whoever sets the current schema keeps it alive.
ESchema* g_current = nullptr;
} // namespace

ESchema::~ESchema() {
    // Only the current schema clears the pointer, so destroying another one leaves the open
    // dossier's in place.
    if (g_current == this)
        g_current = nullptr;
}

ESchema* ESchema::Current() {
    return g_current;
}
void ESchema::SetCurrent(ESchema* schema) {
    g_current = schema;
}

DDico* ESchema::GetDico() const {
    return m_dico != nullptr ? &m_dico->GetDico() : nullptr;
}

DDicoBase* ESchema::GetItem(uint32_t number) const {
    return m_dico != nullptr ? m_dico->GetItem(number) : nullptr;
}

const Chaine& ESchema::GetPath(int placement) const {
    // The result is a reference, so an unknown placement needs an empty text that outlives the
    // call.
    static const Chaine empty;
    auto it = m_paths.find(placement);
    return it == m_paths.end() ? empty : it->second;
}

bool IsPlainFileName(const Chaine& name) {
    // Two dots are refused anywhere, even in "a..b". The empty name passes, which lets GetPathFile
    // go on when no name was requested.
    return name.FindChar('/') < 0 && name.FindChar('\\') < 0 && name.Find("..") < 0;
}

Chaine JoinPath(const Chaine& folder, const Chaine& name) {
    Chaine path = folder;
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != '/')
        path += '/';
    path += name;
    return path;
}

Chaine ESchema::GetTempFolder(int) {
    // Private to the user, as temporary copies hold the dossier's data. The system names it in
    // UTF-8, the program in its own text.
    return Chaine(tx::core::Utf8ToCp1252Lossy(tx::core::OwnProcessTempFolder()).c_str());
}

Chaine ESchema::NewTempFile(const Chaine& folder) const {
    if (folder.IsEmpty())
        return Chaine();
    // At most three characters of the prefix are used.
    std::string prefix(m_prefixTemp.c_str(), std::min(m_prefixTemp.GetLength(), 3));
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        char name[32];
        static unsigned counter = 0;
        // The counter gives each try another number, of which the low 16 bits go into the name:
        // prefix KR5 and 0x1A2F make "KR51A2F.tmp".
        unsigned number = (unsigned(getpid()) * 7919u + unsigned(time(nullptr)) + ++counter);
        std::snprintf(name, sizeof name, "%s%X.tmp", prefix.c_str(), number & 0xFFFFu);
        Chaine path = JoinPath(folder, name);
        // O_EXCL makes the test for an existing file and its creation one step, so two processes
        // cannot both take a name. The empty file is left in place to hold it. Any failure, a
        // missing folder included, just leads to the next try.
        int fd =
            open(tx::core::NativePath(path).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            return path;
        }
    }
    return Chaine();
}

Chaine ESchema::PlaceTableFile(const DRubricTable&, const Chaine&, int) {
    return Chaine();
}

Chaine ESchema::GetPathFile(const DRubricTable& table, int placement, const char* requestedName) {
    Chaine requested = requestedName != nullptr ? Chaine(requestedName) : Chaine();
    // A requested name is a plain file name: it never leads out of the placement's folder.
    if (!IsPlainFileName(requested))
        return Chaine();
    // The derived schema is asked first, so its choice overrides the rules below, for negative
    // placements as well.
    Chaine placed = PlaceTableFile(table, requested, placement);
    if (!placed.IsEmpty())
        return placed;
    // A temporary file gets a generated name; the requested one is not used.
    if (placement < 0)
        return NewTempFile(GetTempFolder(placement));
    const Chaine& folder = GetPath(placement);
    if (folder.IsEmpty())
        return Chaine();
    tx::engine::PgLocation server;
    // A placement's folder may be a server location instead of a directory; the requested name
    // then goes into the schema name, not onto a path.
    if (tx::engine::ParsePgLocation(folder.c_str(), server))
        return ServerPlace(server, requested);
    return JoinPath(folder, requested.IsEmpty() ? Chaine(kDatabaseName) : requested);
}

Chaine ServerPlace(const tx::engine::PgLocation& server, const Chaine& requestedName) {
    tx::engine::PgLocation place = server;
    if (!requestedName.IsEmpty()) {
        place.schema += "__";
        for (int i = 0; i < requestedName.GetLength(); ++i) {
            char c = requestedName.GetAt(i);
            // ASCII letters are lowered, digits kept and the rest become '_': schema "dos" with
            // "Stock 1.db" gives "dos__stock_1_db".
            place.schema += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a')
                            : ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) ? c
                                                                                 : '_';
        }
    }
    // The text is returned only if it parses back as a location; otherwise the table cannot be
    // placed and the result is empty.
    return tx::engine::ParsePgLocation(tx::engine::PgLocationText(place), place)
               ? Chaine(tx::engine::PgLocationText(place).c_str())
               : Chaine();
}
