#pragma once
// CadBase's conversions between object ids, handles and handle texts. Each returns 1
// when it succeeded and 0 (the output untouched) when it did not.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace ZvFun
{
namespace cad
{
// The handle of a live object's id.
int Id2Handle(AcDbObjectId id, AcDbHandle& handle);
// The handle as text: upper-case hexadecimal without leading zeros ("1A3").
int Handle2Str(const AcDbHandle& handle, CString& text);
// A text of one to sixteen hexadecimal digits (either case) back to its handle.
int Str2Handle(const CString& text, AcDbHandle& handle);
// The id of the handle's object in db (null: the host's working database).
int Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db = nullptr);
} // namespace cad

// Empties out and appends the values of in, in their order.
void UIntToAcGeIntArray(const CUIntArray& in, AcGeIntArray& out);
// Empties out and appends the decimal texts of the values of in, in their order.
void UIntToStringArray(const CUIntArray& in, CStringArray& out);
} // namespace ZvFun
