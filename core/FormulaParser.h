// Evaluator of the calculation formulas users type for quantities and prices (item and item
// family formulas): the variable X, the variables A to H, + - * / ^, parentheses, a set of
// mathematical functions and the named physical constants of CPhysConst.
//
// The formula is read one character at a time by recursive descent. Evaluation never stops on
// an error: the faulty operation keeps its left (or argument) value, the last message is kept,
// and Calculate returns a value together with the message text. Nesting is bounded, so hostile
// input cannot exhaust the stack, and each character is read once, so time stays linear.
#pragma once

#include "core/Chaine.h"
#include "core/PhysConst.h"

#include <cstddef>
#include <string>

class CFormulaParser {
public:
    CFormulaParser() = default;
    virtual ~CFormulaParser() = default;

    // Stores value in variable index (1 = A .. 8 = H, 9 = I) when index is 1 to 9; returns index.
    int SetVariable(int index, double value);

    // Evaluates formula with X = x (0 is replaced by the smallest normal float, so that X never
    // divides by zero). errorPos receives the 1-based position of an unread character (0 when
    // the whole formula was read) and errorText the message, empty when all went well. An empty
    // formula returns 0 and leaves both untouched.
    double Calculate(Chaine formula, double x, int& errorPos, Chaine& errorText, bool simplify);

    // A text kept for the caller; the evaluation does not read it.
    void SetText(const Chaine& text) { m_text = text; }
    Chaine GetText() const { return m_text; }

    // Deepest nesting of parentheses, signs and function arguments that is evaluated; a deeper
    // formula stops there and is reported at the position where it stopped.
    static constexpr int kMaxDepth = 200;

private:
    void NextToken();
    double Sum();
    double Product();
    double Power();
    double Signed();
    double Primary();
    double Number();
    double Function(int nameIndex);
    void SetError(unsigned id);

    CPhysConst m_constants;
    std::string m_formula;
    Chaine m_error;
    Chaine m_text;
    double m_x = 0.0;
    double m_vars[10] = {};

    // Reader state: the current token, where it stands, and where reading goes on.
    char m_token = 0;
    size_t m_tokenIndex = 0;
    size_t m_next = 0;
    int m_depth = 0;
};
