#pragma once
// Rebar shape documents: the shape diagram of a rebar item (the drawing of the bent bar
// with its dimension texts) loaded as a schematic document, from the project's customised
// diagrams or from the system's diagram library, with the item's own values written into
// the diagram's text parameters.
//
// Diagram ids: 99999 a custom diagram, of which nothing is loaded; above
// CProject_CustomizeSteelDiagramTable::CFieldInfo::iLogIdBase the project's customised
// diagrams; any other the system library.
//
// Other modules derive from the class and call its protected loads.
#include "MFC/Afx.h"
#include "VectorViewLib/CVectorGraphic.h"
#include "VectorViewLib/CVectorViewCoordTran.h"

class CJtBase;
class CGraphicDocument;

class CSteelVectorOpr
{
public:
    CSteelVectorOpr();
    // The vector graphic zooms whole documents with the margin, counted in pixels.
    explicit CSteelVectorOpr(int zoomMargin);
    virtual ~CSteelVectorOpr();
    CSteelVectorOpr(const CSteelVectorOpr&) = delete;
    CSteelVectorOpr& operator=(const CSteelVectorOpr&) = delete;

    // The id of a custom diagram, which is drawn by its item and never loaded.
    static constexpr int CustomDiagramId = 99999;

protected:
    // The item's diagram into the caller's document: 1 loaded, or a custom diagram (the
    // document untouched); 0 when the diagram is not found, is empty or does not open (the
    // document then untouched as well).
    int GetSteelVectorDocumentV2(const CJtBase* item, CGraphicDocument* document);
    // The same into a new document that the caller owns from then on; a custom diagram and
    // a failure leave the pointer as passed.
    int GetSteelVectorDocument(const CJtBase* item, CGraphicDocument*& document);
    int GetSysDataSteelVectorDocumentV2(const CJtBase* item, CGraphicDocument* document);
    int GetSysDataSteelVectorDocument(const CJtBase* item, CGraphicDocument*& document);
    // A custom diagram: 1, nothing loaded.
    int GetCustomSteelVectorDocumentV2(const CJtBase* item, CGraphicDocument* document);
    int GetCustomSteelVectorDocument(const CJtBase* item, CGraphicDocument*& document);
    // Writes the item's values into the document's text parameters of the same names;
    // texts without a value keep the diagram's own. 1.
    int ReplaceParm(const CJtBase* item, CGraphicDocument* document);

    CVectorViewCoordTran m_CoordTran; // given to every loaded document
    CVectorGraphic m_VectorGraphic;   // bound to m_CoordTran

private:
    // The image of the item's diagram from its source: 1 with a non-empty image (new[],
    // the caller's to delete[]); 0 without.
    int ReadDiagramImage(const CJtBase* item, BYTE*& image, long& length);
    // Opens the image in the document with the transform; then writes the item's values.
    int LoadInto(const CJtBase* item, CGraphicDocument* document, BYTE* image, long length);
};
