#pragma once
// One register entry (a row of table iktato) as the entry editor holds it.
// Empty optionals are NULL; empty texts are written as NULL. Texts are
// Windows-1250.
#include <optional>
#include <string>

#include "TDateTime.h"

struct EntryRecord {
    int Iktato = 0;  // row key; 0 while the entry has never been saved
    std::optional<int> Iktatoszam;
    std::optional<int> Alszam;
    std::optional<int> Irany;
    std::optional<int> Tipus;
    std::string Targy;
    std::optional<TDateTime> Datum;
    std::optional<int> Ugyintezo;
    std::optional<int> Ugyfel;
    std::string Szamlaszam;
    std::optional<TDateTime> DatKiadva;
    std::optional<TDateTime> DatFizhat;
    std::string Penznem;
    double Szamlaertek = 0;
    std::optional<int> Csoport;
    std::string Filenev;
    std::string Origfilenev;
    std::string Felhasznalo;
    std::optional<int> Statusz;
    std::string Megjegyzes;
    std::optional<TDateTime> DatTelj;
    std::optional<int> Fiztip;
};
