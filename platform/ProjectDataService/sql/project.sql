-- The project database ("project.zvdb" in the project folder).
--
-- Applied once when a project is created. Every statement may run again on a database
-- that already has the tables (IF NOT EXISTS, seeded rows guarded), so that a later
-- version can apply the same text to an older project to add what it lacks.
-- Column names are spelled as the table classes' CFieldInfo constants spell them;
-- SQLite matches column names without regard to case. No column is NOT NULL: a data
-- set writes the cells it leaves empty as NULL, which reads back as "" or 0.

PRAGMA user_version = 1;

-- Floors, one row per floor (or run of equal floors) of the building. The all-floors
-- drawing "AllFloor.Dwg" has no row here.
CREATE TABLE IF NOT EXISTS floor (
    id       INTEGER PRIMARY KEY, -- floor id; -1000 (FLOOR_ID_NONE) is never stored
    lcmc     TEXT    DEFAULT '',  -- floor name: "1", "-1", "2~5", "3/5/7"; "0", "1" are the application's
    showid   INTEGER DEFAULT 0,   -- display order, low first
    filename TEXT    DEFAULT '',  -- the floor drawing, a file name in the project folder; '' none
    lcxz     TEXT    DEFAULT '',  -- floor kind (pick-list value)
    cs       INTEGER DEFAULT 1,   -- how many equal floors the row stands for
    cg       INTEGER DEFAULT 3000,-- floor height, mm
    ldmbg    REAL    DEFAULT 0,   -- floor-bottom elevation, mm
    tqd      TEXT    DEFAULT '',  -- concrete strength
    zdj      TEXT    DEFAULT '',  -- grade (pick-list value)
    sjdj     TEXT    DEFAULT '',  -- grade (pick-list value)
    bz       TEXT    DEFAULT ''   -- note
);

-- The elevation mode of a component type's floor-height term on a floor: 1 takes the
-- floor's top elevation, 0 (also without a row) its height.
CREATE TABLE IF NOT EXISTS floor_bgmode (
    id      INTEGER PRIMARY KEY,
    floorid INTEGER,
    comtype INTEGER,
    bgmode  INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS floor_bgmode_floor_type ON floor_bgmode (floorid, comtype);

-- Components. Ids 1 to 101 are kept for the application's own rows; new components
-- are numbered from 102 on, and no id is given out twice (AUTOINCREMENT), so that an id
-- still carried by a drawing entity never names a different component.
CREATE TABLE IF NOT EXISTS components (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    comtype     INTEGER,            -- type; type / 100 is the family
    comname     TEXT    DEFAULT '', -- name, one per floor and type by the application's rules
    floorid     INTEGER,            -- floor.id
    volume      INTEGER DEFAULT 0,
    comparms    BLOB,               -- the component's three sets packed (CZV_StorageDataSet
    qddedata    BLOB,               -- buffers) for files that carry components between
    vectorparms BLOB,               -- projects; the project keeps its sets in the tables below
    showid      INTEGER DEFAULT 0,  -- display order within floor and type
    bz          TEXT    DEFAULT '', -- rebar note
    editmode    INTEGER DEFAULT 0
);
-- Components are looked up by floor and type, and by name within them.
CREATE INDEX IF NOT EXISTS components_floor_type_name ON components (floorid, comtype, comname);
INSERT INTO sqlite_sequence (name, seq)
    SELECT 'components', 101 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'components');

-- The rebar run's components, kept apart from the quantity run's, with the same fields
-- and the same numbering: new ones from 102 on, no id given out twice.
CREATE TABLE IF NOT EXISTS components_gj (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    comtype     INTEGER,
    comname     TEXT    DEFAULT '',
    floorid     INTEGER,
    volume      INTEGER DEFAULT 0,
    comparms    BLOB,
    qddedata    BLOB,
    vectorparms BLOB,
    showid      INTEGER DEFAULT 0,
    bz          TEXT    DEFAULT '',
    editmode    INTEGER DEFAULT 0
);
INSERT INTO sqlite_sequence (name, seq)
    SELECT 'components_gj', 101 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'components_gj');

-- Components taken out of the project, kept so that a drawing entity that still carries
-- the id can get its row back. The fields of components; several rows may carry one id.
CREATE TABLE IF NOT EXISTS components_del (
    id          INTEGER,
    comtype     INTEGER,
    comname     TEXT    DEFAULT '',
    floorid     INTEGER,
    volume      INTEGER DEFAULT 0,
    comparms    BLOB,
    qddedata    BLOB,
    vectorparms BLOB,
    showid      INTEGER DEFAULT 0,
    bz          TEXT    DEFAULT '',
    editmode    INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS components_del_id ON components_del (id);

-- Parameter rows, the fields of the two parameter tables below:
--   SubComType    the sub-type the row belongs to (0: the component itself)
--   ParmID        the parameter's id in the system settings
--   parmname      the key; parmvalue the stored value (text, list value or expression)
--   parmtype      the kind (1 to 5, the calculation-setting kind, the global kind)
--   InputMode     how the value is edited (6: parmvalue is a node-diagram id, InvalidMsg its XML)
--   DataType      2 shared with the schematic, 7 another component's id, 1 upper-case text
--   InvalidMsg    extra text of the value
--   ListData      pick list ("text\value;" pairs)
--   Hide          1 hides the row
--   gangjin_mode  the rebar mode the row is for
--   TreeNode      "1" marks a private row

-- The project's parameter set of each component type: what a new component starts from.
CREATE TABLE IF NOT EXISTS comparmset_base (
    id           INTEGER PRIMARY KEY,
    comtype      INTEGER,
    SubComType   INTEGER DEFAULT 0,
    ParmID       INTEGER DEFAULT 0,
    parmname     TEXT    DEFAULT '',
    parmvalue    TEXT    DEFAULT '',
    parmtype     INTEGER DEFAULT 0,
    InputMode    INTEGER DEFAULT 0,
    DataType     INTEGER DEFAULT 0,
    InvalidMsg   TEXT    DEFAULT '',
    ListData     TEXT    DEFAULT '',
    Hide         INTEGER DEFAULT 0,
    gangjin_mode INTEGER DEFAULT 0,
    TreeNode     TEXT    DEFAULT ''
);
CREATE INDEX IF NOT EXISTS comparmset_base_comtype ON comparmset_base (comtype);

-- Each component's parameter set, one row per parameter, in the set's order (by id).
CREATE TABLE IF NOT EXISTS comparmsset_comid (
    id           INTEGER PRIMARY KEY,
    comid        INTEGER,           -- components.id
    comtype      INTEGER DEFAULT 0,
    SubComType   INTEGER DEFAULT 0,
    ParmID       INTEGER DEFAULT 0,
    parmname     TEXT    DEFAULT '',
    parmvalue    TEXT    DEFAULT '',
    parmtype     INTEGER DEFAULT 0,
    InputMode    INTEGER DEFAULT 0,
    DataType     INTEGER DEFAULT 0,
    InvalidMsg   TEXT    DEFAULT '',
    ListData     TEXT    DEFAULT '',
    Hide         INTEGER DEFAULT 0,
    gangjin_mode INTEGER DEFAULT 0,
    TreeNode     TEXT    DEFAULT ''
);
CREATE INDEX IF NOT EXISTS comparmsset_comid_comid ON comparmsset_comid (comid);

-- Each component's schematic parameter set, one row per schematic parameter.
CREATE TABLE IF NOT EXISTS vectorparms_comid (
    id        INTEGER PRIMARY KEY,
    comid     INTEGER,              -- components.id
    parmid    INTEGER DEFAULT 0,
    vectorid  INTEGER DEFAULT 0,    -- the schematic the row belongs to
    parmmode  TEXT    DEFAULT '',
    datatype  INTEGER DEFAULT 0,    -- 2: shared with the component's parameters
    parmname  TEXT    DEFAULT '',
    parmvalue TEXT    DEFAULT '',
    msgInfo   TEXT    DEFAULT ''
);
CREATE INDEX IF NOT EXISTS vectorparms_comid_comid ON vectorparms_comid (comid);

-- Bill (QD) and quota (DE) items of components. A row of component_qdde_comid ties an
-- item to its component, with its row type and its place in the component's set;
-- component_qdde_info holds the item under the same id.
CREATE TABLE IF NOT EXISTS component_qdde_comid (
    id      INTEGER PRIMARY KEY,
    comid   INTEGER,                -- components.id
    rowtype INTEGER DEFAULT 0,      -- 1 item without bill, 2 bill, 3 item under a bill, 4 quota
    sortid  INTEGER DEFAULT 0       -- the row's number in the component's set
);
CREATE INDEX IF NOT EXISTS component_qdde_comid_comid ON component_qdde_comid (comid);

CREATE TABLE IF NOT EXISTS component_qdde_info (
    id            INTEGER PRIMARY KEY, -- component_qdde_comid.id
    itemid        TEXT    DEFAULT '',  -- the item's id within the set ("01", "0101", ...)
    name          TEXT    DEFAULT '',
    subname       TEXT    DEFAULT '',
    comtype       INTEGER DEFAULT 0,
    quantity      TEXT    DEFAULT '',  -- quantity rule
    sections      TEXT    DEFAULT '',  -- attachment sizes
    editmode      TEXT    DEFAULT '0', -- "0": the quantity follows the rules
    rationrow     INTEGER DEFAULT -1,  -- a quota's id in the quota library
    formulas      TEXT    DEFAULT '',
    deid          TEXT    DEFAULT '',  -- bill or quota code
    decode        TEXT    DEFAULT '',
    dename        TEXT    DEFAULT '',
    unit          TEXT    DEFAULT '',
    index_qdtable INTEGER DEFAULT -1,
    itemcharacter BLOB,                -- a bill's features, a CZV_StorageDataSet buffer
    nodeid        TEXT    DEFAULT ''   -- the item's node in its library
);

-- Features (项目特征) of the bill items, one row per feature.
CREATE TABLE IF NOT EXISTS component_qdde_xmtz (
    id        INTEGER PRIMARY KEY,
    infoid    INTEGER,                 -- component_qdde_info.id
    parmname  TEXT    DEFAULT '',
    parmvalue TEXT    DEFAULT ''
);
CREATE INDEX IF NOT EXISTS component_qdde_xmtz_infoid ON component_qdde_xmtz (infoid);

-- Project information: one row per setting ("ProjectName", "QDMode", "QDName", "DEName",
-- "CalRuleOfQD", "CalRuleOfDE", "CalRuleOfSWL", ...).
CREATE TABLE IF NOT EXISTS projectinfo (
    id        INTEGER PRIMARY KEY,
    parmname  TEXT UNIQUE,
    parmvalue TEXT DEFAULT '',
    listdata  TEXT DEFAULT ''
);

-- The codes (项目编码) the project gave its bills: a bill number of the library and the
-- project's code of it.
CREATE TABLE IF NOT EXISTS projectcode (
    id       INTEGER PRIMARY KEY,
    qdnumber TEXT DEFAULT '',
    code     TEXT DEFAULT ''
);

-- The drawing layer of each component type, per floor, with its colours: 32-bit AutoCAD
-- colour values stored bit for bit. A type's 3D layer is its layer name followed by "3D".
CREATE TABLE IF NOT EXISTS layerinfo (
    id        INTEGER PRIMARY KEY,
    floorid   INTEGER,
    comtype   INTEGER,
    layer     TEXT    DEFAULT '',
    color     INTEGER DEFAULT 7,
    showcolor INTEGER DEFAULT 7
);
CREATE INDEX IF NOT EXISTS layerinfo_layer ON layerinfo (layer COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS layerinfo_floor ON layerinfo (floorid);

-- Own-drawn schematics of the project, stored in pairs: a quantity schematic in
-- vectorgraph and its rebar twin in vectorgraph_graphics, the twin's id one above the
-- quantity id, both from 10000000 (OWN_VECTOR_ID_BASE) on; graphmap ties the two.
-- Catalogue schematics (ids below 10000000) live in the system data.
CREATE TABLE IF NOT EXISTS vectorgraph (
    vectorid    INTEGER PRIMARY KEY,
    comtype     INTEGER DEFAULT 0,
    name        TEXT    DEFAULT '',
    VectorGraph BLOB,               -- the document image (VectorViewLib)
    vectorinfo  BLOB,               -- the schematic's entity description (LogicData)
    extra       TEXT    DEFAULT ''
);
CREATE TABLE IF NOT EXISTS vectorgraph_graphics (
    vectorid    INTEGER PRIMARY KEY,
    comtype     INTEGER DEFAULT 0,
    name        TEXT    DEFAULT '',
    VectorGraph BLOB
);
CREATE TABLE IF NOT EXISTS graphmap (
    vectorid   INTEGER PRIMARY KEY,  -- vectorgraph.vectorid
    graphicsid INTEGER               -- vectorgraph_graphics.vectorid
);
CREATE INDEX IF NOT EXISTS graphmap_graphicsid ON graphmap (graphicsid);

-- Rebar shape diagrams customised in the project: a diagram document image (VectorViewLib)
-- with its dimension texts, ids above 100000 (iLogIdBase) so that they never meet the ids
-- of the system's diagram library.
CREATE TABLE IF NOT EXISTS customize_steeldiagram (
    id      INTEGER PRIMARY KEY,
    name    TEXT    DEFAULT '',
    diagram BLOB
);

-- Lap-joint forms (搭接形式) of the rebar of each component type, per floor: which joint
-- a bar of a diameter range gets.
-- The pick lists that the floor table offers for a floor field (parmname: the field):
-- "display\value" pairs separated by ";".
CREATE TABLE IF NOT EXISTS floor_defaultlist (
    id       INTEGER PRIMARY KEY,
    parmname TEXT UNIQUE,
    listdata TEXT DEFAULT ''
);

CREATE TABLE IF NOT EXISTS floor_djxs (
    id      INTEGER PRIMARY KEY,
    floorid INTEGER,
    comtype INTEGER,
    zjmin   INTEGER DEFAULT 0,  -- diameters from zjmin to zjmax, mm
    zjmax   INTEGER DEFAULT 0,
    djxs    TEXT    DEFAULT ''  -- the joint: "绑扎", "电渣压力焊", ...
);
CREATE INDEX IF NOT EXISTS floor_djxs_type ON floor_djxs (floorid, comtype);

-- Rebar settings (钢筋信息) of each floor: the values of the global parameters (anchorage
-- and lap lengths "MG1", "DJ1", ...) that a floor gives the components of a type family,
-- filed under the family's heading type, one value per code edition ("03G", "11G").
CREATE TABLE IF NOT EXISTS floor_gjxxinfo (
    id        INTEGER PRIMARY KEY,
    floorid   INTEGER,
    comtype   INTEGER,
    edition   TEXT DEFAULT '',
    parmname  TEXT DEFAULT '',
    parmvalue TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS floor_gjxxinfo_key ON floor_gjxxinfo (floorid, comtype, parmname);

-- The bill result table: the bills the project uses, each as a block of rows in table
-- order (rowid): the bill's row, whose id has 4 characters ("0001" up), then the rows of
-- its items, whose ids begin with the bill's id. deid is a bill's code: the library's
-- 9-character bill number followed by a 3-digit serial.
CREATE TABLE IF NOT EXISTS qd_result (
    id        TEXT    DEFAULT '',
    comtype   INTEGER DEFAULT 0,
    name      TEXT    DEFAULT '',
    deid      TEXT    DEFAULT '',
    dename    TEXT    DEFAULT '',
    decode    TEXT    DEFAULT '',
    unit      TEXT    DEFAULT '',
    rationrow INTEGER DEFAULT -1
);

-- The project's own copies of bill features, by full bill code (qdnumber); the columns
-- stand in the bill library's order (qd_att), for copies go column by column.
CREATE TABLE IF NOT EXISTS qd_xmatt (
    id        INTEGER PRIMARY KEY,
    qdnumber  TEXT DEFAULT '',
    parmname  TEXT DEFAULT '',
    parmvalue TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS qd_xmatt_qdnumber ON qd_xmatt (qdnumber);

-- Customised bills (自定义清单) of the project, each under its node id: in id order, the
-- bill's row first (its features as data-set XML in qdde_att_content), then its quotas.
CREATE TABLE IF NOT EXISTS qdde_customize (
    id               INTEGER PRIMARY KEY,
    nodeid           TEXT DEFAULT '',
    qdde_code        TEXT DEFAULT '',
    qdde_name        TEXT DEFAULT '',
    qdde_unit        TEXT DEFAULT '',
    qdde_att_content TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS qdde_customize_nodeid ON qdde_customize (nodeid);

-- The private attributes of components: values a component keeps for itself, by name,
-- apart from its parameters (a copied floor's components take those of their sources).
CREATE TABLE IF NOT EXISTS component_private (
    comid INTEGER NOT NULL,
    name  TEXT    NOT NULL,
    value TEXT    DEFAULT '',
    PRIMARY KEY (comid, name)
);

-- Own rebar schematics (自定义钢筋) of components: one document image per component.
CREATE TABLE IF NOT EXISTS owngangjinvector (
    comid INTEGER PRIMARY KEY, -- components.id
    image BLOB
);

-- Groups of shared (public) components: the components under one name and type on
-- several floors that carry the same data, each group in its order.
CREATE TABLE IF NOT EXISTS public_gj (
    id      INTEGER PRIMARY KEY,
    comtype INTEGER,
    comname TEXT DEFAULT '',
    comid   INTEGER
);
CREATE INDEX IF NOT EXISTS public_gj_key ON public_gj (comtype, comname);

-- A public-component file is a project database whose components are the public ones.
-- It offers system components for import into them (the fields of components), with
-- their bill/quota items as one text and their own rebar schematics; the public
-- components keep their items as one text too.
CREATE TABLE IF NOT EXISTS sys_components (
    id          INTEGER PRIMARY KEY,
    comtype     INTEGER,
    comname     TEXT    DEFAULT '',
    floorid     INTEGER,
    volume      INTEGER DEFAULT 0,
    comparms    BLOB,
    qddedata    BLOB,
    vectorparms BLOB,
    showid      INTEGER DEFAULT 0,
    bz          TEXT    DEFAULT '',
    editmode    INTEGER DEFAULT 0
);
CREATE TABLE IF NOT EXISTS sys_component_qdde (
    comid    INTEGER PRIMARY KEY, -- sys_components.id
    qddetext TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS sys_owngangjinvector (
    comid INTEGER PRIMARY KEY,    -- sys_components.id
    image BLOB
);
CREATE TABLE IF NOT EXISTS public_component_qdde (
    comid    INTEGER PRIMARY KEY, -- components.id
    qddetext TEXT DEFAULT ''
);

-- Correction coefficients (修正系数) of the anchorage and lap lengths that a floor gives
-- the components of a type; a row of a family heading (type / 100 * 100) serves the family.
CREATE TABLE IF NOT EXISTS floor_xzxs (
    id      INTEGER PRIMARY KEY,
    floorid INTEGER,
    comtype INTEGER,
    mgxs    REAL DEFAULT 1, -- anchorage
    djxs    REAL DEFAULT 1  -- lap
);
CREATE INDEX IF NOT EXISTS floor_xzxs_key ON floor_xzxs (floorid, comtype);

-- The component folders of the component method (构件法), a tree: parentid names the
-- folder above (0 the top). A folder may be recorded more than once; readers take its
-- first row.
CREATE TABLE IF NOT EXISTS comfolder (
    id            INTEGER PRIMARY KEY,
    comfolderid   INTEGER,
    parentid      INTEGER DEFAULT 0,
    foldername    TEXT    DEFAULT '',
    allowownercom INTEGER DEFAULT 0  -- 1: the folder may hold components of its own
);
CREATE INDEX IF NOT EXISTS comfolder_folder ON comfolder (comfolderid);
