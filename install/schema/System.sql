-- Path table of the installation, MDB/System/System.mdb (keyed with the
-- System.mdb password of the settings). The resolver reads the database file and
-- password of a database category from T_SYSTEM and the folder or file of a file
-- category from T_FILEDIR; the start-up rewrite moves the paths to the folder the
-- program runs from. Paths are the installation's own ("/" between folders); a
-- FilePath ending in "/" is the folder of one database per product.

CREATE TABLE T_SYSTEM (
    Category TEXT,
    FilePath TEXT,
    Password TEXT,
    Remark TEXT
);

CREATE TABLE T_FILEDIR (
    Category TEXT,
    FileDir TEXT,
    Remark TEXT
);
