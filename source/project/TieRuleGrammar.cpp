/*
 * Turns a width condition into tests of B: Pieces cuts 300<B<=500 into 300< and <=500, and
 * ParsePiece reads these as bits 1 with 300 and bits 6 with 500.
 */
#include "TieRuleGrammar.h"

#include "CommonBase/zvcommon.h"

#include <cwchar>

namespace TieRuleGrammar
{
void Pieces(const CString& condition, CStringArray& pieces)
{
    pieces.RemoveAll();
    CStringArray cut;
    zvcommon::Split(condition, _T("B"), cut);
    for (INT_PTR i = 0; i < cut.GetSize(); ++i)
        if (!cut[i].IsEmpty())
            pieces.Add(cut[i]);
}

bool ParsePiece(const CString& piece, int& bits, CString& number)
{
    if (piece.GetLength() < 3)
        return false;
    struct Op
    {
        const TCHAR* text;
        int before; // B op N
        int after;  // N op B, as a test of B
    };
    // The two-character operators come first, because >=500 would otherwise match > and leave =500
    // as its number. A turned comparison swaps greater and less but keeps equal.
    static const Op kOps[] = {{_T(">="), 5, 6}, {_T("<="), 6, 5}, {_T(">"), 1, 2}, {_T("<"), 2, 1}};
    for (const Op& op : kOps)
    {
        const int len = (int)wcslen(op.text);
        const int p = piece.Find(op.text);
        if (p < 0)
            continue;
        if (p == 0)
        {
            bits = op.before;
            number = piece.Mid(len);
            return true;
        }
        if (p + len == piece.GetLength())
        {
            bits = op.after;
            number = piece.Left(p);
            return true;
        }
        return false;
    }
    return false;
}
} // namespace TieRuleGrammar
