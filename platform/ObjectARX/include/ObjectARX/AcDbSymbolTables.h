#pragma once
// The symbol tables besides blocks and layers: linetypes, text styles and dimension
// styles. A database makes each when it is first asked for (AcDbDatabase::getLinetypeTable
// and the like), with the records every drawing has.
#include "ObjectARX/AcDb.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
    // The names of the linetypes every drawing has.
    static const ACHAR* const kByBlock;    // "ByBlock"
    static const ACHAR* const kByLayer;    // "ByLayer"
    static const ACHAR* const kContinuous; // "Continuous"

    const ACHAR* comments() const { return m_strComments; }
    Acad::ErrorStatus setComments(const ACHAR* text);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    CString m_strComments;
};

class AcDbLinetypeTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    static const ACHAR* const kStandard; // "Standard"

    double textSize() const { return m_dTextSize; }
    Acad::ErrorStatus setTextSize(double size);
    const ACHAR* fileName() const { return m_strFileName; }
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    double m_dTextSize = 0.0;
    CString m_strFileName = L"txt";
};

class AcDbTextStyleTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord)
    static const ACHAR* const kStandard; // "Standard"

    // The text style of the dimension texts (null: the drawing's current one); a
    // dimension style keeps its text style from being purged.
    AcDbObjectId dimtxsty() const { return m_textStyle; }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId style);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcDbObjectId m_textStyle;
};

class AcDbDimStyleTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbDimStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};
