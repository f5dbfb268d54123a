/*
 * Evaluates a formula while reading it, by recursive descent and without building a tree.
 * Calculate optionally normalises the text, loads the first token and calls Sum, which goes down
 * through Product, Power and Signed to Primary; Primary goes back to Sum for parentheses and on to
 * Function for names. Each parsing step expects the current token in m_token and leaves there the
 * first one it did not use. Arithmetic errors are noted in m_error while the calculation goes on,
 * and a token left over at the end is a syntax error.
 */
#include "core/FormulaParser.h"

#include "core/AsciiChars.h"
#include "core/CaseTables.h"
#include "core/FormulaMath.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

using tx::core::IsAsciiDigit;

namespace {

// Message ids of the evaluator.

// Function names in matching order (a longer name before any shorter name that begins it);
// the constants of CPhysConst follow them in the parser's name list.
enum FunctionName {
    // Values index kFunctionNames, so both lists must keep the same order; entry 0 there is an
    // empty filler.
    kPi = 1,
    kAbs,
    kSqrt,
    kSinh,
    kCosh,
    kTanh,
    kArctan,
    kLn,
    kLog,
    kExp,
    kSin,
    kCos,
    kTan,
    kCot,
    kArcsin,
    kArccos,
    kInt,
    kRad,
    kDeg,
    kSign,
    kArsinh,
    kArcosh,
    kArtanh,
    kKgv,
    kGgt,
    kFirstConstant
};

constexpr std::string_view kFunctionNames[] = {
    "",    "PI",  "ABS",  "SQRT",   "SINH",   "COSH",   "TANH",   "ARCTAN", "LN",
    "LOG", "EXP", "SIN",  "COS",    "TAN",    "COT",    "ARCSIN", "ARCCOS", "INT",
    "RAD", "DEG", "SIGN", "ARSINH", "ARCOSH", "ARTANH", "KGV",    "GGT"};
// Catches a missing or extra name, not two names swapped.
static_assert(std::size(kFunctionNames) == kFirstConstant);

constexpr double kPiValue = 3.141592653589793;
// Calculate puts this in place of x = 0, so that 1/x gives a huge finite number instead of a
// division by zero.
constexpr double kSmallestX = 1.1754943508222875e-38;

std::string_view NameAt(int index) {
    return index < kFirstConstant ? kFunctionNames[index]
                                  : CPhysConst::NameAt(index - kFirstConstant + 1);
}

int NameCount() {
    return kFirstConstant + CPhysConst::GetCount() - 1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (!CharsEqual(text[i], prefix[i], true))
            return false;
    return true;
}

// Where a replacement of the normalisation applies.
enum class Guard {
    Anywhere,
    // A factor "(1)" is dropped only where the product it stands in ends: "2*(1)^3" and
    // "ARCTAN(1)*4" keep it, since dropping it would change their value.
    BeforeSumOrProductEnd,
    // "2/(1)*4" keeps its factor: it is worth 8, while "2/4" would be 0.5.
    AfterSumOrProductStart,
};

bool GuardHolds(Guard guard, const std::string& text, size_t pos, size_t length) {
    switch (guard) {
    case Guard::BeforeSumOrProductEnd:
        return pos + length == text.size() ||
               std::string_view(")+-*/").find(text[pos + length]) != std::string_view::npos;
    case Guard::AfterSumOrProductStart:
        return pos == 0 || std::string_view("(+-*").find(text[pos - 1]) != std::string_view::npos;
    default:
        return true;
    }
}

// One pass from left to right: text put in is not searched again, and the guards look at the
// neighbours in the unchanged input.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, Guard guard) {
    std::string out;
    size_t start = 0;
    for (size_t pos; (pos = text.find(from, start)) != std::string::npos;) {
        if (!GuardHolds(guard, text, pos, from.size())) {
            // A refused match advances by one character, so a match overlapping it can still be
            // found.
            out.append(text, start, pos + 1 - start);
            start = pos + 1;
            continue;
        }
        out.append(text, start, pos - start).append(to);
        start = pos + from.size();
    }
    if (start == 0)
        return;
    out.append(text, start, std::string::npos);
    text.swap(out);
}

// Index of the parenthesis matching each one, or npos for an unmatched one.
std::vector<size_t> MatchParentheses(const std::string& text) {
    std::vector<size_t> match(text.size(), std::string::npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            // The innermost open parenthesis is on top of the stack; a ')' with none open keeps
            // npos, as does a '(' that is not closed.
            match[i] = open.back();
            match[open.back()] = i;
            open.pop_back();
        }
    }
    return match;
}

// Removes parentheses that enclose the whole formula: «((a+b))» gives «a+b», «(a)+(b)» stays.
// Only a pair whose '(' opens the text and whose matching ')' ends it is removed.
void StripEnclosing(std::string& text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return;
    const std::vector<size_t> match = MatchParentheses(text);
    // For "((a+b))", 7 characters, match[0] is 6 and match[1] is 5, so two layers go and substr(2,
    // 3) keeps "a+b".
    size_t layers = 0;
    while (layers < text.size() / 2 && text[layers] == '(' &&
           match[layers] == text.size() - 1 - layers)
        ++layers;
    text = text.substr(layers, text.size() - 2 * layers);
}

// Removes a pair of parentheses directly enclosed by another pair: «2*((x))» gives «2*(x)».
void StripDoubled(std::string& text) {
    if (text.find("((") == std::string::npos)
        return; // no pair can be directly enclosed by another
    const std::vector<size_t> match = MatchParentheses(text);
    // Pairs are marked first and removed afterwards, so the indexes in match stay valid;
    // "2*(((a)))" loses its two inner pairs in one go.
    std::vector<bool> drop(text.size(), false);
    for (size_t open = 1; open < text.size(); ++open) {
        const size_t close = match[open];
        if (text[open] != '(' || close == std::string::npos || close + 1 >= text.size())
            continue;
        if (text[open - 1] == '(' && match[open - 1] == close + 1)
            drop[open] = drop[close] = true;
    }
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (!drop[i])
            out += text[i];
    text.swap(out);
}

// Rewrites the text before parsing. The order of the table counts: blanks go first because the
// later patterns contain none, and square and curly brackets become round before the patterns that
// look for "(1)" or "(x)". Letter case must match exactly, so "(X)" stays as written.
void Normalise(std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos)
        return;
    struct Replacement {
        std::string_view from, to;
        Guard guard;
    };
    static constexpr Replacement kReplacements[] = {{" ", "", Guard::Anywhere},
                                                    {",", ".", Guard::Anywhere},
                                                    {"[", "(", Guard::Anywhere},
                                                    {"{", "(", Guard::Anywhere},
                                                    {"]", ")", Guard::Anywhere},
                                                    {"}", ")", Guard::Anywhere},
                                                    {"*(1)", "", Guard::BeforeSumOrProductEnd},
                                                    {"(1)*", "", Guard::AfterSumOrProductStart},
                                                    {"*(x)", "*x", Guard::Anywhere},
                                                    {"((x)*", "(x*", Guard::Anywhere},
                                                    {"+(x)*", "+x*", Guard::Anywhere},
                                                    {"-(x)*", "-x*", Guard::Anywhere},
                                                    {"*(x)*", "*x*", Guard::Anywhere},
                                                    {"(sin(x))", "sin(x)", Guard::Anywhere},
                                                    {"(cos(x))", "cos(x)", Guard::Anywhere},
                                                    {"(cot(x))", "cot(x)", Guard::Anywhere},
                                                    {"(tan(x))", "tan(x)", Guard::Anywhere},
                                                    {"(exp(x))", "exp(x)", Guard::Anywhere},
                                                    {"(log(x))", "log(x)", Guard::Anywhere},
                                                    {"(ln(x))", "ln(x)", Guard::Anywhere}};
    for (const Replacement& r : kReplacements)
        ReplaceAll(text, r.from, r.to, r.guard);
    StripEnclosing(text);
    const size_t first = text.find_first_not_of("+ ");
    text.erase(0, first == std::string::npos ? text.size() : first);
    // NextToken skips blanks but not tabs or line ends, which would be reported as a syntax error.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n' || text.back() == '\v' || text.back() == '\f'))
        text.pop_back();
    StripDoubled(text);
}

Chaine PositionMessage(int position) {
    const Chaine format = tx::core::ResourceText(tx::res::ids::kFormulaErrorAtPosition);
    const std::string_view text(format, static_cast<size_t>(format.GetLength()));
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    std::string out(text);
    // Plain text search, so the message does not serve as a printf format; without "%d" it stays
    // as it is.
    const size_t at = out.find("%d");
    if (at != std::string::npos)
        out.replace(at, 2, digits, static_cast<size_t>(end - digits));
    return Chaine(out.c_str());
}

} // namespace

int CFormulaParser::SetVariable(int index, double value) {
    // Other indexes are ignored, though the index is returned either way; in formulas A reads 1
    // and H reads 8.
    if (index >= 1 && index <= 9)
        m_vars[index] = value;
    return index;
}

double CFormulaParser::Calculate(Chaine formula, double x, int& errorPos, Chaine& errorText,
                                 bool simplify) {
    // An empty formula is worth 0 and leaves errorPos and errorText as the caller had them.
    if (formula.IsEmpty() || *static_cast<const char*>(formula) == 0)
        return 0.0;
    m_error.Empty();
    try {
        m_formula = static_cast<const char*>(formula);
        if (simplify)
            Normalise(m_formula);
        m_x = x == 0.0 ? kSmallestX : x;
        m_next = 0;
        m_depth = 0;
        NextToken();
        const double value = Sum();
        // Unused text means a syntax error, and the value read so far is still returned: "2?3"
        // gives 2 with errorPos 2. The position counts from 1 in m_formula, thus after
        // normalisation: the '?' of "2 * 3 ?" is at 4 when simplified and at 7 otherwise.
        if (m_token != 0) {
            errorPos = static_cast<int>(m_tokenIndex) + 1;
            errorText = PositionMessage(errorPos);
            errorText += m_error;
        } else {
            // Arithmetic errors show in errorText alone: "1/0" gives 1 with errorPos 0.
            errorText = m_error;
            errorPos = 0;
        }
        return value;
    } catch (const std::exception& e) {
        errorText = tx::core::ResourceText(tx::res::ids::kFormulaSystemError);
        errorText += e.what();
        return 0.0;
    }
}

void CFormulaParser::SetError(unsigned id) {
    // A later error replaces an earlier one, so the last is the one shown.
    m_error = tx::core::ResourceText(id);
}

void CFormulaParser::NextToken() {
    while (m_next < m_formula.size() && m_formula[m_next] == ' ')
        ++m_next;
    if (m_next >= m_formula.size()) {
        m_token = 0;
        m_tokenIndex = m_formula.size();
        return;
    }
    m_tokenIndex = m_next;
    m_token = m_formula[m_next++];
}

// An operation whose result is not a finite number is an error like the others: it keeps its
// left value, so no infinity or NaN ever reaches a price or quantity.
double CFormulaParser::Sum() {
    double value = Product();
    while (m_token == '+' || m_token == '-') {
        const bool add = m_token == '+';
        NextToken();
        const double right = Product();
        const double result = add ? value + right : value - right;
        if (std::isfinite(result))
            value = result;
        else
            SetError(tx::res::ids::kFormulaUnknownError);
    }
    return value;
}

double CFormulaParser::Product() {
    double value = Power();
    while (m_token == '*' || m_token == '/') {
        const bool multiply = m_token == '*';
        NextToken();
        const double right = Power();
        if (!multiply && right == 0.0) {
            // The left value stands and the loop goes on: "6/0*2" reports the error and gives 12.
            SetError(tx::res::ids::kFormulaDivisionByZero);
            continue;
        }
        const double result = multiply ? value * right : value / right;
        if (std::isfinite(result))
            value = result;
        else
            SetError(tx::res::ids::kFormulaUnknownError);
    }
    return value;
}

// Powers group from the left, so 2^3^2 is 64. Both sides come from Signed, so a minus binds
// tighter than the power: -2^2 is 4 and 2^-3 is 0.125.
double CFormulaParser::Power() {
    double value = Signed();
    while (m_token == '^') {
        NextToken();
        const double exponent = Signed();
        // A base of 0 or less needs a whole exponent of magnitude above 1: (-2)^3 gives -8, while
        // (-4)^0.5 reports an error and stays -4.
        if (value <= 0.0 && !(exponent == std::trunc(exponent) && std::fabs(exponent) > 1.0)) {
            SetError(tx::res::ids::kFormulaNegativeRoot);
            continue;
        }
        const double result = std::pow(value, exponent);
        if (std::isfinite(result))
            value = result;
        else
            SetError(tx::res::ids::kFormulaUnknownError);
    }
    return value;
}

double CFormulaParser::Signed() {
    if (m_token != '-')
        return Primary();
    NextToken();
    return -Primary();
}

// Reads one operand. A token that starts none gives 0 and is not consumed, which leaves it to the
// operator loops above or to the error position in Calculate.
double CFormulaParser::Primary() {
    if (m_token == 0)
        return 0.0;
    // Nested parentheses and function names recurse through here, so the limit bounds the stack
    // that a long run of '(' can use.
    if (m_depth >= kMaxDepth)
        return 0.0; // not consumed: reported at this position
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_depth);

    if (IsAsciiDigit(m_token) || m_token == '.')
        return Number();
    if (m_token == '(') {
        NextToken();
        const double value = Sum();
        // The ')' is taken if present; "(2+3" gives 5.
        if (m_token == ')')
            NextToken();
        return value;
    }
    if (m_token == 'X' || m_token == 'x') {
        NextToken();
        return m_x;
    }
    const std::string_view rest = std::string_view(m_formula).substr(m_tokenIndex);
    const int count = NameCount();
    // Starts at 1 because the empty name at 0 is a prefix of every text and would match at once.
    for (int i = 1; i < count; ++i) {
        const std::string_view name = NameAt(i);
        if (StartsWithNoCase(rest, name)) {
            m_next = m_tokenIndex + name.size();
            NextToken();
            return Function(i);
        }
    }
    // Variable letters come after the names; tested earlier, the A of ABS or the C of COS would be
    // read as a variable.
    const char upper = ToUpperChar(m_token);
    if (upper >= 'A' && upper <= 'H') {
        NextToken();
        return m_vars[upper - 'A' + 1];
    }
    return 0.0;
}

double CFormulaParser::Number() {
    size_t end = m_tokenIndex;
    // The run stops before an E, so from_chars cannot read an exponent; E is left to the names and
    // variables.
    while (end < m_formula.size() && (IsAsciiDigit(m_formula[end]) || m_formula[end] == '.'))
        ++end;
    const char* first = m_formula.data() + m_tokenIndex;
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(first, m_formula.data() + end, value);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double is an error rather than an infinite price; a fraction
        // too small to represent reads as 0.
        value = 0.0;
        const std::string_view run(first, static_cast<size_t>(stop - first));
        // from_chars reports too large and too small alike; a nonzero digit before the point tells
        // that the number was too large.
        if (run.substr(0, run.find('.')).find_first_not_of('0') != std::string_view::npos)
            SetError(tx::res::ids::kFormulaUnknownError);
    } else if (ec != std::errc()) {
        value = 0.0; // a lone point
    }
    // The whole run is passed, so a lone point, which from_chars refuses, is consumed and reads as
    // 0.
    m_next = end;
    NextToken();
    return value;
}

// Takes one Primary as argument, so parentheses are optional: SQRT4+5 is 2+5 = 7. Names that need
// no argument go the same way: in "PI*2" Primary meets '*', gives 0 and consumes nothing.
double CFormulaParser::Function(int nameIndex) {
    const double arg = Primary();
    if (nameIndex >= kFirstConstant) {
        const double constant = CPhysConst::GetValue(NameAt(nameIndex));
        return constant != 0.0 ? constant : arg;
    }
    bool ok = true;
    double value = arg;
    switch (nameIndex) {
    case kPi:
        return kPiValue;
    case kAbs:
        value = std::fabs(arg);
        break;
    case kSqrt:
        ok = arg >= 0;
        value = std::sqrt(arg);
        break;
    case kSinh:
        value = std::sinh(arg);
        break;
    case kCosh:
        value = std::cosh(arg);
        break;
    case kTanh:
        value = std::tanh(arg);
        break;
    case kArctan:
        value = std::atan(arg);
        break;
    case kLn:
        ok = arg >= 0;
        value = std::log(arg);
        break;
    case kLog:
        ok = arg >= 0;
        value = std::log10(arg);
        break;
    case kExp:
        // EXP(50) reports an error and gives 50.
        ok = arg <= 41;
        value = std::exp(arg);
        break;
    case kSin:
        // Angles are in radians; SIN(RAD(30)) is about 0.5.
        value = std::sin(arg);
        break;
    case kCos:
        value = std::cos(arg);
        break;
    case kTan:
        ok = std::cos(arg) != 0;
        value = std::tan(arg);
        break;
    case kCot:
        value = tx::core::Cot(arg);
        break;
    case kArcsin:
        ok = std::fabs(arg) < 1;
        value = std::asin(arg);
        break;
    case kArccos:
        ok = std::fabs(arg) <= 1;
        value = std::acos(arg);
        break;
    case kInt:
        value = std::trunc(arg);
        break;
    case kRad:
        value = tx::core::DegToRad(arg);
        break;
    case kDeg:
        value = tx::core::RadToDeg(arg);
        break;
    case kSign:
        value = tx::core::Sign(arg);
        break;
    case kArsinh:
        value = tx::core::Arsinh(arg);
        break;
    case kArcosh:
        ok = std::fabs(arg) >= 1;
        value = tx::core::Arcosh(arg);
        break;
    case kArtanh:
        ok = std::fabs(arg) <= 1;
        value = tx::core::Artanh(arg);
        break;
    default:
        break; // KGV and GGT give their argument
    }
    // The finite test catches what the range tests let pass: LN(0) is minus infinity, so the error
    // is set and the argument 0 comes back.
    if (ok && std::isfinite(value))
        return value;
    SetError(tx::res::ids::kFormulaUnknownError);
    return arg;
}
