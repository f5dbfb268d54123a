// The fields of the dossier record (table 1540, one record) that the opening sequence reads and
// writes: the markers of the one-time upgrade steps, the account-number modes, the upgrade level
// and the VAT rates. Read and written in the record buffer at their stored offsets.
#pragma once

#include <cstdint>
#include <cstring>

namespace tx::dossier {

// Byte fields of the record, by their stored offset.
enum class RecordFlag : uint32_t {
    PreparerFactPeriode = 2351,
    MajStatArticles = 2651,
    MajLignesComposants = 2662,
    MajLiensEcheances = 2663,
    MajReglementsEcheances = 2732,
    MajPaiementsEcheances = 2733,
    MajAlertesAgenda = 2734,
    MajFactPeriodeTarifs = 2735,
    MajDevises = 2736,
    MajTauxTVA = 2737,
    MajInventairesDepots = 2738,
    ModeCompteClient = 2841,
    ModeCompteFourn = 2842,
    MajTextePied = 2897,
    AlertesFactPeriode = 3031,
    MajReapproDepots = 3552,
    SansCryptage = 3553,
    MajTextePiedDlg = 3584,
};

constexpr uint32_t kTauxTvaOffset = 0;
constexpr uint32_t kTauxTvaEntry = 73;
constexpr uint32_t kTauxTvaRate = 56;
constexpr int kTauxTvaCount = 10;
constexpr uint32_t kNumTextePiedOffset = 2893;
constexpr uint32_t kNiveauMajOffset = 3384;
// The upgrade level of the program's data.
constexpr uint16_t kNiveauMajProgramme = 8;
// The level whose step rewrites every item through its update rules.
constexpr uint16_t kNiveauMajArticles = 3;
// The level whose step rebuilds the statistics from the documents.
constexpr uint16_t kNiveauMajStatistiques = 6;

// A view of a dossier record buffer.
class DossierRecordView {
public:
    explicit DossierRecordView(unsigned char* buffer) : m_buffer(buffer) {}

    uint8_t Get(RecordFlag flag) const { return m_buffer[uint32_t(flag)]; }
    void Set(RecordFlag flag, uint8_t value) { m_buffer[uint32_t(flag)] = value; }

    uint16_t NiveauMaj() const { return Read<uint16_t>(kNiveauMajOffset); }
    void SetNiveauMaj(uint16_t level) { Write(kNiveauMajOffset, level); }
    int32_t NumTextePied() const { return Read<int32_t>(kNumTextePiedOffset); }
    void SetNumTextePied(int32_t number) { Write(kNumTextePiedOffset, number); }

    double TauxTVA(int entry) const { return Read<double>(RateOffset(entry)); }
    void SetTauxTVA(int entry, double rate) { Write(RateOffset(entry), rate); }

private:
    static uint32_t RateOffset(int entry) {
        return kTauxTvaOffset + kTauxTvaEntry * uint32_t(entry) + kTauxTvaRate;
    }
    template <class T> T Read(uint32_t offset) const {
        T value;
        std::memcpy(&value, m_buffer + offset, sizeof value);
        return value;
    }
    template <class T> void Write(uint32_t offset, T value) {
        std::memcpy(m_buffer + offset, &value, sizeof value);
    }

    unsigned char* m_buffer;
};

} // namespace tx::dossier
