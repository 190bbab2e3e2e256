-- Velmora.Sz Számla iktatás: large register for load and speed trials.
--
-- Loaded after schema.sql into the same (otherwise empty) database, by
-- scripts/load-large-data.sh, which sets two session variables first:
--   @darab  number of entries to make (for example 100000 or 1000000)
--   @mag    seed; the same seed and count give exactly the same data
-- Every "random" choice is CRC32 of the seed and the row number, so the rows
-- do not depend on the order in which the server evaluates them.
--
-- The entries cover 2017-01-01 .. 2026-12-12 evenly in date order: entry id
-- n has the n-th date, and the register numbers of each year run from 1
-- without gaps, as a real register's do. Older entries are mostly paid;
-- about one in a hundred is deleted; recent ones are in every status, some
-- of them overdue; a few carry a warning. Every entry has its iktnaplo row
-- (a deleted one a second row for its deletion) and every status step its
-- statusznaplo row.

SET NAMES utf8mb4;
SET sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
SET unique_checks = 0, foreign_key_checks = 0;
SET @kezdet = DATE '2017-01-01';
SET @veg = DATE '2026-12-12';
SET @napok = DATEDIFF(@veg, @kezdet) + 1;

-- Secondary indexes are built far faster in one sorted pass than row by
-- row, so they are dropped for the load and put back afterwards. Their
-- definitions are read from the installed schema, not repeated here.
-- (Only plain, non-unique secondary indexes, which is all these tables have.)
SET @ujraepit = '';
SELECT GROUP_CONCAT(k.ddl SEPARATOR '\n') INTO @ujraepit FROM (
    SELECT CONCAT('ALTER TABLE `', x.table_name, '` ',
                  GROUP_CONCAT(CONCAT('ADD KEY `', x.index_name, '` (', x.cols, ')') SEPARATOR ', ')) AS ddl
    FROM (
        SELECT table_name, index_name,
               GROUP_CONCAT(CONCAT('`', column_name, '`') ORDER BY seq_in_index SEPARATOR ', ') AS cols
        FROM information_schema.STATISTICS
        WHERE table_schema = DATABASE() AND table_name IN ('iktato', 'iktnaplo', 'statusznaplo')
          AND index_name <> 'PRIMARY' AND non_unique = 1
        GROUP BY table_name, index_name
    ) x
    GROUP BY x.table_name
) k;
SELECT GROUP_CONCAT(k.ddl SEPARATOR '\n') INTO @eldob FROM (
    SELECT CONCAT('ALTER TABLE `', table_name, '` ',
                  GROUP_CONCAT(DISTINCT CONCAT('DROP KEY `', index_name, '`') SEPARATOR ', ')) AS ddl
    FROM information_schema.STATISTICS
    WHERE table_schema = DATABASE() AND table_name IN ('iktato', 'iktnaplo', 'statusznaplo')
      AND index_name <> 'PRIMARY' AND non_unique = 1
    GROUP BY table_name
) k;
-- One ALTER per line; run them one by one.
SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@eldob, '\n', 1), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@eldob, '\n', 2), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@eldob, '\n', 3), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
DEALLOCATE PREPARE st;

START TRANSACTION;

INSERT INTO tulajdonos (tulajdonos, irsz, varos, cim, telefon, mobil, fax) VALUES
    ('Bakonyér Vízmű Kft.', '8200', 'Veszprém', 'Jutasi út 41.', '+36 88 555 410',
     '+36 30 555 4100', '+36 88 555 411');

UPDATE beallit SET vanbelep = 'N', vanstatusz = 'I', alapcsoport = 1, alaptipus = 1,
                   alappenznem = 'HUF';

INSERT INTO felhasznalo (felhasznalo, felhasznalo_nev, jelszo, rendszergazda, torzsszerkeszt,
                         canins, canedit, candel, alairhat, kifizethet) VALUES
    ('admin',   'Kertész Anna',  'Admin2026', 'I', 'I', 'I', 'I', 'I', 'I', 'I'),
    ('alairo',  'Szabó Gergely', 'Alair2026', 'N', 'N', 'N', 'N', 'N', 'I', 'N'),
    ('penzugy', 'Fehér Zsófia',  'Fizet2026', 'N', 'N', 'N', 'N', 'N', 'N', 'I'),
    ('rogzito', 'Tóth Bence',    'Rogzit26',  'N', 'N', 'I', 'I', 'N', 'N', 'N');

INSERT INTO penznem (penznem, penznem_nev) VALUES
    ('HUF', 'Magyar forint'), ('EUR', 'Euró'), ('USD', 'Amerikai dollár');

INSERT INTO fiztip (fiztip, fiztip_nev, fizetve, fizhat, vanpenztarbiz, kellkerek, torolve,
                    csekkes, ptgszlah, dorsa) VALUES
    (1, 'Átutalás',      'N', 8, 'N', 'N', 'N', 'N', 'N', 'TRANSFER'),
    (2, 'Készpénz',      'I', 0, 'I', 'I', 'N', 'N', 'N', 'CASH'),
    (3, 'Bankkártya',    'I', 0, 'N', 'N', 'N', 'N', 'N', 'CARD'),
    (4, 'Átutalás 30 n', 'N', 30, 'N', 'N', 'N', 'N', 'N', 'TRANSFER');

INSERT INTO csoport (csoport, csoport_nev) VALUES
    (1, 'Általános'), (2, 'Üzemeltetés'), (3, 'Beruházás'), (4, 'Karbantartás'),
    (5, 'Közüzemi díjak'), (6, 'Értékesítés');

INSERT INTO tipus (tipus, tipus_nev) VALUES
    (1, 'Számla'), (2, 'Előlegszámla'), (3, 'Helyesbítő számla'), (4, 'Díjbekérő'),
    (5, 'Sztornó számla');

INSERT INTO ugyintezo (ugyintezo, ugyintezo_nev) VALUES
    (1, 'Nagy Erzsébet'), (2, 'Kiss Péter'), (3, 'Varga Katalin'), (4, 'Molnár László'),
    (5, 'Balogh Ildikó'), (6, 'Farkas Zoltán'), (7, 'Lukács Tünde'), (8, 'Oláh Dániel');

-- 400 partners with made-up names.
INSERT INTO ugyfel (ugyfel, ugyfel_nev, emil, irsz, varos, cim, ui, telefon)
SELECT s.seq,
       CONCAT(ELT(1 + s.seq % 20, 'Alföldi', 'Bakony', 'Csillag', 'Duna', 'Éger', 'Fenyő',
                  'Gyöngy', 'Hegyalja', 'Ipoly', 'Jászsági', 'Kőris', 'Lápos', 'Mátra',
                  'Nyírség', 'Őrség', 'Pannon', 'Rába', 'Somló', 'Tisza', 'Zala'),
              ' ', ELT(1 + (s.seq DIV 20) % 10, 'Kereskedelmi', 'Építő', 'Szolgáltató',
                       'Informatikai', 'Gépészeti', 'Nyomdaipari', 'Szállítási',
                       'Vendéglátó', 'Energetikai', 'Mezőgazdasági'),
              ' ', ELT(1 + (s.seq DIV 200) % 2, 'Kft.', 'Bt.'),
              IF(s.seq > 200, CONCAT(' ', s.seq DIV 200), '')),
       CONCAT('iroda', s.seq, '@partner', s.seq, '.hu'),
       ELT(1 + s.seq % 5, '1117', '4026', '6720', '7621', '9021'),
       ELT(1 + s.seq % 5, 'Budapest', 'Debrecen', 'Szeged', 'Pécs', 'Győr'),
       CONCAT(ELT(1 + s.seq % 6, 'Kossuth Lajos u. ', 'Petőfi Sándor u. ', 'Fő utca ',
                  'Rákóczi út ', 'Széchenyi tér ', 'Ady Endre u. '), 1 + s.seq % 97, '.'),
       ELT(1 + s.seq % 4, 'Horváth Júlia', 'Németh Ádám', 'Pintér Éva', 'Simon Gábor'),
       CONCAT('+36 ', 20 + (s.seq % 3) * 10, ' ', LPAD(CRC32(CONCAT('tel', s.seq)) % 10000000, 7, '0'))
FROM seq_1_to_400 s;

-- The entries. First the row numbers with their date, direction and two
-- independent 32-bit hashes of (seed, n) go into a memory table: the
-- server would otherwise compute a hash again at every place the final
-- statement uses it, which makes the load several times slower.
SET max_heap_table_size = 2147483648;
CREATE TEMPORARY TABLE gen (
    n     INT NOT NULL,
    datum DATE NOT NULL,
    irany INT NOT NULL,
    r1    INT UNSIGNED NOT NULL,
    r2    INT UNSIGNED NOT NULL,
    PRIMARY KEY USING BTREE (n)
) ENGINE=MEMORY;
INSERT INTO gen (n, datum, irany, r1, r2)
SELECT s.seq,
       @kezdet + INTERVAL ((s.seq - 1) * @napok DIV @darab) DAY,
       1, CRC32(CONCAT(@mag, ':', s.seq)), CRC32(CONCAT(s.seq, '/', @mag, '/x'))
FROM seq_1_to_100000000 s
WHERE s.seq <= @darab;
UPDATE gen SET irany = IF(r1 % 5 < 3, 1, 2);

INSERT INTO iktato (iktato, iktatoszam, alszam, irany, tipus, targy, datum, ugyintezo, ugyfel,
                    szamlaszam, dat_kiadva, dat_fizhat, penznem, szamlaertek, csoport,
                    filenev, origfilenev, felhasznalo, statusz, torolve, megjegyzes, dat_telj,
                    fiztip, dat_figy, figy_szoveg)
SELECT g.n,
       -- consecutive within the year: n minus the first n that falls into
       -- the year of its date (dates grow with n)
       g.n - ((DATEDIFF(MAKEDATE(YEAR(g.datum), 1), @kezdet) * @darab + @napok - 1) DIV @napok),
       1,
       g.irany,
       1 + g.r1 % 5 * (g.r1 % 7 = 0),
       ELT(1 + (g.r2 DIV 7) % 12, 'Irodaszer beszerzés', 'Villamosenergia-díj', 'Gázdíj',
           'Szoftverlicenc', 'Szállítási díj', 'Karbantartási munkák', 'Vízmérő csere',
           'Csőhálózat javítás', 'Takarítás', 'Vegyszer beszerzés', 'Bérleti díj',
           'Laborvizsgálat'),
       g.datum,
       1 + (g.r1 DIV 11) % 8,
       1 + (g.r1 DIV 97) % 400,
       CONCAT(IF(g.irany = 1, 'SZ', 'VV'), '-', YEAR(g.datum), '/', LPAD(g.n % 1000000, 6, '0')),
       g.datum - INTERVAL (g.r2 % 4) DAY,
       g.datum + INTERVAL ELT(1 + (g.r1 DIV 3) % 4, 8, 8, 0, 30) DAY,
       g.penznem,
       IF(g.penznem = 'HUF',
          ROUND(POW(10, 3 + (g.r2 DIV 13) % 10000 / 2500), 0),
          ROUND(POW(10, 1 + (g.r2 DIV 13) % 10000 / 2500), 2)),
       1 + (g.r1 DIV 797) % 6,
       IF(g.r2 % 3 = 0, CONCAT(LPAD(g.n, 7, '0'), '.pdf'), NULL),
       IF(g.r2 % 3 = 0, CONCAT('szamla_', g.n, '.pdf'), NULL),
       ELT(1 + (g.r2 DIV 5) % 4, 'Kertész Anna', 'Tóth Bence', 'Tóth Bence', 'Kertész Anna'),
       IF(g.r2 % 100 = 50, 0, g.statusz),
       IF(g.r2 % 100 = 50, 'I', 'N'),
       IF(g.r2 % 50 = 0, 'Sürgős, a határidő rövid', NULL),
       g.datum - INTERVAL (g.r2 % 5) DAY,
       ELT(1 + (g.r1 DIV 3) % 4, 1, 1, 2, 4),
       IF(g.r1 % 200 = 0, g.datum + INTERVAL 20 DAY, NULL),
       IF(g.r1 % 200 = 0, 'Egyeztetni a szállítóval', NULL)
FROM (
    SELECT gen.*,
           CASE WHEN (r2 DIV 17) % 20 < 17 THEN 'HUF'
                WHEN (r2 DIV 17) % 20 < 19 THEN 'EUR' ELSE 'USD' END AS penznem,
           CASE
               -- paid long ago, except a few stragglers that are overdue now
               WHEN DATEDIFF(@veg, datum) > 90 THEN
                   IF(r1 % 97 = 0, IF(irany = 1, 1 + (r1 DIV 97) % 2, 1), 3)
               -- recent: every status
               WHEN irany = 1 THEN 1 + (r2 DIV 3) % 3
               ELSE IF((r2 DIV 3) % 2 = 0, 1, 3)
           END AS statusz
    FROM gen
) g
ORDER BY g.n;
INSERT INTO iktatoev (ev) SELECT DISTINCT YEAR(datum) FROM gen;
DROP TEMPORARY TABLE gen;


-- One save per entry, during working hours of its registration day, and
-- one more for each deletion.
INSERT INTO iktnaplo (iktato, felhasznalo, datum)
SELECT iktato, felhasznalo,
       TIMESTAMP(datum, SEC_TO_TIME(7 * 3600 + CRC32(CONCAT(@mag, 'n', iktato)) % 36000))
FROM iktato ORDER BY iktato;
INSERT INTO iktnaplo (iktato, felhasznalo, datum)
SELECT iktato, 'Kertész Anna', TIMESTAMP(datum + INTERVAL 2 DAY, '10:15:00')
FROM iktato WHERE torolve = 'I' ORDER BY iktato;

-- Status steps: incoming entries are approved before they are paid.
INSERT INTO statusznaplo (iktato, statusz, felhasznalo, datum, megjegyzes)
SELECT iktato, 2, 'Szabó Gergely', TIMESTAMP(datum + INTERVAL 1 DAY, '09:30:00'), ''
FROM iktato WHERE irany = 1 AND statusz IN (2, 3) ORDER BY iktato;
INSERT INTO statusznaplo (iktato, statusz, felhasznalo, datum, megjegyzes)
SELECT iktato, 3, 'Fehér Zsófia', TIMESTAMP(GREATEST(datum + INTERVAL 2 DAY, dat_fizhat), '14:00:00'), ''
FROM iktato WHERE statusz = 3 ORDER BY iktato;

COMMIT;

SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@ujraepit, '\n', 1), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@ujraepit, '\n', 2), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
SET @ddl = SUBSTRING_INDEX(SUBSTRING_INDEX(@ujraepit, '\n', 3), '\n', -1);
PREPARE st FROM @ddl; EXECUTE st;
DEALLOCATE PREPARE st;
SET unique_checks = 1, foreign_key_checks = 1;
ANALYZE TABLE iktato, iktnaplo, statusznaplo;
