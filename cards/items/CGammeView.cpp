/*
 * Serves three range tables with one card: Range() derives the range number from the card's table,
 * and the variable names, code length and picture key follow from it. A picture chosen or removed
 * waits in m_images, marked by m_imageChanged, until OnRecordSaved stores it under the value's
 * code. RefreshControls resets both for the record shown.
 */
#include "cards/items/CGammeView.h"

#include "dictionary/rec/Gamme1.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GammeIcons.h"

IMPLEMENT_DYNCREATE(CGammeView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CGammeView, tx::parties::ReferenceCard)
ON_BN_CLICKED(CGammeView::kInsertImageId, OnInsertImage)
ON_CONTROL(CStaticIcon::kNotifyChosen, CGammeView::kImageId, OnImageChosen)
ON_CONTROL(CStaticIcon::kNotifyRemoved, CGammeView::kImageId, OnImageRemoved)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

namespace {

constexpr UINT kRangeValueForm = 4721;
// The three range tables follow each other in the dictionary, seven numbers apart.
constexpr uint32_t kRangeTableStep = 7;

} // namespace

CGammeView::CGammeView() : ReferenceCard(kRangeValueForm, kCodeId, 0) {}

int CGammeView::Range() const {
    // The first range table gives 0 / 7 + 1 = 1, the one seven numbers on gives 2, and the one
    // fourteen on gives 3.
    return int((GetTable()->GetTableNumber() - tx::rec::Gamme1::kTable) / kRangeTableStep) + 1;
}

BOOL CGammeView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    Chaine table;
    // For range 2 the fields looked up are Gamme2.Code and Gamme2.Libelle.
    table.Format("Gamme%d.", Range());
    const DVariable* code = Dico().FindVariable(std::string(table.c_str()) + "Code");
    const DVariable* label = Dico().FindVariable(std::string(table.c_str()) + "Libelle");
    auto* codeEdit = code ? Bind(*this, kCodeId, code->GetAccelerator()) : nullptr;
    if (!codeEdit || !label || !Bind(*this, kLabelId, label->GetAccelerator()))
        return FALSE;
    codeEdit->LimitText(LongueurCodeGamme(Range()));
    // The code typed shows as the value will keep it as soon as the user leaves it, and the
    // card says how long the range's codes are.
    codeEdit->onLeft = [this, codeEdit] {
        // The code of a stored value is left alone. For a new one the buffer is formatted first,
        // then the edit is filled from it.
        if (GetPosition() == -1 && !Code().IsEmpty()) {
            WithTableBuffer<CGamme1>([](CGamme1& values) { values.FormatCode(); });
            codeEdit->ValueInString();
        }
    };
    SetDlgItemText(
        int(kCodeFormatId),
        Chaine().FormatRes(tx::res::ids::kFormatCodeGamme, LongueurCodeGamme(Range())).c_str());
    tx::windows::CreateInPlaceOf(m_image, *this, kImageId);
    // A new value of a range the dossier manages starts from the text searched in its list.
    using tx::rec::Gamme1;
    if (NbNiveauxGammes() >= Range())
        TakeListSearchText(Gamme1::kCodeWidth, Gamme1::kLibelleOffset, Gamme1::kLibelleWidth);
    return TRUE;
}

Chaine CGammeView::Code() {
    // The code opens the record and may fill its whole width without a terminating zero, hence the
    // bounded length. A record buffer is required.
    const char* code = reinterpret_cast<const char*>(GetRecordBuffer());
    return Chaine(code, int(strnlen(code, size_t(tx::rec::Gamme1::kCodeWidth))));
}

void CGammeView::RefreshControls() {
    // Lets the message of CanModify appear once more for the record now shown.
    m_rangeTold = false;
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    m_imageChanged = false;
    m_images.InitBuffer();
    const QIcon icon = GetIconValeurGamme(Range(), Code(), false);
    m_image.SetIcon(icon.isNull() ? nullptr : new IconObject{icon}, false);
}

BOOL CGammeView::CanModify() {
    // With two ranges managed, a card on range 3 is refused.
    if (NbNiveauxGammes() >= Range())
        return TRUE;
    if (!m_rangeTold) {
        m_rangeTold = true;
        Tell(tx::res::ids::kStructureGammesAbsente, kTaskOk, TaskIcon::Information);
    }
    return FALSE;
}

void CGammeView::OnInsertImage() {
    m_image.OnChooseImage();
}

void CGammeView::OnImageChosen() {
    // A file that cannot be loaded leaves the record unmodified.
    if (!m_images.LoadFromFile(m_image.GetFileName()))
        return;
    m_imageChanged = true;
    OnModification(kImageId, 0);
}

void CGammeView::OnImageRemoved() {
    m_images.InitBuffer();
    // An empty m_images is also the state of an untouched record, so this flag is what marks a
    // removal.
    m_imageChanged = true;
    OnModification(kImageId, 0);
}

void CGammeView::OnRecordSaved() {
    // Without this test, saving a change of label would replace the stored picture with the empty
    // buffer that RefreshControls prepared.
    if (!m_imageChanged)
        return;
    m_images.ReplaceImage(CImages::kValeurGamme,
                          CGamme1::CleImage(Range(), Code().c_str()).c_str());
    m_imageChanged = false;
}
