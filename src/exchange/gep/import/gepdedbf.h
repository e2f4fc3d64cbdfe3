#pragma once

// One reader per GEP DBF file: each turns the current record of its file into records of the GEP
// mirror tables of the current base (and a few of the base's own reference tables). The run that reads
// a folder gives them its mode, the GEP version code of the files and which files it reads.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TFichierDBase;

// What one reading run shares between its readers.
struct TLectureGEP {
    uint8_t Mode = 1;    // ModeImportGEP
    uint8_t Version = 7; // GEP version code of the files (TesterVersionFichiersGEP)
    uint8_t Genre = 2;   // file-set kind
    // The names of the files the run reads ("X_DAF.DBF"): a reader clears links that such a file reads again.
    std::set<std::string> Presents;
    // One French sentence per record skipped for a number that does not parse.
    std::vector<std::string> Avertissements;
    bool DisciplineAjouteeParServices = false;

    // The cleaned codes of the current establishment's whole divisions and groups, built once per run.
    struct CarteCodes {
        bool Construite = false;
        uint32_t Etablissement = 0;
        std::unordered_map<std::string, uint32_t> Numeros;
    };
    CarteCodes Divisions, Groupes;

    bool Present(const std::string& nom) const { return Presents.count(nom) != 0; }
};

using TLecteurFichierGEP = void (*)(TLectureGEP& lecture, TFichierDBase& fichier);

// The reader of a file by its name ("X_TMT.DBF", case ignored); null for a file that has none here.
TLecteurFichierGEP LecteurFichierGEP(std::string_view nomFichier);
// Hands every record of an open file to the reader. A record with a number that does not parse is
// skipped with a warning naming the file, the record and the field; the walk goes on.
void LireEnregistrementsGEP(TLectureGEP& lecture, TFichierDBase& fichier, TLecteurFichierGEP lecteur);

// GEP hours as stored in the GEP duration fields: half-hours, rounded; a positive value under one
// half-hour gives one. The construction, the correspondence pass and the service list read this unit.
uint32_t DureeGEPEnPas(double heures);

// The current establishment's whole division (or group) of that code made current: exact search, else
// the first 16 characters against each code with blanks trimmed, else the trimmed code. True when found.
bool ChercherDivisionGEPSouple(TLectureGEP& lecture, std::string_view code);
bool ChercherGroupeGEPSouple(TLectureGEP& lecture, std::string_view code);

// The place of birth of a student (town, department, country code), found or added; 0 for none.
uint32_t ChercherLieuNaissanceGEP(const std::string& ville, const std::string& departement, const std::string& pays);

// Leading blanks of class codes are kept only for STS (first establishment's software 2) in the student runs.
bool CodeClasseAvecBlancsDeTete(uint8_t mode);
