#pragma once

// The teachers of a base (resource genre 0): names, contact, civility, discipline, status and
// preferred subject, the limits of their working time, service durations and personnel data. Two
// records are always there: the placeholder (empty name and first name) and the teacher "non
// désigné", who may hold any number of courses at once.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TProfesseur {
    int32_t Position;
    uint32_t Ident;
    uint8_t Nom[31];
    uint8_t Prenom[17];
    uint8_t Abreviation[6];
    uint8_t Infos[41];
    uint8_t EMail[61];
    uint32_t NombreDOccurences;
    uint32_t Civilite;
    uint32_t Discipline;
    uint8_t NumeroIndividu[11];
    uint32_t Statut;
    uint8_t TravailEnDemiJournee;
    double QuotiteAnnuelle; // durations in days
    double QuotiteService;
    uint32_t MaxHeuresParJour; // time steps; 0 no maximum
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    double MaxHeuresServices;
    uint32_t MaxMatinsTravailles; // 8 no maximum
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    // Computed by the resource updates, never stored.
    double OccupationPonderee;
    double AHE;
    double Decharge;
    double DureeRestante;
    uint8_t EstExtrait; // never stored
    uint8_t RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    uint32_t DemiJourneesAbsence; // computed, never stored
    double DateNaissance;         // 0 none
    uint8_t LieuNaissance[31];
    uint8_t Diplome[61];
    uint32_t EtablissementVS; // 0 none
    double DureeComplementaireService;
    uint8_t Commentaire[256];
    double DateEntreeEchelon;
    double NoteInspection;
    uint8_t NomInspecteur[61];
    uint8_t NumeroInsee[14];
    uint32_t Matiere;
    uint8_t AccepteSMS;
    uint32_t NombreMatinsEcourtes;
    uint32_t HeureMatinsEcourtes; // steps from the start of the day
    uint32_t NombreApresMidisEcourtes;
    uint32_t HeureApresMidisEcourtes; // steps back from the end of the day
};
#pragma pack(pop)

extern const cadre::Table TableProfesseur;

constexpr uint32_t OccurrencesProfesseurNonDesigne = 30000;

// The GEP teachers, kept by the GEP exchange: bases older than version 11 tie each teacher to its
// own (0 the default one). Until that unit fills these, nothing is tied.
struct CrochetsProfesseurs {
    std::function<uint32_t(uint32_t ident)> ProfesseurGEPDIdent;
    std::function<void(uint32_t professeur, uint32_t professeurGEP, const std::string& numeroIndividu)>
        LierProfesseurAProfesseurGEP;
};
CrochetsProfesseurs& CrochetsDesProfesseurs();

void InscrireTableProfesseurs();
void DeclarerTableProfesseur(TNetBase& base);

// The placeholder and the teacher "non désigné"; either creation does nothing when it exists.
void CreerProfesseursParDefaut();
bool CreerProfesseurNonDesigne();
// Zeros, then the defaults: placeholders of the referenced tables, the default definitive status,
// the base's default service, one occurrence, no maximum of worked half-days, one hour of service
// maximum and the base's default shortened-day times.
void InitialiserProfesseurCourant();
bool AjouterProfesseurCourant();
// The name is cut to 30 characters and the first name to 16; refused when another teacher has the
// same, case ignored.
bool CreerProfesseur(std::string_view nom, std::string_view prenom);
// Refused for the placeholder unless forced; the deletion steps of the tables that refer to the
// teacher run first.
bool SupprimerProfesseurCourant(bool forcer);

bool ChercherProfesseurDIdent(uint32_t ident);
bool ChercherProfesseurParNom(std::string_view nom, std::string_view prenom);
bool ChercherProfesseurSansNom();
bool ChercherProfesseurNonDesigne();
uint32_t ProfesseurSansNom();
uint32_t ProfesseurNonDesigne();
uint32_t IdentProfesseur(uint32_t professeur);
uint32_t ProfesseurDIdent(uint32_t ident);
bool ProfesseurExiste(uint32_t professeur);
bool ExisteProfesseurDIdent(uint32_t ident);
uint32_t NombreDeProfesseurs();
std::string NomProfesseurCourant();
std::string PrenomProfesseurCourant();
std::string NomProfesseur(uint32_t professeur);
std::string PrenomProfesseur(uint32_t professeur);

// The references of the current teacher; each must exist (a VS establishment may be 0). The status
// and the VS establishment of the placeholder cannot change; the same discipline again writes
// nothing and answers true.
bool ModifierCiviliteProfesseurCourant(uint32_t civilite);
bool ModifierDisciplineProfesseurCourant(uint32_t discipline);
bool ModifierStatutProfesseurCourant(uint32_t statut);
bool ModifierEtablissementVSProfesseurCourant(uint32_t etablissement);
bool ModifierMatierePrefProfesseurCourant(uint32_t matiere);

// The fixed teachers, then the references of every teacher; a repaired fault still answers false.
bool VerifierTableProfesseur(bool reparer, bool signaler);

// A maximum in time steps of the current base: "*" for 0, the hours alone when whole, else the
// duration text.
std::string TexteMaxHeures(uint32_t pas);
// A part of the shortened days: "*" when the count or the time is 0, else "count>=start" for the
// mornings and "count<=start" of the step that many steps before the end of the day.
std::string TexteJoursEcourtes(uint32_t nombre, uint32_t pas, bool matin);

// Dump fields: 0 to 2 the frame's, 3 Nom ... 27 EstExtrait, 28 Statut ... 43 AccepteSMS, 44
// JoursEcourtes (see the unit).
std::string TracerProfesseurCourant(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                    bool idents = false, int32_t indentation = 0);
std::string TracerProfesseur(uint32_t professeur, uint64_t champs, const std::string& suffixe = "",
                             bool recursif = false, bool idents = false, int32_t indentation = 0);
