/*
 * Sets the colour of an existing layer, opening the layer table just long enough to find the
 * layer's record.
 */
#include "CadBase/ZvLayer.h"

namespace ZvLayer
{
int SetLayerColor(AcDbDatabase* db, const CString& layer, const AcCmColor& color)
{
    if (!db)
        return 0;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbLayerTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(layer, record, AcDb::kForWrite);
    // Closed before the result is tested, so a missing layer does not leave the table open.
    table->close();
    if (es != Acad::eOk)
        return 0;
    record->setColor(color);
    record->close();
    return 1;
}
} // namespace ZvLayer
