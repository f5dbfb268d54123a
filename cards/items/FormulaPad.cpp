/*
 * Turns the pad's button ids into formula text, splices that text in at the formula edit's
 * selection, and shows the computed coefficient or the error. PadText and VariableLetter give the
 * text for an id, Inserted builds the new formula without touching the edit, and Evaluate computes
 * a formula and places the caret for the next insertion. The selection links these steps:
 * FormulaEdit saves it on losing focus, since pressing a pad button may take the focus away.
 * Create must run before the others, as it makes the edits and finds the result control.
 */
#include "cards/items/FormulaPad.h"

#include "core/FormulaParser.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

#include <QWidget>
#include <algorithm>
#include <iterator>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(FormulaEdit, EEdit)
IMPLEMENT_DYNAMIC(VariableEdit, EEditBtn)

BEGIN_MESSAGE_MAP(FormulaEdit, EEdit)
ON_WM_KILLFOCUS()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// What each pad button inserts.
struct PadKey {
    UINT id;
    std::string_view text;
};
// The operator ids have gaps: 27441 to 27444 lie inside the range kFirstOperator to kLastOperator
// but have no entry, so PadText returns an empty text for them.
constexpr PadKey kPadKeys[] = {
    {26610, "0"}, {26611, "1"}, {26612, "2"}, {26613, "3"}, {26614, "4"}, {26615, "5"},
    {26616, "6"}, {26617, "7"}, {26618, "8"}, {26619, "9"}, {27446, "+"}, {27445, "-"},
    {27440, "*"}, {27439, "/"}, {27447, "^"}, {27454, "."}, {27437, "("}, {27438, ")"},
};

// The variables of the pad: their letter, caption and the item field whose header names them.
struct PadVariable {
    UINT edit, caption;
    std::string_view letter;
    const char* field;
};
// Create pairs entry i with m_variables[i], so the order must stay A, B, C and there must be one
// entry per variable edit. The caption ids are not consecutive and cannot be computed from the
// index.
constexpr PadVariable kPadVariables[] = {
    {FormulaPad::kVariableA, 27470, "A", "Dim1"},
    {FormulaPad::kVariableB, 27471, "B", "Dim2"},
    {FormulaPad::kVariableC, 27473, "C", "Dim3"},
};

} // namespace

void FormulaEdit::Selection(int& start, int& end) const {
    if (m_kept) {
        start = m_start;
        end = m_end;
    } else {
        GetSel(start, end);
    }
}

// Writes the saved pair as well as the control, so that Selection() returns the new range even
// while the focus is elsewhere.
void FormulaEdit::Select(int start, int end) {
    SetSel(start, end);
    m_start = start;
    m_end = end;
}

// Measures the text now in the control, so a new formula has to be displayed before this is
// called.
void FormulaEdit::CaretToEnd() {
    const int length = GetWindowTextLength();
    Select(length, length);
}

void FormulaEdit::OnKillFocus(CWnd* pNewWnd) {
    // Leaving converts the text and resets the selection: keep it first.
    GetSel(m_start, m_end);
    m_kept = true;
    EEdit::OnKillFocus(pNewWnd);
}

// From here the live selection counts again; the saved pair is out of date until the focus leaves
// or Select is called.
void FormulaEdit::OnSetFocus(CWnd*) {
    m_kept = false;
}

// The message is sent, not posted, so the page has handled it when this returns. The id it carries
// is what VariableLetter expects: kVariableB gives "B".
void VariableEdit::OnClicked() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(FormulaPad::kMsgInsertVariable, WPARAM(GetDlgCtrlID()), LPARAM(this));
}

void FormulaPad::Create(CWnd& page) {
    using tx::windows::CreateInPlaceOf;
    CreateInPlaceOf(m_formula, page, kFormula);
    // Without a current schema there is no dictionary, and the template's captions all stay.
    const DDico* dico = ESchema::Current() ? ESchema::Current()->GetDico() : nullptr;
    for (size_t i = 0; i < m_variables.size(); ++i) {
        const PadVariable& v = kPadVariables[i];
        CreateInPlaceOf(m_variables[i], page, v.edit);
        Chaine tip;
        tip.FormatRes(tx::res::ids::kInsereVariableFormule, std::string(v.letter).c_str());
        if (QWidget* widget = m_variables[i].GetWidget())
            widget->setToolTip(tx::ui::FromCp1252(tip.c_str()));
        const DVariable* field =
            dico ? dico->FindVariable(std::string(tx::rec::Article::kName) + "." + v.field)
                 : nullptr;
        // The template's caption stays for a field the dictionary gives no header of its own.
        CWnd* caption = page.GetDlgItem(int(v.caption));
        if (caption && field && !field->GetHeader().IsEmpty() &&
            field->GetHeader() != field->GetName())
            caption->SetWindowText((field->GetHeader() + " :").c_str());
    }
    // The result control belongs to the page's template and is only pointed to; when it is absent,
    // ShowMessage does nothing.
    m_result = page.GetDlgItem(int(kResult));
}

void FormulaPad::Evaluate(const std::string& formula, double a, double b, double c) {
    CFormulaParser parser;
    parser.SetVariable(1, a);
    parser.SetVariable(2, b);
    parser.SetVariable(3, c);
    int position = 0;
    Chaine error;
    double value = parser.Calculate(Chaine(formula.c_str()), 0, position, error, false);
    // The position counts characters from 1, and 0 means no faulty character. Position 3 selects
    // from 2 to 3, so the next pad button replaces that character.
    if (position != 0) {
        m_error = true;
        m_message = error;
        m_formula.Select(position - 1, position);
    } else if (!error.IsEmpty()) {
        // An error without a position concerns no single character: it is wrapped in the general
        // error text and the caret goes to the end.
        m_error = true;
        m_message.FormatRes(tx::res::ids::kErreurFormule, error.c_str());
        m_formula.CaretToEnd();
    } else {
        m_error = false;
        const int decimals = AppContext::Get().precisions.coefficient;
        RoundDecimals(value, decimals);
        m_message.SetDouble(value, decimals);
        m_formula.CaretToEnd();
    }
    ShowMessage();
}

void FormulaPad::ShowMessage() {
    if (!m_result)
        return;
    m_result->SetWindowText(m_message.c_str());
    // The empty style sheet removes the red left by an earlier error.
    if (QWidget* widget = m_result->GetWidget())
        widget->setStyleSheet(m_error ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
}

std::string_view FormulaPad::PadText(UINT id) {
    for (const PadKey& key : kPadKeys)
        if (key.id == id)
            return key.text;
    return {};
}

std::string_view FormulaPad::VariableLetter(UINT editId) {
    for (const PadVariable& v : kPadVariables)
        if (v.edit == editId)
            return v.letter;
    return {};
}

// With "12+3", a selection from 2 to 3 and the text "*", the result is "12*3"; with start equal to
// end, nothing is replaced.
std::string FormulaPad::Inserted(std::string_view formula, std::string_view text,
                                 size_t capacity) const {
    int start = 0, end = 0;
    m_formula.Selection(start, end);
    // A negative position stands for the end of the text.
    auto at = [&formula](int position) {
        return position < 0 ? formula.size() : std::min(size_t(position), formula.size());
    };
    // Both ends are clamped to the text and put in order, so a selection given backwards or
    // reaching past a shorter formula still yields a valid range.
    const size_t from = std::min(at(start), at(end)), to = std::max(at(start), at(end));
    std::string result(formula.substr(0, from));
    result += text;
    result += formula.substr(to);
    // The cut falls on the end of the whole result: inserting "+" at 1 in "1234" with a capacity
    // of 4 gives "1+23".
    if (result.size() > capacity)
        result.resize(capacity);
    return result;
}

} // namespace tx::cards::items
