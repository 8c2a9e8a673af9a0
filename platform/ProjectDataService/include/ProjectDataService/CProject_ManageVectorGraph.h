#pragma once
// The schematic store: every schematic a component can name, as a document image.
// - Own-drawn schematics (ids from OWN_VECTOR_ID_BASE on) are the project's: each is a
//   pair, the quantity schematic and its rebar twin one id above it.
// - Catalogue schematics (lower ids) are the system data's (connection 1), a quantity
//   schematic possibly with a rebar twin of its own id.
// Images handed out are new[] arrays that the caller frees with delete[].
#include "MFC/Afx.h"

class CProject_ManageVectorGraph
{
public:
    // The rebar twin of a quantity schematic: nonzero and twin, or 0 and twin untouched.
    static int GetGraphicsVector(int vectorId, int& twin);
    // The quantity schematic whose twin is the rebar schematic; the id itself when it is
    // no own twin (a catalogue rebar schematic bears its quantity schematic's id).
    static int GJVectorID2SLVectorID(int gjVectorId);

    // The image of the quantity (SL) or rebar (GJ) schematic: 1 with image and length; 0
    // with image null and length 0 when the store has none.
    static int GetSLVectorData(int vectorId, void*& image, long& length);
    static int GetGJVectorData(int vectorId, void*& image, long& length);

    // The name of the quantity (SL) or rebar (GJ) schematic: own ones from the project,
    // catalogue ones from the system data. 1 with name; 0 (name untouched) when the store
    // has no such schematic.
    static int GetSLVectorName(int vectorId, CString& name);
    static int GetGJVectorName(int vectorId, CString& name);

    // Stores a new own schematic pair from the document image in the file (its whole
    // content; the file's position is kept) and the entity description (length bytes):
    // 1 with idA the quantity id and idB its rebar twin (idA + 1); 0 (ids untouched)
    // without a project or a document.
    // Makes the own schematic pair (vectorId and its rebar twin vectorIdGj) one of the
    // public-component file's (connection 10): a pair the file holds already keeps its
    // ids; a pair of the open project is copied into the file under the file's next pair
    // of ids, which vectorId and vectorIdGj then hold. 1 done; 0 (ids untouched) when
    // neither has the schematic, without the file, or on a failed write.
    static int OperatePublicComponent(int& vectorId, int& vectorIdGj);

    static int InsertVector2Project(int comType, const CString& name, CMemFile* document, void* entityInfo,
                                    long length, const CString& extra, int& idA, int& idB);
};
