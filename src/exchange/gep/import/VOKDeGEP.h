#pragma once

// The base's own records built from the GEP mirror of the current base: subjects, alternations,
// modalities, disciplines, teachers, classes, MEF and their relations, rooms and one course per slice of
// each GEP service. Every record is made or changed through its table's own operations, so the base is
// marked modified and the displays are told; a refused insertion of a unique key falls back on the record
// that holds the key, or renames (teachers, rooms).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The GEP run going on, one bit per action (ModeGEP of GEPStruc.h); 0 none. Set by the caller of a run.
extern uint8_t ModeImportGEP;
// The establishments a run processes (Etablissement records); null: the current establishment.
extern const std::vector<uint32_t>* EtablissementsATraiter;
// Without a list: the record is `cle`, or, for `cle` -1, the current establishment. With a list: the base
// holds one establishment, or the list holds the record.
bool EtablissementTraite(uint32_t etablissement, int64_t cle);

// What one construction shares between its steps; it lives for one run.
struct TConstructionGEP {
    // Classe record of each whole DIVISIONGEP record, by record number (a map: divisions may have been
    // deleted before the run, so record numbers exceed the count).
    std::unordered_map<uint32_t, uint32_t> CorrespondanceDivisionClasse;
    // Mode 64: the Matiere records the run created.
    std::vector<uint32_t> MatieresCreees;
    // One French sentence per value of the files that the run could not take as it stood.
    std::vector<std::string> Avertissements;
    // The MEFGEP records whose MEF the run created (modes 16, 32 and 64); empty once the run ends.
    std::vector<uint32_t> MEFGEPImportes;
    // Next number tried per teacher name and first name, so a run of homonyms does not try every
    // number again.
    std::unordered_map<std::string, uint32_t> ProchainNumeroHomonyme;
    // The student run: the base guardian of each RESPONSABLEGEP record, the guardians it created or
    // unlinked (only those may go when no student keeps them), those updated once already (mode 32) and the
    // students it marked extracted.
    std::unordered_map<uint32_t, uint32_t> CorrespondanceResponsables;
    std::vector<uint32_t> ResponsablesDuRun;
    std::vector<uint32_t> ResponsablesMisAJour;
    std::vector<uint32_t> ElevesExtraits;
};

// GEP's number of weeks becomes the base's (37 becomes 36; 0 leaves it); a value outside 1 to 53
// keeps the base's and warns. Also run by the correspondence pass.
void ReporterConstantesGEP(std::vector<std::string>* avertissements = nullptr);

// The texts of the subject a GEP subject makes (the construction's and the correspondence pass's): its code cut
// to 6 characters, its registration number and its label, the long label when it has none, cut to 30.
struct TTextesMatiereDeGEP {
    std::string Code;
    std::string Matricule;
    std::string Libelle;
};
struct TMatiereGEP;
TTextesMatiereDeGEP TextesMatiereDeGEP(const TMatiereGEP& m);

// The steps, each over the GEP records of the processed establishments in their table's index 0.
void CreerMatieresDepuisGEP(TConstructionGEP& run);
void CreerAlternancesDepuisGEP(TConstructionGEP& run);
void CreerModalitesDepuisGEP(TConstructionGEP& run);
void CreerDisciplinesDepuisGEP(TConstructionGEP& run);
void CreerProfesseursDepuisGEP(TConstructionGEP& run);
void CreerClassesDepuisGEP(TConstructionGEP& run);
void CreerMEFDepuisGEP(TConstructionGEP& run);
void CreerRelationsMatiereMEFDepuisGEP(TConstructionGEP& run);
void CreerRelationsClasseMEFDepuisGEP(TConstructionGEP& run);
void CreerSallesDepuisGEP(TConstructionGEP& run);
// Each subject-MEF relation takes the teaching duration of its GEP services.
void AjusterDureesMatiereMEF(TConstructionGEP& run);
// The relation's establishment durations for a candidate duration of the services (all in days).
void AjusterDureesEtablissement(double candidat, double& classe, double& dedoublee);
void CreerCoursDepuisServicesGEP(TConstructionGEP& run);

// Inserts the Professeur work record; refused for a name and first name already there: the teacher of
// that name becomes current when it has the same individual number or none (success, nothing added),
// else the name is numbered ("Nom1", "Nom2"…; a name of 30 characters takes the number in its places 27
// to 29). False when no teacher could be added nor taken.
bool AjouterProfesseurNomUnique(TConstructionGEP& run);

// The teacher's complementary data (created when missing), quota, grade and discipline from the GEP
// teacher's row of the teacher files, and its AHE; nothing without a row (the AHE are added all the same).
void ReporterPrevisionEnseignantGEP(uint32_t professeur, uint32_t professeurGEP);
// Mode 8: each GEP teacher of the current establishment updates the base teacher linked to it, or the one of
// its name when no other GEP teacher of the establishment has that name.
void MettreAJourProfesseursDepuisGEP();

// ---- The student run (modes 16 import and 32 update) ----
// Set when the user refused to turn student management on (council delegates kept); the SCONET caller
// reads it.
extern bool EchecMiseAJourEleves;
// The GEP students to transfer become base students (created in mode 16, updated in mode 32).
void CreerElevesDepuisGEP(TConstructionGEP& run);
// The GEP guardians found among the base's (three stages) or created; updated in mode 32.
void CreerResponsablesDepuisGEP(TConstructionGEP& run);
// The pairs of guardians given to the base students that come from their GEP students.
void CreerResponsablesElevesDepuisGEP(TConstructionGEP& run);
// Mode 32: a student's e-mail equal to its guardian's is cleared; a guardian without any takes the
// student's when the user agrees (asked once; No leaves every address).
void TransfererEmailsElevesVersResponsables();
// Whether the second guardian of a pair is convened apart from the first (0: none).
bool SecondResponsableConvoque(uint32_t premier, uint32_t second);
// The student run of modes 16 and 32 over the GEP mirror.
void MettreAJourElevesDepuisGEP();
// The student run for the establishments given (SCONET): true when it was refused.
bool MettreAJourElevesDepuisSCONET(const std::vector<uint32_t>& etablissements);
// The SCONET transfer's conversion of the mirror into the base's students, for those establishments.
void ConvertirMiroirGEP(const std::vector<uint32_t>& etablissements, bool& echec);

// After courses were made: every course's display flag for the displayed weeks, once.
void RecalculerCoursConstruits();
// The imported mirror translated into the base (the whole construction); `annule` stays false: the run
// has no step at which the user stops it.
void TraduireFichiers(bool& annule, std::vector<std::string>* avertissements = nullptr);

// The whole construction; the courses are made from the services when `fichier` is null or not empty.
// Answers 0. The warnings go to `avertissements` when given.
int32_t ConstruireBaseDepuisGEP(const std::string* fichier = nullptr,
                                std::vector<std::string>* avertissements = nullptr);
