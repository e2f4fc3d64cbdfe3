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

#include "framework/base/Exception.h"

struct TFichierDBase;
struct TResponsableGEP;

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
    // The calendar file sets the school year once per run.
    bool CalendrierLu = false;
    // The run was refused or failed: the wizard skips the rest of its action.
    bool LectureInterrompue = false;
    // Why a run failed, naming the file (and the field), the GEP tables put back as they were; empty otherwise.
    std::string Echec;
    // The data element "MEF" was taken.
    bool MEFLus = false;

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

// A GEP file the run cannot read whole: cut short, its count past its size, a field it needs missing.
class ELectureGEPRefusee : public Exception {
public:
    using Exception::Exception;
};

// The reader of a file by its name ("X_TMT.DBF", case ignored); null for a file that has none here.
TLecteurFichierGEP LecteurFichierGEP(std::string_view nomFichier);
// Hands every record of an open file to the reader. A record with a number that does not parse is
// skipped with a warning naming the file, the record and the field; the walk goes on. A file whose records
// do not fill its size as its header says, or that lacks a field the reader needs, raises ELectureGEPRefusee
// naming it (and the field) before any record is read.
void LireEnregistrementsGEP(TLectureGEP& lecture, TFichierDBase& fichier, TLecteurFichierGEP lecteur);

// GEP hours as stored in the GEP duration fields: half-hours, rounded; a positive value under one
// half-hour gives one. The construction, the correspondence pass and the service list read this unit.
uint32_t DureeGEPEnPas(double heures);
// A count of GEP half-hours as a duration in days: n x (minutes of one hour of the grid) / 2 minutes,
// rounded half up to whole minutes; 0 for a count that is not positive.
double DureeDemiHeuresGEP(int64_t demiHeures);

// The current establishment's whole division (or group) of that code made current: exact search, else
// the first 16 characters against each code with blanks trimmed, else the trimmed code. True when found.
bool ChercherDivisionGEPSouple(TLectureGEP& lecture, std::string_view code);
bool ChercherGroupeGEPSouple(TLectureGEP& lecture, std::string_view code);

// The place of birth of a student (town, department, country code), found or added; 0 for none.
uint32_t ChercherLieuNaissanceGEP(const std::string& ville, const std::string& departement, const std::string& pays);

// The guardian given added as it is; when the table holds it already (same name, first names, first address
// line, under any civility), that one takes its address and phones. The record added or found, else 0.
uint32_t AjouterOuRetrouverResponsableGEP(const TResponsableGEP& lu);

// The election modality of its letter: S 1, O 2, F 3, N 4, X 5, another 0.
uint8_t ModaliteElectionDeLettre(char lettre);
// Leading blanks of class codes are kept only for STS (first establishment's software 2) in the student runs.
bool CodeClasseAvecBlancsDeTete(uint8_t mode);

// ---- The reading run of a GEP folder.

// One data element ("Matières") or one file ("X_TMT.DBF") of the description of an import.
struct TElementGEP {
    bool EstFichier = false;
    // File: found in the folder. Data element: wanted (the wizard switches it).
    bool Present = false;
    // File: a main file, whose date is checked against the others.
    bool Principal = false;
    std::string Nom;
    std::string Description;
    TLecteurFichierGEP Lecteur = nullptr;
    double DateFichier = 0; // last write, days since 1899-12-30; 0 when absent or unreadable
    std::string Chemin;
    bool Deplie = false;
};
struct TLienGEP {
    bool Obligatoire = false;
    size_t Element = 0;
    size_t Dependance = 0;
};
// In the order of declaration, which is the reading order.
struct TDescriptionGEP {
    std::vector<TElementGEP> Elements;
    std::vector<TLienGEP> Liens;
    uint32_t FichiersTrouves = 0;
    // The element of that name, or -1.
    int32_t Trouver(std::string_view nom) const;
};

// "X_%s" with the main prefix (1), else "F_%s".
std::string NomFichierGEP(std::string_view nomCourt, uint8_t prefixe);

// The description of the import for the run's mode and file-set kind, each file looked for in `dossier`
// alone; the data elements without any file are dropped. False (nothing built) in mode 0.
bool ConstruireGrapheFichiersGEP(TLectureGEP& lecture, TDescriptionGEP& description, const std::string& dossier,
                                 uint8_t prefixe, bool ouvertParMenu);
// A file not found, a data element not wanted, or one with a required dependency incomplete.
bool ElementGEPIncomplet(const TDescriptionGEP& description, size_t element);
bool ElementGEPAvecLienObligatoire(const TDescriptionGEP& description, size_t element);
// The required and the optional dependencies of a data element, in the order of their links.
void RepartirDependancesGEP(const TDescriptionGEP& description, size_t element, std::vector<size_t>& obligatoires,
                            std::vector<size_t>& facultatives);
size_t NombreElementsDonneesGEP(const TDescriptionGEP& description);
// 20 pixels folded; unfolded, 20 per link of the longer of its two lists.
int32_t HauteurLigneElementGEP(const TDescriptionGEP& description, size_t element);

// In modes 2, 4 and 64, the main files must have been written within 15 minutes of each other (whole
// minutes). In mode 2 a mismatch asks whether to go on; false when the run is refused. When it goes on,
// the current establishment takes the latest date of those files.
bool ControlerDatesFichiersGEP(TLectureGEP& lecture, const TDescriptionGEP& description);

// Checks the dates, empties the GEP tables of the run and reads every wanted file once, in the order of
// the description. The base is put back as it was (tables and settings) when the run fails; the reason
// goes to the warnings. False when the run was refused or failed.
bool LireFichiersGEP(TLectureGEP& lecture, const TDescriptionGEP& description, const std::string& dossier);

// The establishment number (UAARNE) of the folder's F_UAA.DBF; false when none could be read.
bool LireRNEFichierUAA(const std::string& dossier, std::string& rne, std::vector<std::string>* refus = nullptr);

// The GEP folder remembered for an establishment (by its NumeroRNE), else the last GEP folder.
void EnregistrerDossierBaseGEP(uint32_t etablissement, const std::string& dossier);
std::string LireDossierBaseGEP(uint32_t etablissement);
