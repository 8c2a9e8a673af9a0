#pragma once
// CGraphicDocument: a schematic document, the drawables in drawing order. The document
// owns the drawables in its list: Reset and the destructor delete them. Code that takes
// a drawable out of the list (RemoveAt, SetSize(0) after copying the pointers) owns it.
//
// Byte image (StoreToMemFile, StoreToBuffer, OpenDocument), little-endian:
//   "ZVVG" u32 version (1) | u32 background ARGB | u32 count
//   | count x { u8 kind | u32 size | size bytes: u32 ARGB colour, u8 shown, own fields }
// Own fields: points as two f64 (x, y), numbers f64 or i32, texts u32 byte count and
// UTF-8. CLine 1: start, end, parameter name, option list. CCircle 2: centre, radius,
// parameter name. CArc 3: the circle's fields, start and end angle. CPLine 4: u8 closed,
// u32 n, n x {point, bulge, edge name, option list}. CText 5: position, height, text.
// CTextParm 6: the text's fields, parameter name, rule, message, i32 data type, i32
// style (an image without the style holds texts of style 0).
// CCombRect 7: two corners, vector id text. CCenterPoint 8: point, name, text, i32 style.
// A reader passes over kinds it does not know
// and over bytes after the fields it knows, so that newer images still open.
#include "MFC/Afx.h"
#include "VectorViewLib/CDrawable.h"

class CVectorViewCoordTran;

class CGraphicDocument
{
public:
    static constexpr unsigned long DefaultBKColor = 0xFF000000; // black, as the CAD screen

    CGraphicDocument() = default;
    ~CGraphicDocument();
    CGraphicDocument(const CGraphicDocument&) = delete;
    CGraphicDocument& operator=(const CGraphicDocument&) = delete;

    CArray<CDrawable*>& GetDrawableObjs() { return m_drawables; }
    const CArray<CDrawable*>& GetDrawableObjs() const { return m_drawables; }
    // Appends the drawable, which the document owns from now on; returns it.
    CDrawable* AddDrawable(CDrawable* drawable);
    // Deletes every drawable; the background goes back to the default.
    void Reset();

    // Replaces the content by the document of the image. 1 opened; 0 for an image that is
    // not a schematic document (null, too short, damaged), and then the content stays.
    int OpenDocument(const void* image, long length);
    // The same from the whole content of a memory file (its position is kept). 0 for a
    // null file.
    int OpenDocument(CMemFile* file);
    // Writes the byte image at the file's position. 1 written, 0 for a null file.
    int StoreToMemFile(CMemFile* file) const;
    // The byte image in a new[] array that the caller frees with delete[]. Returns 1.
    int StoreToBuffer(BYTE*& image, long& length) const;

    // The transform of the view that shows the document; the document does not own it.
    void SetVectorViewCoordTran(CVectorViewCoordTran* coordTran) { m_pCoordTran = coordTran; }
    CVectorViewCoordTran* GetVectorViewCoordTran() const { return m_pCoordTran; }

    void SetBKColor(unsigned long argb) { m_nBKColor = argb; }
    unsigned long GetBKColor() const { return m_nBKColor; }

    // The smallest rectangle that holds every drawable; 0 for an empty document.
    int GetExtents(CGePoint2d& min, CGePoint2d& max) const;
    // The document as an SVG picture (drawing y up, so the picture's y is turned over),
    // parameter texts and frames marked with their names (data-parm, data-vector).
    CString GetSvgText() const;
    // Writes GetSvgText() as UTF-8, replacing the file whole. 1 written, 0 when it cannot be.
    int SaveSvgFile(const CString& path) const;

private:
    CArray<CDrawable*> m_drawables;
    unsigned long m_nBKColor = DefaultBKColor;
    CVectorViewCoordTran* m_pCoordTran = nullptr;
};
