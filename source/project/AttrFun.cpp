#include "AttrFun.h"
#include "TieRuleGrammar.h"

#include "CommonBase/zvcommon.h"
#include "RebarNotationLib/CZvRegOpr.h"

#include <cwchar>

namespace
{
const TCHAR kSameDia[] = _T("直径同箍筋");
const TCHAR kSameDiaRule[] = _T("d$直径同箍筋");
const TCHAR kDefaultRule[] = _T("B<10000$直径同箍筋");

// What a tie bar takes from the stirrup.
struct StirrupValues
{
    CString rank;
    double dia = 0;
    int jj2 = 0;
};

// A record with two spacings gives its second; one with one spacing gives that.
template <class Record> bool Take(CZvRegDataBase* base, StirrupValues& out)
{
    const Record* record = dynamic_cast<const Record*>(base);
    if (!record)
        return false;
    out.rank = record->GetGjRankAsStr();
    out.dia = record->GetDiaAsDouble();
    if constexpr (requires { record->GetJj2AsInt(); })
        out.jj2 = record->GetJj2AsInt();
    else
        out.jj2 = record->GetJjAsInt();
    return true;
}

// The stirrup read under the eight notation types, in this order; the first whose check
// passes with a record gives the values.
bool ReadStirrup(const CString& stirrup, StirrupValues& out)
{
    using namespace zvregopr;
    using Reader = bool (*)(CZvRegDataBase*, StirrupValues&);
    struct Try
    {
        ZvRegDataType type;
        Reader take;
    };
    static const Try kTries[] = {
        {ZvReg_GJ6, &Take<CZvRegDataGJ6>}, {ZvReg_GJ3, &Take<CZvRegDataGJ3>},
        {ZvReg_GJ9, &Take<CZvRegDataGJ9>}, {ZvReg_GJ2, &Take<CZvRegDataGJ2>},
        {ZvReg_GJ, &Take<CZvRegDataGJ>},   {ZvReg_LJ3, &Take<CZvRegDataLJ3>},
        {ZvReg_LJ2, &Take<CZvRegDataLJ2>}, {ZvReg_LJ, &Take<CZvRegDataLJ>},
    };
    for (const Try& t : kTries)
    {
        CZvRegDataContainer records;
        if (!CZvRegOpr::CheckValue(t.type, stirrup, records))
            continue;
        for (int i = 0; i < records.GetSize(); ++i)
            if (CZvRegDataBase* record = records.GetAt(i))
            {
                if (t.take(record, out))
                    return true;
                break;
            }
    }
    return false;
}

CString Spacing(const StirrupValues& v)
{
    return zvcommon::SimpleStr(2.0 * v.jj2, 3);
}

// Test bits: 1 B greater than N, 2 less, 4 equal.
bool Holds(int bits, double b, double n)
{
    const int relation = b > n ? 1 : b < n ? 2 : b == n ? 4 : 0;
    return (bits & relation) != 0;
}

// One piece of a condition (B cut out) against the width; a piece that does not parse
// is false.
bool PieceHolds(const CString& piece, double b)
{
    int bits = 0;
    CString number;
    return TieRuleGrammar::ParsePiece(piece, bits, number) && Holds(bits, b, _wtof(number.GetString()));
}

bool ConditionHolds(const CString& condition, const CString& width)
{
    CStringArray pieces;
    TieRuleGrammar::Pieces(condition, pieces);
    const double b = _wtof(width.GetString());
    if (pieces.GetSize() == 1)
        return PieceHolds(pieces[0], b);
    if (pieces.GetSize() == 2)
        return PieceHolds(pieces[0], b) && PieceHolds(pieces[1], b);
    return false;
}

// The notation from the result of the entry that held.
CString BuildResult(const CString& result, const CString& stirrup)
{
    if (result.Find(_T('@')) >= 0)
        return result;
    StirrupValues v;
    if (!ReadStirrup(stirrup, v))
        return result;
    if (result == kSameDia)
        return v.rank + zvcommon::SimpleStr(v.dia, 3) + _T("@") + Spacing(v);
    if (zvcommon::IsNumeric(result))
        return v.rank + result + _T("@") + Spacing(v);
    return result + _T("@") + Spacing(v);
}
} // namespace

namespace AttrFun
{
CString CreateLiangCMLJ(CString stirrup, CString rule, CString width)
{
    if (stirrup.IsEmpty() || width.IsEmpty())
        return CString();
    if (rule.Find(_T("d$")) >= 0 && rule != kSameDiaRule)
    {
        // A fixed diameter, whatever the width; written as the user wrote it.
        if (rule.Find(_T("d$")) != 0)
            return CString();
        StirrupValues v;
        if (!ReadStirrup(stirrup, v))
            return CString();
        return v.rank + rule.Mid(2) + _T("@") + Spacing(v);
    }
    if (rule.IsEmpty())
        rule = kDefaultRule;
    CStringArray conditions, results;
    zvcommon::Split(rule, _T(";"), _T("$"), conditions, results);
    bool found = rule == kSameDiaRule;
    CString current;
    for (int i = 0; i < (int)conditions.GetSize(); ++i)
    {
        current = results[i];
        if (ConditionHolds(conditions[i], width))
        {
            found = true;
            break;
        }
    }
    if (!found)
        return CString();
    const CString notation = BuildResult(current, stirrup);
    return CZvRegOpr::CheckValue_Face(_T("$A6.5@100$"), notation) ? notation : CString();
}
} // namespace AttrFun
