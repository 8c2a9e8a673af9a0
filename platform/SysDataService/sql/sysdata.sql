-- The application's system-data database (connection 1), "sysdata.zvdb" in the
-- system-data folder. Its tables come with the calls that read them; every statement
-- must be able to run again on a database that already has them (IF NOT EXISTS).

PRAGMA user_version = 1;

-- Settings of the system data: one row per name.
CREATE TABLE IF NOT EXISTS sysinfo (
    id        INTEGER PRIMARY KEY,
    parmname  TEXT NOT NULL UNIQUE,
    parmvalue TEXT NOT NULL DEFAULT ''
);

-- The system defaults of the component parameters: one row per parameter of a type and
-- rebar mode, in the order of the type's set (by id). The fields are those of the
-- parameter sets (LogicData's CSysComParamsSetTable):
--   SubComType  the sub-type the row belongs to (0: the component itself)
--   parmtype    the parameter kind; InputMode how it is edited (6: parmvalue is a
--               node-diagram id, InvalidMsg that diagram's parameter XML)
--   DataType    2 shared with the schematic, 7 another component's id
--   gangjin_mode the rebar mode (of the project) the row is for
CREATE TABLE IF NOT EXISTS comparamsset (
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
    TreeNode     TEXT    DEFAULT '',
    CheckReg     TEXT    DEFAULT ''  -- the check rule of a typed value: a notation sample or a regular expression
);
CREATE INDEX IF NOT EXISTS comparamsset_comtype ON comparamsset (comtype, gangjin_mode);

-- The catalogue's schematics. A schematic is a VectorViewLib document image (blob).
-- Quantity (civil) schematics by id; graphicsid names the rebar twin in
-- vectorgraph_graphics, 0 when the schematic has none. vectorinfo is the schematic's
-- entity description (LogicData's CZVVectorEntityInfo byte image), where it has one: the
-- special-text template of the types whose schematics carry computed tables.
CREATE TABLE IF NOT EXISTS vectorgraph (
    vectorid    INTEGER PRIMARY KEY,
    comtype     INTEGER DEFAULT 0,
    name        TEXT    DEFAULT '',
    graphicsid  INTEGER DEFAULT 0,
    VectorGraph BLOB,
    vectorinfo  BLOB
);

-- Rebar schematics by id.
CREATE TABLE IF NOT EXISTS vectorgraph_graphics (
    vectorid    INTEGER PRIMARY KEY,
    comtype     INTEGER DEFAULT 0,
    name        TEXT    DEFAULT '',
    VectorGraph BLOB
);

-- Composite diagrams: the sub-graphs that compose into a main schematic, and the node
-- diagrams of the calculation settings. A row is found by its type, the id it stands for
-- (valuevectorid) and, for sub-graphs, its kind (vectortype "1" quantity run, "3" rebar
-- run); a node diagram by its type, the id and the rebar mode, the setting it serves
-- (parmName) naming which diagrams a setting can choose from.
CREATE TABLE IF NOT EXISTS csfvectordiagram (
    id            INTEGER PRIMARY KEY,
    comtype       INTEGER DEFAULT 0,
    parmName      TEXT    DEFAULT '', -- the calculation-setting parameter the row serves
    valuevectorid INTEGER DEFAULT 0,
    viewtext      TEXT    DEFAULT '', -- display name
    gangjin_mode  INTEGER DEFAULT 0,  -- the rebar mode the row belongs to
    vectortype    TEXT    DEFAULT '',
    Msg           TEXT    DEFAULT '', -- hint text
    VectorGraph   BLOB
);
CREATE INDEX IF NOT EXISTS csfvectordiagram_key ON csfvectordiagram (comtype, valuevectorid);

-- The schematic libraries: the groups under which a family's gallery (a type and the
-- key name, parmName, that its csfvectordiagram rows carry) is shown. A library whose
-- libcode begins with another's code lies under it ("01" holds "0101").
CREATE TABLE IF NOT EXISTS csflib (
    id       INTEGER PRIMARY KEY,
    comtype  INTEGER DEFAULT 0,
    parmName TEXT    DEFAULT '',
    libcode  TEXT    DEFAULT '',
    des      TEXT    DEFAULT ''  -- display text
);
CREATE INDEX IF NOT EXISTS csflib_key ON csflib (comtype, parmName);

-- The library of rebar shape diagrams: the drawing of a bent bar with its dimension texts
-- (a VectorViewLib document image), by diagram id.
CREATE TABLE IF NOT EXISTS steeldiagram (
    id      INTEGER PRIMARY KEY,
    name    TEXT    DEFAULT '',
    diagram BLOB
);

-- Bill and quota rules. The rows of a type form one block from id type*100+1 on.
CREATE TABLE IF NOT EXISTS SysDefRule (
    id        INTEGER PRIMARY KEY,
    parmid    TEXT DEFAULT '', -- item code
    parmname  TEXT DEFAULT '',
    initype   TEXT DEFAULT '', -- "\"-separated list, its first entry a sub-item's unit
    defvalue  TEXT DEFAULT '',
    listdata  TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS Swl_SysDefRule (
    id        INTEGER PRIMARY KEY,
    parmid    TEXT DEFAULT '',
    parmname  TEXT DEFAULT '',
    initype   TEXT DEFAULT '',
    defvalue  TEXT DEFAULT '',
    listdata  TEXT DEFAULT ''
);
-- Attachment sizes of the items (comtype: the item or sub-item code).
CREATE TABLE IF NOT EXISTS QDDE_FJCC (
    id              INTEGER PRIMARY KEY,
    comtype         TEXT DEFAULT '',
    parmdisplayname TEXT DEFAULT '',
    parmvalue       TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS Swl_QDDE_FJCC (
    id              INTEGER PRIMARY KEY,
    comtype         TEXT DEFAULT '',
    parmdisplayname TEXT DEFAULT '',
    parmvalue       TEXT DEFAULT ''
);

-- The special variables of the component types: feature values (项目特征) that the
-- application fills in from each component's data. A bill of the rule index keeps these
-- values in its features and drops the others (the bill-library side is its qdlib.sql).
CREATE TABLE IF NOT EXISTS specialvariable (
    id      INTEGER PRIMARY KEY,
    comtype INTEGER,
    varname TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS specialvariable_comtype ON specialvariable (comtype);

-- The application's default components: for each type, the components on floor 1 whose
-- bill and quota items a new component starts with when its project's floor has none of
-- its type. The tables and columns are those of the project database's tables of the
-- same names (ProjectDataService's project.sql), so that the project's table-access
-- classes read them on this connection as they read a project.
CREATE TABLE IF NOT EXISTS components (
    id       INTEGER PRIMARY KEY,
    comtype  INTEGER,
    comname  TEXT    DEFAULT '',
    floorid  INTEGER,
    showid   INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS components_floor_type ON components (floorid, comtype);
CREATE TABLE IF NOT EXISTS component_qdde_comid (
    id      INTEGER PRIMARY KEY,
    comid   INTEGER,
    rowtype INTEGER DEFAULT 0,
    sortid  INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS component_qdde_comid_comid ON component_qdde_comid (comid);
CREATE TABLE IF NOT EXISTS component_qdde_info (
    id            INTEGER PRIMARY KEY,
    itemid        TEXT    DEFAULT '',
    name          TEXT    DEFAULT '',
    subname       TEXT    DEFAULT '',
    comtype       INTEGER DEFAULT 0,
    quantity      TEXT    DEFAULT '',
    sections      TEXT    DEFAULT '',
    editmode      TEXT    DEFAULT '0',
    rationrow     INTEGER DEFAULT -1,
    formulas      TEXT    DEFAULT '',
    deid          TEXT    DEFAULT '',
    decode        TEXT    DEFAULT '',
    dename        TEXT    DEFAULT '',
    unit          TEXT    DEFAULT '',
    index_qdtable INTEGER DEFAULT -1,
    itemcharacter BLOB,
    nodeid        TEXT    DEFAULT ''
);
CREATE TABLE IF NOT EXISTS component_qdde_xmtz (
    id        INTEGER PRIMARY KEY,
    infoid    INTEGER,
    parmname  TEXT    DEFAULT '',
    parmvalue TEXT    DEFAULT ''
);
CREATE INDEX IF NOT EXISTS component_qdde_xmtz_infoid ON component_qdde_xmtz (infoid);

-- Basic anchorage lengths (基本锚固长度) of rebar, multiples of the diameter, by seismic
-- grade, rebar type, rebar kind k ("1" to "7") and concrete strength; comtype 0 serves
-- every component type, another value that type before the general row.
CREATE TABLE IF NOT EXISTS initmg (
    id      INTEGER PRIMARY KEY,
    kzdj    TEXT    DEFAULT '',
    gjlx    TEXT    DEFAULT '',
    k       TEXT    DEFAULT '',
    tqd     TEXT    DEFAULT '',
    comtype INTEGER DEFAULT 0,
    la      REAL    DEFAULT 0
);

-- The standard atlases of pile caps (承台图集). The atlas tree: one row per node, in the
-- order the tree is built (a node after its parent). id is the node code: a node that
-- carries caps has six characters, the first two naming the region ("01" Zhejiang, "02"
-- Jiangsu); parentid is the parent's code, empty at the top; range "<low>-<high>" the
-- inclusive ids of the region's caps that belong to the node; vectorid the schematic a
-- cap of the node is drawn with.
CREATE TABLE IF NOT EXISTS bzcttj_content (
    id       TEXT NOT NULL,
    parentid TEXT DEFAULT '',
    nodename TEXT DEFAULT '',
    "range"  TEXT DEFAULT '',
    vectorid TEXT DEFAULT ''
);

-- The standard caps of the Zhejiang atlas, by id: platform width bp, heights h1 and h2,
-- pile spacing zjj, lengths l1 and l2, pile edge distances zdbbc and zdbbc2, rebar gj1
-- to gj4.
CREATE TABLE IF NOT EXISTS bzcttj_zhejiang (
    id     INTEGER PRIMARY KEY,
    bp     TEXT DEFAULT '',
    h1     TEXT DEFAULT '',
    h2     TEXT DEFAULT '',
    zjj    TEXT DEFAULT '',
    l1     TEXT DEFAULT '',
    l2     TEXT DEFAULT '',
    zdbbc  TEXT DEFAULT '',
    zdbbc2 TEXT DEFAULT '',
    gj1    TEXT DEFAULT '',
    gj2    TEXT DEFAULT '',
    gj3    TEXT DEFAULT '',
    gj4    TEXT DEFAULT ''
);

-- The standard caps of the Jiangsu atlas, by id: sizes a, b, heights h, h1, h2, pile
-- edge distance fzbc, offsets c, c1, c2, centre distances zxfzbc and zxfzbc2, rebar gj1
-- to gj4.
CREATE TABLE IF NOT EXISTS bzcttj_jiangsu (
    id      INTEGER PRIMARY KEY,
    a       TEXT DEFAULT '',
    b       TEXT DEFAULT '',
    h       TEXT DEFAULT '',
    fzbc    TEXT DEFAULT '',
    h1      TEXT DEFAULT '',
    h2      TEXT DEFAULT '',
    c       TEXT DEFAULT '',
    c1      TEXT DEFAULT '',
    c2      TEXT DEFAULT '',
    zxfzbc  TEXT DEFAULT '',
    zxfzbc2 TEXT DEFAULT '',
    gj1     TEXT DEFAULT '',
    gj2     TEXT DEFAULT '',
    gj3     TEXT DEFAULT '',
    gj4     TEXT DEFAULT ''
);

-- The standard atlas of precast slabs of the central-south region (预制板图集). Its
-- directory: one row per node in directory order, parentid -1 under the region; zone1
-- the atlas's own zone text.
CREATE TABLE IF NOT EXISTS yzbtj_zjbh_midsouth (
    id       INTEGER NOT NULL,
    parentid INTEGER DEFAULT -1,
    zone1    TEXT    DEFAULT '',
    zjmc     TEXT    DEFAULT ''
);

-- Precast slab components, one layout for three tables: the atlas's standard components
-- (zjid the directory node), the recently used ones (zjid "-200") and the user's own
-- (zjid "-300"). Number tj_bh, name tj_name, length, width and thickness (height) in mm,
-- concrete volume in m3, material the concrete grade.
CREATE TABLE IF NOT EXISTS yzbtj_attribute_midsouth (
    id       INTEGER PRIMARY KEY,
    zjid     TEXT DEFAULT '',
    tj_bh    TEXT DEFAULT '',
    tj_name  TEXT DEFAULT '',
    length   TEXT DEFAULT '',
    width    TEXT DEFAULT '',
    height   TEXT DEFAULT '',
    volume   TEXT DEFAULT '',
    material TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS yzbtj_attribute_recentused (
    id       INTEGER PRIMARY KEY,
    zjid     TEXT DEFAULT '',
    tj_bh    TEXT DEFAULT '',
    tj_name  TEXT DEFAULT '',
    length   TEXT DEFAULT '',
    width    TEXT DEFAULT '',
    height   TEXT DEFAULT '',
    volume   TEXT DEFAULT '',
    material TEXT DEFAULT ''
);
CREATE TABLE IF NOT EXISTS yzbtj_attribute_userdefined (
    id       INTEGER PRIMARY KEY,
    zjid     TEXT DEFAULT '',
    tj_bh    TEXT DEFAULT '',
    tj_name  TEXT DEFAULT '',
    length   TEXT DEFAULT '',
    width    TEXT DEFAULT '',
    height   TEXT DEFAULT '',
    volume   TEXT DEFAULT '',
    material TEXT DEFAULT ''
);

-- Stirrup limb types (箍筋肢数类别): the layouts a stirrup set can take along one side of
-- the section for a limb count. gjtype the kind of stirrup ("2" rectangular), sidetype
-- the side ("1" B, "2" H), zs the limb count as it is listed, zstype the number of the
-- layout among those of its side and count (from 1), vectordiagramid the csfvectordiagram
-- row whose picture shows it.
CREATE TABLE IF NOT EXISTS gjzstype (
    id              INTEGER PRIMARY KEY,
    gjtype          TEXT    DEFAULT '',
    sidetype        TEXT    DEFAULT '',
    zs              TEXT    DEFAULT '',
    zstype          INTEGER DEFAULT 1,
    vectordiagramid INTEGER DEFAULT 0
);

-- The pictures of whole rectangular stirrup sets: the csfvectordiagram row that shows the
-- set of the limb counts zs and layout types zstype, both written "B*H" ("4*3", "2*1").
CREATE TABLE IF NOT EXISTS gjsetupvectordiagram (
    id              INTEGER PRIMARY KEY,
    zs              TEXT    DEFAULT '',
    zstype          TEXT    DEFAULT '',
    vectordiagramid INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS gjsetupvectordiagram_key ON gjsetupvectordiagram (zs, zstype);
