#pragma once
// The host's growable array. Indexes are checked: an index out of range throws, as the
// host's debug build asserts.
#include <algorithm>
#include <stdexcept>
#include <vector>

template <class T> class AcArray
{
public:
    AcArray() = default;
    explicit AcArray(int physicalLength) { m_data.reserve((size_t)std::max(physicalLength, 0)); }

    int length() const { return (int)m_data.size(); }
    int logicalLength() const { return (int)m_data.size(); }
    bool isEmpty() const { return m_data.empty(); }
    AcArray& setLogicalLength(int n)
    {
        m_data.resize((size_t)std::max(n, 0));
        return *this;
    }
    AcArray& removeAll()
    {
        m_data.clear();
        return *this;
    }

    const T& at(int i) const { return m_data.at(Check(i)); }
    T& at(int i) { return m_data.at(Check(i)); }
    const T& operator[](int i) const { return at(i); }
    T& operator[](int i) { return at(i); }
    const T& first() const { return at(0); }
    const T& last() const { return at(length() - 1); }
    const T* asArrayPtr() const { return m_data.data(); }
    T* asArrayPtr() { return m_data.data(); }

    // Appends; returns the index of the new element.
    int append(const T& value)
    {
        m_data.push_back(value);
        return length() - 1;
    }
    AcArray& append(const AcArray& other)
    {
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return *this;
    }
    AcArray& insertAt(int i, const T& value)
    {
        if (i < 0 || i > length())
            throw std::out_of_range("AcArray::insertAt");
        m_data.insert(m_data.begin() + i, value);
        return *this;
    }
    AcArray& removeAt(int i)
    {
        m_data.erase(m_data.begin() + (std::ptrdiff_t)Check(i));
        return *this;
    }
    // Removes the first element equal to value; false when there is none.
    bool remove(const T& value)
    {
        auto it = std::find(m_data.begin(), m_data.end(), value);
        if (it == m_data.end())
            return false;
        m_data.erase(it);
        return true;
    }
    bool contains(const T& value) const
    {
        return std::find(m_data.begin(), m_data.end(), value) != m_data.end();
    }
    bool find(const T& value, int& index, int start = 0) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if (m_data[(size_t)i] == value)
            {
                index = i;
                return true;
            }
        return false;
    }

    bool operator==(const AcArray& other) const { return m_data == other.m_data; }

    // Standard iteration for the stand-ins' own code.
    typename std::vector<T>::iterator begin() { return m_data.begin(); }
    typename std::vector<T>::iterator end() { return m_data.end(); }
    typename std::vector<T>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_data.end(); }

private:
    size_t Check(int i) const
    {
        if (i < 0 || (size_t)i >= m_data.size())
            throw std::out_of_range("AcArray index out of range");
        return (size_t)i;
    }
    std::vector<T> m_data;
};

typedef AcArray<int> AcGeIntArray;
typedef AcArray<double> AcGeDoubleArray;
