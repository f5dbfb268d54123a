/*
 * Creates or edits one format on a private copy, m_format, so the list stays untouched until OK.
 * The constructor fills that copy, ShowFormat spreads it over plain members, and DoDataExchange
 * carries those to and from the controls. OnOK runs the path backwards: UpdateData, TakeValues
 * into the copy, the list's Check, then AddUserFormat or ModifyFormat. The two free functions at
 * the end wrap the dialog for callers and return 0 when nothing was done.
 */
#include "preferences/formats/FormatDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CDlgFormat, GDialog)

BEGIN_MESSAGE_MAP(CDlgFormat, GDialog)
ON_CBN_SELCHANGE(CDlgFormat::kCategorie, OnCategorie)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

// The order matters: the position in the combo is cast straight to FormatCategory, so an entry
// moved here would name one category and select another.
constexpr uint32_t kFormatCategoryNames[kFormatCategoryCount] = {
    ids::kFormatCategorieTexte, ids::kFormatCategorieEntier, ids::kFormatCategorieDecimal,
    ids::kFormatCategorieDate,  ids::kFormatCategorieHeure,  ids::kFormatCategorieOuiNon};

} // namespace

// The list is held by reference and must outlive the dialog, while the edited format is copied.
// When creating, a category without a default leaves a fresh CFormat with only its type set.
CDlgFormat::CDlgFormat(CListFormat& list, const CFormat* editing, FormatCategory category,
                       CWnd* parent)
    : GDialog(IDD, parent), m_list(list), m_creating(editing == nullptr) {
    if (editing != nullptr)
        m_format = *editing;
    else if (const CFormat* model = list.GetDefault(CFormat::TypeOfCategory(category))) {
        // A new format starts from its category's default, without a name.
        m_format = *model;
        // The model's own identifier must not travel with the copy; OnOK puts in the one
        // AddUserFormat returns.
        m_format.id = 0;
        m_format.description.Empty();
    } else
        m_format.type = int16_t(CFormat::TypeOfCategory(category));
    ShowFormat(m_format);
}

void CDlgFormat::ShowFormat(const CFormat& format) {
    m_nom = format.description;
    m_categorie = int(format.Category());
    m_variables = format.HasFixedDecimals() ? 0 : 1;
    // A format with variable decimals proposes 2, the number used if the user then unticks the
    // variable box.
    m_decimales = format.HasFixedDecimals() ? int(format.decimals) : 2;
    m_milliers = format.grouped ? 1 : 0;
    const bool dated =
        format.Category() == FormatCategory::Date || format.Category() == FormatCategory::Time;
    // One edit serves two fields: the pattern for dates and times, the suffix for the rest.
    // TakeValues makes the same choice on the way back.
    m_modele = dated ? format.pattern : format.suffix;
    m_oui = format.yesText;
    m_non = format.noText;
    m_rouges = format.negativeColour == CFormat::kRed ? 1 : 0;
    m_casse = int(format.textCase);
}

BOOL CDlgFormat::OnInitDialog() {
    SetWindowText(
        tx::core::ResourceText(m_creating ? ids::kFormatNouveauTitre : ids::kFormatModifierTitre)
            .c_str());
    // Both combos are filled before the base call, whose data exchange selects entries by index;
    // an empty combo would have nothing to select.
    if (auto* categories = dynamic_cast<CComboBox*>(GetDlgItem(int(kCategorie))))
        for (uint32_t name : kFormatCategoryNames)
            categories->AddString(tx::core::ResourceText(name).c_str());
    if (auto* casse = dynamic_cast<CComboBox*>(GetDlgItem(int(kCasse))))
        for (uint32_t name :
             {ids::kFormatCasseInchangee, ids::kFormatCasseMajuscules, ids::kFormatCasseMinuscules})
            casse->AddString(tx::core::ResourceText(name).c_str());
    GDialog::OnInitDialog();
    EnableForCategory();
    return TRUE;
}

void CDlgFormat::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNom, m_nom);
    DDX_CBIndex(pDX, kCategorie, m_categorie);
    DDX_Text(pDX, kDecimales, m_decimales);
    DDX_Check(pDX, kDecimalesVariables, m_variables);
    DDX_Check(pDX, kMilliers, m_milliers);
    DDX_Text(pDX, kModele, m_modele);
    DDX_Text(pDX, kOui, m_oui);
    DDX_Text(pDX, kNon, m_non);
    DDX_Check(pDX, kNegatifsRouges, m_rouges);
    DDX_CBIndex(pDX, kCasse, m_casse);
}

// Another category starts again from its default's properties; the name typed stays.
void CDlgFormat::OnCategorie() {
    UpdateData(TRUE);
    // The index is -1 when nothing is selected, which must not be cast to a category.
    if (m_categorie < 0 || m_categorie >= kFormatCategoryCount)
        return;
    // ShowFormat overwrites m_nom with the default's description, so the typed name is set aside
    // here and put back before the controls are refreshed.
    const Chaine nom = m_nom;
    const FormatCategory category = FormatCategory(m_categorie);
    if (const CFormat* model = m_list.GetDefault(CFormat::TypeOfCategory(category)))
        m_format = *model;
    m_format.id = 0;
    m_format.type = int16_t(CFormat::TypeOfCategory(category));
    ShowFormat(m_format);
    m_nom = nom;
    UpdateData(FALSE);
    EnableForCategory();
}

// Relies on m_categorie being current, hence the calls after a data exchange. The decimals edit
// stays enabled while the variable box is ticked; TakeValues then ignores its number.
void CDlgFormat::EnableForCategory() {
    const auto category = FormatCategory(m_categorie);
    const bool number = category == FormatCategory::Integer || category == FormatCategory::Decimal;
    const struct {
        UINT id;
        bool enabled;
    } controls[] = {
        {kCategorie, m_creating},
        {kDecimales, category == FormatCategory::Decimal},
        {kDecimalesVariables, category == FormatCategory::Decimal},
        {kMilliers, number},
        {kModele, number || category == FormatCategory::Date || category == FormatCategory::Time},
        {kOui, category == FormatCategory::Boolean},
        {kNon, category == FormatCategory::Boolean},
        {kNegatifsRouges, number},
        {kCasse, category == FormatCategory::Text},
    };
    for (const auto& c : controls)
        if (CWnd* control = GetDlgItem(int(c.id)))
            control->EnableWindow(c.enabled);
    // A built-in format keeps its name.
    if (CWnd* nom = GetDlgItem(int(kNom)))
        nom->EnableWindow(m_creating || !m_format.builtIn);
}

void CDlgFormat::TakeValues() {
    m_format.description = m_nom;
    if (m_creating && m_categorie >= 0 && m_categorie < kFormatCategoryCount)
        m_format.type = int16_t(CFormat::TypeOfCategory(FormatCategory(m_categorie)));
    // Read after the type is set, because the category decides below whether the edit's text goes
    // to the pattern or to the suffix.
    const FormatCategory category = m_format.Category();
    // A count out of bounds is kept out of bounds, for the list's check to refuse it.
    if (m_variables)
        m_format.decimals = CFormat::kDecimalsNotFixed;
    else if (m_decimales >= 0 && m_decimales <= CFormat::kMaxDecimals)
        m_format.decimals = uint16_t(m_decimales);
    else
        m_format.decimals = uint16_t(CFormat::kMaxDecimals + 1);
    m_format.grouped = m_milliers != 0;
    const bool dated = category == FormatCategory::Date || category == FormatCategory::Time;
    (dated ? m_format.pattern : m_format.suffix) = m_modele;
    m_format.yesText = m_oui;
    m_format.noText = m_non;
    m_format.negativeColour = m_rouges ? CFormat::kRed : CFormat::kBlack;
    // No selection (-1) falls back to Unchanged instead of casting an index that names no case.
    m_format.textCase = m_casse >= 0 && m_casse <= 2 ? TextCase(m_casse) : TextCase::Unchanged;
}

// A refusal leaves the list as it was and the dialog open; the next OK takes every value from the
// controls again, so nothing of the refused attempt lingers.
void CDlgFormat::OnOK() {
    if (!UpdateData(TRUE))
        return;
    TakeValues();
    Chaine message;
    if (!m_list.Check(m_format, message)) {
        TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    if (m_creating)
        m_format.id = m_list.AddUserFormat(m_format);
    else
        m_list.ModifyFormat(m_format);
    EndDialog(IDOK);
}

int WizardCreateFormat(CListFormat& list, FormatCategory category, CWnd* parent, uint32_t* id) {
    CDlgFormat dialog(list, nullptr, category, parent);
    if (dialog.DoModal() != IDOK)
        return 0;
    if (id != nullptr)
        *id = dialog.FormatId();
    return 1;
}

// The category argument has no effect here, since the constructor reads it only when creating. An
// identifier the list does not know returns 0 without opening the dialog.
int DlgModifyFormat(CListFormat& list, uint32_t id, CWnd* parent) {
    const CFormat* format = list.GetFormat(id);
    if (format == nullptr)
        return 0;
    CDlgFormat dialog(list, format, format->Category(), parent);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
