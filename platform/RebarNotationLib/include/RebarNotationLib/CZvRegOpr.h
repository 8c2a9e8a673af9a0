#pragma once
// The rebar notation of the application: how bars, numbers and sizes are written, and
// the check of a text against a sample of a notation.
//
// A sample is a regular expression in which a part between two "$" stands for a notation:
//   - a stored name: $shishu$ a real number, $zhengshu$ a whole number with or without a
//     sign, $zhengzs$ a positive whole number;
//   - a written example, of upper-case letters, digits and the signs . @ * / + - ~: it
//     stands for every text written the same way. A grade letter (A to F) stands for any
//     grade letter, a number for any number (with decimals when the example's number has
//     a point), everything else for itself: "$A6.5@100$" passes "C8@200" and "A6.5@150",
//     "$500*500$" passes "400*600".
// A "$" that opens no such part is the regular expression's own (an end anchor). Samples
// combine as expressions do: "($A6.5@100$)|($5A6.5$)". A few samples are stored whole:
// "A8-500+2B20" (the rebar of slab-like components: bars with a spacing or a count,
// joined by "+"), also when written between "$". The whole text must match.
//
// A stirrup or tie-bar text can also be read as a notation type: the check then puts the
// values it read into records of the type's class (grade, diameter, spacings, counts).
#include "MFC/Afx.h"

#include <memory>
#include <vector>

namespace zvregopr
{
// The notation types whose texts are read into records. Each is written as below (grade
// letter A to F, diameter with or without decimals, whole spacings and counts):
enum ZvRegDataType
{
    ZvReg_GJ = 15,  // stirrup, one spacing: A8@200
    ZvReg_GJ2 = 16, // stirrup, one spacing, limbs: A8@200(2)
    ZvReg_GJ3 = 17, // stirrup, end and middle spacing: A8@100/200
    ZvReg_GJ6 = 21, // stirrup, two spacings, limbs: A8@100/200(4)
    ZvReg_GJ9 = 23, // stirrup, two spacings, limbs of each: A8@100(4)/200(2)
    ZvReg_LJ = 24,  // tie bars, rows and one spacing: 2A6@400
    ZvReg_LJ2 = 25, // tie bars, rows and two spacings: 2A6@200/400
    ZvReg_LJ3 = 26, // tie bars, rows, two spacings and limbs: 2A6@200/400(2)
};
} // namespace zvregopr

// A record read from a text of one notation type.
class CZvRegDataBase
{
public:
    explicit CZvRegDataBase(zvregopr::ZvRegDataType type) : m_type(type) {}
    virtual ~CZvRegDataBase() = default;
    zvregopr::ZvRegDataType GetType() const { return m_type; }

private:
    zvregopr::ZvRegDataType m_type;
};

// A bar: its grade letter and diameter.
class CZvRegDataSteelBase : public CZvRegDataBase
{
public:
    CZvRegDataSteelBase(zvregopr::ZvRegDataType type, const CString& rank, double dia)
        : CZvRegDataBase(type), m_strRank(rank), m_dDia(dia)
    {
    }
    CString GetGjRankAsStr() const { return m_strRank; }
    double GetDiaAsDouble() const { return m_dDia; }

private:
    CString m_strRank;
    double m_dDia;
};

// A bar at one spacing.
class CZvRegDataGJ : public CZvRegDataSteelBase
{
public:
    CZvRegDataGJ(zvregopr::ZvRegDataType type, const CString& rank, double dia, int jj)
        : CZvRegDataSteelBase(type, rank, dia), m_iJj(jj)
    {
    }
    int GetJjAsInt() const { return m_iJj; }

private:
    int m_iJj;
};

// A bar at one spacing with its limbs.
class CZvRegDataGJ2 : public CZvRegDataGJ
{
public:
    CZvRegDataGJ2(zvregopr::ZvRegDataType type, const CString& rank, double dia, int jj, int limbs)
        : CZvRegDataGJ(type, rank, dia, jj), m_iLimbs(limbs)
    {
    }
    int GetZsAsInt() const { return m_iLimbs; }

private:
    int m_iLimbs;
};

// A bar at an end spacing and a middle spacing.
class CZvRegDataGJ3 : public CZvRegDataGJ
{
public:
    CZvRegDataGJ3(zvregopr::ZvRegDataType type, const CString& rank, double dia, int jj, int jj2)
        : CZvRegDataGJ(type, rank, dia, jj), m_iJj2(jj2)
    {
    }
    int GetJj2AsInt() const { return m_iJj2; }

private:
    int m_iJj2;
};

// Two spacings with the limbs of the stirrup.
class CZvRegDataGJ6 : public CZvRegDataGJ3
{
public:
    CZvRegDataGJ6(zvregopr::ZvRegDataType type, const CString& rank, double dia, int jj, int jj2, int limbs)
        : CZvRegDataGJ3(type, rank, dia, jj, jj2), m_iLimbs(limbs)
    {
    }
    int GetZsAsInt() const { return m_iLimbs; }

private:
    int m_iLimbs;
};

// Two spacings, each with its own limbs.
class CZvRegDataGJ9 : public CZvRegDataGJ3
{
public:
    CZvRegDataGJ9(zvregopr::ZvRegDataType type, const CString& rank, double dia, int jj, int limbs, int jj2,
                  int limbs2)
        : CZvRegDataGJ3(type, rank, dia, jj, jj2), m_iLimbs(limbs), m_iLimbs2(limbs2)
    {
    }
    int GetZsAsInt() const { return m_iLimbs; }
    int GetZs2AsInt() const { return m_iLimbs2; }

private:
    int m_iLimbs;
    int m_iLimbs2;
};

// Rows of tie bars at one spacing.
class CZvRegDataLJ : public CZvRegDataGJ
{
public:
    CZvRegDataLJ(zvregopr::ZvRegDataType type, int rows, const CString& rank, double dia, int jj)
        : CZvRegDataGJ(type, rank, dia, jj), m_iRows(rows)
    {
    }
    int GetNumAsInt() const { return m_iRows; }

private:
    int m_iRows;
};

// Rows of tie bars at two spacings.
class CZvRegDataLJ2 : public CZvRegDataGJ3
{
public:
    CZvRegDataLJ2(zvregopr::ZvRegDataType type, int rows, const CString& rank, double dia, int jj, int jj2)
        : CZvRegDataGJ3(type, rank, dia, jj, jj2), m_iRows(rows)
    {
    }
    int GetNumAsInt() const { return m_iRows; }

private:
    int m_iRows;
};

// Rows of tie bars at two spacings, with their limbs.
class CZvRegDataLJ3 : public CZvRegDataLJ2
{
public:
    CZvRegDataLJ3(zvregopr::ZvRegDataType type, int rows, const CString& rank, double dia, int jj, int jj2,
                  int limbs)
        : CZvRegDataLJ2(type, rows, rank, dia, jj, jj2), m_iLimbs(limbs)
    {
    }
    int GetZsAsInt() const { return m_iLimbs; }

private:
    int m_iLimbs;
};

// The records a check read, owned by the container and deleted with it.
template <class TYPE> class CZvRegDataContainerTemp
{
public:
    CZvRegDataContainerTemp() = default;
    CZvRegDataContainerTemp(const CZvRegDataContainerTemp&) = delete;
    CZvRegDataContainerTemp& operator=(const CZvRegDataContainerTemp&) = delete;
    int GetSize() const { return (int)m_records.size(); }
    // The record at the index, or null out of range.
    TYPE* GetAt(int index) const
    {
        return index >= 0 && index < GetSize() ? m_records[(size_t)index].get() : nullptr;
    }
    void Add(std::unique_ptr<TYPE> record) { m_records.push_back(std::move(record)); }
    void RemoveAll() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<TYPE>> m_records;
};

class CZvRegDataContainer : public CZvRegDataContainerTemp<CZvRegDataBase>
{
};

class CZvRegOpr
{
public:
    // 1 when the text is written in the notation that the sample stands for; 0 when it is
    // not, and for a sample that is not a valid expression.
    static int CheckValue_Face(const CString& sample, const CString& text);
    // 1 when the text passes the check or is the beginning of a text that does (the input
    // so far of a field the sample governs); 0 otherwise and for an invalid sample.
    static int CheckValue_Prefix(const CString& sample, const CString& text);
    // The same check for a pattern of the same kind: "$500*500$" passes the size "600*400".
    static int CheckValue(const CString& pattern, const CString& text);
    // 1 when the text is a value of the data type: 2 a positive whole number ($zhengzs$);
    // any other type has no rule here and passes. 0 when it is not.
    static int CheckValue(const CString& text, int dataType);
    // Nonzero when the whole text is written as the notation type stands for; the container
    // is emptied and receives the record read. 0, and no record, when it is not or for a
    // type that is not read here.
    static int CheckValue(zvregopr::ZvRegDataType type, const CString& text, CZvRegDataContainer& records);
};
