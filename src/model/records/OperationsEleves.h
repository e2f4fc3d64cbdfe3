#pragma once

// What the rest of the program does with the students: texts built from their names, the change of
// each field with its check, their deletion with everything that points to them, and the walkers.

#include "datafile/RangsSuppression.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/Eleves.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The steps of a student's deletion, in this order; the units that keep what refers to a student
// register theirs.
VOK_RANGS_SUPPRESSION(RangSuppressionEleve, ConseilsDetaches, RelationsMatiere, Appartenances, Rencontres, Responsable1,
                      Responsable2, LienResponsables, Familles, Courriers, SMS, EleveGEP, Modifications, Publications);

// The memberships' step of the deletion, and what the deletions of regimes, towns, countries and places
// do to students (with their uses of them).
void InscrireCascadesEleves();
// The council flag of the deletion under way (the memberships' step takes it).
bool DrapeauSuppressionEleve();

// ---- Texts and fields of the current student, or of a given one ----
std::string NomEleveCourant();
std::string PrenomEleveCourant();
std::string NomCompletEleveCourant();
std::string PremierPrenomEleveCourant();
std::string NomPrenomEleveCourant();
std::string PrenomNomEleveCourant();
std::string NomFamilleEleve(uint32_t eleve);
std::string PrenomEleve(uint32_t eleve);
std::string NomEleve(uint32_t eleve);
std::string PremierPrenomEleve(uint32_t eleve);
std::string NomPrenomEleve(uint32_t eleve);
std::string PrenomNomEleve(uint32_t eleve);
std::string NumeroNationalEleveCourant();
std::string NumeroDansEtablissementEleveCourant();
std::string DateNaissanceEleveCourante();
std::string SexeEleveCourant();
uint8_t SexeEleve(uint32_t eleve);
std::string LibelleRegimeEleveCourant();
std::string LibelleRegimeEleve(uint32_t eleve);
std::string RedoublantEleveCourant();
std::string EmailEleveCourant();
std::string EmailEleve(uint32_t eleve);
std::string DateSortieEtablissementEleveCourante();
std::string TelephoneEleveCourant();
std::string TelephoneEleve(uint32_t eleve);
std::string AvecSMSEleveCourant();
std::string Adresse1EleveCourant();
std::string Adresse2EleveCourant();
std::string Adresse3EleveCourant();
std::string Adresse4EleveCourant();
std::string CodePostalEleveCourant();
std::string LibelleVilleEleveCourant();
std::string LibellePaysEleveCourant();
std::string EstExtraitEleveCourant();
uint32_t RegimeSortieEleve(uint32_t eleve);
// The whole number of the first 5 characters; 0 when they are no number.
int32_t NumeroDansEtablissementEnEntier(std::string_view numero);
// Left before the date (0: today).
bool EleveCourantSortiAvant(double date);

// ---- Changes of the current student (texts cut to the field) ----
// Modifier<field>EleveCourant(valeur) for the names, the numbers, the e-mail, the telephone, the address, the
// birth date, the sex, the repeat mark, the SMS consent and the exit date.
VOK_MODIFIER_NOM_ET_PRENOMS(AccesEleve, EleveCourant);
VOK_MODIFIER_TEXTE(AccesEleve, NumeroNational, EleveCourant, 0x04);
VOK_MODIFIER_TEXTE(AccesEleve, NumeroDansEtablissement, EleveCourant, 0x2E);
VOK_MODIFIER_TEXTE(AccesEleve, Email, EleveCourant, 0x16);
VOK_MODIFIER_TEXTE(AccesEleve, Telephone, EleveCourant, 0x1C);
VOK_MODIFIER_ADRESSE(AccesEleve, EleveCourant, 0x20);
VOK_MODIFIER_VALEURS_ELEVE(AccesEleve, EleveCourant, 0x06, 0x0C, 0x10);
bool ModifierLieuEleveCourant(uint32_t lieu);
bool ModifierPaysNatEleveCourant(uint32_t pays);
bool ModifierMEFEleveCourant(uint32_t mef);
// Empty, or the name of a GEP division.
bool ModifierNomDivisionGEPEleveCourant(std::string_view nom);
bool ModifierEleveGEPEleveCourant(uint32_t eleveGEP);
// Never none.
bool ModifierRegimeEleveCourant(uint32_t regime);
bool ModifierRegimeSortieEleveCourant(uint32_t regime);
// None, or a town or country that exists.
bool ModifierVilleEleveCourant(uint32_t ville);
bool ModifierPaysEleveCourant(uint32_t pays);
bool ModifierNomEleve(uint32_t eleve, std::string_view texte);
bool ModifierPrenomEleve(uint32_t eleve, std::string_view texte);
bool ModifierRegimeEleve(uint32_t eleve, uint32_t regime);
bool ModifierRegimeSortieEleve(uint32_t eleve, uint32_t regime);

// The work record under the next Ident, no treatment code pushed; refused for a student already there.
bool AjouterEleve();
// The registered steps in their order, then the record; `conseil` says whether the council entry of
// the student's class goes or is only detached.
bool SupprimerEleveCourant(bool conseil);
bool SupprimerEleve(uint32_t eleve, bool conseil);

// ---- Walkers: each student current, the numbers taken first, until the routine answers true ----
bool ParcourirEleves(int32_t index, const std::function<bool()>& routine);
uint32_t NombreDEleves();
bool ParcourirElevesExtraits(const std::function<bool()>& routine);
uint32_t NombreDElevesExtraits();
bool ParcourirElevesDeLieu(uint32_t lieu, const std::function<bool()>& routine);
bool ParcourirElevesDePaysNat(uint32_t pays, const std::function<bool()>& routine);
bool ParcourirElevesDeMEF(uint32_t mef, const std::function<bool()>& routine);
bool ParcourirElevesDeRegime(uint32_t regime, const std::function<bool()>& routine);
uint32_t NombreDElevesDeRegime(uint32_t regime);
bool ParcourirElevesDeRegimeSortie(uint32_t regime, const std::function<bool()>& routine);
uint32_t NombreDElevesDeRegimeSortie(uint32_t regime);
bool ParcourirElevesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine);
bool ParcourirElevesDeEleveGEP(uint32_t eleveGEP, const std::function<bool()>& routine);
// The current record of the GEP students' table (through CrochetsDesEleves().EleveGEPCourant).
bool ParcourirElevesDeEleveGEPCourant(const std::function<bool()>& routine);
bool ParcourirElevesDeVille(uint32_t ville, const std::function<bool()>& routine);
bool ParcourirElevesDePays(uint32_t pays, const std::function<bool()>& routine);
// The same for the record each table stands on (the MEF through CrochetsDesEleves().MEFCourant).
bool ParcourirElevesDeLieuCourant(const std::function<bool()>& routine);
bool ParcourirElevesDePaysNatCourant(const std::function<bool()>& routine);
bool ParcourirElevesDeMEFCourant(const std::function<bool()>& routine);
uint32_t NombreDElevesDeMEFCourant();
bool ParcourirElevesDeRegimeCourant(const std::function<bool()>& routine);
bool ParcourirElevesDeRegimeSortieCourant(const std::function<bool()>& routine);
// Empties the list, then adds, in record-number order, each regime (exit regime) held by a student who is in
// a class.
void ListerRegimesDesEleves(TListeCardinaux& liste);
void ListerRegimesSortieDesEleves(TListeCardinaux& liste);
bool ParcourirElevesDeDivisionGEPCourante(const std::function<bool()>& routine);
bool ParcourirElevesDeVilleCourante(const std::function<bool()>& routine);
bool ParcourirElevesDePaysCourant(const std::function<bool()>& routine);
// From the end of the list: the students for which the routine answers true leave it. True when one
// left, and for an empty list.
bool FiltrerListeEleves(TListeCardinaux& liste, const std::function<bool()>& routine);
// Walk actions filling a sorted list without duplicates; they never stop the walk (false). The record
// number of the current student; its rank in name order (index 3); the student that comes from the
// current GEP student, when there is one.
bool AjouterEleveCourantALaListe(TListeCardinaux& liste);
bool AjouterRangEleveCourantALaListe(TListeCardinaux& liste);
bool AjouterEleveDeEleveGEPCourantALaListe(TListeCardinaux& liste);

// The teachers of the courses of the current student's classes and parts over the weeks (father
// courses left out), once each, sorted; the list is emptied first.
void ListerProfesseursDeEleveCourant(TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines);
// The current student put in the class of its GEP division, or out of any class when none has it;
// nothing when no whole GEP division bears that name. The second only for a student without class.
void AffecterEleveCourantSelonDivisionGEP();
bool AffecterEleveSansClasseSelonDivisionGEP();
// The listed parts of the current student's class given to it; a refused one sets `echec`.
void AffecterEleveCourantAuxParties(const TListeCardinaux& parties, bool& echec);
// The most groups one student has.
uint32_t NombreMaximalDeGroupesParEleve();

// The base student matching an imported one (its record given whole), by the searches that the
// criteria bits ask for, in a fixed order (0x80 national number, 0x100 establishment number with two
// of name, first name and birth date, 0x01 to 0x40 names, given names and dates, 0x02, 0x20 and 0x40
// ending the matching on homonyms unless `seul`); names are compared in upper-case US-ASCII.
// The student found is current.
bool ChercherEleveCorrespondant(const TEleve& eleve, uint32_t criteres, bool seul);
// Upper-case US-ASCII: accents dropped, œ, æ and ß written OE, AE and SS.
std::string NomEnAscii(std::string_view texte);
