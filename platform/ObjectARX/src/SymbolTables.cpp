// The symbol tables made when first asked for, the iterator over any symbol table, the
// database's current records, inserts of blocks, and purge.
#include "CopyFiler.h"
#include "DatabaseImpl.h"
#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbSymbolTables.h"

#include <set>

// Makes the linetype, text style, dimension style, viewport and view tables on first request,
// files their records, and works out which records a purge may remove. Impl::Table is the one
// place where these tables are made, so getters and setters of the current records go through it.
// Helpers look at records without opening them and treat an erased or foreign record as no record.
// Iterators keep a table's id and a position, and look the table up again at each call. Purge
// depends on dwgOutFields: an id filed as a hard pointer counts as a use.
ACRX_CONS_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable)
ACRX_CONS_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable)
ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable)
ACRX_CONS_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable)
ACRX_CONS_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable)

const ACHAR* const AcDbLinetypeTableRecord::kByBlock = L"ByBlock";
const ACHAR* const AcDbLinetypeTableRecord::kByLayer = L"ByLayer";
const ACHAR* const AcDbLinetypeTableRecord::kContinuous = L"Continuous";
const ACHAR* const AcDbTextStyleTableRecord::kStandard = L"Standard";
const ACHAR* const AcDbDimStyleTableRecord::kStandard = L"Standard";

namespace
{
// Runs during static initialization. Calling desc() builds each class, and its constructor
// registers the name; otherwise AcRxClass::find would not know a class until something else had
// used it.
const bool s_classesRegistered = []
{
    AcDbLinetypeTableRecord::desc();
    AcDbLinetypeTable::desc();
    AcDbTextStyleTableRecord::desc();
    AcDbTextStyleTable::desc();
    AcDbDimStyleTableRecord::desc();
    AcDbDimStyleTable::desc();
    AcDbBlockReference::desc();
    AcDbViewportTableRecord::desc();
    AcDbViewportTable::desc();
    AcDbViewTableRecord::desc();
    AcDbViewTable::desc();
    return true;
}();

using Impl = AcDbDatabase::Impl;

// Adds a record of the name to an open table and closes it; its id.
template <class Record> AcDbObjectId AddRecord(AcDbSymbolTable& table, const ACHAR* name)
{
    auto* record = new Record;
    record->setName(name);
    AcDbObjectId id;
    // add fills in id, which is returned once the record is closed; callers never hold an open
    // record.
    table.add(id, record);
    record->close();
    return id;
}

// Makes a table with its standard records.
template <class Table, class Record>
AcDbObjectId MakeTable(Impl& impl, std::initializer_list<const ACHAR*> names, AcDbObjectId* current = nullptr)
{
    auto* table = new Table;
    // The table gets a null owner id, and is in the database before its records are added.
    AcDbObjectId id = impl.Add(table, AcDbObjectId());
    for (const ACHAR* name : names)
    {
        AcDbObjectId record = AddRecord<Record>(*table, name);
        // Each pass overwrites it, so current ends as the record of the last name. The callers
        // that pass it give a single name.
        if (current)
            *current = record;
    }
    table->close();
    return id;
}

// Looks at the record without opening it, so it works whatever its open state. False for an id
// that is no symbol table record, one owned by another table, such as a layer tested against the
// linetypes, or an erased one.
bool IsRecordOf(AcDbObjectId record, AcDbObjectId table)
{
    auto* rec = ArxDb::PeekAs<AcDbSymbolTableRecord>(record);
    return rec && rec->ownerId() == table && !record.isErased();
}

// The record of the name in the table, or null.
AcDbObjectId RecordNamed(AcDbObjectId table, const ACHAR* name)
{
    AcDbObjectId id;
    auto* t = ArxDb::PeekAs<AcDbSymbolTable>(table);
    // The id is used only if getAt reports success; a table that is null or of another type also
    // gives null.
    return t && t->getAt(name, id) == Acad::eOk ? id : AcDbObjectId();
}

// Writes straight into the database's field passed by reference. A refused record leaves the
// earlier current one in place, and an erased record is refused with the same status as one from
// another table.
Acad::ErrorStatus SetCurrent(AcDbObjectId& current, AcDbObjectId record, AcDbObjectId table)
{
    if (!IsRecordOf(record, table))
        return Acad::eWrongObjectType;
    current = record;
    return Acad::eOk;
}
} // namespace

// Returns the id of the table, making it with its standard records if this is the first request.
// Later calls return the stored id.
AcDbObjectId Impl::Table(TableKind kind)
{
    // A reference, so that the assignments in the switch are remembered in tables for the next
    // call.
    AcDbObjectId& id = tables[kind];
    // Without a block table nothing is made and the null id is returned, so callers have to cope
    // with a null table; RecordNamed does.
    if (id.isValid() || blockTable.isNull())
        return id;
    // Lives until the function returns and so spans all that MakeTable adds. Plain getters such as
    // celtype() end up here, and a read must not count as a change to the drawing.
    ArxDb::CKeepDbmod keep(*this);
    switch (kind)
    {
    case kLinetypeTable:
        // No current record is set here: celtype() falls back to ByLayer by itself while none is
        // valid.
        id = MakeTable<AcDbLinetypeTable, AcDbLinetypeTableRecord>(
            *this, {AcDbLinetypeTableRecord::kByBlock, AcDbLinetypeTableRecord::kByLayer,
                    AcDbLinetypeTableRecord::kContinuous});
        break;
    case kTextStyleTable:
        // Making the table also sets textstyle to its Standard record, so the field changes as a
        // side effect of the first request.
        id = MakeTable<AcDbTextStyleTable, AcDbTextStyleTableRecord>(
            *this, {AcDbTextStyleTableRecord::kStandard}, &textstyle);
        break;
    case kDimStyleTable:
        id = MakeTable<AcDbDimStyleTable, AcDbDimStyleTableRecord>(
            *this, {AcDbDimStyleTableRecord::kStandard}, &dimstyle);
        break;
    case kViewportTable:
        // Starts with the one record *Active, while the view table below starts empty.
        id = MakeTable<AcDbViewportTable, AcDbViewportTableRecord>(*this, {L"*Active"});
        break;
    case kViewTable:
        id = MakeTable<AcDbViewTable, AcDbViewTableRecord>(*this, {});
        break;
    // Only the count of kinds, listed so that the switch covers the whole enum.
    case kTableKinds:
        break;
    }
    return id;
}

namespace ArxDb
{
bool HasLinetype(AcDbDatabase& db, const ACHAR* name)
{
    const std::wstring folded = FoldName(name ? name : L"");
    // The two logical linetypes are answered from the folded name alone, before Table is called,
    // so asking for them makes no table.
    if (folded == L"BYLAYER" || folded == L"BYBLOCK")
        return true;
    return !RecordNamed(db.impl().Table(Impl::kLinetypeTable), name).isNull();
}
} // namespace ArxDb

// ---- the records -----------------------------------------------------------------------

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text)
{
    assertWriteEnabled();
    // Null clears the text, so the stored string never comes from a null pointer.
    m_strComments = text ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    // The base part comes first, and the fields follow in the order dwgOutFields writes them. The
    // stream carries no field names here, so both methods must change together.
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readString(m_strComments);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(m_strComments);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    // Tested before assertWriteEnabled, so a refused size leaves the record untouched. Zero is
    // accepted.
    if (size < 0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    m_dTextSize = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name)
{
    assertWriteEnabled();
    m_strFileName = name ? name : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbSymbolTableRecord::dwgInFields(filer);
    // Size before file name, as written below; swapped, each would read the other's data.
    filer->readDouble(&m_dTextSize);
    filer->readString(m_strFileName);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeDouble(m_dTextSize);
    filer->writeString(m_strFileName);
    return filer->filerStatus();
}

// Stores the id as given, without the table check that setTextstyle makes, so the caller has to
// pass a text style record.
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtxsty(AcDbObjectId style)
{
    assertWriteEnabled();
    m_textStyle = style;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readHardPointerId(&m_textStyle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    // Filing the style as a hard pointer is also what makes purge see it as used: a text style
    // named only by a dimension style is kept.
    filer->writeHardPointerId(m_textStyle);
    return filer->filerStatus();
}

// Opens the record in the given mode, and the caller must close it. RecordNamed uses the other
// overload, which yields just an id.
Acad::ErrorStatus AcDbLinetypeTable::getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record,
                                           AcDb::OpenMode mode, bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

Acad::ErrorStatus AcDbTextStyleTable::getAt(const ACHAR* name, AcDbTextStyleTableRecord*& record,
                                            AcDb::OpenMode mode, bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

Acad::ErrorStatus AcDbDimStyleTable::getAt(const ACHAR* name, AcDbDimStyleTableRecord*& record,
                                           AcDb::OpenMode mode, bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

// ---- viewport and view records -------------------------------------------------------------

void AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center)
{
    // In this and the setters below the check comes before the assignment, so an object not open
    // for write is stopped before it changes.
    assertWriteEnabled();
    m_view.center = center;
}

void AcDbAbstractViewTableRecord::setHeight(double height)
{
    assertWriteEnabled();
    m_view.height = height;
}

void AcDbAbstractViewTableRecord::setWidth(double width)
{
    assertWriteEnabled();
    m_view.width = width;
}

void AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target)
{
    assertWriteEnabled();
    m_view.target = target;
}

void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction)
{
    assertWriteEnabled();
    m_view.viewDirection = direction;
}

// Turns a named view into a direction vector and hands it to the overload above, which does the
// write check.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(AcDb::OrthographicView view)
{
    // In the order of the enum from kTopView to kRightView, pointing from the target toward the
    // viewer: top is +Z, front is -Y, right is +X.
    static const AcGeVector3d directions[] = {{0, 0, 1}, {0, 0, -1}, {0, -1, 0},
                                              {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    // Keeps the index within the six entries: kTopView gives 0 and kRightView the last, 5. Values
    // outside this range are refused and the direction stays.
    if (view < AcDb::kTopView || view > AcDb::kRightView)
        return Acad::eInvalidInput;
    setViewDirection(directions[view - AcDb::kTopView]);
    return Acad::eOk;
}

void AcDbAbstractViewTableRecord::setViewTwist(double angle)
{
    assertWriteEnabled();
    m_view.viewTwist = angle;
}

void AcDbAbstractViewTableRecord::setLensLength(double length)
{
    assertWriteEnabled();
    m_view.lensLength = length;
}

void AcDbAbstractViewTableRecord::setFrontClipDistance(double distance)
{
    assertWriteEnabled();
    m_view.frontClipDistance = distance;
}

void AcDbAbstractViewTableRecord::setBackClipDistance(double distance)
{
    assertWriteEnabled();
    m_view.backClipDistance = distance;
}

void AcDbAbstractViewTableRecord::setFrontClipEnabled(bool enabled)
{
    assertWriteEnabled();
    m_view.frontClipEnabled = enabled;
}

void AcDbAbstractViewTableRecord::setBackClipEnabled(bool enabled)
{
    assertWriteEnabled();
    m_view.backClipEnabled = enabled;
}

void AcDbAbstractViewTableRecord::setFrontClipAtEye(bool atEye)
{
    assertWriteEnabled();
    m_view.frontClipAtEye = atEye;
}

void AcDbAbstractViewTableRecord::setPerspectiveEnabled(bool enabled)
{
    assertWriteEnabled();
    m_view.perspectiveEnabled = enabled;
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::setElevation(double elevation)
{
    assertWriteEnabled();
    m_view.elevation = elevation;
    return Acad::eOk;
}

void AcDbAbstractViewTableRecord::setRenderMode(AcDb::RenderMode mode)
{
    assertWriteEnabled();
    m_view.renderMode = mode;
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis,
                                                      AcGeVector3d& yAxis) const
{
    origin = m_view.ucsOrigin;
    xAxis = m_view.ucsXAxis;
    yAxis = m_view.ucsYAxis;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                                      const AcGeVector3d& yAxis)
{
    // Only zero length axes are refused, before anything is written. The axes are stored as given,
    // neither normalized nor made perpendicular.
    if (xAxis.isZeroLength() || yAxis.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_view.ucsOrigin = origin;
    m_view.ucsXAxis = xAxis;
    m_view.ucsYAxis = yAxis;
    return Acad::eOk;
}

// Replaces all the view fields in one step, including the UCS, without the axis test of setUcs.
void AcDbAbstractViewTableRecord::setViewFields(const ArxDb::ViewFields& view)
{
    assertWriteEnabled();
    m_view = view;
}

// Reads the fields in exactly the order dwgOutFields writes them; a field added to one must be
// added at the same place in the other. The status is asked for once, at the end.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbSymbolTableRecord::dwgInFields(filer);
    ArxDb::ViewFields& v = m_view;
    // The center is filed as a 3D point, so it is read into one and its z dropped.
    AcGePoint3d center;
    filer->readPoint3d(&center);
    v.center = AcGePoint2d(center.x, center.y);
    filer->readDouble(&v.height);
    filer->readDouble(&v.width);
    filer->readPoint3d(&v.target);
    // Directions are filed as points measured from the origin, so the point read back is turned
    // into a vector again.
    AcGePoint3d direction;
    filer->readPoint3d(&direction);
    v.viewDirection = direction.asVector();
    filer->readDouble(&v.viewTwist);
    filer->readDouble(&v.lensLength);
    filer->readDouble(&v.frontClipDistance);
    filer->readDouble(&v.backClipDistance);
    filer->readBool(&v.frontClipEnabled);
    filer->readBool(&v.backClipEnabled);
    filer->readBool(&v.frontClipAtEye);
    filer->readBool(&v.perspectiveEnabled);
    filer->readDouble(&v.elevation);
    // Read through an Int32, the width dwgOutFields writes, and then assigned to the field.
    Adesk::Int32 mode = 0;
    filer->readInt32(&mode);
    v.renderMode = mode;
    // The UCS axes take the same way through points as the view direction.
    AcGePoint3d x, y;
    filer->readPoint3d(&v.ucsOrigin);
    filer->readPoint3d(&x);
    filer->readPoint3d(&y);
    v.ucsXAxis = x.asVector();
    v.ucsYAxis = y.asVector();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    const ArxDb::ViewFields& v = m_view;
    // A 2D center (3, 4) goes out as (3, 4, 0).
    filer->writePoint3d(AcGePoint3d(v.center.x, v.center.y, 0.0));
    filer->writeDouble(v.height);
    filer->writeDouble(v.width);
    filer->writePoint3d(v.target);
    // Adding the vector to the origin gives a point with the same coordinates: direction (0, -1,
    // 0) is filed as the point (0, -1, 0).
    filer->writePoint3d(AcGePoint3d::kOrigin + v.viewDirection);
    filer->writeDouble(v.viewTwist);
    filer->writeDouble(v.lensLength);
    filer->writeDouble(v.frontClipDistance);
    filer->writeDouble(v.backClipDistance);
    filer->writeBool(v.frontClipEnabled);
    filer->writeBool(v.backClipEnabled);
    filer->writeBool(v.frontClipAtEye);
    filer->writeBool(v.perspectiveEnabled);
    filer->writeDouble(v.elevation);
    filer->writeInt32(v.renderMode);
    filer->writePoint3d(v.ucsOrigin);
    filer->writePoint3d(AcGePoint3d::kOrigin + v.ucsXAxis);
    filer->writePoint3d(AcGePoint3d::kOrigin + v.ucsYAxis);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTable::getAt(const ACHAR* name, AcDbViewportTableRecord*& record,
                                           AcDb::OpenMode mode, bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

Acad::ErrorStatus AcDbViewTable::getAt(const ACHAR* name, AcDbViewTableRecord*& record, AcDb::OpenMode mode,
                                       bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

// ---- iterating a table -------------------------------------------------------------------

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    // The iterator finds its table by id, so a table outside a database cannot be iterated. The
    // iterator argument is then left unset.
    if (!isDatabaseResident())
        return Acad::eNotInDatabase;
    iterator = new AcDbSymbolTableIterator(objectId());
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

// Looked up afresh at each call and not cached, so the table may be closed while iterating, and
// records added meanwhile are seen. Null if the id no longer leads to a symbol table.
const AcDbObjectIdArray* AcDbSymbolTableIterator::Records() const
{
    auto* table = ArxDb::PeekAs<AcDbSymbolTable>(m_table);
    return table ? &table->m_records : nullptr;
}

// Moves past erased records in the given direction and stops on a live one or just outside the
// array. With three records and the middle one erased, going forward from index 1 ends at 2; if
// the last were erased too, it would end at 3, which done() reports.
void AcDbSymbolTableIterator::Skip(bool forward)
{
    const AcDbObjectIdArray* records = Records();
    if (!records)
        return;
    while (m_index >= 0 && m_index < records->length() && records->at(m_index).isErased())
        m_index += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    const AcDbObjectIdArray* records = Records();
    // Going backward starts at the last record. An empty or missing table gives -1, which done()
    // takes as the end.
    m_index = atBeginning ? 0 : (records ? records->length() - 1 : -1);
    if (skipDeleted)
        Skip(atBeginning);
}

bool AcDbSymbolTableIterator::done() const
{
    const AcDbObjectIdArray* records = Records();
    // Both ends count, since a backward walk finishes at -1 and a forward one at length().
    return !records || m_index < 0 || m_index >= records->length();
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    // Once past either end the position is frozen: a step the other way does not come back in,
    // only start() does.
    if (done())
        return;
    // Moves by one first, then skips; skipping alone would stay on the current live record.
    m_index += forward ? 1 : -1;
    if (skipDeleted)
        Skip(forward);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    // Records() cannot be null here, as done() has already tested it.
    id = Records()->at(m_index);
    return Acad::eOk;
}

// Opens the current record for the caller, who must close it. When erased records are not skipped,
// openErasedRecord has to be true to open one of them.
Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getRecordId(id);
    return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErasedRecord);
}

// ---- the database's tables and current records -------------------------------------------

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) const
{
    // Although const, the first such call can add the table to the database.
    return acdbOpenObject(table, impl().Table(Impl::kLinetypeTable), mode);
}

Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, impl().Table(Impl::kTextStyleTable), mode);
}

Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, impl().Table(Impl::kDimStyleTable), mode);
}

AcDbObjectId AcDbDatabase::clayer() const
{
    // The stored id may be null, erased or of another table, so it is tested at each read, and
    // layer 0 stands in when it fails. The field itself is not corrected.
    return IsRecordOf(impl().clayer, impl().layerTable) ? impl().clayer
                                                        : RecordNamed(impl().layerTable, L"0");
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer)
{
    // The layer table's id is taken directly from the database, as it is not among the tables made
    // on demand.
    return SetCurrent(impl().clayer, layer, impl().layerTable);
}

AcDbObjectId AcDbDatabase::celtype() const
{
    // Fetched once for both the test and the fallback to ByLayer.
    AcDbObjectId table = impl().Table(Impl::kLinetypeTable);
    return IsRecordOf(impl().celtype, table) ? impl().celtype
                                             : RecordNamed(table, AcDbLinetypeTableRecord::kByLayer);
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetype)
{
    return SetCurrent(impl().celtype, linetype, impl().Table(Impl::kLinetypeTable));
}

AcDbObjectId AcDbDatabase::textstyle() const
{
    // Has to come before textstyle is read, because making the table sets that field to Standard.
    AcDbObjectId table = impl().Table(Impl::kTextStyleTable);
    return IsRecordOf(impl().textstyle, table) ? impl().textstyle
                                               : RecordNamed(table, AcDbTextStyleTableRecord::kStandard);
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId style)
{
    // The field goes in by reference, so even if Table sets it to Standard while making the table,
    // SetCurrent writes the new style afterwards.
    return SetCurrent(impl().textstyle, style, impl().Table(Impl::kTextStyleTable));
}

AcDbObjectId AcDbDatabase::dimstyle() const
{
    // The same order matters here: the first request for the table sets dimstyle.
    AcDbObjectId table = impl().Table(Impl::kDimStyleTable);
    return IsRecordOf(impl().dimstyle, table) ? impl().dimstyle
                                              : RecordNamed(table, AcDbDimStyleTableRecord::kStandard);
}

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId style)
{
    return SetCurrent(impl().dimstyle, style, impl().Table(Impl::kDimStyleTable));
}

Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, impl().Table(Impl::kViewportTable), mode);
}

Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, impl().Table(Impl::kViewTable), mode);
}

// ---- inserts -------------------------------------------------------------------------------

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position)
{
}

// The id is stored without a test that it names a block table record; the caller has to see to
// that.
Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block)
{
    assertWriteEnabled();
    m_block = block;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer)
{
    // The entity's own data precedes the block id and position, matching dwgOutFields.
    AcDbEntity::dwgInFields(filer);
    filer->readHardPointerId(&m_block);
    filer->readPoint3d(&m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    // A hard pointer, so purge keeps a block for as long as a live insert refers to it.
    filer->writeHardPointerId(m_block);
    filer->writePoint3d(m_position);
    return filer->filerStatus();
}

// ---- purge ---------------------------------------------------------------------------------

namespace
{
// What the database itself references: the current records and those every drawing keeps.
void AddDatabaseReferences(const AcDbDatabase& db, std::set<AcDbObjectId>& referenced)
{
    Impl& impl = db.impl();
    // The linetype table is made here if need be, and the style tables by the calls below. After
    // this function they all exist, which the walk in purge relies on.
    const AcDbObjectId linetypes = impl.Table(Impl::kLinetypeTable);
    // The getters return the fallback record where the stored current one is invalid, so what
    // counts as used is what a reader would get. Names that are not found give null ids and are
    // left out.
    for (AcDbObjectId id :
         {db.clayer(), db.celtype(), db.textstyle(), db.dimstyle(),
          RecordNamed(impl.blockTable, ACDB_MODEL_SPACE), RecordNamed(impl.blockTable, ACDB_PAPER_SPACE),
          RecordNamed(impl.layerTable, L"0"), RecordNamed(linetypes, AcDbLinetypeTableRecord::kByBlock),
          RecordNamed(linetypes, AcDbLinetypeTableRecord::kByLayer),
          RecordNamed(linetypes, AcDbLinetypeTableRecord::kContinuous),
          RecordNamed(impl.Table(Impl::kTextStyleTable), AcDbTextStyleTableRecord::kStandard),
          RecordNamed(impl.Table(Impl::kDimStyleTable), AcDbDimStyleTableRecord::kStandard)})
        if (!id.isNull())
            referenced.insert(id);
}

// What one live object references: the ids it points to hard, and for an entity the
// layer and linetype it names.
void AddObjectReferences(AcDbDatabase& db, const AcDbObject& obj, std::set<AcDbObjectId>& referenced)
{
    // Lets the object file itself and collects the ids it writes. A new class needs no code here,
    // as long as its dwgOutFields files what it uses as hard pointers.
    ArxDb::CopyFiler filer(&db);
    obj.dwgOutFields(&filer);
    // Ids filed in any way other than as hard pointers do not count as uses.
    for (const ArxDb::CopyFiler::IdRef& ref : filer.Ids())
        if (ref.kind == ArxDb::CopyFiler::HardPointer && !ref.id.isNull())
            referenced.insert(ref.id);
    // Null for anything that is not an entity. Entities need this second step because their layer
    // and linetype are given by name and looked up here in the tables.
    if (auto* entity = AcDbEntity::cast(&obj))
    {
        // The strings are allocated for the caller, so the array form of unique_ptr frees them.
        std::unique_ptr<ACHAR[]> layer(entity->layer()), linetype(entity->linetype());
        for (AcDbObjectId id : {RecordNamed(db.impl().layerTable, layer.get()),
                                RecordNamed(db.impl().Table(Impl::kLinetypeTable), linetype.get())})
            if (!id.isNull())
                referenced.insert(id);
    }
}
} // namespace

// Erases nothing: it narrows ids to those that nothing live refers to, and leaves the erasing to
// the caller. Being unused is judged for one level only. If unused block A holds an insert of B,
// the first call keeps just A in the list; B passes once A and its insert are erased and purge is
// called again.
Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& ids)
{
    // All ids are tested before any work, so on eInvalidInput the caller's array is unchanged.
    for (const AcDbObjectId& id : ids)
        if (id.database() != this)
            return Acad::eInvalidInput;
    std::set<AcDbObjectId> referenced;
    // Must run before the walk: it makes the linetype table, so the Table call inside
    // AddObjectReferences only looks it up and adds no stubs while they are being visited.
    AddDatabaseReferences(*this, referenced);
    impl().stubs.ForEach(
        [&](const AcDbStub& stub)
        {
            // Stubs without an object in memory or with an erased one contribute no references, so
            // what only an erased entity used can be purged.
            if (stub.object && !stub.erased)
                AddObjectReferences(*this, *stub.object, referenced);
        });
    // Collected in a second array, since ids is being read; the order of the surviving ids is
    // kept.
    AcDbObjectIdArray kept;
    for (const AcDbObjectId& id : ids)
        if (!referenced.count(id))
            kept.append(id);
    ids = kept;
    return Acad::eOk;
}
