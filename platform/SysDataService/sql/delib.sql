-- A quota (DE, 定额) library: an SQLite file "<name>.zvdb" in the system data's "定额库" folder,
-- connection 3 (CZvDataBase::QuotaLibrary) while a project uses it. Every statement must
-- be able to run again on a database that already has the tables (IF NOT EXISTS).

PRAGMA user_version = 1;

-- The quotas (rations) of the library by their quota number, with name and unit. The id
-- is what a project's quota item keeps as its "rationrow".
CREATE TABLE IF NOT EXISTS de_ration (
    id       INTEGER PRIMARY KEY,
    denumber TEXT,
    name     TEXT DEFAULT '',
    unit     TEXT DEFAULT ''
);
CREATE INDEX IF NOT EXISTS de_ration_denumber ON de_ration (denumber);
