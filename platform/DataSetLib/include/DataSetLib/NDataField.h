#pragma once
// One field (column) of a data set: its name, type and key flag. The set owns its
// fields; GetField hands out a pointer that stays valid until the field list changes.
#include "DataSetLib/FieldType.h"
#include "MFC/CString.h"

class NDataField
{
public:
    NDataField() = default;
    NDataField(LPCTSTR name, int type, int size) : m_name(name), m_type(type), m_size(size) {}

    const CString& GetFieldName() const { return m_name; }
    int GetFieldDataType() const { return m_type; }
    int GetFieldSize() const { return m_size; }
    BOOL IsPK() const { return m_pk; }
    // True when the field's value goes to the database as a blob (binary bytes),
    // false when it is written as text or a number.
    BOOL IsUpdateAsBlobFiled() const { return m_type == ftBlob ? TRUE : FALSE; }

    void SetPK(BOOL pk) { m_pk = pk ? TRUE : FALSE; }

private:
    CString m_name;
    int m_type = ftWideString;
    int m_size = 0;
    BOOL m_pk = FALSE;
};
