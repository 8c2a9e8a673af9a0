// Numeric expressions of resource scripts: those of "#if" with C's operators, and the
// values of statements with the resource compiler's ("WS_CHILD | NOT WS_BORDER").
#include "ResourceScriptReader.h"

#include "Win32/ZvText.h"

namespace MFC::rcscript
{
namespace
{
struct Operator
{
    const wchar_t* text;
    int level; // binds tighter the higher it is
    // Not offered in a statement's value, where such an operator ends the expression.
    bool preprocessorOnly;
};

// Binary operators by C's precedence; "|" also joins the terms of a statement's value.
const Operator kOperators[] = {
    {L"||", 1, true},  {L"&&", 2, true},  {L"|", 3, false},  {L"^", 4, false}, {L"&", 5, false},
    {L"==", 6, true},  {L"!=", 6, true},  {L"<", 7, true},   {L">", 7, true},  {L"<=", 7, true},
    {L">=", 7, true},  {L"<<", 8, true},  {L">>", 8, true},  {L"+", 9, false}, {L"-", 9, false},
    {L"*", 10, false}, {L"/", 10, false}, {L"%", 10, false},
};

// A recursive descent parser that computes values as it reads. It moves the caller's position
// forward and serves one expression; after a failure it is not used again, so m_depth need not be
// restored then.
class Evaluator
{
public:
    Evaluator(const Files& files, const std::vector<Token>& tokens, size_t& pos, ExprMode mode)
        : m_files(files), m_tokens(tokens), m_pos(pos), m_mode(mode)
    {
    }

    int64_t Preprocessor() { return Conditional(); }

    // "A | B | NOT C": each term is added to base, or with NOT taken away from it.
    int64_t Statement(uint32_t base)
    {
        // Starts from the bits given by the caller. With base 0x50, "3 | NOT 0x10" goes to 0x53
        // and then to 0x43.
        uint64_t value = base;
        do
        {
            bool remove = AcceptWord(L"NOT");
            // Level 4 stops short of "|", which this loop must see itself to tell added terms from
            // removed ones. NOT covers the whole term: "NOT 4 + 1" removes the bits of 5.
            uint64_t term = (uint64_t)Binary(4);
            value = remove ? value & ~term : value | term;
        } while (AcceptPunct(L"|"));
        return Fit(value);
    }

private:
    // -- the grammar, loosest first

    int64_t Conditional()
    {
        int64_t condition = Binary(1);
        const Token& question = Peek();
        if (!AcceptPunct(L"?"))
            return condition;
        // Counted until both branches are read, as each may hold another "?" and recurse again.
        Deeper(question);
        int64_t whenTrue = Conditional();
        if (!AcceptPunct(L":"))
            FailHere("expected ':'");
        // Recursing here groups to the right: "a ? b : c ? d : e" reads as "a ? b : (c ? d : e)".
        int64_t whenFalse = Conditional();
        --m_depth;
        return condition ? whenTrue : whenFalse;
    }

    // Reads operators of minLevel or tighter. In "2 + 3 * 4" the right side of "+" takes in 3 * 4
    // first, giving 14.
    int64_t Binary(int minLevel)
    {
        int64_t left = Unary();
        while (const Operator* op = PeekOperator(minLevel))
        {
            Token at = m_tokens[m_pos++];
            // One level higher, so that equal operators group to the left: "10 - 4 - 3" is 6 - 3,
            // not 10 - 1.
            int64_t right = Binary(op->level + 1);
            left = Apply(*op, left, right, at);
        }
        return left;
    }

    // Unary operators are gathered first, so that a long run of them takes no stack.
    int64_t Unary()
    {
        std::vector<wchar_t> ops;
        while (true)
        {
            const Token& t = Peek();
            if (t.kind == Tok::Punct && (t.text == L"-" || t.text == L"+" || t.text == L"~" ||
                                         (t.text == L"!" && m_mode == ExprMode::Preprocessor)))
                ops.push_back(t.text[0]);
            else if (IsNot(t))
                ops.push_back(L'~');
            else
                break;
            ++m_pos;
        }
        uint64_t v = (uint64_t)Primary();
        // The operator nearest the number applies first: for "-~5", ~5 is -6 and its negation 6.
        // Unsigned arithmetic lets the lowest value be negated without overflow.
        for (auto it = ops.rbegin(); it != ops.rend(); ++it)
            v = *it == L'-' ? 0 - v : *it == L'~' ? ~v : *it == L'!' ? (uint64_t)(v == 0) : v;
        return Fit(v);
    }

    int64_t Primary()
    {
        const Token& t = Peek();
        if (t.kind == Tok::Number)
            return Fit(Literal(m_tokens[m_pos++]));
        if (t.kind == Tok::Ident)
            return Name(m_tokens[m_pos++]);
        // AcceptPunct moves on, but t still refers to the bracket, which is where a nesting error
        // is reported.
        if (AcceptPunct(L"("))
            return Parenthesised(t);
        FailHere("expected a number");
    }

    int64_t Parenthesised(const Token& open)
    {
        Deeper(open);
        // Brackets in a statement start again from 0, so a NOT inside them clears only bits set
        // inside: "0x30 | (3 | NOT 1)" is 0x30 | 2, or 0x32.
        int64_t v = m_mode == ExprMode::Preprocessor ? Conditional() : Statement(0);
        if (!AcceptPunct(L")"))
            FailHere("expected ')'");
        --m_depth;
        return v;
    }

    // Bounds the stack that brackets and "?" can take. Other recursion is short, since Binary asks
    // for a higher level each time and the table ends at 10.
    void Deeper(const Token& at)
    {
        if (++m_depth > kMaxNesting)
            Fail(m_files, at, "expression nested too deep");
    }

    // -- values

    uint64_t Literal(const Token& t) const
    {
        // The limit is unsigned, so a statement may write 0xFFFFFFFF, which Fit then turns into
        // -1.
        uint64_t limit = m_mode == ExprMode::Statement ? 0xFFFFFFFFull : ~0ull;
        if (t.overflow || t.number > limit)
            Fail(m_files, t, "number out of range");
        return t.number;
    }

    int64_t Name(const Token& t) const
    {
        long v = 0;
        if (BuiltinValue(Win32::ToUtf8(t.text), v))
            return v;
        if (m_mode == ExprMode::Preprocessor)
            return 0; // as C takes a name that no macro defines
        Fail(m_files, t, "unknown symbol");
    }

    int64_t Apply(const Operator& op, int64_t a, int64_t b, const Token& at) const
    {
        // Sums, differences and products use the unsigned copies, where overflow wraps instead of
        // being undefined. Comparisons and division use the signed values.
        const uint64_t ua = (uint64_t)a, ub = (uint64_t)b;
        const std::wstring& o = op.text;
        if (o == L"||")
            return a || b;
        if (o == L"&&")
            return a && b;
        if (o == L"|")
            return Fit(ua | ub);
        if (o == L"^")
            return Fit(ua ^ ub);
        if (o == L"&")
            return Fit(ua & ub);
        if (o == L"==")
            return a == b;
        if (o == L"!=")
            return a != b;
        if (o == L"<")
            return a < b;
        if (o == L">")
            return a > b;
        if (o == L"<=")
            return a <= b;
        if (o == L">=")
            return a >= b;
        if (o == L"+")
            return Fit(ua + ub);
        if (o == L"-")
            return Fit(ua - ub);
        if (o == L"*")
            return Fit(ua * ub);
        if (o == L"<<" || o == L">>")
        {
            // Shifting a 64-bit value by a negative count or by 64 and more is undefined, so it is
            // refused first.
            if (b < 0 || b > 63)
                Fail(m_files, at, "shift out of range");
            // Needs no Fit: shifts exist only in preprocessor mode, where Fit changes nothing. The
            // right shift keeps the sign, so -8 >> 1 is -4.
            return o == L"<<" ? (int64_t)(ua << b) : a >> b;
        }
        if (b == 0)
            Fail(m_files, at, "division by zero");
        // Dividing the lowest 64-bit value by -1 can trap, so the quotient is formed by negation
        // and the remainder is 0.
        if (b == -1) // the one quotient that overflows
            return o == L"/" ? Fit(0 - ua) : 0;
        return Fit((uint64_t)(o == L"/" ? a / b : a % b));
    }

    // A statement's values are 32 bits wide and wrap, as the resource compiler's do.
    int64_t Fit(uint64_t v) const
    {
        // Cuts to 32 bits and extends the sign again: 0x80000000 becomes -2147483648.
        return m_mode == ExprMode::Statement ? (int64_t)(int32_t)(uint32_t)v : (int64_t)v;
    }

    // -- tokens

    // The tokens end with a Tok::End, which no step passes.
    const Token& Peek() const { return m_tokens[m_pos]; }
    bool IsNot(const Token& t) const
    {
        // In preprocessor mode NOT is a name like any other.
        return m_mode == ExprMode::Statement && t.kind == Tok::Ident && t.text == L"NOT";
    }
    bool AcceptWord(const wchar_t* word)
    {
        if (Peek().kind == Tok::Ident && Peek().text == word)
            return ++m_pos, true;
        return false;
    }
    bool AcceptPunct(const wchar_t* p)
    {
        if (Peek().kind == Tok::Punct && Peek().text == p)
            return ++m_pos, true;
        return false;
    }
    // Looks without consuming, so an operator that binds too loosely is left for an outer Binary
    // call. Whole tokens are compared, so "||" does not match "|".
    const Operator* PeekOperator(int minLevel) const
    {
        const Token& t = Peek();
        if (t.kind != Tok::Punct)
            return nullptr;
        for (const Operator& op : kOperators)
            if (t.text == op.text && op.level >= minLevel &&
                (m_mode == ExprMode::Preprocessor || !op.preprocessorOnly))
                return &op;
        return nullptr;
    }
    [[noreturn]] void FailHere(const std::string& what) const { Fail(m_files, Peek(), what); }

    const Files& m_files;
    const std::vector<Token>& m_tokens;
    // The caller's own variable; after a successful run it stands on the first token not used.
    size_t& m_pos;
    ExprMode m_mode;
    int m_depth = 0;
};
} // namespace

// Does not demand that all tokens are used; what follows the expression is left to the caller. In
// preprocessor mode base is ignored.
int64_t Evaluate(const Files& files, const std::vector<Token>& tokens, size_t& pos, ExprMode mode,
                 uint32_t base)
{
    // Peek indexes without a bounds check and relies on this closing token. A breach is an error
    // of the calling code, not of the script, hence logic_error instead of Fail.
    if (tokens.empty() || tokens.back().kind != Tok::End || pos >= tokens.size())
        throw std::logic_error("expression tokens must end with Tok::End");
    Evaluator e(files, tokens, pos, mode);
    return mode == ExprMode::Preprocessor ? e.Preprocessor() : e.Statement(base);
}
} // namespace MFC::rcscript
