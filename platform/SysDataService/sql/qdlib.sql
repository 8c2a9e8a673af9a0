-- A bill (QD, 清单) library: an SQLite file "<name>.zvdb" in the system data's "清单库" folder,
-- connection 4 (CZvDataBase::BillLibrary) while a project uses it. Every statement must
-- be able to run again on a database that already has the tables (IF NOT EXISTS).

PRAGMA user_version = 1;

-- The library's bills by their bill number (9 characters), with name and unit.
CREATE TABLE IF NOT EXISTS qd_bill (
    id       INTEGER PRIMARY KEY,
    qdnumber TEXT UNIQUE,
    name     TEXT DEFAULT '',
    unit     TEXT DEFAULT ''
);

-- The features (项目特征) of the bills: one row per feature, in the bill's order (by id).
-- parmvalue is the library's example value, or the name of a special variable that the
-- application fills in (the system data's specialvariable).
CREATE TABLE IF NOT EXISTS qd_att (
    id        INTEGER PRIMARY KEY,
    qdnumber  TEXT,
    parmname  TEXT DEFAULT '',
    parmvalue TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS qd_att_qdnumber ON qd_att (qdnumber);

-- The rule index: the bills that the calculation rules of a component type reach, each
-- with its node (nodeid) in the library's tree.
CREATE TABLE IF NOT EXISTS qd_ruleindex_m (
    id      INTEGER PRIMARY KEY,
    qdid    TEXT,                -- qd_bill.qdnumber
    nodeid  TEXT    DEFAULT '',
    comtype INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS qd_ruleindex_m_qdid ON qd_ruleindex_m (qdid, comtype);

-- The default bills of a new component, per component type, in their order (by id): the
-- calculation item a bill hangs under (by its name), the bill (its bill number; empty:
-- none) and the names of the items placed under it, separated by "|".
CREATE TABLE IF NOT EXISTS qd_defaultvalue (
    id        INTEGER PRIMARY KEY,
    comtype   INTEGER,
    itemname  TEXT DEFAULT '',
    qdkey     TEXT DEFAULT '',
    itemnames TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS qd_defaultvalue_comtype ON qd_defaultvalue (comtype);
