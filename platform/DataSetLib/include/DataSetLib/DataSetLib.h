#pragma once
// Every class of the data-set library.
#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CSQLDataSet.h"
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "DataSetLib/CZVSqlValue.h"
#include "DataSetLib/CZV_StorageDataSet.h"
#include "DataSetLib/FieldType.h"
#include "DataSetLib/NDataField.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "DataSetLib/NDbDataSet.h"
