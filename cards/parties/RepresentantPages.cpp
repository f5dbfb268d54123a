#include "cards/parties/RepresentantPages.h"

#include "cards/parties/ReferenceCard.h"
#include "cards/parties/RepresentantView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Representant.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"

#include <QComboBox>

namespace tx::parties {

namespace {

enum : UINT { kReprAddress = 25125, kReprState = 26236 };
enum : int16_t { kReprActive = 0, kReprInactive = 1 };

} // namespace

CRepAdresse::CRepAdresse(CRepresentantView& card) : RecordPage(card, 4334) {}

BOOL CRepAdresse::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordEdit(kReprAddress, 9933);
    return TRUE;
}

CRepInfos::CRepInfos(CRepresentantView& card, CMemos& memo, bool& shown)
    : NotesPage(card, 4008, memo, shown) {}

BOOL CRepInfos::OnInitDialog() {
    NotesPage::OnInitDialog();
    if (QComboBox* states = FormCombo(*this, kReprState)) {
        ChoiceList list;
        list.AddItem(tx::core::ResourceText(tx::res::ids::kEtatActif), kReprActive);
        list.AddItem(tx::core::ResourceText(tx::res::ids::kEtatInactif), kReprInactive);
        FillFormCombo(*states, list);
        QObject::connect(states, &QComboBox::activated, states, [this, states](int) {
            tx::rec::Representant(m_view.GetRecordBuffer())
                .SetStatut(states->currentData().toInt() == kReprInactive ? kReprInactive
                                                                          : kReprActive);
            RelayToCard(tx::windows::kMsgFieldModified, kReprState, 0);
        });
    }
    Reload();
    return TRUE;
}

void CRepInfos::Reload() {
    NotesPage::Reload();
    QComboBox* states = FormCombo(*this, kReprState);
    if (!states || !m_view.GetRecordBuffer())
        return;
    const QSignalBlocker quiet(states);
    const bool inactive = tx::rec::Representant(m_view.GetRecordBuffer()).Statut() == kReprInactive;
    states->setCurrentIndex(states->findData(inactive ? kReprInactive : kReprActive));
}

} // namespace tx::parties
