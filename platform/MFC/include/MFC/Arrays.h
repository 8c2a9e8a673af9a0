/*
 * Implements the array interface of MFC on one std::vector per array. Element access goes through
 * Check, which turns a bad index into an exception, while SetAtGrow and InsertAt extend the array
 * instead. The named arrays at the end fix the element type and inherit this behaviour. Pointers,
 * references and iterators into an array become invalid when it has to reallocate.
 */
#pragma once
// MFC's array classes over std::vector. Indexes are checked: an index out of range
// throws, as MFC's debug build asserts.
#include "MFC/CString.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;
    virtual ~CArray() = default;
    // Arrays can be copied and returned by value, which MFC's own do not allow; LayersOfKinds
    // relies on it.
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    INT_PTR GetSize() const { return (INT_PTR)m_data.size(); }
    INT_PTR GetCount() const { return (INT_PTR)m_data.size(); }
    // -1 for an empty array, so a loop up to and including this bound does not run.
    INT_PTR GetUpperBound() const { return (INT_PTR)m_data.size() - 1; }
    bool IsEmpty() const { return m_data.empty(); }
    // A negative size is treated as 0. The second parameter, MFC's growth step, is accepted and
    // ignored because the vector manages its own capacity.
    void SetSize(INT_PTR newSize, INT_PTR = -1) { m_data.resize((size_t)std::max<INT_PTR>(newSize, 0)); }
    void RemoveAll() { m_data.clear(); }
    // RemoveAll keeps the capacity; this asks the vector to give back what it does not use.
    void FreeExtra() { m_data.shrink_to_fit(); }

    const TYPE& GetAt(INT_PTR i) const { return m_data.at(Check(i)); }
    TYPE& GetAt(INT_PTR i) { return m_data.at(Check(i)); }
    void SetAt(INT_PTR i, ARG_TYPE v) { m_data.at(Check(i)) = v; }
    TYPE& ElementAt(INT_PTR i) { return m_data.at(Check(i)); }
    const TYPE& ElementAt(INT_PTR i) const { return m_data.at(Check(i)); }
    const TYPE& operator[](INT_PTR i) const { return m_data.at(Check(i)); }
    TYPE& operator[](INT_PTR i) { return m_data.at(Check(i)); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    INT_PTR Add(ARG_TYPE v)
    {
        m_data.push_back(v);
        return (INT_PTR)m_data.size() - 1;
    }
    // Fills the gap with default values: in an array of two, setting index 4 gives size 5 with
    // indexes 2 and 3 defaulted.
    void SetAtGrow(INT_PTR i, ARG_TYPE v)
    {
        if (i < 0)
            throw std::out_of_range("CArray::SetAtGrow");
        if ((size_t)i >= m_data.size())
            m_data.resize((size_t)i + 1);
        m_data[(size_t)i] = v;
    }
    // Returns the index of the first appended element, which is the size before the call.
    INT_PTR Append(const CArray& other)
    {
        INT_PTR first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (this != &other)
            m_data = other.m_data;
    }
    // An index equal to the size appends. Beyond it the array is padded first: inserting one
    // element at 4 into an array of two gives size 5.
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1)
    {
        if (i < 0)
            throw std::out_of_range("CArray::InsertAt");
        if ((size_t)i > m_data.size())
            m_data.resize((size_t)i);
        m_data.insert(m_data.begin() + i, (size_t)count, v);
    }
    // The start index must exist even for a count of 0. With five elements, RemoveAt(3, 2) removes
    // the last two, while a count of 3 throws and leaves the array unchanged.
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        Check(i);
        if (count < 0 || (size_t)(i + count) > m_data.size())
            throw std::out_of_range("CArray::RemoveAt");
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }

    // Standard iteration for the stand-ins' own code.
    typename std::vector<TYPE>::iterator begin() { return m_data.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_data.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_data.end(); }

protected:
    // Negative values are tested before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    size_t Check(INT_PTR i) const
    {
        if (i < 0 || (size_t)i >= m_data.size())
            throw std::out_of_range("CArray index out of range");
        return (size_t)i;
    }
    std::vector<TYPE> m_data;
};

class CStringArray : public CArray<CString, const CString&>
{
public:
    // An Add declared here hides the one in CArray, so the CString form has to be repeated beside
    // the one for plain text.
    INT_PTR Add(const wchar_t* text) { return CArray::Add(CString(text)); }
    INT_PTR Add(const CString& text) { return CArray::Add(text); }
};
class CUIntArray : public CArray<UINT, UINT>
{
};
class CDWordArray : public CArray<DWORD, DWORD>
{
};
class CWordArray : public CArray<WORD, WORD>
{
};
class CByteArray : public CArray<BYTE, BYTE>
{
};
// Holds bare pointers; removing elements or destroying the array does not free what they point to.
class CPtrArray : public CArray<void*, void*>
{
};
class CObject;
// Pointers to objects that the array does not own.
class CObArray : public CArray<CObject*, CObject*>
{
};
