#pragma once

// The GEP correspondence rules about courses and resources: the GEP service links a course loses
// when it changes, the correspondence a group, class or part of class loses, and the test of a
// course's subjects against the MEF programme of its classes.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <functional>
#include <utility>

#include <cstdint>
#include <vector>

// Installs the rules in the hooks of the units that call them.
void InscrireLiensGEP();

// For the current course of status 0: every GEP service link deleted, each linked service no longer
// processed; the single teacher's group name cleared when it is the name of a linked GEP group.
void RecalerCorrespondancesGEPDuCours();
// Clears the group name of the current course's teacher relation when the course has exactly one
// teacher over the weeks.
void EffacerNomGroupeProfesseurUniqueDuCoursCourant(const TypeDomaineHebdomadaire& semaines);
// Genre 1 group, 2 class, 3 part of class; a class or part that is a component of a group other than
// `groupeExclu` (when not 0) keeps its GEP division. The resource's courses are realigned when
// something was removed. Nothing without GEP divisions in the base.
void SupprimerCorrespondanceRessource(uint8_t genre, uint32_t ressource, uint32_t groupeExclu = 0);
// For the current part of class: the groups that hold it, then the part itself.
void SupprimerCorrespondancePartieEnParcours(uint32_t groupeExclu = 0);
// For the current class with a GEP division: the groups that hold it, the class and its parts.
void SupprimerCorrespondanceClasseCourante();

// 1 in programme, 2 out of it.
constexpr uint8_t AuProgramme = 1, HorsProgramme = 2;
// The current course (of status 0) has a subject out of the MEF programme of every one of its classes
// (a course without classes never does); `programmeGEP` null for the base's setting.
bool CoursHorsProgrammeMEF(const uint8_t* programmeGEP = nullptr);
// The current subject against the classes, each made current in turn; 1 for an empty list.
uint8_t MatiereAuProgrammeDesClasses(uint8_t modalite, const std::vector<uint32_t>& classes, bool programmeGEP);
// The current subject's GEP subject of the current class's establishment in the GEP programme of a MEF
// of the class's GEP division, with the modality.
uint8_t MatiereAuProgrammeGEPDeLaClasse(uint8_t modalite);

// ---- Correspondences of subjects, teachers and classes, for the establishment E given.

// The subject takes that GEP subject of E (0: loses its correspondence for E); the previous GEP subject
// keeps its processed flag, the new one is processed, and the subject's courses take their modality.
void MettreEnCorrespondanceMatiere(uint32_t etablissement, uint32_t matiere, uint32_t matiereGEP);
// The GEP subject of E loses the subject; it is no longer processed when no subject holds it.
void SupprimerCorrespondanceMatiere(uint32_t etablissement, uint32_t matiere);
// The course's election modality from the GEP programme of its classes' divisions, then of its parts'
// classes; 0 when none holds the GEP subject (0: none).
void AppliquerModaliteGEPAuCours(uint32_t cours, uint32_t matiereGEP);
// Every course of the subject, with the subject's GEP subject of the current establishment.
void AppliquerModalitesGEPAuxCoursDeMatiere(uint32_t matiere);

// The teacher takes the GEP teacher, which another teacher loses; its link to another GEP teacher of E goes.
void MettreEnCorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur, uint32_t professeurGEP);
void SupprimerCorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur);

// The class takes the GEP division: what held the class's old division or the division itself (another
// class, their parts, the groups holding them, their courses' service links) loses its correspondence.
void MettreEnCorrespondanceClasse(uint32_t classe, uint32_t division);

// ---- Correspondences of groups, in the current GEP establishment.

// The options of the GEP group window: give a matched group its GEP group's name; assign the GEP
// group's students when a group is matched.
struct OptionsGroupesGEP {
    bool RenommerGroupesCommeGEP = false;
    bool AffectationAutomatiqueActive = true;
};
OptionsGroupesGEP& OptionsDesGroupesGEP();

// Whether every teaching course of the group can take each group already matched with the GEP group.
bool CoursDuGroupeCompatiblesAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP);
bool GroupePeutCorrespondreAGroupeGEP(uint32_t groupeGEP, uint32_t groupe);

// The group loses its GEP group (with its parts no other group holds); asked first when `confirmer`.
void SupprimerCorrespondanceGroupe(uint32_t groupe, bool confirmer);
// The group takes the GEP group, the parts their proposed divisions; renamed after the GEP group when
// the option says so ("_" prefixes, then a number, until a name is free; said in a message).
void MettreEnCorrespondanceGroupe(uint32_t groupe, uint32_t groupeGEP);
// The user's match: refused with a message when the counts of classes and divisions differ, asked
// when the GEP group is not yet matched. False when nothing was done.
bool CorrespondanceGroupeAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP);
// Every unmatched group of a name some GEP group of the establishment has, not yet matched, and that
// passes both tests; a message counts those whose components do not match. The groups matched.
std::vector<uint32_t> CorrespondancesAutomatiquesGroupes(uint32_t etablissement);

// ---- The selectors of GEP resources, which the rules' commands open.

// What the selector asks for.
namespace SelecteurGEP {
constexpr uint8_t Matiere = 1, Professeur = 2, Classe = 3;
} // namespace SelecteurGEP
// Each answers true when the user confirmed, `choisi` being the GEP record chosen (0: the "none" row);
// false, with 0, when the user cancelled. They are modal: the base cannot change meanwhile.
struct CrochetsSelecteursGEP {
    std::function<bool(uint8_t selecteur, uint32_t etablissement, uint32_t& choisi)> ChoisirRessourceGEP;
    VOK_PAR_INTERFACE(ChoisirRessourceGEP, "exchange/gep/ui/SelecRessourcesGEP", "les sélecteurs des ressources GEP");
    std::function<bool(uint32_t groupe, uint32_t etablissement, uint32_t& choisi)> ChoisirGroupeGEPCompatible;
    VOK_PAR_INTERFACE(ChoisirGroupeGEPCompatible, "exchange/gep/ui/SelecRessourcesGEP", "les sélecteurs des ressources GEP");
    std::function<bool(uint32_t etablissement, uint32_t& choisi)> ChoisirMatiereGEPSansEquivalent;
    VOK_PAR_INTERFACE(ChoisirMatiereGEPSansEquivalent, "exchange/gep/ui/SelecRessourcesGEP", "les sélecteurs des ressources GEP");
};
VOK_CROCHETS(CrochetsSelecteursGEP, ChoisirRessourceGEP, ChoisirGroupeGEPCompatible, ChoisirMatiereGEPSansEquivalent);
CrochetsSelecteursGEP& CrochetsDesSelecteursGEP();

// Whether the GEP resource has a counterpart in the base (the selectors' bold rows are those without).
bool MatiereGEPLiee(uint32_t matiereGEP);
bool ProfesseurGEPLie(uint32_t professeurGEP);
bool DivisionGEPLiee(uint32_t division);
bool GroupeGEPLie(uint32_t groupeGEP);
// No subject of the base has the GEP subject's code and label (its label, else its long one, cut to 30).
bool MatiereGEPSansEquivalent(uint32_t matiereGEP);

// The commands: the selector of E opened, then the choice applied ("none" removes the correspondence).
// False when the user cancelled.
bool CorrespondanceMatiere(uint32_t etablissement, uint32_t matiere);
bool CorrespondanceProfesseur(uint32_t etablissement, uint32_t professeur);
bool CorrespondanceClasse(uint32_t etablissement, uint32_t classe);
bool CorrespondanceGroupe(uint32_t etablissement, uint32_t groupe);

// ---- Students of the GEP groups.

// What the assignments of a run gather: a part failed to take a student; the parts too ambiguous to take
// any (two parts of one class in a group) and the groups holding them.
struct AffectationElevesGEP {
    bool Echec = false;
    std::vector<uint32_t> PartiesAmbigues;
    std::vector<uint32_t> GroupesAmbigus;
};
// The base students of the group's GEP group put into the group's parts of their classes; the ambiguous
// parts get none.
void AffecterElevesDuGroupe(uint32_t groupe, AffectationElevesGEP& affectation);
// Every group of the list, then, on a failure, the question (ambiguous groups to extract) or the message.
void AffecterElevesAuxGroupes(const std::vector<uint32_t>& groupes);
void SignalerAffectationIncomplete(const AffectationElevesGEP& affectation);

// Every GEP subject of E has an equivalent subject in the base.
bool AucuneMatiereGEPSansEquivalent(uint32_t etablissement);
// A subject made (ajouter) or the subject `matiere` rewritten from a GEP subject of E without equivalent that
// the user chooses, and put in correspondence with it. False when there was none to choose or the user
// cancelled; `resultat` the subject made or rewritten (0 when refused as a duplicate, with its message).
bool AjouterOuRemplacerMatiereDepuisGEP(bool ajouter, uint32_t etablissement, uint32_t matiere, uint32_t& resultat);
