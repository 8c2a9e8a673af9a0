#include "TestDrawings.h"
#include "TempDir.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDbGroup.h"
#include "ObjectARX/HostControl.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"

#include <gtest/gtest.h>

namespace zvtest
{
TestDrawing::TestDrawing() : m_db(std::make_unique<AcDbDatabase>(true, true)) {}
TestDrawing::~TestDrawing() = default;

TestDrawing& TestDrawing::Layer(const std::wstring& name)
{
    AcDbLayerTable* table = nullptr;
    if (m_db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk)
    {
        ADD_FAILURE() << "no layer table";
        return *this;
    }
    if (!table->has(name.c_str()))
    {
        auto* rec = new AcDbLayerTableRecord;
        rec->setName(name.c_str());
        if (table->add(rec) == Acad::eOk)
            rec->close();
        else
            delete rec;
    }
    table->close();
    return *this;
}

AcDbObjectId TestDrawing::Append(AcDbEntity* entity)
{
    ACHAR* layer = entity->layer();
    if (*layer)
        Layer(layer);
    delete[] layer;
    return AppendEntity(m_db.get(), entity);
}

AcDbObjectId AppendEntity(AcDbDatabase* db, AcDbEntity* entity)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
    Acad::ErrorStatus es = model->appendAcDbEntity(id, entity);
    EXPECT_EQ(es, Acad::eOk);
    if (es == Acad::eOk)
        entity->close();
    else
        delete entity;
    model->close();
    blocks->close();
    return id;
}

AcApDocument* OpenBlankDocument(const std::filesystem::path& file)
{
    TestDrawing().Save(file);
    AcApDocument* doc = ArxHost::UserOpenDocument(ModulePathText(file));
    EXPECT_NE(doc, nullptr) << file;
    return doc;
}

AcDbObjectId TestDrawing::Add(const ComponentSpec& entity)
{
    CZvAcEntity* ent = nullptr;
    switch (entity.kind)
    {
    case ComponentSpec::Beam:
        ent = new CZvAcLiang(entity.comType, entity.name.c_str());
        break;
    case ComponentSpec::Support:
        ent = new CZvAcLiangZZ(entity.comType, entity.name.c_str());
        break;
    case ComponentSpec::Opening:
        ent = new CZvAcDwhEnt(entity.comType, entity.name.c_str());
        break;
    case ComponentSpec::Outline:
        ent = new CZvAcDotPolyEnt(entity.comType, entity.name.c_str());
        break;
    default:
        ent = new CZvAcEntity(entity.comType, entity.name.c_str());
    }
    if (entity.comId)
        ent->SetComId(*entity.comId);
    std::wstring layer = entity.layer;
    if (layer.empty())
        layer = entity.kind == ComponentSpec::Support ? CZvAcLiangZZ::LIANGZZ_NAME : L"0";
    Layer(layer);
    ent->setLayer(layer.c_str());
    return Append(ent);
}

AcDbObjectId TestDrawing::AddLine(const std::wstring& layer)
{
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    Layer(layer);
    line->setLayer(layer.c_str());
    return Append(line);
}

AcDbObjectId TestDrawing::Group(const std::vector<AcDbObjectId>& members, const std::wstring& name)
{
    AcDbDictionary* groups = nullptr;
    AcDbObjectId id;
    if (m_db->getGroupDictionary(groups, AcDb::kForWrite) != Acad::eOk)
    {
        ADD_FAILURE() << "no group dictionary";
        return id;
    }
    std::wstring key = name.empty() ? L"G" + std::to_wstring(groups->numEntries() + 1) : name;
    auto* group = new AcDbGroup(key.c_str());
    EXPECT_EQ(groups->setAt(key.c_str(), group, id), Acad::eOk);
    groups->close();
    for (const AcDbObjectId& member : members)
        EXPECT_EQ(group->append(member), Acad::eOk);
    group->close();
    return id;
}

TestDrawing& TestDrawing::LockLayer(const std::wstring& name, bool locked)
{
    Layer(name);
    AcDbLayerTable* table = nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(m_db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(table->getAt(name.c_str(), layer, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(locked);
    layer->close();
    table->close();
    return *this;
}

void TestDrawing::MakePartOf(AcDbObjectId part, AcDbObjectId whole)
{
    CZvAcEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, part, AcDb::kForWrite), Acad::eOk);
    ent->SetParentId(whole);
    ent->close();
}

TestDrawing& TestDrawing::PaperSpaceActive()
{
    m_db->setTilemode(false);
    return *this;
}

void TestDrawing::Save(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(m_db->saveAs(ModulePathText(file).c_str(), false, AcDb::kDHL_CURRENT), Acad::eOk)
        << file.string();
}

std::wstring ModulePathText(const std::filesystem::path& file)
{
    std::wstring text = Win32::FromNative(file.string());
    for (auto& c : text)
        if (c == L'/')
            c = L'\\';
    return text;
}

void WriteDrawing(const std::filesystem::path& file, const std::vector<ComponentSpec>& components)
{
    TestDrawing drawing;
    for (const auto& c : components)
        drawing.Add(c);
    drawing.Save(file);
}

std::string WithFormatChecksum(std::string bytes)
{
    if (bytes.size() < 4)
        return bytes;
    const std::uint32_t crc = Win32::Crc32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + (size_t)i] = (char)((crc >> (8 * i)) & 0xFF);
    return bytes;
}

void WriteDrawingWithForeignObject(const std::filesystem::path& file)
{
    {
        TestDrawing d;
        d.AddLine();
        d.Save(file);
    }
    std::string bytes = ReadBytes(file);
    size_t at = bytes.find("AcDbLine");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 8, "ZvNoSuch"); // the same length: the record stays whole
    WriteText(file, WithFormatChecksum(bytes));
}

std::vector<DrawnEntity> ModelSpace(AcDbDatabase* db)
{
    std::vector<DrawnEntity> out;
    AcDbBlockTable* blocks = nullptr;
    if (!db || db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return out;
    AcDbBlockTableRecord* model = nullptr;
    if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk)
    {
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it, true, false);
        for (; !it->done(); it->step(true, false))
        {
            AcDbEntity* ent = nullptr;
            if (it->getEntity(ent, AcDb::kForRead, true) != Acad::eOk)
                continue;
            DrawnEntity d;
            d.className = ent->isA()->name();
            if (auto* proxy = AcDbProxyEntity::cast(ent))
                d.className = proxy->originalClassName();
            d.handle = ent->objectId().handle();
            ACHAR* layer = ent->layer();
            d.layer = layer;
            delete[] layer;
            d.erased = ent->isErased();
            if (auto* c = CZvAcEntity::cast(ent))
            {
                d.comType = c->GetComType();
                int comId = 0;
                if (c->GetComId(comId))
                    d.comId = comId;
                d.name = c->GetName().GetString();
            }
            out.push_back(d);
            ent->close();
        }
        delete it;
        model->close();
    }
    blocks->close();
    return out;
}

std::vector<DrawnEntity> ModelSpaceOfFile(const std::filesystem::path& file, Acad::ErrorStatus* status)
{
    AcDbDatabase db(false, true);
    Acad::ErrorStatus es = db.readDwgFile(ModulePathText(file).c_str(), _SH_DENYNO);
    if (status)
        *status = es;
    if (es != Acad::eOk)
        return {};
    return ModelSpace(&db);
}
} // namespace zvtest
