// The byte-image reader of schematic entity descriptions on any bytes: it reads them or
// refuses them whole, and what it read writes the same bytes back; a crash, a hang,
// undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"

#include <stdexcept>
#include <string>

namespace
{
std::string ImageOf(const CZVVectorEntityInfo& info)
{
    unsigned char* buffer = nullptr;
    long length = 0;
    info.WriteToBuffer(buffer, length);
    std::string bytes(reinterpret_cast<const char*>(buffer), (size_t)length);
    delete[] buffer;
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZVVectorEntityInfo info;
    if (!info.ReadFromBuffer(data, (long)size))
        return 0;
    // A text that is no UTF-8 reads with replacement characters: compare the image with
    // the image written from what was read, not with the input.
    const std::string image = ImageOf(info);
    CZVVectorEntityInfo again;
    if (!again.ReadFromBuffer(reinterpret_cast<const unsigned char*>(image.data()), (long)image.size()) ||
        ImageOf(again) != image)
        __builtin_trap();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    using Field = CProject_VectorBuildInfoTable::CFieldInfo;
    CProject_VectorBuildInfoTable items;
    items.InitFieldStr();
    const int row = items.InsertRow(0);
    items.SetAsInteger(Field::id, row, 1);
    items.SetAsString(Field::hzxx, row, L"JM");
    items.SetAsString(Field::qdm, row,
                      L"LINE|-B1,-H1,0;B2,-H1,0;&ARC_DD|B2,0,0;B2,-H1,0;B2,H2,0;&LINE|B2,H2,0;-B1,-H1,0;");
    CString xml;
    items.SaveDataSetXMLBuf(xml);
    CZVVectorEntityInfo section;
    if (!section.ReadFromDataSet(CString(L"H1+H2;B1+B2;0;0;0;A1|A2|A3|;$") + xml))
        throw std::runtime_error("the seed's section text is no VectorInfo");
    SaveSeed(dir, "section.bin", ImageOf(section));
    section.SetVectorSpecInfo(L"钢筋长度&GJCD&0&名称\\mc\\0;长度\\cd\\L*2$A;-1000;");
    SaveSeed(dir, "section_template.bin", ImageOf(section));
    CZVVectorEntityInfo onlyTemplate;
    onlyTemplate.SetVectorSpecInfo(L"面积&MJ&0&a\\a\\x;b\\b\\y$1.5;2");
    SaveSeed(dir, "template.bin", ImageOf(onlyTemplate));
}
