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
