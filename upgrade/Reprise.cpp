// The resume point of a step that commits its walks in batches.
#include "upgrade/StepSupport.h"

#include <algorithm>

namespace tx::upgrade {

namespace {

int g_batchSize = 10000;

// The marker's value: the phase and the records done in it (4 bytes each, least significant
// first), then the walk's place.
std::string RepriseValue(int phase, int done, const std::string& place) {
    std::string value(8, '\0');
    for (size_t b = 0; b < 4; ++b) {
        value[b] = char(uint32_t(phase) >> (8 * b) & 0xFF);
        value[4 + b] = char(uint32_t(done) >> (8 * b) & 0xFF);
    }
    return value + place;
}

int RepriseNumber(const std::string& value, size_t at) {
    uint32_t n = 0;
    for (size_t b = 0; b < 4; ++b)
        n |= uint32_t(uint8_t(value[at + b])) << (8 * b);
    return int(n);
}

} // namespace

Reprise::Reprise(tx::dossier::UpgradeStep step)
    : m_name(std::string("upgrade ") + tx::dossier::StepName(step)) {}

int Reprise::BatchSize() {
    return g_batchSize;
}

void Reprise::SetBatchSize(int records) {
    g_batchSize = std::max(records, 1);
}

bool Reprise::Read(EDataTable& table) {
    if (m_read)
        return true;
    std::string value;
    bool found = false;
    if (!tx::engine::ReadMarker(table, m_name, value, found)) {
        m_failed = true;
        return false;
    }
    m_read = true;
    // A value too short to be one of ours is no place to resume from: the step starts over.
    if (found && value.size() > 8) {
        m_phase = RepriseNumber(value, 0);
        m_done = RepriseNumber(value, 4);
        m_place = value.substr(8);
    }
    return true;
}

bool Reprise::ToRun(EDataTable& table, int phase) {
    if (!Active())
        return true;
    return Read(table) && phase >= m_phase;
}

int32_t Reprise::First(EDataTable& table, int phase, int& done) {
    done = 0;
    if (!Active() || phase != m_phase)
        return table.GetFirst();
    done = m_done;
    return tx::engine::ResumeWalk(table, m_place);
}

std::string Reprise::Place(EDataTable& table, int done) const {
    return Active() && done % g_batchSize == 0 ? tx::engine::WalkPlace(table) : std::string();
}

bool Reprise::After(EDataTable& table, int phase, int done, const std::string& place) {
    if (!Active() || done % g_batchSize != 0)
        return true;
    // A walk that stands nowhere could not be taken up again: the batch is not committed.
    if (place.empty())
        return false;
    const std::string value = RepriseValue(phase, done, place);
    if (!tx::engine::WriteMarker(table, m_name, value) || !table.CommitBatch())
        return false;
    // Read again in the new transaction: another workstation that opened the dossier and ran
    // the step meanwhile would have moved it; that run goes on, this one stops.
    std::string now;
    bool found = false;
    return tx::engine::ReadMarker(table, m_name, now, found) && found && now == value;
}

bool Reprise::End(EDataTable& table) {
    return !Active() || tx::engine::RemoveMarker(table, m_name);
}

} // namespace tx::upgrade
