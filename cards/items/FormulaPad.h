// The editor of a multiplying-coefficient formula, shared by the item card's and the family
// card's formula pages: the formula edit, the edits of the variables A, B and C (each with a
// button that inserts its letter), a numeric pad that inserts digits and operators where the
// formula's selection was, and the computed coefficient (or the evaluator's error, in red).
// The page owns the pad, binds its edits to its record and routes the pad's commands to it.
#pragma once

#include "core/Chaine.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EEditBtn.h"

#include <array>
#include <string>
#include <string_view>

namespace tx::cards::items {

// The formula edit keeps the selection it had when the focus left it (leaving resets an edit's
// selection): a pad button pressed then inserts where the user had put the caret.
class FormulaEdit : public EEdit {
    DECLARE_DYNAMIC(FormulaEdit)
public:
    // The selection an insertion replaces.
    void Selection(int& start, int& end) const;
    // Selects from `start` to `end`, which an insertion then replaces.
    void Select(int start, int end);
    // Puts the caret after the last character.
    void CaretToEnd();

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    int m_start = 0, m_end = 0;
    bool m_kept = false;
};

// A variable's edit: its button asks the page to insert the variable's letter.
class VariableEdit : public EEditBtn {
    DECLARE_DYNAMIC(VariableEdit)
public:
    void OnClicked() override;
};

class FormulaPad {
public:
    enum : UINT {
        kTemplate = 4697,
        kFormula = 27452,
        kVariableA = 27449,
        kVariableB = 27450,
        kVariableC = 27451,
        kResult = 27453,
        kFirstDigit = 26610,
        kLastDigit = 26619,
        kFirstOperator = 27437,
        kLastOperator = 27447,
        kDecimalPoint = 27454,
    };
    // A variable edit's button was pressed (wParam: the edit's id).
    static constexpr UINT kMsgInsertVariable = 2127;

    // Makes the pad's controls in place of `page`'s template controls, unbound, with their
    // tooltips and the variables' captions.
    void Create(CWnd& page);
    FormulaEdit& Formula() { return m_formula; }
    VariableEdit& Variable(int index) { return m_variables[size_t(index)]; }
    // The formula edit and the three variable edits.
    std::array<EEdit*, 4> Edits() {
        return {&m_formula, &m_variables[0], &m_variables[1], &m_variables[2]};
    }
    bool IsVariable(UINT id) const { return id >= kVariableA && id <= kVariableC; }

    // Evaluates `formula` with A, B and C and shows the coefficient, or the error in red with
    // the faulty character selected.
    void Evaluate(const std::string& formula, double a, double b, double c);
    const Chaine& Message() const { return m_message; }
    bool IsError() const { return m_error; }

    // What the pad command `id` inserts; empty when `id` is not a pad button.
    static std::string_view PadText(UINT id);
    // The letter a variable edit's button inserts.
    static std::string_view VariableLetter(UINT editId);
    // `formula` with `text` in place of the formula edit's selection, cut to `capacity`
    // characters.
    std::string Inserted(std::string_view formula, std::string_view text, size_t capacity) const;

private:
    void ShowMessage();

    FormulaEdit m_formula;
    std::array<VariableEdit, 3> m_variables;
    CWnd* m_result = nullptr;
    Chaine m_message;
    bool m_error = false;
};

} // namespace tx::cards::items

// The message-map entries of a page holding the pad: the pad's keys go to `padKey(id)`, a
// variable edit's button to `insertVariable(wParam, lParam)`.
#define ON_FORMULA_PAD(padKey, insertVariable)                                                     \
    ON_COMMAND_RANGE(tx::cards::items::FormulaPad::kFirstDigit,                                    \
                     tx::cards::items::FormulaPad::kLastDigit, padKey)                             \
    ON_COMMAND_RANGE(tx::cards::items::FormulaPad::kFirstOperator,                                 \
                     tx::cards::items::FormulaPad::kLastOperator, padKey)                          \
    ON_COMMAND_RANGE(tx::cards::items::FormulaPad::kDecimalPoint,                                  \
                     tx::cards::items::FormulaPad::kDecimalPoint, padKey)                          \
    ON_MESSAGE(tx::cards::items::FormulaPad::kMsgInsertVariable, insertVariable)
