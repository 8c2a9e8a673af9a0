#include "TestDrawings.h"
#include "ScriptedUser.h"
#include "TempDir.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDbGroup.h"
#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbSymbolTables.h"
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

namespace
{
template <class Table> using TableGetter = Acad::ErrorStatus (AcDbDatabase::*)(Table*&, AcDb::OpenMode) const;

template <class Table, class Record>
AcDbObjectId AddRecord(AcDbDatabase* db, TableGetter<Table> get, const std::wstring& name)
{
    Table* table = nullptr;
    AcDbObjectId id;
    if ((db->*get)(table, AcDb::kForWrite) != Acad::eOk)
    {
        ADD_FAILURE() << "no table for " << Utf8(name);
        return id;
    }
    if (table->getAt(name.c_str(), id) != Acad::eOk)
    {
        auto* record = new Record;
        record->setName(name.c_str());
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        record->close();
    }
    table->close();
    return id;
}

template <class Table> std::vector<std::wstring> NamesOf(AcDbDatabase* db, TableGetter<Table> get)
{
    std::vector<std::wstring> out;
    Table* table = nullptr;
    if ((db->*get)(table, AcDb::kForRead) != Acad::eOk)
        return out;
    AcDbSymbolTableIterator* raw = nullptr;
    if (table->newIterator(raw) == Acad::eOk)
    {
        std::unique_ptr<AcDbSymbolTableIterator> it(raw);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getRecordId(id);
            out.push_back(RecordName(id));
        }
    }
    table->close();
    return out;
}
} // namespace

AcDbObjectId TestDrawing::Block(const std::wstring& name)
{
    return AddRecord<AcDbBlockTable, AcDbBlockTableRecord>(m_db.get(), &AcDbDatabase::getBlockTable, name);
}
AcDbObjectId TestDrawing::Linetype(const std::wstring& name)
{
    return AddRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(m_db.get(), &AcDbDatabase::getLinetypeTable,
                                                                 name);
}
AcDbObjectId TestDrawing::TextStyle(const std::wstring& name)
{
    return AddRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(m_db.get(),
                                                                   &AcDbDatabase::getTextStyleTable, name);
}
AcDbObjectId TestDrawing::DimStyle(const std::wstring& name)
{
    return AddRecord<AcDbDimStyleTable, AcDbDimStyleTableRecord>(m_db.get(), &AcDbDatabase::getDimStyleTable,
                                                                 name);
}

AcDbObjectId TestDrawing::Insert(AcDbObjectId block, const AcGePoint3d& at)
{
    return Append(new AcDbBlockReference(at, block));
}

AcDbObjectId TestDrawing::PutExtensionData(AcDbObjectId owner, const std::wstring& key)
{
    AcDbObject* obj = nullptr;
    AcDbObjectId entry;
    if (acdbOpenObject(obj, owner, AcDb::kForWrite) != Acad::eOk)
    {
        ADD_FAILURE() << "the owner does not open";
        return entry;
    }
    if (obj->extensionDictionary().isNull())
    {
        EXPECT_EQ(obj->createExtensionDictionary(), Acad::eOk);
    }
    AcDbDictionary* dictionary = nullptr;
    EXPECT_EQ(acdbOpenObject(dictionary, obj->extensionDictionary(), AcDb::kForWrite), Acad::eOk);
    obj->close();
    if (!dictionary)
        return entry;
    auto* data = new AcDbDictionary;
    EXPECT_EQ(dictionary->setAt(key.c_str(), data, entry), Acad::eOk);
    data->close();
    dictionary->close();
    return entry;
}

void SetErased(AcDbObjectId id, bool erased)
{
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(obj->erase(erased), Acad::eOk);
    obj->close();
}

std::optional<std::vector<std::wstring>> ExtensionDataOf(AcDbObjectId id)
{
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead, true) != Acad::eOk)
        return std::nullopt;
    AcDbObjectId xdict = obj->extensionDictionary();
    obj->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, xdict, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    std::vector<std::wstring> keys;
    for (const auto& [name, entry] : dictionary->entries())
        keys.push_back(name.GetString());
    dictionary->close();
    return keys;
}

std::vector<std::wstring> RecordNames(AcDbDatabase* db, SymbolTable table)
{
    switch (table)
    {
    case SymbolTable::Blocks:
        return NamesOf<AcDbBlockTable>(db, &AcDbDatabase::getBlockTable);
    case SymbolTable::Layers:
        return NamesOf<AcDbLayerTable>(db, &AcDbDatabase::getLayerTable);
    case SymbolTable::Linetypes:
        return NamesOf<AcDbLinetypeTable>(db, &AcDbDatabase::getLinetypeTable);
    case SymbolTable::TextStyles:
        return NamesOf<AcDbTextStyleTable>(db, &AcDbDatabase::getTextStyleTable);
    case SymbolTable::DimStyles:
        return NamesOf<AcDbDimStyleTable>(db, &AcDbDatabase::getDimStyleTable);
    }
    return {};
}

std::wstring RecordName(AcDbObjectId record)
{
    AcDbSymbolTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, record, AcDb::kForRead) != Acad::eOk)
        return L"(none)";
    CString name;
    rec->getName(name);
    rec->close();
    return name.GetString();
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
