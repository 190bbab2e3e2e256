-- Velmora.Sz Számla iktatás: demo register.
--
-- Loaded after schema.sql into the same database (UTF-8, like the schema):
-- a regional water utility with its partners, code tables, users and about
-- three years of invoices (2 January 2024 .. 11 December 2026) in both
-- directions and every status, with their log rows. Every value is fixed or
-- derived from CRC32 of the entry's number, so the demo is the same on every
-- load. Dates are measured against 12 December 2026, the demo's "today":
-- overdue entries are the unpaid ones whose deadline is before it.
--
-- Users (code / password / rights):
--   admin     / Admin2026  every right                       (Kertész Anna)
--   alairo    / Alair2026  approve for payment (alairhat)     (Szabó Gergely)
--   penzugy   / Fizet2026  mark as paid (kifizethet)          (Fehér Zsófia)
--   rogzito   / Rogzit26   register and edit entries only     (Tóth Bence)

SET NAMES utf8mb4;
SET sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
SET @ma = DATE '2026-12-12';

START TRANSACTION;

INSERT INTO tulajdonos (tulajdonos, irsz, varos, cim, telefon, mobil, fax) VALUES
    ('Bakonyér Vízmű Kft.', '8200', 'Veszprém', 'Jutasi út 41.', '+36 88 555 410',
     '+36 30 555 4100', '+36 88 555 411');

-- Sign-in and the status workflow on; new entries default to group
-- "Általános", type "Számla" and forint.
UPDATE beallit SET vanbelep = 'I', vanstatusz = 'I', alapcsoport = 1, alaptipus = 1,
                   alappenznem = 'HUF';

INSERT INTO felhasznalo (felhasznalo, felhasznalo_nev, jelszo, rendszergazda, torzsszerkeszt,
                         canins, canedit, candel, alairhat, kifizethet) VALUES
    ('admin',   'Kertész Anna',  'Admin2026', 'I', 'I', 'I', 'I', 'I', 'I', 'I'),
    ('alairo',  'Szabó Gergely', 'Alair2026', 'N', 'N', 'N', 'N', 'N', 'I', 'N'),
    ('penzugy', 'Fehér Zsófia',  'Fizet2026', 'N', 'N', 'N', 'N', 'N', 'N', 'I'),
    ('rogzito', 'Tóth Bence',    'Rogzit26',  'N', 'N', 'I', 'I', 'N', 'N', 'N');

INSERT INTO penznem (penznem, penznem_nev) VALUES
    ('HUF', 'Magyar forint'), ('EUR', 'Euró'), ('USD', 'Amerikai dollár');

-- The last one was retired: marked deleted, still named on old entries.
INSERT INTO fiztip (fiztip, fiztip_nev, fizetve, fizhat, vanpenztarbiz, kellkerek, torolve,
                    csekkes, ptgszlah, dorsa) VALUES
    (1, 'Átutalás 8 nap',  'N',  8, 'N', 'N', 'N', 'N', 'I', 'TRANSFER'),
    (2, 'Átutalás 15 nap', 'N', 15, 'N', 'N', 'N', 'N', 'I', 'TRANSFER'),
    (3, 'Átutalás 30 nap', 'N', 30, 'N', 'N', 'N', 'N', 'I', 'TRANSFER'),
    (4, 'Készpénz',        'I',  0, 'I', 'I', 'N', 'N', 'N', 'CASH'),
    (5, 'Bankkártya',      'I',  0, 'N', 'N', 'N', 'N', 'N', 'CARD'),
    (6, 'Csekk',           'N', 15, 'N', 'N', 'N', 'I', 'N', 'OTHER'),
    (7, 'Utalvány',        'I',  0, 'N', 'N', 'N', 'N', 'N', 'VOUCHER'),
    (8, 'Inkasszó',        'N',  5, 'N', 'N', 'I', 'N', 'N', 'OTHER');

INSERT INTO csoport (csoport, csoport_nev) VALUES
    (1, 'Általános'), (2, 'Üzemeltetés'), (3, 'Beruházás'), (4, 'Karbantartás'),
    (5, 'Közüzemi díjak'), (6, 'Értékesítés');

INSERT INTO tipus (tipus, tipus_nev) VALUES
    (1, 'Számla'), (2, 'Előlegszámla'), (3, 'Helyesbítő számla'), (4, 'Díjbekérő'),
    (5, 'Végszámla'), (6, 'Sztornó számla');

INSERT INTO ugyintezo (ugyintezo, ugyintezo_nev) VALUES
    (1, 'Nagy Erzsébet'), (2, 'Kiss Péter'), (3, 'Varga Katalin'), (4, 'Molnár László'),
    (5, 'Balogh Ildikó'), (6, 'Farkas Zoltán');

INSERT INTO projekt (projekt, projekt_nev) VALUES
    (1, 'Ivóvízhálózat-rekonstrukció 2024'), (2, 'Szennyvíztelep bővítése'),
    (3, 'Okos vízmérő program'), (4, 'Ivóvízminőség-javító program'),
    (5, 'Telephely energetikai korszerűsítése');

INSERT INTO munkaszam (munkaszam, munkaszam_nev) VALUES
    (1, 'MSZ-2024-01 Hálózatfejlesztés'), (2, 'MSZ-2024-02 Vízmérőcsere'),
    (3, 'MSZ-2025-01 Csatornafelújítás'), (4, 'MSZ-2025-02 Szivattyútelep'),
    (5, 'MSZ-2026-01 Tározó karbantartás');


INSERT INTO irsz (irsz, varos) VALUES
    ('1011', 'Budapest'), ('1012', 'Budapest'), ('1013', 'Budapest'), ('1014', 'Budapest'),
    ('1015', 'Budapest'), ('1016', 'Budapest'), ('1021', 'Budapest'), ('1022', 'Budapest'),
    ('1023', 'Budapest'), ('1024', 'Budapest'), ('1025', 'Budapest'), ('1026', 'Budapest'),
    ('1027', 'Budapest'), ('1028', 'Budapest'), ('1029', 'Budapest'), ('1031', 'Budapest'),
    ('1032', 'Budapest'), ('1033', 'Budapest'), ('1034', 'Budapest'), ('1035', 'Budapest'),
    ('1036', 'Budapest'), ('1037', 'Budapest'), ('1038', 'Budapest'), ('1039', 'Budapest'),
    ('1041', 'Budapest'), ('1042', 'Budapest'), ('1043', 'Budapest'), ('1044', 'Budapest'),
    ('1045', 'Budapest'), ('1046', 'Budapest'), ('1047', 'Budapest'), ('1048', 'Budapest'),
    ('1051', 'Budapest'), ('1052', 'Budapest'), ('1053', 'Budapest'), ('1054', 'Budapest'),
    ('1055', 'Budapest'), ('1056', 'Budapest'), ('1061', 'Budapest'), ('1062', 'Budapest'),
    ('1063', 'Budapest'), ('1064', 'Budapest'), ('1065', 'Budapest'), ('1066', 'Budapest'),
    ('1067', 'Budapest'), ('1068', 'Budapest'), ('1071', 'Budapest'), ('1072', 'Budapest'),
    ('1073', 'Budapest'), ('1074', 'Budapest'), ('1075', 'Budapest'), ('1076', 'Budapest'),
    ('1077', 'Budapest'), ('1078', 'Budapest'), ('1081', 'Budapest'), ('1082', 'Budapest'),
    ('1083', 'Budapest'), ('1084', 'Budapest'), ('1085', 'Budapest'), ('1086', 'Budapest'),
    ('1087', 'Budapest'), ('1088', 'Budapest'), ('1089', 'Budapest'), ('1091', 'Budapest'),
    ('1092', 'Budapest'), ('1093', 'Budapest'), ('1094', 'Budapest'), ('1095', 'Budapest'),
    ('1096', 'Budapest'), ('1097', 'Budapest'), ('1098', 'Budapest'), ('1101', 'Budapest'),
    ('1102', 'Budapest'), ('1103', 'Budapest'), ('1104', 'Budapest'), ('1105', 'Budapest'),
    ('1106', 'Budapest'), ('1107', 'Budapest'), ('1108', 'Budapest'), ('1111', 'Budapest'),
    ('1112', 'Budapest'), ('1113', 'Budapest'), ('1114', 'Budapest'), ('1115', 'Budapest'),
    ('1116', 'Budapest'), ('1117', 'Budapest'), ('1118', 'Budapest'), ('1119', 'Budapest'),
    ('1121', 'Budapest'), ('1122', 'Budapest'), ('1123', 'Budapest'), ('1124', 'Budapest'),
    ('1125', 'Budapest'), ('1126', 'Budapest'), ('1131', 'Budapest'), ('1132', 'Budapest'),
    ('1133', 'Budapest'), ('1134', 'Budapest'), ('1135', 'Budapest'), ('1136', 'Budapest'),
    ('1137', 'Budapest'), ('1138', 'Budapest'), ('1139', 'Budapest'), ('1141', 'Budapest'),
    ('1142', 'Budapest'), ('1143', 'Budapest'), ('1144', 'Budapest'), ('1145', 'Budapest'),
    ('1146', 'Budapest'), ('1147', 'Budapest'), ('1148', 'Budapest'), ('1149', 'Budapest'),
    ('1151', 'Budapest'), ('1152', 'Budapest'), ('1153', 'Budapest'), ('1154', 'Budapest'),
    ('1155', 'Budapest'), ('1156', 'Budapest'), ('1157', 'Budapest'), ('1158', 'Budapest'),
    ('1161', 'Budapest'), ('1162', 'Budapest'), ('1163', 'Budapest'), ('1164', 'Budapest'),
    ('1165', 'Budapest'), ('1171', 'Budapest'), ('1172', 'Budapest'), ('1173', 'Budapest'),
    ('1174', 'Budapest'), ('1181', 'Budapest'), ('1182', 'Budapest'), ('1183', 'Budapest'),
    ('1184', 'Budapest'), ('1185', 'Budapest'), ('1186', 'Budapest'), ('1187', 'Budapest'),
    ('1188', 'Budapest'), ('1191', 'Budapest'), ('1192', 'Budapest'), ('1193', 'Budapest'),
    ('1194', 'Budapest'), ('1195', 'Budapest'), ('1196', 'Budapest'), ('1201', 'Budapest'),
    ('1202', 'Budapest'), ('1203', 'Budapest'), ('1204', 'Budapest'), ('1205', 'Budapest'),
    ('1211', 'Budapest'), ('1212', 'Budapest'), ('1213', 'Budapest'), ('1214', 'Budapest'),
    ('1221', 'Budapest'), ('1222', 'Budapest'), ('1223', 'Budapest'), ('1224', 'Budapest'),
    ('1225', 'Budapest'), ('1237', 'Budapest'), ('1238', 'Budapest'), ('1239', 'Budapest'),
    ('4024', 'Debrecen'), ('4025', 'Debrecen'), ('4026', 'Debrecen'), ('4027', 'Debrecen'),
    ('4028', 'Debrecen'), ('4029', 'Debrecen'), ('4030', 'Debrecen'), ('4031', 'Debrecen'),
    ('4032', 'Debrecen'), ('6720', 'Szeged'), ('6721', 'Szeged'), ('6722', 'Szeged'),
    ('6723', 'Szeged'), ('6724', 'Szeged'), ('6725', 'Szeged'), ('6726', 'Szeged'),
    ('6727', 'Szeged'), ('6728', 'Szeged'), ('3525', 'Miskolc'), ('3526', 'Miskolc'),
    ('3527', 'Miskolc'), ('3528', 'Miskolc'), ('3529', 'Miskolc'), ('3530', 'Miskolc'),
    ('3531', 'Miskolc'), ('3532', 'Miskolc'), ('3533', 'Miskolc'), ('3534', 'Miskolc'),
    ('3535', 'Miskolc'), ('7621', 'Pécs'), ('7622', 'Pécs'), ('7623', 'Pécs'), ('7624', 'Pécs'),
    ('7625', 'Pécs'), ('7626', 'Pécs'), ('7627', 'Pécs'), ('7628', 'Pécs'), ('7629', 'Pécs'),
    ('7630', 'Pécs'), ('7631', 'Pécs'), ('7632', 'Pécs'), ('7633', 'Pécs'), ('7634', 'Pécs'),
    ('7635', 'Pécs'), ('9021', 'Győr'), ('9022', 'Győr'), ('9023', 'Győr'), ('9024', 'Győr'),
    ('9025', 'Győr'), ('9026', 'Győr'), ('9027', 'Győr'), ('9028', 'Győr'), ('9029', 'Győr'),
    ('9030', 'Győr'), ('4400', 'Nyíregyháza'), ('4405', 'Nyíregyháza'), ('6000', 'Kecskemét'),
    ('8000', 'Székesfehérvár'), ('9700', 'Szombathely'), ('5000', 'Szolnok'),
    ('2800', 'Tatabánya'), ('7400', 'Kaposvár'), ('2030', 'Érd'), ('8200', 'Veszprém'),
    ('5600', 'Békéscsaba'), ('8900', 'Zalaegerszeg'), ('9400', 'Sopron'), ('3300', 'Eger'),
    ('8800', 'Nagykanizsa'), ('2400', 'Dunaújváros'), ('6800', 'Hódmezővásárhely'),
    ('3100', 'Salgótarján'), ('2700', 'Cegléd'), ('6500', 'Baja'), ('2600', 'Vác'),
    ('2100', 'Gödöllő'), ('7100', 'Szekszárd'), ('2000', 'Szentendre'), ('8500', 'Pápa'),
    ('3200', 'Gyöngyös'), ('6100', 'Kiskunfélegyháza'), ('8400', 'Ajka'),
    ('9200', 'Mosonmagyaróvár'), ('3600', 'Ózd'), ('2500', 'Esztergom'), ('5100', 'Jászberény'),
    ('8360', 'Keszthely'), ('8600', 'Siófok'), ('2040', 'Budaörs'), ('2120', 'Dunakeszi'),
    ('2310', 'Szigetszentmiklós'), ('2220', 'Vecsés'), ('5700', 'Gyula'), ('5900', 'Orosháza'),
    ('3700', 'Kazincbarcika'), ('6400', 'Kiskunhalas'), ('2890', 'Tata'),
    ('2660', 'Balassagyarmat'), ('7700', 'Mohács'), ('7030', 'Paks'), ('2900', 'Komárom'),
    ('6900', 'Makó'), ('3000', 'Hatvan'), ('6600', 'Szentes'), ('5300', 'Karcag'),
    ('5400', 'Mezőtúr'), ('5200', 'Törökszentmiklós'), ('4600', 'Kisvárda'),
    ('4700', 'Mátészalka'), ('4100', 'Berettyóújfalu'), ('4200', 'Hajdúszoboszló'),
    ('4220', 'Hajdúböszörmény'), ('4080', 'Hajdúnánás'), ('4060', 'Balmazújváros'),
    ('3580', 'Tiszaújváros'), ('3950', 'Sárospatak'), ('3980', 'Sátoraljaújhely'),
    ('3780', 'Edelény'), ('3400', 'Mezőkövesd'), ('3390', 'Füzesabony'), ('3360', 'Heves'),
    ('3060', 'Pásztó'), ('3170', 'Szécsény'), ('3070', 'Bátonyterenye'), ('9600', 'Sárvár'),
    ('9730', 'Kőszeg'), ('9900', 'Körmend'), ('9970', 'Szentgotthárd'), ('9500', 'Celldömölk'),
    ('8960', 'Lenti'), ('8790', 'Zalaszentgrót'), ('8300', 'Tapolca'), ('8230', 'Balatonfüred'),
    ('8100', 'Várpalota'), ('8420', 'Zirc'), ('8460', 'Devecser'), ('8330', 'Sümeg'),
    ('8700', 'Marcali'), ('8640', 'Fonyód'), ('8630', 'Balatonboglár'), ('7570', 'Barcs'),
    ('7500', 'Nagyatád'), ('7900', 'Szigetvár'), ('7800', 'Siklós'), ('7300', 'Komló'),
    ('7200', 'Dombóvár'), ('7090', 'Tamási'), ('7150', 'Bonyhád'), ('6300', 'Kalocsa'),
    ('6200', 'Kiskőrös'), ('6120', 'Kiskunmajsa'), ('6760', 'Kistelek'), ('6782', 'Mórahalom'),
    ('6640', 'Csongrád'), ('5440', 'Kunszentmárton'), ('5350', 'Tiszafüred'),
    ('5500', 'Gyomaendrőd'), ('5540', 'Szarvas'), ('5650', 'Mezőberény'), ('5720', 'Sarkad'),
    ('5800', 'Mezőkovácsháza'), ('2740', 'Abony'), ('2750', 'Nagykőrös'), ('2200', 'Monor'),
    ('2360', 'Gyál'), ('2370', 'Dabas'), ('2300', 'Ráckeve'), ('2440', 'Százhalombatta'),
    ('2051', 'Biatorbágy'), ('2045', 'Törökbálint'), ('2085', 'Pilisvörösvár'),
    ('2092', 'Budakeszi'), ('2112', 'Veresegyház'), ('2151', 'Fót'), ('2146', 'Mogyoród'),
    ('2144', 'Kerepes'), ('2119', 'Pécel'), ('2117', 'Isaszeg'), ('2170', 'Aszód'),
    ('2131', 'Göd'), ('2626', 'Nagymaros'), ('2025', 'Visegrád'), ('2013', 'Pomáz'),
    ('2011', 'Budakalász'), ('2083', 'Solymár'), ('2081', 'Piliscsaba'), ('2072', 'Zsámbék'),
    ('2060', 'Bicske'), ('2462', 'Martonvásár'), ('2483', 'Gárdony'), ('2481', 'Velence'),
    ('8130', 'Enying'), ('8060', 'Mór'), ('7000', 'Sárbogárd'), ('8154', 'Polgárdi'),
    ('2840', 'Oroszlány'), ('2870', 'Kisbér'), ('2510', 'Dorog'), ('2536', 'Nyergesújfalu'),
    ('9300', 'Csorna'), ('9330', 'Kapuvár'), ('9431', 'Fertőd'), ('9090', 'Pannonhalma'),
    ('8440', 'Herend'), ('8220', 'Balatonalmádi'), ('8174', 'Balatonkenese'),
    ('8258', 'Badacsonytomaj'), ('8380', 'Hévíz'), ('8749', 'Zalakaros'), ('3860', 'Encs'),
    ('3900', 'Szerencs'), ('3910', 'Tokaj'), ('4300', 'Nyírbátor'), ('4440', 'Tiszavasvári'),
    ('4625', 'Záhony'), ('4900', 'Fehérgyarmat'), ('4150', 'Püspökladány'),
    ('5130', 'Jászapáti'), ('5310', 'Kisújszállás'), ('5420', 'Túrkeve'),
    ('2340', 'Kiskunlacháza'), ('6090', 'Kunszentmiklós'), ('6440', 'Jánoshalma'),
    ('6430', 'Bácsalmás'), ('6237', 'Kecel'), ('6230', 'Soltvadkert'), ('6060', 'Tiszakécske'),
    ('6050', 'Lajosmizse'), ('6070', 'Izsák'), ('6080', 'Szabadszállás'), ('7815', 'Harkány'),
    ('7773', 'Villány'), ('7960', 'Sellye'), ('7720', 'Pécsvárad'), ('7140', 'Bátaszék'),
    ('7130', 'Tolna'), ('7081', 'Simontornya'), ('7020', 'Dunaföldvár'), ('2457', 'Adony'),
    ('2451', 'Ercsi'), ('2459', 'Rácalmás'), ('2490', 'Pusztaszabolcs'), ('2230', 'Gyömrő'),
    ('2225', 'Üllő'), ('2234', 'Maglód'), ('2364', 'Ócsa'), ('2766', 'Tápiószele'),
    ('2760', 'Nagykáta'), ('2628', 'Szob'), ('2621', 'Verőce'), ('2623', 'Kismaros'),
    ('2016', 'Leányfalu'), ('2021', 'Tahitótfalu'), ('2023', 'Dunabogdány'),
    ('2162', 'Őrbottyán'), ('2163', 'Vácrátót'), ('2134', 'Sződ'), ('8411', 'Veszprém'),
    ('8409', 'Úrkút'), ('8452', 'Halimba'), ('8454', 'Nyirád');

-- Partners 1-36 send invoices (incoming), 37-50 receive ours (outgoing).
INSERT INTO ugyfel (ugyfel, ugyfel_nev, emil, irsz, varos, cim, ui, telefon) VALUES
    (1,  'Villanyerő Energiakereskedő Zrt.', 'szamla@villanyero.hu', '1117', 'Budapest', 'Budafoki út 59.', 'Ügyfélszolgálat', '+36 1 555 0101'),
    (2,  'Gázkút Földgázszolgáltató Kft.', 'ugyfel@gazkut.hu', '4026', 'Debrecen', 'Hatvan utca 12.', 'Lengyel Márta', '+36 52 555 212'),
    (3,  'Tiszta Víz Vegyszer Kft.', 'rendeles@tisztaviz-vegyszer.hu', '6724', 'Szeged', 'Kossuth Lajos sugárút 87.', 'Bodnár Attila', '+36 62 555 387'),
    (4,  'Csőkirály Gépészeti Bt.', 'csokiraly@freemail.hu', '8200', 'Veszprém', 'Házgyári út 7.', 'Kocsis Ferenc', '+36 30 555 1204'),
    (5,  'Bakony-Mérő Kft.', 'iroda@bakonymero.hu', '8420', 'Zirc', 'Rákóczi tér 3.', 'Sipos Ágnes', '+36 88 555 593'),
    (6,  'Irodakész Papír-Írószer Kft.', 'webshop@irodakesz.hu', '1097', 'Budapest', 'Gubacsi út 24.', 'Fodor Nikolett', '+36 1 555 0624'),
    (7,  'NetPont Informatikai Kft.', 'support@netpont.hu', '9023', 'Győr', 'Szent Imre út 115.', 'Hegedűs Tamás', '+36 96 555 715'),
    (8,  'Szoftverház Rendszerház Zrt.', 'licenc@szoftverhaz.hu', '1134', 'Budapest', 'Váci út 45.', 'Somogyi Réka', '+36 1 555 0845'),
    (9,  'Laborvíz Vizsgálólaboratórium Kft.', 'labor@laborviz.hu', '7624', 'Pécs', 'Szigeti út 12.', 'dr. Vincze Emese', '+36 72 555 912'),
    (10, 'Flotta-Szerviz Gépjárműjavító Kft.', 'szerviz@flottaszerviz.hu', '8000', 'Székesfehérvár', 'Berényi út 72.', 'Major István', '+36 22 555 1072'),
    (11, 'Tankkártya Üzemanyag-kereskedő Kft.', 'kartya@tankkartya.hu', '2040', 'Budaörs', 'Szabadság út 117.', 'Bognár Judit', '+36 23 555 1117'),
    (12, 'Tisztaház Takarító Bt.', 'tisztahaz@gmail.com', '8200', 'Veszprém', 'Budapest út 35.', 'Pásztor Erika', '+36 20 555 1235'),
    (13, 'Földmunka-Gép Kft.', 'foldmunkagep@t-online.hu', '8100', 'Várpalota', 'Fehérvári út 14.', 'Jakab Sándor', '+36 88 555 1314'),
    (14, 'Szivattyútechnika Kft.', 'ertekesites@szivattyutechnika.hu', '2045', 'Törökbálint', 'Gyár utca 2.', 'Szűcs Gábor', '+36 23 555 1402'),
    (15, 'Betűvető Nyomda Kft.', 'nyomda@betuveto.hu', '8000', 'Székesfehérvár', 'Seregélyesi út 96.', 'Antal Krisztina', '+36 22 555 1596'),
    (16, 'Hanghíd Távközlési Zrt.', 'uzleti@hanghid.hu', '1117', 'Budapest', 'Irinyi József utca 4.', 'Üzleti ügyfélszolgálat', '+36 1 555 1604'),
    (17, 'Csomagút Logisztika Kft.', 'szamlazas@csomagut.hu', '1239', 'Budapest', 'Európa utca 6.', 'Rácz Viktória', '+36 1 555 1706'),
    (18, 'Őrszem Vagyonvédelmi Kft.', 'diszpecser@orszem.hu', '8200', 'Veszprém', 'Pápai út 29.', 'Fekete Róbert', '+36 88 555 1829'),
    (19, 'Védőháló Munkavédelmi Bt.', 'vedohalo@vedohalo.hu', '8400', 'Ajka', 'Fő út 48.', 'Orsós Henrietta', '+36 88 555 1948'),
    (20, 'dr. Halmos és Társa Ügyvédi Iroda', 'iroda@halmosugyved.hu', '8200', 'Veszprém', 'Óváros tér 8.', 'dr. Halmos Bálint', '+36 88 555 2008'),
    (21, 'Mérleg-Audit Könyvvizsgáló Kft.', 'audit@merlegaudit.hu', '9021', 'Győr', 'Baross Gábor út 21.', 'Vörös Andrea', '+36 96 555 2121'),
    (22, 'Jutasi Ingatlanhasznosító Kft.', 'berlet@jutasiingatlan.hu', '8200', 'Veszprém', 'Jutasi út 39.', 'Gál Kornélia', '+36 88 555 2239'),
    (23, 'Szerszámbolt Kereskedelmi Kft.', 'bolt@szerszambolt.hu', '8200', 'Veszprém', 'Kistó utca 3.', 'Borsos Dénes', '+36 88 555 2303'),
    (24, 'Aquamess Méréstechnika Kft.', 'office@aquamess.hu', '2310', 'Szigetszentmiklós', 'Gyári út 112.', 'Brunner Lipót', '+36 24 555 2411'),
    (25, 'Hydrosim Szoftverfejlesztő Kft.', 'billing@hydrosim.hu', '1119', 'Budapest', 'Fehérvári út 214.', 'Kun Dávid', '+36 1 555 2525'),
    (26, 'Útjavító Aszfaltozó Kft.', 'utjavito@utjavito.hu', '8230', 'Balatonfüred', 'Horváth Mihály utca 26.', 'Csonka Péter', '+36 87 555 2626'),
    (27, 'Fázis Villanyszerelő Bt.', 'fazis.bt@gmail.com', '8220', 'Balatonalmádi', 'Rákóczi utca 27.', 'Vass Imre', '+36 30 555 2727'),
    (28, 'Tudásfa Oktatási Központ Kft.', 'kepzes@tudasfa.hu', '1083', 'Budapest', 'Práter utca 28.', 'Király Eszter', '+36 1 555 2828'),
    (29, 'Zöldút Hulladékgazdálkodási Kft.', 'ugyfel@zoldut.hu', '8200', 'Veszprém', 'Dózsa György út 92.', 'Mészáros Ottó', '+36 88 555 2992'),
    (30, 'Klórtech Vegyianyag Kft.', 'klortech@klortech.hu', '2400', 'Dunaújváros', 'Papírgyári út 30.', 'Bakos Gyula', '+36 25 555 3030'),
    (31, 'Pajzs Biztosító Zrt.', 'vallalati@pajzsbiztosito.hu', '1138', 'Budapest', 'Népfürdő utca 31.', 'Kelemen Dóra', '+36 1 555 3131'),
    (32, 'Zöldsziget Kertészeti Bt.', 'zoldsziget@zoldsziget.hu', '8420', 'Zirc', 'Kossuth Lajos utca 32.', 'Fazekas Lili', '+36 20 555 3232'),
    (33, 'Ruhaszerviz Textil Kft.', 'rendeles@ruhaszerviz.hu', '6000', 'Kecskemét', 'Izsáki út 33.', 'Csizmadia Béla', '+36 76 555 3333'),
    (34, 'Bitbolt Számítástechnika Kft.', 'ajanlat@bitbolt.hu', '8000', 'Székesfehérvár', 'Palotai út 34.', 'Lakatos Nóra', '+36 22 555 3434'),
    (35, 'Hidroterv Mérnökiroda Kft.', 'iroda@hidroterv.hu', '1111', 'Budapest', 'Bartók Béla út 35.', 'Takács Levente', '+36 1 555 3535'),
    (36, 'Bakony Takarék Bank Zrt.', 'vallalati@bakonytakarek.hu', '8200', 'Veszprém', 'Szabadság tér 36.', 'Vállalati ügyfélkör', '+36 88 555 3636'),
    (37, 'Veszprém Megyei Jogú Város Önkormányzata', 'gazdasag@onkormanyzat-vp.hu', '8200', 'Veszprém', 'Óváros tér 9.', 'Pénzügyi osztály', '+36 88 555 3709'),
    (38, 'Zirc Városi Önkormányzat', 'penzugy@zirc-onk.hu', '8420', 'Zirc', 'Március 15. tér 1.', 'Horváth Tímea', '+36 88 555 3801'),
    (39, 'Herend Nagyközség Önkormányzata', 'jegyzo@herend-onk.hu', '8440', 'Herend', 'Kossuth Lajos utca 97.', 'Szalai Anikó', '+36 88 555 3997'),
    (40, 'Bakonyi Porcelánfestő Manufaktúra Kft.', 'beszerzes@porcelanfesto.hu', '8440', 'Herend', 'Kossuth Lajos utca 140.', 'Gulyás Edit', '+36 88 555 4040'),
    (41, 'Várpalotai Ipari Park Kft.', 'iroda@vpipari.hu', '8100', 'Várpalota', 'Ipari park 1.', 'Deák Zsolt', '+36 88 555 4101'),
    (42, 'Balaton-felvidéki Kempingek Kft.', 'foglalas@bfkemping.hu', '8230', 'Balatonfüred', 'Széchenyi utca 42.', 'Illés Boglárka', '+36 87 555 4242'),
    (43, 'Kék Hullám Strandfürdő Kft.', 'info@kekhullam.hu', '8220', 'Balatonalmádi', 'Véghely Dezső utca 43.', 'Pap Kristóf', '+36 88 555 4343'),
    (44, 'Jutasi Egészségház Kft.', 'gazdasagi@jutasiegeszseghaz.hu', '8200', 'Veszprém', 'Jutasi út 44.', 'Kovács Hajnalka', '+36 88 555 4444'),
    (45, 'Tejút Tejfeldolgozó Zrt.', 'energetika@tejut.hu', '8400', 'Ajka', 'Ipari út 45.', 'Sárközi Máté', '+36 88 555 4545'),
    (46, 'Komló Kisüzemi Sörfőzde Kft.', 'fozde@komlosor.hu', '8420', 'Zirc', 'Deák Ferenc utca 46.', 'Vida Áron', '+36 30 555 4646'),
    (47, 'Alapkő Építő Kft.', 'projekt@alapkoepito.hu', '8000', 'Székesfehérvár', 'Sóstói út 47.', 'Bíró Csaba', '+36 22 555 4747'),
    (48, 'Kovács és Fia Kertészet Bt.', 'kovacskerteszet@gmail.com', '8174', 'Balatonkenese', 'Táncsics Mihály utca 48.', 'Kovács Gyula', '+36 30 555 4848'),
    (49, 'Tóparti Szálloda Kft.', 'recepcio@topartiszallo.hu', '8230', 'Balatonfüred', 'Tagore sétány 49.', 'Szekeres Dalma', '+36 87 555 4949'),
    (50, 'Alpesi Kilátás Szállodaüzemeltető Kft.', 'szamla@alpesikilatas.hu', '8380', 'Hévíz', 'Kossuth Lajos utca 50.', 'Huber Anna', '+36 83 555 5050');

-- What each partner bills or is billed for: subject, group, clerk, usual
-- amount and currency, payment method and the prefix of its invoice numbers.
CREATE TEMPORARY TABLE demo_profil (
    ugyfel    INT NOT NULL PRIMARY KEY,
    irany     INT NOT NULL,
    targy     VARCHAR(255) NOT NULL,
    csoport   INT NOT NULL,
    ugyintezo INT NOT NULL,
    alap      DOUBLE NOT NULL,
    penznem   VARCHAR(3) NOT NULL,
    fiztip    INT NOT NULL,
    elotag    VARCHAR(10) NOT NULL
) DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;
INSERT INTO demo_profil VALUES
    (1,  1, 'Villamosenergia-díj',                      5, 1, 2400000, 'HUF', 1, 'VE'),
    (2,  1, 'Földgázdíj',                               5, 1,  650000, 'HUF', 1, 'GK'),
    (3,  1, 'Vízkezelő vegyszer (nátrium-hipoklorit)',  2, 2, 1200000, 'HUF', 2, 'TVV'),
    (4,  1, 'Csőhálózat-javítás anyagai',               4, 3,  380000, 'HUF', 2, 'CSK'),
    (5,  1, 'Vízmérők cseréje',                         4, 3,  540000, 'HUF', 3, 'BM'),
    (6,  1, 'Irodaszer',                                1, 5,   85000, 'HUF', 1, 'IK'),
    (7,  1, 'Informatikai támogatás',                   2, 6,  320000, 'HUF', 2, 'NP'),
    (8,  1, 'Ügyviteli szoftver licencdíja',            1, 6,    1450, 'EUR', 3, 'SZH'),
    (9,  1, 'Laboratóriumi vízvizsgálat',               2, 2,  210000, 'HUF', 3, 'LV'),
    (10, 1, 'Gépjármű szerviz',                         4, 4,  260000, 'HUF', 2, 'FSZ'),
    (11, 1, 'Üzemanyag',                                2, 4,  480000, 'HUF', 5, 'TK'),
    (12, 1, 'Takarítási szolgáltatás',                  1, 5,  150000, 'HUF', 1, 'TH'),
    (13, 1, 'Földmunka, árokásás',                      3, 3, 1800000, 'HUF', 3, 'FG'),
    (14, 1, 'Szivattyú beszerzése',                     3, 4, 2900000, 'HUF', 3, 'SZT'),
    (15, 1, 'Nyomtatványok és borítékok',               1, 5,  190000, 'HUF', 2, 'BN'),
    (16, 1, 'Vezetékes és mobiltelefon-díj',            1, 6,  140000, 'HUF', 1, 'HH'),
    (17, 1, 'Postai és futárköltség',                   1, 5,   95000, 'HUF', 1, 'CSU'),
    (18, 1, 'Objektumőrzés',                            2, 1,  410000, 'HUF', 2, 'OV'),
    (19, 1, 'Munkavédelmi eszközök',                    2, 2,  120000, 'HUF', 4, 'VH'),
    (20, 1, 'Jogi tanácsadás',                          1, 1,  250000, 'HUF', 2, 'HT'),
    (21, 1, 'Könyvvizsgálati díj',                      1, 1,  600000, 'HUF', 3, 'MA'),
    (22, 1, 'Irodabérleti díj',                         1, 5,  720000, 'HUF', 1, 'JI'),
    (23, 1, 'Kéziszerszámok',                           4, 4,   70000, 'HUF', 4, 'SZB'),
    (24, 1, 'Áramlásmérő alkatrészek',                  4, 3,    2300, 'EUR', 3, 'AQ'),
    (25, 1, 'Hidraulikai modellező szoftver',           3, 6,    1800, 'USD', 3, 'HS'),
    (26, 1, 'Burkolat-helyreállítás',                   3, 3,  950000, 'HUF', 3, 'UA'),
    (27, 1, 'Villamos karbantartás',                    4, 4,  180000, 'HUF', 2, 'FV'),
    (28, 1, 'Szakmai továbbképzés',                     1, 5,  160000, 'HUF', 2, 'TF'),
    (29, 1, 'Hulladékszállítás',                        2, 2,   90000, 'HUF', 6, 'ZU'),
    (30, 1, 'Klórgáz és adagoló karbantartása',         2, 2,  700000, 'HUF', 2, 'KT'),
    (31, 1, 'Vagyonbiztosítás díja',                    1, 1, 1100000, 'HUF', 1, 'PB'),
    (32, 1, 'Zöldterület-kezelés',                      2, 3,  130000, 'HUF', 2, 'ZS'),
    (33, 1, 'Munkaruha',                                2, 2,  240000, 'HUF', 2, 'RSZ'),
    (34, 1, 'Számítógépek és nyomtatók',                3, 6,  450000, 'HUF', 1, 'BB'),
    (35, 1, 'Tervezési díj',                            3, 3, 1500000, 'HUF', 3, 'HTM'),
    (36, 1, 'Bankköltség',                              1, 1,   45000, 'HUF', 1, 'BT'),
    (37, 2, 'Ivóvíz- és csatornadíj',                   6, 1, 1800000, 'HUF', 3, 'BV'),
    (38, 2, 'Ivóvízdíj',                                6, 1,  600000, 'HUF', 3, 'BV'),
    (39, 2, 'Ivóvízdíj',                                6, 1,  420000, 'HUF', 3, 'BV'),
    (40, 2, 'Ipari vízdíj',                             6, 2,  950000, 'HUF', 2, 'BV'),
    (41, 2, 'Szennyvízelvezetés díja',                  6, 2, 1300000, 'HUF', 2, 'BV'),
    (42, 2, 'Ivóvízdíj (idény)',                        6, 5,  380000, 'HUF', 2, 'BV'),
    (43, 2, 'Ivóvízdíj',                                6, 5,  520000, 'HUF', 2, 'BV'),
    (44, 2, 'Ivóvíz- és csatornadíj',                   6, 5,  210000, 'HUF', 2, 'BV'),
    (45, 2, 'Ipari vízdíj',                             6, 2, 1150000, 'HUF', 2, 'BV'),
    (46, 2, 'Ipari vízdíj',                             6, 2,  160000, 'HUF', 1, 'BV'),
    (47, 2, 'Hálózatfejlesztési hozzájárulás',          3, 3,  850000, 'HUF', 1, 'BV'),
    (48, 2, 'Locsolóvíz-díj',                           6, 5,   65000, 'HUF', 6, 'BV'),
    (49, 2, 'Ivóvíz- és csatornadíj',                   6, 5,  340000, 'HUF', 2, 'BV'),
    (50, 2, 'Ivóvízdíj (szerződéses)',                  6, 5,    1650, 'EUR', 3, 'BV');


-- The entries: 1420 row numbers spread evenly over the working days from
-- 2 January 2024 to 11 December 2026 (a weekend date moves back to its
-- Friday, New Year's Day to the next day), so dates grow with the number.
-- r1 and r2 are two independent hashes of the number; every choice below
-- reads them. 70 % are incoming, from partners 1-36; the rest outgoing.
CREATE TEMPORARY TABLE demo_sor (
    n     INT NOT NULL PRIMARY KEY,
    datum DATE NOT NULL,
    r1    INT UNSIGNED NOT NULL,
    r2    INT UNSIGNED NOT NULL,
    irany INT NOT NULL,
    ugyfel INT NOT NULL
) DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;
INSERT INTO demo_sor (n, datum, r1, r2, irany, ugyfel)
SELECT a.n,
       a.nap - INTERVAL (CASE DAYOFWEEK(a.nap) WHEN 7 THEN 1 WHEN 1 THEN 2 ELSE 0 END) DAY,
       a.r1, a.r2, a.irany,
       IF(a.irany = 1, 1 + (a.r1 DIV 10) % 36, 37 + (a.r1 DIV 10) % 14)
FROM (
    SELECT b.n, b.r1, b.r2, IF(b.r1 % 10 < 7, 1, 2) AS irany,
           b.nyers + INTERVAL (DAYOFYEAR(b.nyers) = 1) DAY AS nap
    FROM (
        SELECT s.seq AS n,
               DATE '2024-01-02' + INTERVAL ((s.seq - 1) * 1075 DIV 1420) DAY AS nyers,
               CRC32(CONCAT('demo:', s.seq)) AS r1,
               CRC32(CONCAT(s.seq, ':demo')) AS r2
        FROM seq_1_to_1420 s
    ) b
) a;

-- Entry id n; register numbers run from 1 in every year; our own outgoing
-- invoices are numbered BV-year/nnnnn.
INSERT INTO iktato (iktato, iktatoszam, alszam, irany, tipus, targy, datum, ugyintezo, ugyfel,
                    szamlaszam, dat_kiadva, dat_fizhat, penznem, szamlaertek, csoport,
                    filenev, origfilenev, felhasznalo, statusz, torolve, megjegyzes, dat_telj,
                    fiztip, dat_figy, figy_szoveg)
SELECT e.n,
       ROW_NUMBER() OVER (PARTITION BY YEAR(e.datum) ORDER BY e.n),
       1, e.irany, e.tipus,
       IF(e.csoport IN (5, 6) AND e.tipus = 1,
          CONCAT(e.targy, ' ', DATE_FORMAT(e.datum - INTERVAL 1 MONTH, '%Y.%m.')), e.targy),
       e.datum, e.ugyintezo, e.ugyfel,
       IF(e.irany = 1,
          CONCAT(e.elotag, '-', YEAR(e.datum), '-', LPAD(e.n * 7919 % 100000, 5, '0')),
          CONCAT('BV-', YEAR(e.datum), '/',
                 LPAD(ROW_NUMBER() OVER (PARTITION BY YEAR(e.datum), e.irany ORDER BY e.n), 5, '0'))),
       e.kiadva,
       e.kiadva + INTERVAL e.fizhat DAY,
       e.penznem,
       CASE WHEN e.tipus = 3
            THEN -ROUND(e.alap * (5 + (e.r2 DIV 11) % 16) / 100, IF(e.penznem = 'HUF', 0, 2))
            ELSE ROUND(e.alap * (60 + (e.r2 DIV 11) % 81) / 100, IF(e.penznem = 'HUF', 0, 2))
       END,
       e.csoport,
       NULL, NULL,
       IF((e.r2 DIV 3) % 4 = 0, 'Kertész Anna', 'Tóth Bence'),
       IF(e.torolt, 0, e.statusz),
       IF(e.torolt, 'I', 'N'),
       CASE WHEN e.torolt THEN ELT(1 + e.r1 % 2, 'Tévesen rögzítve', 'Kétszer rögzített számla')
            WHEN e.r1 % 9 = 0 THEN ELT(1 + (e.r1 DIV 9) % 5, 'Szerződés szerint',
                                       'Teljesítésigazolás csatolva', 'Részszámla',
                                       'Keretszerződés alapján', 'Sürgős kifizetést kértek')
       END,
       e.kiadva - INTERVAL ((e.r2 DIV 7) % 4) DAY,
       e.fiztip,
       IF(e.figyel, e.datum + INTERVAL (10 + e.r1 % 20) DAY, NULL),
       IF(e.figyel, ELT(1 + (e.r2 DIV 43) % 5, 'Hiányzik a teljesítésigazolás',
                        'Egyeztetni az összeget a szállítóval', 'Helyesbítő számlát kértünk',
                        'Szerződésmódosítás folyamatban', 'Részletfizetés egyeztetve'), NULL)
FROM (
    SELECT d.*, p.targy, p.csoport, p.ugyintezo, p.alap, p.penznem, p.fiztip, p.elotag,
           f.fizhat,
           CASE WHEN d.r2 % 29 = 0 THEN 3
                WHEN d.r2 % 37 = 0 THEN 2
                WHEN d.irany = 1 AND d.r2 % 23 = 0 THEN 4
                ELSE 1 END AS tipus,
           IF(d.irany = 1, d.datum - INTERVAL (d.r2 % 6) DAY, d.datum) AS kiadva,
           d.r2 % 71 = 5 AS torolt,
           d.r2 % 43 = 0 AND d.r2 % 71 <> 5 AS figyel,
           -- Paid unless recent; a few old ones were never paid (overdue).
           CASE WHEN d.irany = 1 AND d.datum < @ma - INTERVAL 45 DAY
                     THEN IF(d.r1 % 41 = 3, 1 + (d.r1 DIV 41) % 2, 3)
                WHEN d.irany = 1 THEN 1 + (d.r1 DIV 7) % 3
                WHEN d.datum < @ma - INTERVAL 45 DAY THEN IF(d.r1 % 23 = 4, 1, 3)
                ELSE IF((d.r1 DIV 7) % 2 = 0, 1, 3) END AS statusz
    FROM demo_sor d
    JOIN demo_profil p ON p.ugyfel = d.ugyfel
    JOIN fiztip f ON f.fiztip = p.fiztip
) e
ORDER BY e.n;

INSERT INTO iktatoev (ev) VALUES (2024), (2025), (2026);

-- The log: every entry was saved when it was registered, some once more the
-- next working day; deleted entries were deleted by the administrator.
-- Times are capped at the demo's last working day.
CREATE TEMPORARY TABLE demo_naplo (
    iktato      INT NOT NULL,
    felhasznalo VARCHAR(20) NOT NULL,
    datum       DATETIME NOT NULL
) DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;
INSERT INTO demo_naplo
SELECT i.iktato, i.felhasznalo, TIMESTAMP(i.datum, SEC_TO_TIME(8 * 3600 + d.r1 % 28000))
FROM iktato i JOIN demo_sor d ON d.n = i.iktato;
INSERT INTO demo_naplo
SELECT i.iktato, i.felhasznalo,
       LEAST(TIMESTAMP(i.datum + INTERVAL 1 DAY, SEC_TO_TIME(9 * 3600 + d.r2 % 20000)),
             TIMESTAMP '2026-12-11 17:30:00')
FROM iktato i JOIN demo_sor d ON d.n = i.iktato
WHERE d.r2 % 6 = 1;
INSERT INTO demo_naplo
SELECT i.iktato, 'Kertész Anna',
       LEAST(TIMESTAMP(i.datum + INTERVAL (1 + d.r1 % 3) DAY, '11:20:00'),
             TIMESTAMP '2026-12-11 17:40:00')
FROM iktato i JOIN demo_sor d ON d.n = i.iktato
WHERE i.torolve = 'I';
INSERT INTO iktnaplo (iktato, felhasznalo, datum)
SELECT iktato, felhasznalo, datum FROM demo_naplo ORDER BY datum, iktato;

-- Status steps: the signer approves incoming invoices a few days after they
-- arrive, the payer marks them paid around the deadline; outgoing invoices
-- go straight to paid when the money arrives.
CREATE TEMPORARY TABLE demo_statusz (
    iktato      INT NOT NULL,
    statusz     INT NOT NULL,
    felhasznalo VARCHAR(20) NOT NULL,
    datum       DATETIME NOT NULL,
    megjegyzes  VARCHAR(100) NOT NULL
) DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci;
INSERT INTO demo_statusz
SELECT i.iktato, 2, 'Szabó Gergely',
       LEAST(TIMESTAMP(i.datum + INTERVAL (1 + d.r2 % 4) DAY, SEC_TO_TIME(9 * 3600 + d.r2 % 7200)),
             TIMESTAMP '2026-12-11 16:00:00'),
       IF(d.r1 % 5 = 0, 'Teljesítésigazolás rendben', '')
FROM iktato i JOIN demo_sor d ON d.n = i.iktato
WHERE i.irany = 1 AND i.statusz IN (2, 3);
INSERT INTO demo_statusz
SELECT i.iktato, 3, 'Fehér Zsófia',
       LEAST(GREATEST(TIMESTAMP(i.datum + INTERVAL 6 DAY, '13:30:00'),
                      TIMESTAMP(i.dat_fizhat - INTERVAL (d.r1 % 3) DAY, '13:30:00')),
             TIMESTAMP '2026-12-11 16:30:00'),
       IF(d.r2 % 5 = 0, IF(i.irany = 1, 'Átutalva', 'Jóváírás a bankszámlán'), '')
FROM iktato i JOIN demo_sor d ON d.n = i.iktato
WHERE i.statusz = 3;
INSERT INTO statusznaplo (iktato, statusz, felhasznalo, datum, megjegyzes)
SELECT iktato, statusz, felhasznalo, datum, megjegyzes FROM demo_statusz ORDER BY datum, iktato;

DROP TEMPORARY TABLE demo_statusz;
DROP TEMPORARY TABLE demo_naplo;
DROP TEMPORARY TABLE demo_sor;
DROP TEMPORARY TABLE demo_profil;

COMMIT;
