#pragma once
// Field types of the data sets. Callers pass the codes as plain integers
// (AddField(name, 15, 0) for a text field, 3 for an integer one).
//
// Each type keeps its cells in one storage class:
//   integer: ftSmallint, ftInteger, ftBoolean, ftAutoInc, ftLargeint (64-bit inside)
//   real:    ftFloat (a double, kept bit for bit)
//   text:    ftString, ftDateTime, ftWideString
//   blob:    ftBlob (bytes; IsUpdateAsBlobFiled() is true for it)
enum FieldType
{
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftBoolean = 5,
    ftFloat = 6,
    ftDateTime = 11,
    ftBlob = 12,
    ftAutoInc = 14,
    ftWideString = 15,
    ftLargeint = 16,
};
