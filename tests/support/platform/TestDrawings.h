#pragma once
// Drawing fixtures: drawings built in memory with layers and component entities, saved
// as files of the host's format (for example a floor's drawing in a TestProject's
// folder), and what a drawing file or database holds, read back for assertions.
#include "ObjectARX/AcDb.h"

class AcApDocument;

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zvtest
{
// A component entity to draw.
struct ComponentSpec
{
    enum Kind
    {
        Entity,  // CZvAcEntity
        Beam,    // CZvAcLiang
        Support, // CZvAcLiangZZ, on layer "LIANGZZ"
        Opening, // CZvAcDwhEnt
        Outline  // CZvAcDotPolyEnt
    } kind = Entity;
    int comType = 0;
    std::optional<int> comId; // none: the entity carries no ComId
    std::wstring name;
    std::wstring layer; // empty: "LIANGZZ" for supports, else "0"
};

class TestDrawing
{
public:
    TestDrawing(); // a default drawing: model space and layer "0"
    ~TestDrawing();
    TestDrawing(const TestDrawing&) = delete;
    TestDrawing& operator=(const TestDrawing&) = delete;

    AcDbDatabase* Db() const { return m_db.get(); }
    // Adds the layer unless it exists.
    TestDrawing& Layer(const std::wstring& name);
    // Appends an entity to model space (its layer added as needed); the drawing owns it.
    AcDbObjectId Append(AcDbEntity* entity);
    AcDbObjectId Add(const ComponentSpec& entity);
    AcDbObjectId AddLine(const std::wstring& layer = L"0");
    TestDrawing& PaperSpaceActive();
    // A record of the other symbol tables, added unless one of the name exists; its id.
    AcDbObjectId Block(const std::wstring& name);
    AcDbObjectId Linetype(const std::wstring& name);
    AcDbObjectId TextStyle(const std::wstring& name);
    AcDbObjectId DimStyle(const std::wstring& name);
    // An insert of the block in model space.
    AcDbObjectId Insert(AcDbObjectId block, const AcGePoint3d& at = AcGePoint3d());
    // An entry under key in the object's extension dictionary (made as needed); its id.
    static AcDbObjectId PutExtensionData(AcDbObjectId owner, const std::wstring& key);
    // A group of the entities, in their order, in the group dictionary (named "G<n>"
    // when no name is given).
    AcDbObjectId Group(const std::vector<AcDbObjectId>& members, const std::wstring& name = L"");
    // Locks (or unlocks) the layer, adding it as needed.
    TestDrawing& LockLayer(const std::wstring& name, bool locked = true);
    // Makes the component entity a part of another one (a sub-entity).
    void MakePartOf(AcDbObjectId part, AcDbObjectId whole);
    // Saves to the file (a native path); fails the test when the save fails.
    void Save(const std::filesystem::path& file);

private:
    std::unique_ptr<AcDbDatabase> m_db;
};

// The symbol tables of a drawing, as tests name them.
enum class SymbolTable
{
    Blocks,
    Layers,
    Linetypes,
    TextStyles,
    DimStyles
};
// The names of a table's records in their order, erased ones left out.
std::vector<std::wstring> RecordNames(AcDbDatabase* db, SymbolTable table);
// The name of a symbol-table record ("(none)" when it does not open).
std::wstring RecordName(AcDbObjectId record);
// Erases (or, with false, brings back) the object; fails the test when it cannot.
void SetErased(AcDbObjectId id, bool erased = true);
// The keys of the object's extension dictionary, in order; nullopt when it has none.
std::optional<std::vector<std::wstring>> ExtensionDataOf(AcDbObjectId id);
// Appends an entity to the model space of any database (its layer must exist); the
// database owns it from then on. Fails the test when it cannot.
AcDbObjectId AppendEntity(AcDbDatabase* db, AcDbEntity* entity);
// Saves a default drawing to the file and opens it as the current document, as the user
// does; fails the test (and gives null) when it does not open.
AcApDocument* OpenBlankDocument(const std::filesystem::path& file);

// The text form of a native path, as the module's paths are written ("\" separators).
std::wstring ModulePathText(const std::filesystem::path& file);

// Writes a drawing with one component entity for each description to the file.
void WriteDrawing(const std::filesystem::path& file, const std::vector<ComponentSpec>& components);

// Drawing-file bytes with the format's closing checksum made right again, for fixtures
// that change a file's content behind the checksum.
std::string WithFormatChecksum(std::string bytes);
// Writes a drawing with one line whose class the process does not know ("ZvNoSuch"):
// read back, it is a proxy.
void WriteDrawingWithForeignObject(const std::filesystem::path& file);

// An entity of model space as a drawing holds it.
struct DrawnEntity
{
    std::wstring className;
    AcDbHandle handle;
    std::wstring layer;
    bool erased = false;
    int comType = 0;
    std::optional<int> comId;
    std::wstring name;
};
// Model space in its order, erased entities included.
std::vector<DrawnEntity> ModelSpace(AcDbDatabase* db);
// The same of a drawing file; empty with status set when it cannot be read.
std::vector<DrawnEntity> ModelSpaceOfFile(const std::filesystem::path& file,
                                          Acad::ErrorStatus* status = nullptr);
} // namespace zvtest
