#pragma once
// The registration service through which other modules enter the components, rebar and
// sections they supply into the open project: a component by name and type with its
// parameter values, a component with its section outline, a room with its finish
// choices, the edge numbers of a stair schematic, changed values of a component entered
// before; and the own rebar schematics that the logic library draws through it.
//
// Registrations come in batches. Within a batch the service remembers each name it
// entered with its component (the batch cache), so that a name sent twice maps to one
// component; FinishReg ends the batch. A singleton, UI thread.
#include "TZvSingleton.h"
#include "GeometryBase/CZVGePoint2d.h"
#include "MFC/Afx.h"
#include "ObjectARX/AcGe.h"

class AcDbPolyline;
class CVectorViewParm_Parms;

class CRegGJ_GJInfo : public TZvSingleton<CRegGJ_GJInfo>
{
    friend class TZvSingleton<CRegGJ_GJInfo>;

public:
    // A value for the parameter row (or schematic parameter row) of that name.
    class ParmInfo
    {
    public:
        CString strParmName;
        CString strParmValue;
    };
    // A door or window of the current floor.
    class GJInfo
    {
    public:
        int nComID = 0;
        int nComType = 0;
        CString strComName;
        double dLength = 0.0;
        double dWidth = 0.0;
    };

    // The component-type refresh callback of another module, called when a batch of
    // registrations ends, and that module's query whether a host command is still waiting.
    // One of each at a time: a null callback, or a second one before the first was
    // withdrawn, is refused (0). They belong to no instance: Release() keeps them.
    static int RegistReFreshComType2CallBack(void (*callback)());
    static int UnRegistReFreshComType2CallBack();
    static int RegHasCmdWaiting(int (*callback)());
    static int UnRegHasCmdWaiting();
    // The registered query's answer; 0 when none is registered.
    int HasCmdWating();

    // Writing values: each row of a set takes the first pair of its name (exactly) still
    // in parms, and the pair leaves parms; pairs that no row takes stay there.
    //
    // The component of the name and type on the current floor, from the batch cache (then
    // nothing is written), found, or inserted (an empty name becomes a new free name), with
    // the values written into its parameters, the rest into its schematic parameters, and
    // its rebar note summed again. 1 and comId; 0 when the insertion failed or the
    // component has no parameter set. nPassOn is handed to the insertion, which ignores it.
    int RegGJ_GJInfo(CString name, int comType, int nPassOn, CArray<ParmInfo>& parms, int& comId);
    // The component of the name and type on the floor (FLOOR_ID_NONE: the current one;
    // another must have a drawing), found or inserted ("_zv" appended to the name while it
    // clashes in the type's family), with the section schematic of the outline: its ids in
    // "VectorID" and "VectorID_Gj", its schematic parameters, the rebar note; the own
    // rebar schematic dropped and the column-update hook called. 1 and comId; 0 when the
    // floor has no drawing, the insertion failed, no schematic could be made of the
    // outline (a component inserted here is deleted again; one found keeps its data) or
    // the component has no parameter set. nPassOn2 is handed to the own-section builder.
    int RegGJ_GJInfo(CString name, int comType, int nPassOn, AcArray<AcGePoint3d>& points,
                     AcArray<double>& bulges, int nPassOn2, int& comId, int floorId);
    // Writes the values into the component's parameters (for the types 101 and 111 a
    // "componenttype" of "114" keeps them off the rows of a negative sub-type, "162" off
    // those of sub-type 161), recomputes its elevations after an elevation changed, sums
    // its rebar note and gives a component without bill/quota items its default ones.
    // 1; 0 for a component the project does not know or one without parameter set.
    int RegGJ_SetGJParm(int comId, CArray<ParmInfo>& parms);
    // A room (701) of the current floor, from the batch cache (then nothing is written),
    // found or inserted ("_zv" appended while the name clashes), whose finish choices take
    // the values that are not 0. 1 and comId; 0 when the insertion failed or the room has
    // no parameter set.
    int RegGJ_FJ(CString name, int tnqm, int znqm, int qnqm, int ldm, int tp, int qq, int tjx, int& comId);
    // The same with nqm for all three wall faces; first is not used.
    int RegGJ_FJ(CString name, int first, int nqm, int ldm, int tp, int qq, int tjx, int& comId);
    // Renumbers the edges ("number|options") of the schematic of a 801 or 802 component
    // in order with the numbers; edges after the numbers ran out, and texts that are not
    // two parts joined by "|", stay. 1; 0 for another type or without schematic parameters.
    int SetYTYP_BianInfo(int comId, CUIntArray& numbers);
    // The doors and windows (601, 602, 604, 605, 606) of the current floor with their
    // length and width; out is emptied first. 1; 0 (with a message, and what was read so
    // far in out) when a length or width cannot be read.
    int GetMCInfoArray(CArray<GJInfo>& out);
    // Ends a batch: the cache emptied, the schematic view released, the refresh callback
    // called (announced on the command line) when one is registered.
    void FinishReg();
    int CheckRegGJ_Test() { return 1; }

    // ---- own rebar schematics ----
    // The logic library's callback for an own rebar schematic: the rebar's vertices with
    // their bulges (closed when closed is nonzero), drawn with its segment and bend texts
    // and stored into out. The polyline is reversed before it is drawn, and both text
    // lists with it, so that each text stays with its segment or bend; the caller's arrays
    // are not changed. 0, and nothing drawn, for arrays of points and bulges of different
    // lengths or a null point; else what the drawing answers.
    static int BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges,
                                           int closed, const CStringArray& segmentTexts,
                                           const CStringArray& bendTexts, CMemFile* out);
    // The own rebar schematic of the outline drawn on the service's parameter view
    // (COwnDrawVector::BuildOwnGanJinVector) and stored into out. Every form answers 0 for
    // a null outline or file before it reads either.
    int BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts,
                             const CStringArray& bendTexts, CMemFile* out);
    // With empty bend texts, one fewer than the segment texts; 0 without segment texts.
    int BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts, CMemFile* out);
    // With each segment's straight length ("%.3f") as its text, the closing segment's
    // only when the outline is closed.
    int BuildOwnGanJinVector(const AcDbPolyline* outline, CMemFile* out);

    // Draws the own section of the component anew from its section entity and stores it
    // over its schematic and the schematic's rebar twin, with the schematic parameters
    // read back. 1 done, and 1 with nothing done for a catalogue schematic; 0 when its
    // "VectorID" cannot be read, it has no section outline, the drawing fails, or the
    // schematic has no twin (its quantity image is written by then).
    int ReBuildOwnVectorFile(int comId);

protected:
    CRegGJ_GJInfo();
    virtual ~CRegGJ_GJInfo();
    CRegGJ_GJInfo(const CRegGJ_GJInfo&) {}
    CRegGJ_GJInfo& operator=(const CRegGJ_GJInfo&) { return *this; }

    // The section schematic of an outline on the view: an axis-parallel rectangle or a
    // circle of a type of the catalogue tables becomes that catalogue schematic with its
    // sizes, any other outline an own schematic stored under the name. 1 and vectorId (the
    // id of the run mode); 0 when the own-section builder refuses the outline.
    int RegVector(CString name, int comType, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                  int nPassOn2, int& vectorId);
    int RegRectVector(int comType, AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int& vectorId);
    int RegCircleVector(int comType, AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int& vectorId);

    // The view, made when it is null.
    CVectorViewParm_Parms* ParmView();
    // The cached component of the name whose type is now comType: 1 and comId, else 0.
    int FindInCache(const CString& name, int comType, int& comId);
    void AddToCache(const CString& name, int comId);
    // Sums the component's rebar note from its schematic and stores it.
    void ReSumNote(int comId);

    // The schematic view the service draws on, made on first use and kept; owned.
    CVectorViewParm_Parms* m_pParmView = nullptr;
    // Calls of RegVector since the view was last replaced.
    int m_nRegVectorCount = 0;
    // The batch cache: name i belongs to component i.
    CStringArray m_arrRegName;
    CUIntArray m_arrRegComID;

    static void (*s_pCalBackFun)();
    static int (*s_pHasCmdWaiting)();
};
