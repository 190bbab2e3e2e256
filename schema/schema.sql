-- Velmora.Sz Számla iktatás: the database schema, version 20.0.0.55.
--
-- Installs every table, view and procedure into the CURRENT database; the
-- caller creates the database (latin2 / latin2_hungarian_ci) and selects it.
-- The file is UTF-8 and must be loaded with a UTF-8 connection, for example
--   mariadb --default-character-set=utf8mb4 DBNAME < schema.sql
-- Every table states its character set, so the stored texts are latin2 even
-- if the database default were different.
--
-- Views and procedures run with the caller's rights (SQL SECURITY INVOKER):
-- a database restored from a dump onto another server then works without
-- the account that happened to install it.

SET NAMES utf8mb4;
SET sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';

-- ---------------------------------------------------------------------------
-- The register
-- ---------------------------------------------------------------------------

-- One row per registered invoice. `iktato` is handed out by the program as
-- MAX(iktato)+1 (the auto-increment only backs up inserts that leave it out);
-- `iktatoszam` counts per calendar year of `datum`, shared by both directions
-- and by deleted entries. Deleting only sets torolve='I' and statusz=0.
CREATE TABLE iktato (
    iktato      INT NOT NULL AUTO_INCREMENT,
    iktatoszam  INT NULL,
    alszam      INT NULL,
    irany       INT NULL,
    tipus       INT NULL,
    targy       VARCHAR(255) NULL,
    datum       DATE NULL,
    ugyintezo   INT NULL,
    ugyfel      INT NULL,
    szamlaszam  VARCHAR(50) NULL,
    dat_kiadva  DATE NULL,
    dat_fizhat  DATE NULL,
    penznem     VARCHAR(3) NULL,
    szamlaertek DOUBLE NULL,
    csoport     INT NULL,
    filenev     VARCHAR(128) NULL,
    origfilenev VARCHAR(128) NULL,
    felhasznalo VARCHAR(20) NULL,
    statusz     INT NULL,
    torolve     VARCHAR(1) NULL DEFAULT 'N',
    megjegyzes  VARCHAR(100) NULL,
    dat_telj    DATE NULL,
    fiztip      INT NULL,
    dat_figy    DATE NULL,
    figy_szoveg VARCHAR(100) NULL,
    -- The year of `datum`, invisible to SELECT * and to INSERTs without a
    -- column list, so that the register number can be unique per year in the
    -- database itself (the program adds the same to older databases).
    ev          INT AS (YEAR(datum)) STORED INVISIBLE,
    PRIMARY KEY (iktato),
    UNIQUE KEY ux_iktato_ev_szam (ev, iktatoszam, alszam),
    -- The register list filters by YEAR(datum), which no index can seek on.
    -- These two let the server test the year, the direction and the
    -- deletion mark on index entries (index condition pushdown) and fetch
    -- only the rows that pass; because ids grow with the date, the fetches
    -- run along the primary key. vw_iktato names them in FORCE INDEX, since
    -- the optimizer does not count the pushed-down filter and would scan the
    -- whole table instead. They also serve date ranges (period filter,
    -- totals panel) with or without a direction.
    KEY ix_iktato_irany_datum (irany, datum, torolve),
    KEY ix_iktato_torolve_datum (torolve, datum, irany),
    -- Covers the totals panel (vw_ossz reads the current year from it
    -- without touching a row) and the highest register number of a year
    -- when the year is written as a date range.
    KEY ix_iktato_datum (datum, iktatoszam, torolve, irany, statusz, penznem, szamlaertek),
    -- "Is this invoice number already registered?" on every new entry.
    KEY ix_iktato_szamlaszam (szamlaszam),
    -- Merge looks an entry up by its number within a year.
    KEY ix_iktato_iktatoszam (iktatoszam)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- One row per save or deletion of an entry. The program inserts only
-- `iktato` and `felhasznalo`; the server stamps the time.
CREATE TABLE iktnaplo (
    iktnaplo    INT NOT NULL AUTO_INCREMENT,
    iktato      INT NULL,
    felhasznalo VARCHAR(20) NULL,
    datum       DATETIME NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (iktnaplo),
    KEY ix_iktnaplo_iktato (iktato),
    KEY ix_iktnaplo_datum (datum)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- One row per payment-status step; written only by sp_setstatusz and read
-- through vw_statusznaplo.
CREATE TABLE statusznaplo (
    statusznaplo INT NOT NULL AUTO_INCREMENT,
    iktato       INT NULL,
    statusz      INT NULL,
    felhasznalo  VARCHAR(20) NULL,
    datum        DATETIME NULL DEFAULT CURRENT_TIMESTAMP,
    megjegyzes   VARCHAR(100) NULL,
    PRIMARY KEY (statusznaplo),
    KEY ix_statusznaplo_iktato (iktato),
    KEY ix_statusznaplo_datum (datum)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- Register-number counter rows, one per calendar year (`ev`). The row holds
-- no number: it is the lock that serialises numbering within a year across
-- workstations (and across the nodes of a cluster, where GET_LOCK is only
-- local). Whoever hands out numbers of year Y does, in ONE transaction:
--   INSERT IGNORE INTO iktatoev (ev) VALUES (Y);
--   SELECT ev FROM iktatoev WHERE ev = Y FOR UPDATE;
--   next number := COALESCE(MAX(iktatoszam), 0) + 1 of the entries of year Y
--   next id     := COALESCE(MAX(iktato), 0) + 1 over the whole register
--   INSERT the entry; COMMIT.
-- The entry editor locks the year of the server's date; sp_attoltes locks
-- every year from the earliest one it imports into up to the current year
-- (or the latest imported one, if later), in ascending order, so the two
-- never hand out the same number or id. Deadlock (1213), lock wait (1205) or
-- duplicate key (1062) means: roll back and try again. The year is best
-- written as a date range (datum >= 'Y-01-01' AND datum < 'Y+1-01-01'):
-- MAX(iktatoszam) is then read from the date index alone.
CREATE TABLE iktatoev (
    ev INT NOT NULL,
    PRIMARY KEY (ev)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- Staging table of the import (sp_attoltes). Whatever feeds entries from
-- outside (another program, a spreadsheet loaded with LOAD DATA, a script)
-- writes rows here; sp_attoltes moves them into the register and empties it.
--   attoltes     order of arrival; entries are numbered in date order, ties
--                in this order
--   irany        1 incoming, 2 outgoing (required)
--   datum        registration date (required); its year is the register year
--   ugyfel       partner id; when NULL, the partner is found by ugyfel_nev
--                (exact name) and created when no partner has that name
--   ugyfel_nev   partner name, used only when ugyfel is NULL
--   the rest     copied as they are into the columns of the same name;
--                felhasznalo NULL is recorded as 'Import'
CREATE TABLE attoltes (
    attoltes    INT NOT NULL AUTO_INCREMENT,
    irany       INT NULL,
    datum       DATE NULL,
    ugyfel      INT NULL,
    ugyfel_nev  VARCHAR(50) NULL,
    szamlaszam  VARCHAR(50) NULL,
    targy       VARCHAR(255) NULL,
    tipus       INT NULL,
    ugyintezo   INT NULL,
    csoport     INT NULL,
    fiztip      INT NULL,
    penznem     VARCHAR(3) NULL,
    szamlaertek DOUBLE NULL,
    dat_kiadva  DATE NULL,
    dat_fizhat  DATE NULL,
    dat_telj    DATE NULL,
    megjegyzes  VARCHAR(100) NULL,
    felhasznalo VARCHAR(20) NULL,
    PRIMARY KEY (attoltes)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Master data
-- ---------------------------------------------------------------------------

CREATE TABLE statusz (
    statusz     INT NOT NULL,
    statusz_nev VARCHAR(50) NULL,
    PRIMARY KEY (statusz)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE felhasznalo (
    felhasznalo     VARCHAR(20) NOT NULL,
    felhasznalo_nev VARCHAR(20) NULL,
    jelszo          VARCHAR(10) NULL,
    rendszergazda   VARCHAR(1) NULL,
    torzsszerkeszt  VARCHAR(1) NULL,
    canins          VARCHAR(1) NULL,
    canedit         VARCHAR(1) NULL,
    candel          VARCHAR(1) NULL,
    alairhat        VARCHAR(1) NULL,
    kifizethet      VARCHAR(1) NULL,
    PRIMARY KEY (felhasznalo)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE ugyfel (
    ugyfel     INT NOT NULL AUTO_INCREMENT,
    ugyfel_nev VARCHAR(50) NULL,
    emil       VARCHAR(100) NULL,
    irsz       VARCHAR(5) NULL,
    varos      VARCHAR(25) NULL,
    cim        VARCHAR(50) NULL,
    ui         VARCHAR(50) NULL,
    telefon    VARCHAR(50) NULL,
    PRIMARY KEY (ugyfel),
    KEY ix_ugyfel_nev (ugyfel_nev)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- Postcodes; one postcode may serve several villages.
CREATE TABLE irsz (
    irsz  VARCHAR(5) NOT NULL,
    varos VARCHAR(25) NOT NULL,
    PRIMARY KEY (irsz, varos)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE fiztip (
    fiztip        INT NOT NULL,
    fiztip_nev    VARCHAR(15) NULL,
    fizetve       VARCHAR(1) NULL,
    fizhat        INT NULL,
    vanpenztarbiz VARCHAR(1) NULL,
    kellkerek     VARCHAR(1) NULL,
    torolve       VARCHAR(1) NULL DEFAULT 'N',
    csekkes       VARCHAR(1) NULL,
    ptgszlah      VARCHAR(1) NULL,
    dorsa         VARCHAR(25) NULL,
    PRIMARY KEY (fiztip)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE csoport (
    csoport     INT NOT NULL AUTO_INCREMENT,
    csoport_nev VARCHAR(50) NULL,
    PRIMARY KEY (csoport)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE tipus (
    tipus     INT NOT NULL AUTO_INCREMENT,
    tipus_nev VARCHAR(50) NULL,
    PRIMARY KEY (tipus)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE ugyintezo (
    ugyintezo     INT NOT NULL AUTO_INCREMENT,
    ugyintezo_nev VARCHAR(50) NULL,
    PRIMARY KEY (ugyintezo)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE projekt (
    projekt     INT NOT NULL AUTO_INCREMENT,
    projekt_nev VARCHAR(50) NULL,
    PRIMARY KEY (projekt)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE munkaszam (
    munkaszam     INT NOT NULL AUTO_INCREMENT,
    munkaszam_nev VARCHAR(50) NULL,
    PRIMARY KEY (munkaszam)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE penznem (
    penznem     VARCHAR(3) NOT NULL,
    penznem_nev VARCHAR(50) NULL,
    PRIMARY KEY (penznem)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- The shared settings: the program uses the first row only. Column defaults
-- are what the program assumes for a NULL column.
CREATE TABLE beallit (
    vanbelep      VARCHAR(1) NULL DEFAULT 'N',
    vanstatusz    VARCHAR(1) NULL DEFAULT 'N',
    isftp         VARCHAR(1) NULL DEFAULT 'N',
    alapcsoport   INT NULL DEFAULT 0,
    alaptipus     INT NULL DEFAULT 0,
    alappenznem   VARCHAR(3) NULL DEFAULT '',
    formatft      VARCHAR(30) NULL DEFAULT '### ### ##0.00',
    formatdb      VARCHAR(30) NULL DEFAULT '### ### ##0.00',
    mentesutvonal VARCHAR(255) NULL DEFAULT '',
    ftp_host      VARCHAR(100) NULL DEFAULT '',
    ftp_user      VARCHAR(50) NULL DEFAULT '',
    ftp_pwd       VARCHAR(50) NULL DEFAULT '',
    ftp_mappa     VARCHAR(255) NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

CREATE TABLE tulajdonos (
    tulajdonos VARCHAR(100) NOT NULL,
    irsz       VARCHAR(5) NULL,
    varos      VARCHAR(25) NULL,
    cim        VARCHAR(50) NULL,
    telefon    VARCHAR(50) NULL,
    mobil      VARCHAR(50) NULL,
    fax        VARCHAR(50) NULL,
    PRIMARY KEY (tulajdonos)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- The largest value, compared as text, is the schema version.
CREATE TABLE verzio (
    verzio VARCHAR(15) NOT NULL,
    PRIMARY KEY (verzio)
) ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;

-- ---------------------------------------------------------------------------
-- Views
-- ---------------------------------------------------------------------------
-- Every name column comes through a LEFT JOIN on the referenced table's
-- primary key, so an entry whose partner, clerk, ... was deleted still
-- shows (with an empty name). Computed columns are cast to the kind and
-- length the program declares for them.
--
-- vw_iktato lists every index of iktato in FORCE INDEX (see the table):
-- a table scan is then chosen only when no index applies. An index added
-- to or dropped from iktato must be added to or dropped from that list.
--
-- The register identifier: year "/" number "-" sub-number, the number
-- padded with zeros to five digits but never cut: 42 gives 00042, 100000
-- stays 100000 (LPAD alone would cut it to 10000).

CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW vw_iktato AS
SELECT
    i.iktato, i.iktatoszam, i.alszam, i.irany, i.tipus, i.targy, i.datum,
    i.ugyintezo, i.ugyfel, i.szamlaszam, i.dat_kiadva, i.dat_fizhat,
    i.penznem, i.szamlaertek, i.csoport, i.filenev, i.origfilenev,
    i.felhasznalo, i.statusz, i.torolve, i.megjegyzes,
    CAST(CASE i.irany WHEN 1 THEN 'Bejövő' WHEN 2 THEN 'Kimenő' END
         AS CHAR(50) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS irany_nev,
    t.tipus_nev, u.ugyintezo_nev, f.ugyfel_nev, c.csoport_nev, s.statusz_nev,
    CAST(CONCAT(YEAR(i.datum), '/',
                LPAD(i.iktatoszam, GREATEST(5, CHAR_LENGTH(i.iktatoszam)), '0'),
                '-', i.alszam)
         AS CHAR(22) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS iktatoaz,
    i.dat_figy, i.figy_szoveg, i.dat_telj,
    p.fiztip_nev
FROM iktato i FORCE INDEX (PRIMARY, ix_iktato_irany_datum, ix_iktato_torolve_datum,
                            ix_iktato_datum, ix_iktato_szamlaszam, ix_iktato_iktatoszam,
                            ux_iktato_ev_szam)
LEFT JOIN tipus t ON t.tipus = i.tipus
LEFT JOIN ugyintezo u ON u.ugyintezo = i.ugyintezo
LEFT JOIN ugyfel f ON f.ugyfel = i.ugyfel
LEFT JOIN csoport c ON c.csoport = i.csoport
LEFT JOIN statusz s ON s.statusz = i.statusz
LEFT JOIN fiztip p ON p.fiztip = i.fiztip;

-- The totals panel: the live entries of the current year, one row per
-- direction, status and currency (amounts of different currencies are never
-- added together). `sor` reads like "Bejövő 2026 HUF"; rows come incoming
-- first, then by status, forint before the other currencies. The year is a
-- date range, not YEAR(datum), so the server reads only that year's part of
-- the covering date index (forced: left alone, the optimizer prefers to
-- read every live entry's index entry through the deletion mark).
CREATE SQL SECURITY INVOKER VIEW vw_ossz AS
SELECT
    i.irany,
    CAST(CONCAT(CONVERT(CASE i.irany WHEN 1 THEN 'Bejövő' WHEN 2 THEN 'Kimenő' ELSE 'Egyéb' END
                        USING latin2),
                ' ', YEAR(CURDATE()), ' ', COALESCE(i.penznem, ''))
         AS CHAR(56) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS sor,
    s.statusz_nev,
    CAST(SUM(COALESCE(i.szamlaertek, 0)) AS DOUBLE) AS ossz,
    i.statusz
FROM iktato i FORCE INDEX (ix_iktato_datum)
LEFT JOIN statusz s ON s.statusz = i.statusz
WHERE i.datum >= MAKEDATE(YEAR(CURDATE()), 1)
  AND i.datum < MAKEDATE(YEAR(CURDATE()) + 1, 1)
  AND i.torolve = 'N'
GROUP BY i.irany, i.statusz, s.statusz_nev, i.penznem
ORDER BY i.irany, i.statusz, COALESCE(i.penznem, '') <> 'HUF', i.penznem;

CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW vw_ugyfel AS
SELECT
    u.ugyfel, u.ugyfel_nev, u.emil, u.irsz, u.varos, u.cim, u.ui, u.telefon,
    CAST(CONCAT_WS(', ',
                   NULLIF(CONCAT_WS(' ', NULLIF(u.irsz, ''), NULLIF(u.varos, '')), ''),
                   NULLIF(u.cim, ''))
         AS CHAR(83) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS cimstr
FROM ugyfel u;

-- Deleting a payment method marks it; the list reads this view, so a marked
-- method leaves the list (entries that use it keep it).
CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW vw_fiztip AS
SELECT fiztip, fiztip_nev, fizetve, fizhat, vanpenztarbiz, kellkerek, torolve, csekkes
FROM fiztip
WHERE torolve IS NULL OR torolve <> 'I';

CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW vw_statusznaplo AS
SELECT
    n.statusznaplo, n.iktato, n.statusz, n.felhasznalo, n.datum,
    s.statusz_nev,
    CAST(CONCAT(YEAR(i.datum), '/',
                LPAD(i.iktatoszam, GREATEST(5, CHAR_LENGTH(i.iktatoszam)), '0'),
                '-', i.alszam)
         AS CHAR(22) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS iktatoaz,
    n.megjegyzes
FROM statusznaplo n
LEFT JOIN iktato i ON i.iktato = n.iktato
LEFT JOIN statusz s ON s.statusz = n.statusz;

CREATE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW vw_tulajdonos AS
SELECT
    t.tulajdonos,
    CAST(CONCAT_WS(' ', NULLIF(t.irsz, ''), NULLIF(t.varos, ''))
         AS CHAR(31) CHARACTER SET latin2) COLLATE latin2_hungarian_ci AS irszvaros,
    t.telefon
FROM tulajdonos t;

-- ---------------------------------------------------------------------------
-- Procedures
-- ---------------------------------------------------------------------------
-- Each procedure works in a transaction of its own (it commits what the
-- caller left open) and undoes everything it did when a statement fails.
-- Refusals are SIGNAL SQLSTATE '45000' with a Hungarian message.

DELIMITER //

-- sp_setstatusz(entry id, user's full name, target status 1..3, comment):
-- sets the entry's status and records the step (entry, status, user, now,
-- comment) in statusznaplo. Refuses a missing or deleted entry and a status
-- outside 1..3.
CREATE PROCEDURE sp_setstatusz(
    IN p_iktato      INT,
    IN p_felhasznalo VARCHAR(20) CHARACTER SET latin2,
    IN p_statusz     INT,
    IN p_megjegyzes  VARCHAR(100) CHARACTER SET latin2)
SQL SECURITY INVOKER
BEGIN
    DECLARE v_torolve VARCHAR(1) CHARACTER SET latin2 DEFAULT NULL;
    DECLARE v_van INT DEFAULT 0;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;

    IF p_statusz IS NULL OR p_statusz NOT IN (1, 2, 3) THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Érvénytelen státusz: csak 1, 2 vagy 3 lehet.';
    END IF;

    START TRANSACTION;
    SELECT COUNT(*), MAX(torolve) INTO v_van, v_torolve
      FROM iktato WHERE iktato = p_iktato FOR UPDATE;
    IF v_van = 0 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nincs ilyen tétel.';
    END IF;
    IF v_torolve = 'I' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Törölt tétel státusza nem módosítható.';
    END IF;

    UPDATE iktato SET statusz = p_statusz WHERE iktato = p_iktato;
    INSERT INTO statusznaplo (iktato, statusz, felhasznalo, datum, megjegyzes)
        VALUES (p_iktato, p_statusz, p_felhasznalo, NOW(), p_megjegyzes);
    COMMIT;
END//

-- sp_osszevon(remaining entry id, merged entry id, user's full name):
-- joins the merged entry into the remaining one.
--  * The merged entry's amount is added to the remaining entry's amount.
--  * The merged entry is deleted the way the program deletes (torolve 'I',
--    statusz 0); its remark starts with "Összevonva: <identifier of the
--    remaining entry>", followed by as much of its old remark as fits.
--  * Both entries get one iktnaplo row with the user's name.
-- Refused (nothing changes): an entry merged into itself, a missing or
-- deleted entry, entries of different partners, directions or currencies
-- (an amount is only ever added to an amount of the same kind), and an
-- entry whose status is above 1.
CREATE PROCEDURE sp_osszevon(
    IN p_marad       INT,
    IN p_beolvad     INT,
    IN p_felhasznalo VARCHAR(20) CHARACTER SET latin2)
SQL SECURITY INVOKER
BEGIN
    DECLARE v_db INT DEFAULT 0;
    DECLARE v_ugyfelek INT DEFAULT 0;
    DECLARE v_iranyok INT DEFAULT 0;
    DECLARE v_penznemek INT DEFAULT 0;
    DECLARE v_maxstatusz INT DEFAULT 0;
    DECLARE v_osszeg DOUBLE DEFAULT 0;
    DECLARE v_azonosito VARCHAR(22) CHARACTER SET latin2 DEFAULT '';
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;

    IF p_marad IS NULL OR p_beolvad IS NULL OR p_marad = p_beolvad THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Egy tétel önmagával nem vonható össze.';
    END IF;

    START TRANSACTION;
    SELECT COUNT(*),
           COUNT(DISTINCT COALESCE(ugyfel, 0)),
           COUNT(DISTINCT COALESCE(irany, 0)),
           COUNT(DISTINCT COALESCE(penznem, '')),
           MAX(COALESCE(statusz, 0))
      INTO v_db, v_ugyfelek, v_iranyok, v_penznemek, v_maxstatusz
      FROM iktato
     WHERE iktato IN (p_marad, p_beolvad) AND COALESCE(torolve, 'N') <> 'I'
       FOR UPDATE;
    IF v_db < 2 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nincs ilyen tétel: mindkét tételnek élőnek kell lennie.';
    END IF;
    IF v_ugyfelek > 1 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Eltérő ügyfelek.';
    END IF;
    IF v_maxstatusz > 1 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Csak beérkezett státuszú tételek vonhatóak össze.';
    END IF;
    IF v_iranyok > 1 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Eltérő irányú tételek nem vonhatóak össze.';
    END IF;
    IF v_penznemek > 1 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Eltérő pénznemű tételek nem vonhatóak össze.';
    END IF;

    SELECT COALESCE(szamlaertek, 0) INTO v_osszeg FROM iktato WHERE iktato = p_beolvad;
    SELECT CONCAT(YEAR(datum), '/',
                  LPAD(iktatoszam, GREATEST(5, CHAR_LENGTH(iktatoszam)), '0'), '-', alszam)
      INTO v_azonosito FROM iktato WHERE iktato = p_marad;

    UPDATE iktato SET szamlaertek = COALESCE(szamlaertek, 0) + v_osszeg
     WHERE iktato = p_marad;
    UPDATE iktato
       SET torolve = 'I', statusz = 0,
           megjegyzes = LEFT(CONCAT_WS('; ', CONCAT('Összevonva: ', COALESCE(v_azonosito, p_marad)),
                                       NULLIF(megjegyzes, '')), 100)
     WHERE iktato = p_beolvad;
    INSERT INTO iktnaplo (iktato, felhasznalo) VALUES (p_marad, p_felhasznalo), (p_beolvad, p_felhasznalo);
    COMMIT;
END//

-- sp_attoltes(): imports the rows of the staging table `attoltes` into the
-- register and empties the staging table, all in one transaction.
-- Numbering is the entry editor's: under the counter rows of iktatoev
-- (every year from the earliest imported one to the latest imported one or
-- the current year, locked in ascending order)
-- each entry gets the next number of the year of its `datum` (in date
-- order, ties in arrival order) and the next id; alszam 1, statusz 1,
-- torolve 'N'. A partner given only by name is looked up by exact name and
-- created when missing. Every imported entry gets one iktnaplo row with the
-- staging row's user ('Import' when none).
-- Refused (nothing changes): an empty staging table, and a staging row
-- without a date, with a direction other than 1 or 2, or with neither a
-- partner id nor a partner name.
CREATE PROCEDURE sp_attoltes()
SQL SECURITY INVOKER
BEGIN
    DECLARE v_db INT DEFAULT 0;
    DECLARE v_hibas INT DEFAULT 0;
    DECLARE v_elso_id INT DEFAULT 0;
    DECLARE v_elso_ev INT DEFAULT 0;
    DECLARE v_utolso_ev INT DEFAULT 0;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;

    START TRANSACTION;
    SELECT COUNT(*),
           COALESCE(SUM(datum IS NULL OR irany IS NULL OR irany NOT IN (1, 2)
                        OR (ugyfel IS NULL AND COALESCE(ugyfel_nev, '') = '')), 0)
      INTO v_db, v_hibas
      FROM attoltes FOR UPDATE;
    IF v_db = 0 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nincs áttöltendő tétel.';
    END IF;
    IF v_hibas > 0 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Hibás áttöltendő tétel: a dátum, az irány (1 vagy 2) és az ügyfél kötelező.';
    END IF;

    -- Lock the numbering of every year involved, always in ascending order.
    INSERT IGNORE INTO iktatoev (ev)
        SELECT DISTINCT YEAR(datum) FROM attoltes
        UNION SELECT YEAR(CURDATE());
    SELECT LEAST(MIN(YEAR(datum)), YEAR(CURDATE())), GREATEST(MAX(YEAR(datum)), YEAR(CURDATE()))
      INTO v_elso_ev, v_utolso_ev FROM attoltes;
    SELECT COUNT(*) INTO v_db FROM iktatoev
     WHERE ev BETWEEN v_elso_ev AND v_utolso_ev ORDER BY ev FOR UPDATE;

    -- Partners given by name only.
    INSERT INTO ugyfel (ugyfel_nev)
        SELECT DISTINCT a.ugyfel_nev FROM attoltes a
         WHERE a.ugyfel IS NULL
           AND NOT EXISTS (SELECT 1 FROM ugyfel u WHERE u.ugyfel_nev = a.ugyfel_nev);
    UPDATE attoltes a
       SET a.ugyfel = (SELECT MIN(u.ugyfel) FROM ugyfel u WHERE u.ugyfel_nev = a.ugyfel_nev)
     WHERE a.ugyfel IS NULL;

    SELECT COALESCE(MAX(iktato), 0) INTO v_elso_id FROM iktato;
    INSERT INTO iktato (iktato, iktatoszam, alszam, irany, tipus, targy, datum, ugyintezo,
                        ugyfel, szamlaszam, dat_kiadva, dat_fizhat, penznem, szamlaertek,
                        csoport, felhasznalo, statusz, torolve, megjegyzes, dat_telj, fiztip)
    SELECT v_elso_id + ROW_NUMBER() OVER (ORDER BY a.datum, a.attoltes),
           COALESCE(m.utolso, 0) + ROW_NUMBER() OVER (PARTITION BY YEAR(a.datum)
                                                      ORDER BY a.datum, a.attoltes),
           1, a.irany, a.tipus, a.targy, a.datum, a.ugyintezo,
           a.ugyfel, a.szamlaszam, a.dat_kiadva, a.dat_fizhat, a.penznem, a.szamlaertek,
           a.csoport, COALESCE(a.felhasznalo, 'Import'), 1, 'N', a.megjegyzes, a.dat_telj,
           a.fiztip
      FROM attoltes a
      LEFT JOIN (SELECT YEAR(datum) AS ev, MAX(iktatoszam) AS utolso
                   FROM iktato WHERE datum >= MAKEDATE(v_elso_ev, 1)
                  GROUP BY YEAR(datum)) m ON m.ev = YEAR(a.datum);

    INSERT INTO iktnaplo (iktato, felhasznalo)
        SELECT iktato, felhasznalo FROM iktato WHERE iktato > v_elso_id ORDER BY iktato;
    DELETE FROM attoltes;
    COMMIT;
END//

DELIMITER ;

-- ---------------------------------------------------------------------------
-- Fixed rows
-- ---------------------------------------------------------------------------

INSERT INTO statusz (statusz, statusz_nev) VALUES
    (1, 'Beérkezett'),
    (2, 'Fizethető'),
    (3, 'Fizetve');

INSERT INTO verzio (verzio) VALUES ('20.0.0.55');

-- The one settings row, with the defaults.
INSERT INTO beallit () VALUES ();
