#pragma once
// The catalogue of section shapes of columns, pile caps and footings: a component gets the
// catalogue schematic of a shape mode (1 to 30) for its type, with its parameters filled
// from a list of names and values. The nested classes publish each mode's number and the
// parameter names of its shape, as the schematics spell them. The kind of a column section
// is told from its rebar schematic id.
#include "MFC/Afx.h"

class CZVReg_GJVectorInfo
{
public:
    CZVReg_GJVectorInfo() = default;
    CZVReg_GJVectorInfo(const CZVReg_GJVectorInfo&) = default;
    CZVReg_GJVectorInfo& operator=(const CZVReg_GJVectorInfo&) = default;
    virtual ~CZVReg_GJVectorInfo() = default;

    // The kinds of column sections.
    enum ZhuJMType
    {
        ZhuJM_JX = 1,       // rectangle
        ZhuJM_Yuan = 2,     // circle
        ZhuJM_BanYuan = 3,  // half circle
        ZhuJM_YH = 4,       // ring
        ZhuJM_T = 5,        // T
        ZhuJM_SZ = 6,       // cross
        ZhuJM_Z = 7,        // Z
        ZhuJM_L = 8,        // L
        ZhuJM_TX = 9,       // trapezoid
        ZhuJM_ZLBianX = 10, // regular hexagon
        ZhuJM_ZBBianX = 11, // regular octagon
        ZhuJM_ZZX1 = 12,
        ZhuJM_ZZX2 = 13,
        ZhuJM_F = 14,
        ZhuJM_15 = 15,
        ZhuJM_16 = 16,
        ZhuJM_17 = 17,
        ZhuJM_18 = 18,
        ZhuJM_19 = 19,
        ZhuJM_20 = 20,
        ZhuJM_21 = 21,
    };

    // The shapes: m_iNum is the shape mode; the other members are the parameter names.
    class CZhu_JX
    {
    public:
        static constexpr int m_iNum = 1;
        static const CString m_strH;
        static const CString m_strB;
        CZhu_JX& operator=(const CZhu_JX&) { return *this; }
    };
    class CZhu_SZ
    {
    public:
        static constexpr int m_iNum = 2;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strH3;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        CZhu_SZ& operator=(const CZhu_SZ&) { return *this; }
    };
    class CZhu_F
    {
    public:
        static constexpr int m_iNum = 3;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strH3;
        static const CString m_strH4;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        CZhu_F& operator=(const CZhu_F&) { return *this; }
    };
    class CZhu_L
    {
    public:
        static constexpr int m_iNum = 4;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strB1;
        static const CString m_strB2;
        CZhu_L& operator=(const CZhu_L&) { return *this; }
    };
    class CZhu_T
    {
    public:
        static constexpr int m_iNum = 5;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strB1;
        static const CString m_strB;
        static const CString m_strB2;
        CZhu_T& operator=(const CZhu_T&) { return *this; }
    };
    class CZhu_Z
    {
    public:
        static constexpr int m_iNum = 6;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strH3;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        CZhu_Z& operator=(const CZhu_Z&) { return *this; }
    };
    class CZhu_Yuan
    {
    public:
        static constexpr int m_iNum = 7;
        static const CString m_strD;
        CZhu_Yuan& operator=(const CZhu_Yuan&) { return *this; }
    };
    class CZhu_YH
    {
    public:
        static constexpr int m_iNum = 8;
        static const CString m_strD1;
        static const CString m_strD2;
        CZhu_YH& operator=(const CZhu_YH&) { return *this; }
    };
    class CZhu_TX
    {
    public:
        static constexpr int m_iNum = 9;
        static const CString m_strH;
        static const CString m_strB1;
        static const CString m_strB2;
        CZhu_TX& operator=(const CZhu_TX&) { return *this; }
    };
    class CZhu_ZLBianX
    {
    public:
        static constexpr int m_iNum = 10;
        static const CString m_strB;
        CZhu_ZLBianX& operator=(const CZhu_ZLBianX&) { return *this; }
    };
    class CZhu_ZZX1
    {
    public:
        static constexpr int m_iNum = 11;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strH3;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        CZhu_ZZX1& operator=(const CZhu_ZZX1&) { return *this; }
    };
    class CZhu_ZZX2
    {
    public:
        static constexpr int m_iNum = 12;
        static const CString m_strH1;
        static const CString m_strH2;
        static const CString m_strH3;
        static const CString m_strH4;
        static const CString m_strH5;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        CZhu_ZZX2& operator=(const CZhu_ZZX2&) { return *this; }
    };
    class CZhu_BanYuan
    {
    public:
        static constexpr int m_iNum = 13;
        static const CString m_strH;
        static const CString m_strB;
        CZhu_BanYuan& operator=(const CZhu_BanYuan&) { return *this; }
    };
    class CZhu_ZBBianX
    {
    public:
        static constexpr int m_iNum = 14;
        static const CString m_strB;
        CZhu_ZBBianX& operator=(const CZhu_ZBBianX&) { return *this; }
    };
    class CCT_JX
    {
    public:
        static constexpr int m_iNum = 15;
        static const CString m_strB;
        static const CString m_strH;
        CCT_JX& operator=(const CCT_JX&) { return *this; }
    };
    class CCT_Yuan
    {
    public:
        static constexpr int m_iNum = 16;
        static const CString m_strR;
        CCT_Yuan& operator=(const CCT_Yuan&) { return *this; }
    };
    class CCT_ZWBianX
    {
    public:
        static constexpr int m_iNum = 17;
        static const CString m_strB;
        CCT_ZWBianX& operator=(const CCT_ZWBianX&) { return *this; }
    };
    class CCT_ZLBianX
    {
    public:
        static constexpr int m_iNum = 18;
        static const CString m_strB;
        CCT_ZLBianX& operator=(const CCT_ZLBianX&) { return *this; }
    };
    class CCT_ZDC_SZ
    {
    public:
        static constexpr int m_iNum = 19;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        static const CString m_strH1;
        static const CString m_strH2;
        CCT_ZDC_SZ& operator=(const CCT_ZDC_SZ&) { return *this; }
    };
    class CCT_ZBBianX
    {
    public:
        static constexpr int m_iNum = 20;
        static const CString m_strB;
        CCT_ZBBianX& operator=(const CCT_ZBBianX&) { return *this; }
    };
    class CCT_BDB_WBianX
    {
    public:
        static constexpr int m_iNum = 21;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        static const CString m_strH1;
        static const CString m_strH2;
        CCT_BDB_WBianX& operator=(const CCT_BDB_WBianX&) { return *this; }
    };
    class CCT_BDB_LBianX
    {
    public:
        static constexpr int m_iNum = 22;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strB3;
        static const CString m_strH1;
        static const CString m_strH2;
        CCT_BDB_LBianX& operator=(const CCT_BDB_LBianX&) { return *this; }
    };
    class CCT_DC_LBianX
    {
    public:
        static constexpr int m_iNum = 23;
        static const CString m_strB;
        static const CString m_strH;
        static const CString m_strJD;
        CCT_DC_LBianX& operator=(const CCT_DC_LBianX&) { return *this; }
    };
    class CCT_ZJB_SZX
    {
    public:
        static constexpr int m_iNum = 24;
        static const CString m_strB1;
        static const CString m_strB2;
        static const CString m_strH1;
        static const CString m_strH2;
        CCT_ZJB_SZX& operator=(const CCT_ZJB_SZX&) { return *this; }
    };
    class CDLJC_JX
    {
    public:
        static constexpr int m_iNum = 25;
        static const CString m_strB;
        static const CString m_strH;
        CDLJC_JX& operator=(const CDLJC_JX&) { return *this; }
    };
    class CQTZ_JX
    {
    public:
        static constexpr int m_iNum = 26;
        static const CString m_strB;
        static const CString m_strH;
        CQTZ_JX& operator=(const CQTZ_JX&) { return *this; }
    };
    class CRGWKZ_YX
    {
    public:
        static constexpr int m_iNum = 27;
        static const CString m_zj;
        CRGWKZ_YX& operator=(const CRGWKZ_YX&) { return *this; }
    };
    class CQTZ_YX
    {
    public:
        static constexpr int m_iNum = 28;
        static const CString m_zj;
        CQTZ_YX& operator=(const CQTZ_YX&) { return *this; }
    };
    class CZD_JX
    {
    public:
        static constexpr int m_iNum = 29;
        static const CString m_strH2;
        static const CString m_strB2;
        static const CString m_strH;
        static const CString m_strB;
        CZD_JX& operator=(const CZD_JX&) { return *this; }
    };
    class CGZH_YX
    {
    public:
        static constexpr int m_iNum = 30;
        static const CString m_zj;
        CGZH_YX& operator=(const CGZH_YX&) { return *this; }
    };

    // Finds the component of that name and type on the floor (FLOOR_ID_NONE: the current
    // floor), inserting it when there is none, and gives it the shape; the result of the
    // id form. 0 for a floor without drawing or a failed insertion (a component inserted
    // stays when the id form fails).
    int Reg_GJVectorInfo(int comType, CString name, int mode, int& comId, CStringArray& names,
                         CStringArray& values, int floorId);
    // Binds the catalogue schematic of the mode for the component's type and fills its
    // parameters: every schematic parameter row takes the value of the first entry of
    // names that equals its name. vectorId receives the id of the run mode. 1 done; 0 for
    // lists of different counts, no such component, a schematic that cannot be loaded or
    // a mode without schematic for the type (which also empties the rebar note).
    int Reg_GJVectorInfo(int comId, int mode, int& vectorId, CStringArray& names, CStringArray& values);

    // The kind of the component's column section, from its "VectorID_Gj" parameter: the
    // result of GetZhu_VectorType_GJ; 0 when the parameter cannot be read.
    int GetZhu_VectorGJMode(int comId, ZhuJMType& kind);
    // The kind of the column section of a rebar schematic: 1 and kind; 0 for any other id,
    // kind untouched.
    int GetZhu_VectorType_GJ(int rebarVectorId, ZhuJMType& kind);

protected:
    // The catalogue (quantity) schematic of the mode for the type: 1 and its id; 0 and
    // vectorId 0 when there is none.
    int GetVectorMode_VectorID(int comType, int mode, int& vectorId);
};
