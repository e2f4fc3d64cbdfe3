#pragma once

#include <cstdint>

class TOptionsImprimableEmploi;
class TQxSkinTreeControl;
class TRenduCoursVOK;

// The three check trees of the content tab of the timetable print window: what each printed course shows,
// what the page adds beside each resource's grid, and the teachers' priority marks. Each tree is filled by the
// resource genre of the print (0 teacher, 1 group, 2 class, 3 part of class, 4 room, 5 student) and its checks
// read from the options; storing writes every item into its option, an item the tree lacks as unchecked.

// The course-information items (the identifier is the rank), of which the window renames item 9.
enum ItemInfoCours : uint8_t {
    InfoCoursMatiere, InfoCoursCode, InfoCoursLibelle, InfoCoursProfesseur, InfoCoursAbreviation, InfoCoursNom,
    InfoCoursPrenom, InfoCoursInitiale, InfoCoursCivilite, InfoCoursClasseGroupePartie, InfoCoursNomCompletParties,
    InfoCoursNomParties, InfoCoursSalle, InfoCoursSite, InfoCoursPonderation, InfoCoursAlternance,
    InfoCoursLibelleCours, InfoCoursAutresRessources
};
enum ItemInfoComplementaire : uint8_t {
    InfoComplProfesseurPrincipalDe, InfoComplDuree, InfoComplAHE, InfoComplHSA, InfoComplInfos,
    InfoComplProfesseurPrincipal, InfoComplComposantes, InfoComplEffectifComposantes, InfoComplEquipe,
    InfoComplEquipeComplete, InfoComplEquipeCoursAffiches, InfoComplMatiereEnseignee, InfoComplHeuresEnseignees
};
enum ItemPriorite : uint8_t { ItemPriorite1, ItemPriorite2, ItemLegendePriorite };

// "Groupe/Partie" for class and student prints, "Classe/Groupe/Partie" otherwise.
void NommerItemClasseGroupePartie(bool classesOuEleves);

// Filled from the options, the first item selected. Sites: the number of the base's sites.
void RemplirInfosCours(TQxSkinTreeControl& arbre, uint8_t genre, const TRenduCoursVOK& rendu, int32_t sites);
void RemplirInfosComplementaires(TQxSkinTreeControl& arbre, uint8_t genre, const TOptionsImprimableEmploi& options);
void RemplirPriorite(TQxSkinTreeControl& arbre, uint8_t genre, const TOptionsImprimableEmploi& options);

// Every item into its option: with `actifsSeulement` (at print) an item counts as checked only while it is
// enabled too; without (when the choices are kept) its check alone counts, so that a child keeps its choice
// while its parent is unchecked.
void AppliquerInfosCours(const TQxSkinTreeControl& arbre, TRenduCoursVOK& rendu, bool actifsSeulement);
void AppliquerInfosComplementaires(const TQxSkinTreeControl& arbre, TOptionsImprimableEmploi& options,
                                   bool actifsSeulement);
void AppliquerPriorite(const TQxSkinTreeControl& arbre, TOptionsImprimableEmploi& options, bool actifsSeulement);

// A teacher's groups' components only while the courses show their classes, groups and parts; the legend of
// the priorities only while a priority is printed.
void ReglerDependancesContenu(const TQxSkinTreeControl& infosCours, TQxSkinTreeControl& infosComplementaires,
                              TQxSkinTreeControl& priorite, uint8_t genre, const TOptionsImprimableEmploi& options);
