#include "cards/parties/RepresentantPages.h"

#include "cards/parties/ReferenceCard.h"
#include "cards/parties/RepresentantView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Representant.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"

#include <QComboBox>
#include <QLineEdit>

namespace tx::parties {

namespace {

enum : UINT { kReprAddress = 25125, kReprState = 26236 };
// The address page's fields and their record variables; the handheld devices' box and password
// stay hidden.
struct ReprField {
    UINT id;
    uint32_t variable;
};
constexpr ReprField kReprAddressFields[] = {
    {25125, 9933},  {25126, 9934}, {26872, 9935},  {25134, 11041}, {25216, 11042},
    {25960, 11043}, {4604, 11044}, {25218, 11045}, {26372, 15417}, {26373, 59911}};
constexpr UINT kReprPasswords[] = {26372, 26373};
constexpr UINT kReprHandheld[] = {26024, 26405, 26373};
enum : int16_t { kReprActive = 0, kReprInactive = 1 };

} // namespace

CRepAdresse::CRepAdresse(CRepresentantView& card) : RecordPage(card, 4334) {}

BOOL CRepAdresse::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (const ReprField& field : kReprAddressFields)
        BindRecordEdit(field.id, field.variable);
    BindRecordCheck(26024, 52501);
    for (const UINT id : kReprPasswords)
        if (CWnd* edit = GetDlgItem(int(id)))
            if (auto* line = qobject_cast<QLineEdit*>(edit->GetWidget()))
                line->setEchoMode(QLineEdit::Password);
    for (const UINT id : kReprHandheld)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_HIDE);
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
