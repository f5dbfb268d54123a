/*
 * Groups a run's record writes into batches and counts only what was committed. The caller
 * alternates Suivant and Fait around each record, then calls Fin once. Counts wait in m_enCours
 * until their batch is committed, then move to m_valide.
 */
#include "preferences/wizards/LotsAssistant.h"

#include "core/AppServices.h"

#include <algorithm>

namespace tx::preferences {

namespace {

int32_t g_taille = 500;
// How often the progress window is asked whether the user stopped the run: asking lets the
// window's pending messages through, which costs more than a record.
constexpr int32_t kQuestionArret = 8;

} // namespace

int32_t LotsAssistant::Taille() {
    return g_taille;
}

void LotsAssistant::SetTaille(int32_t records) {
    // Takes effect for assistants built afterwards, as the size is handed to the batches at
    // construction.
    g_taille = std::max(records, 1);
}

LotsAssistant::LotsAssistant(EDataTable& table, IProgressDlg* progress)
    : m_table(table), m_progress(progress), m_lots(table, g_taille) {}

bool LotsAssistant::Suivant() {
    if (m_echec || m_enCours.arrete)
        return false;
    // Asked at records 8, 16, 24 and so on, so a stop may take effect a few records after the
    // click.
    if (m_progress != nullptr && ++m_vus % kQuestionArret == 0 && m_progress->IsCancelled()) {
        m_enCours.arrete = true;
        return false;
    }
    // The batch must be open before the unit, which is nested in it.
    if (!m_lots.Ouvre()) {
        m_echec = true;
        return false;
    }
    m_unite.emplace(m_table);
    if (m_unite->Started())
        return true;
    m_unite.reset();
    m_echec = true;
    return false;
}

bool LotsAssistant::Fait(bool ok, int32_t fiches, int32_t liees) {
    if (!m_unite)
        return false;
    const bool garde = m_unite->Finish(ok);
    m_unite.reset();
    if (garde) {
        m_enCours.fiches += fiches;
        m_enCours.liees += liees;
    }
    // A change in this number across Compte shows that the batch was committed, the moment to move
    // its counts.
    const int32_t avant = m_lots.Valides();
    if (!m_lots.Compte()) {
        // The batch went back: its counts with it.
        m_echec = true;
        m_enCours.fiches = m_enCours.liees = 0;
        return false;
    }
    if (m_lots.Valides() != avant) {
        m_valide.fiches += m_enCours.fiches;
        m_valide.liees += m_enCours.liees;
        m_enCours.fiches = m_enCours.liees = 0;
    }
    return true;
}

BilanLots LotsAssistant::Fin() {
    // A unit left open by a missing Fait is ended before its batch is closed.
    m_unite.reset();
    if (m_lots.Clot()) {
        m_valide.fiches += m_enCours.fiches;
        m_valide.liees += m_enCours.liees;
    }
    m_enCours.fiches = m_enCours.liees = 0;
    m_valide.arrete = m_enCours.arrete;
    return m_valide;
}

} // namespace tx::preferences
