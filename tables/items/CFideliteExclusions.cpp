// Loyalty exclusions.
#include "tables/items/CFideliteExclusions.h"

#include "dictionary/rec/FideliteExclureAbt.h"
#include "dictionary/rec/FideliteExclureCqCadeau.h"
#include "dictionary/rec/FideliteExclurePromo.h"
#include "dictionary/rec/FideliteExclureRemiseLigne.h"
#include "dictionary/rec/ProgrammeFidelite.h"

#include <cstring>

namespace {
using Programme = tx::rec::ProgrammeFidelite;
// The four tables share one layout: programme (short), code (4), number (long).
using Exclusion = tx::rec::FideliteExclurePromo;
// The reference alone, code (4) and number (4), fills the first 8 of the 10 key bytes; the
// programme takes the last 2. A search on 8 bytes therefore covers one reference across
// programmes.
constexpr int kKeyWidth = 10, kReferenceWidth = 8;

int16_t NumeroProgramme(const unsigned char* programme) {
    return Programme(const_cast<unsigned char*>(programme)).NumProgramme();
}

// Key 0: the code, the number, then the programme.
struct CleExclusion {
    unsigned char bytes[kKeyWidth] = {};
    CleExclusion(const ReferenceExclue& r, int16_t programme) {
        // The parts are copied to fixed offsets because a struct of the same three fields would
        // normally carry padding after the short.
        std::memcpy(bytes, r.code, sizeof r.code);
        std::memcpy(bytes + 4, &r.numero, sizeof r.numero);
        std::memcpy(bytes + 8, &programme, sizeof programme);
    }
};
} // namespace

// A code longer than four characters is cut; a shorter one keeps zeros behind it, so "AB" is
// stored as A, B, 0, 0 and compares equal byte for byte in the key.
ReferenceExclue::ReferenceExclue(std::string_view c, int32_t n) : numero(n) {
    std::memcpy(code, c.data(), std::min(c.size(), sizeof code));
}

bool CFideliteExclusion::Existe(const unsigned char* programme, const ReferenceExclue& reference) {
    const CleExclusion key(reference, NumeroProgramme(programme));
    SetCurKey(0);
    return GetEqual(0, key.bytes, kKeyWidth) >= 0;
}

bool CFideliteExclusion::SupprimeReference(const ReferenceExclue& reference) {
    // The programme given here has no effect: the range below stops before its bytes.
    const CleExclusion key(reference, 0);
    SetCurKey(0);
    SetKeyRange(0, key.bytes, kReferenceWidth, nullptr, 0);
    return DeleteLoop();
}

bool CFideliteExclusion::AppliqueExclusion(const unsigned char* programme,
                                           const ReferenceExclue& reference) {
    // m_flag is an offset into the programme record, not the flag's value.
    if (programme[m_flag] != 0) {
        InitBuffer();
        Exclusion r(GetBuffer());
        r.SetNumProgramme(NumeroProgramme(programme));
        std::memcpy(GetBuffer() + Exclusion::kRefExclueOffset, reference.code,
                    sizeof reference.code);
        r.SetNumExclu(reference.numero);
        return Insert() != -1;
    }
    // Nothing to remove counts as no change. When found, the exclusion becomes the current record,
    // which DeleteOne(-1) then removes.
    if (!Existe(programme, reference))
        return false;
    EDeleteGuard guard(this);
    return DeleteOne(-1);
}

CFideliteExclurePromo::CFideliteExclurePromo()
    : CFideliteExclusion(int(tx::rec::FideliteExclurePromo::kTable),
                         Programme::kbExclurePromoOffset) {}
CFideliteExclureAbt::CFideliteExclureAbt()
    : CFideliteExclusion(int(tx::rec::FideliteExclureAbt::kTable), Programme::kbExclureAbtOffset) {}
CFideliteExclureRemiseLigne::CFideliteExclureRemiseLigne()
    : CFideliteExclusion(int(tx::rec::FideliteExclureRemiseLigne::kTable),
                         Programme::kbExclureRemiseLigneOffset) {}
CFideliteExclureCqCadeau::CFideliteExclureCqCadeau()
    : CFideliteExclusion(int(tx::rec::FideliteExclureCqCadeau::kTable),
                         Programme::kbExclureCqCadeauOffset) {}
