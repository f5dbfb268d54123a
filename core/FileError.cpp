/*
 * Maps a system error code to a message text: CauseText looks for a named cause, and
 * FileErrorCause falls back to a text carrying the number.
 */
#include "core/FileError.h"

#include "core/DiskFull.h"
#include "resources/StringIds.h"

#include <cerrno>

namespace tx::core {

namespace {
namespace ids = tx::res::ids;

struct NamedCause {
    int error;
    uint32_t text;
};
constexpr NamedCause kCauses[] = {
    {ENOENT, ids::kCauseIntrouvable},    {EACCES, ids::kCauseAccesRefuse},
    {EPERM, ids::kCauseAccesRefuse},     {EROFS, ids::kCauseLectureSeule},
    {ENOTDIR, ids::kCausePasUnDossier},  {ENAMETOOLONG, ids::kCauseNomTropLong},
    {EMFILE, ids::kCauseTropDeFichiers}, {ENFILE, ids::kCauseTropDeFichiers},
    {EIO, ids::kCauseEntreeSortie},
};

uint32_t CauseText(int error) {
    // Tested apart because the table has no entry for a full disk or quota.
    if (IsDiskFullError(error))
        return ids::kCauseDisquePlein;
    for (const NamedCause& cause : kCauses)
        if (cause.error == error)
            return cause.text;
    // 0 means no named cause, so FileErrorCause relies on no listed text id being 0.
    return 0;
}
} // namespace

Chaine FileErrorCause(int error) {
    Chaine text;
    if (const uint32_t cause = CauseText(error); cause != 0)
        text.LoadString(cause);
    else
        text.FormatRes(ids::kCauseSysteme, error);
    return text;
}

} // namespace tx::core
