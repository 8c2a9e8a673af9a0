#pragma once
// The system data of the tests: "sysdata.zvdb" in a system-data folder with catalogue
// schematics (document images built with VectorViewLib), composite sub-graphs and the
// parameter defaults of a few component types, connected as connection 1 by Create()
// and disconnected at the end.
//
// The standard catalogue (WithStandardCatalogue):
//   column 201   VectorID 20101 (quantity: B, H; rebar twin 20101: B, H, jbzj with a
//                message, gj), VectorID_Gj 20101, a node-diagram row "JDSZ" (InputMode 6,
//                value 10101), "DJXS", "hntdj" C30; rebar schematic 20102 (B, H, zj)
//   beam 302     VectorID 30201 without twin (quantity: B, H), "DJXS"; 304 names it too
//   room 701     VectorID 70101 without any image; a DataType 7 reference "dmzs"
//   type 1206    VectorID 120601 with twin 120601 (rebar: d, wzcd6), in rebar modes 0 and 1
//   type 317     main graph 31701 (quantity and rebar forms, slots "S" and "X") and its
//                sub-graphs 1 ("S") and 2 ("X") in kinds "1" and "3", 3 without frame
#include "VectorViewLib/CGraphicDocument.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zvtest
{
using Image = std::vector<BYTE>;

// The byte image of a document that draw fills.
Image MakeSchematic(const std::function<void(CGraphicDocument&)>& draw);
// The byte image of an entity description that carries only the special-text template.
Image SpecInfoImage(const std::wstring& spec);

struct ParmText
{
    ParmText(std::wstring name_, std::wstring value_, int dataType_ = 0, std::wstring msg_ = L"")
        : name(std::move(name_)), value(std::move(value_)), dataType(dataType_), msg(std::move(msg_))
    {
    }
    std::wstring name;
    std::wstring value;
    int dataType;
    std::wstring msg;
};
// A w x h rectangle from (0, 0) with the parameter texts beneath it, in their order.
Image RectSchematic(double w, double h, const std::vector<ParmText>& parms);

class TestSystemData
{
public:
    struct DefaultRow
    {
        DefaultRow(int comType_, std::wstring name_, std::wstring value_, int inputMode_ = 0,
                   int dataType_ = 0, std::wstring invalidMsg_ = L"", int gangjinMode_ = 0)
            : comType(comType_), name(std::move(name_)), value(std::move(value_)), inputMode(inputMode_),
              dataType(dataType_), invalidMsg(std::move(invalidMsg_)), gangjinMode(gangjinMode_)
        {
        }
        int comType;
        std::wstring name;
        std::wstring value;
        int inputMode;
        int dataType;
        std::wstring invalidMsg;
        int gangjinMode;
    };

    explicit TestSystemData(std::filesystem::path sysDataFolder);
    ~TestSystemData();
    TestSystemData(const TestSystemData&) = delete;
    TestSystemData& operator=(const TestSystemData&) = delete;

    TestSystemData& WithStandardCatalogue();
    TestSystemData& AddDefault(const DefaultRow& row);
    TestSystemData& AddQuantitySchematic(int vectorId, int comType, const Image& image, int twin = 0);
    TestSystemData& AddRebarSchematic(int vectorId, int comType, const Image& image);
    TestSystemData& AddSubGraph(int comType, int vectorId, const std::wstring& kind, const Image& image);
    // A rebar shape diagram of the system's library.
    TestSystemData& AddSteelDiagram(int id, const Image& image);
    // A node diagram of a calculation setting (parmName) of the type, standing for
    // vectorId in the rebar mode, under its display name.
    TestSystemData& AddNodeDiagram(int comType, const std::wstring& parmName, int vectorId,
                                   const std::wstring& viewText, int gangjinMode, const Image& image);
    // A schematic of a family's gallery: a catalogue row of the type and key name
    // (parmName) standing for vectorId in the rebar mode, with its hint (Msg) and
    // picture; an empty image leaves the row without a picture. Rows get their ids in
    // the order they are added.
    TestSystemData& AddGalleryDiagram(int comType, const std::wstring& name, int vectorId, int gangjinMode,
                                      const std::wstring& msg, const Image& image);
    // A library of a family's gallery: its code and display text.
    TestSystemData& AddGalleryLibrary(int comType, const std::wstring& name, const std::wstring& code,
                                      const std::wstring& text);
    // The entity description (a CZVVectorEntityInfo byte image) of a quantity schematic
    // added before.
    TestSystemData& SetEntityInfo(int vectorId, const Image& info);
    // Rows of the test's own: SQL statements run after the catalogue's rows.
    TestSystemData& AddSQL(const std::wstring& sql);

    // Makes the database with what was added and connects connection 1.
    void Create();
    std::filesystem::path File() const { return m_folder / "sysdata.zvdb"; }

private:
    struct Schematic
    {
        std::wstring table;
        int vectorId;
        int comType;
        Image image;
        int twin;
        std::wstring kind;
        std::wstring parmName = L"";
        std::wstring viewText = L"";
        int gangjinMode = 0;
        std::wstring msg = L"";
    };
    struct Library
    {
        int comType;
        std::wstring name;
        std::wstring code;
        std::wstring text;
    };
    std::vector<Library> m_libraries;
    std::filesystem::path m_folder;
    std::vector<DefaultRow> m_defaults;
    std::vector<Schematic> m_schematics;
    std::vector<std::wstring> m_sql;
    std::vector<std::pair<int, Image>> m_entityInfos;
    bool m_connected = false;
};
} // namespace zvtest
