#pragma once
// A value bound to a parameter of an SQL statement: NULL, an integer, a double, a
// text or a blob. Outside input reaches SQL only this way, never inside the text.
#include "MFC/CString.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

class CZVSqlValue
{
public:
    using Bytes = std::vector<BYTE>;
    using Value = std::variant<std::monostate, long long, double, std::wstring, Bytes>;

    CZVSqlValue() = default; // NULL
    CZVSqlValue(std::nullptr_t) {}
    template <std::integral T> CZVSqlValue(T value) : m_value((long long)value) {}
    template <std::floating_point T> CZVSqlValue(T value) : m_value((double)value) {}
    CZVSqlValue(const wchar_t* text) : m_value(text ? Value(std::wstring(text)) : Value()) {}
    CZVSqlValue(const CString& text) : m_value(std::wstring(text.GetString(), (size_t)text.GetLength())) {}
    CZVSqlValue(std::wstring text) : m_value(std::move(text)) {}
    CZVSqlValue(Bytes bytes) : m_value(std::move(bytes)) {}
    static CZVSqlValue Blob(const BYTE* data, int length)
    {
        return CZVSqlValue(Bytes(data, data + (data && length > 0 ? length : 0)));
    }

    const Value& Get() const { return m_value; }
    bool IsNull() const { return m_value.index() == 0; }

private:
    Value m_value;
};
