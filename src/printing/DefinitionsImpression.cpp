/*
 * Keeps a table from print keys of the form group.tab.display to definitions of what to open, and
 * runs an entry on request. InscrireDefinitionsImpression fills the table once and connects the
 * shell's callbacks; the print and publish methods then build a key, check the right and
 * Imprimable, and pass it to Executer, which calls the hook that suits the action. Option sets are
 * shared by name between definitions, made when first needed, and saved and loaded with the
 * preferences. Hooks may be unset, and are tested before each call.
 */
#include "printing/DefinitionsImpression.h"

#include "framework/base/AfficherMessage.h"
#include "framework/files/Proprietes.h"
#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/WinImpressionCommunVOK.h"
#include "framework/base/Serialisation.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>

namespace {

// Keeps the HTML form of a display apart from its printed one: "VOK.PROF.VOK" and
// "PUBLIHTML.VOK.PROF.VOK" are two entries.
constexpr const char* PrefixeHTML = "PUBLIHTML.";
// Names no option set: DeclarerOptions skips it, so OptionsDe answers null for it.
constexpr const char* SansOptions = "AucunePropriete";
constexpr const char* CleTitreImpossible = "WinImpressionImpressionImpossible";

// Takes a dictionary key, not a text: it is translated here, under the one title used for
// refusals.
void Informer(const std::string& cleTexte)
{
    AfficherMessage(true, TraduireCle(cleTexte), TraduireCle(CleTitreImpossible), true, 0, BoutonsMessage::OK, 0);
}

// An unset hook counts as false here. ImpressionAutorisee deliberately does not use this, since
// there an unset hook means yes.
template <class F>
bool Vrai(const F& f)
{
    return f && f();
}

} // namespace

// One shared object, handed out by reference: a hook replaced here is in force from the next call
// on.
CrochetsDefinitionsImpression& CrochetsDesDefinitionsImpression()
{
    static CrochetsDefinitionsImpression crochets;
    return crochets;
}

// The name goes into ClasseFiche, and Imprimable asks FabriqueEnregistree about it, so it must
// match the name under which the form is registered.
const char* ClasseFenetreEmploi(VarianteEmploi variante)
{
    switch (variante) {
    case VarianteEmploi::Emploi: return "TFicheImpressionEmploi";
    case VarianteEmploi::Conseils: return "TFicheImpressionEmploiConseils";
    case VarianteEmploi::Permanence: return "TFicheImpressionEmploiPermanence";
    case VarianteEmploi::Indisponibilite: return "TFicheImpressionIndisponibilite";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

// The common options exist from the start, because saving and loading dereference them without a
// test.
TDefinitionImpression::TDefinitionImpression() : FOptionsCommunes(std::make_unique<TOptionsImpressionCommun>()) {}

TDefinitionImpression::~TDefinitionImpression() = default;

void TDefinitionImpression::Initialiser()
{
    // The first registration of a key wins and option sets keep the order of their declaration, so
    // the order of these calls counts for both.
    DeclarerPrevision();
    DeclarerPreparation();
    DeclarerEmploiDuTemps();
    DeclarerServices();
    DeclarerGEP();
    DeclarerAbsences();
    DeclarerConseils();
    DeclarerRencontres();
    DeclarerCourrier();
    DeclarerImpressionsSpeciales();
    DeclarerPlannings();
}

// Takes ownership of the definition; when the key is already known, the new definition is dropped
// and the first one stays.
void TDefinitionImpression::Ajouter(std::string cle, std::unique_ptr<TDefFormImpression> definition)
{
    // Registered once at start-up: a second entry under one key would never be reached.
    if (Definition(cle) == nullptr) {
        // The key is copied into the definition first, since the next line moves it away.
        definition->Cle = cle;
        FDefinitions.emplace_back(std::move(cle), std::move(definition));
    }
}

// The arguments run from the inside out, the key from the outside in: "LISTE", "MAT", "PREV" are
// registered as "PREV.MAT.LISTE".
void TDefinitionImpression::AjouterFormulaire(const std::string& classe, const std::string& nomOptions,
                                              const std::string& affichage, const std::string& onglet,
                                              const std::string& groupe)
{
    auto d = std::make_unique<TDefFormImpression>();
    d->Action = ActionImpression::Formulaire;
    d->ClasseFiche = classe;
    d->NomOptions = nomOptions;
    // Several definitions may name the same set. They then share one object, so options changed in
    // one form are those the others open with.
    DeclarerOptions(nomOptions);
    Ajouter(groupe + "." + onglet + "." + affichage, std::move(d));
}

// Registers a timetable print. The form's class follows from the variant, and the bits of
// `drapeaux` become the three booleans of the definition; EmploiHTML also changes the key.
void TDefinitionImpression::AjouterEmploi(VarianteEmploi variante, uint8_t genre, const std::string& nomOptions,
                                          const std::string& affichage, const std::string& onglet,
                                          const std::string& groupe, uint8_t drapeaux)
{
    auto d = std::make_unique<TDefFormImpression>();
    d->Action = ActionImpression::Emploi;
    d->ClasseFiche = ClasseFenetreEmploi(variante);
    d->Variante = variante;
    d->GenreRessource = genre;
    d->NomOptions = nomOptions;
    d->HTML = (drapeaux & EmploiHTML) != 0;
    d->ParSemaine = (drapeaux & EmploiParSemaine) != 0;
    d->PlanningGeneral = (drapeaux & EmploiPlanningGeneral) != 0;
    DeclarerOptions(nomOptions);
    std::string cle = groupe + "." + onglet + "." + affichage;
    // The prefix goes before the group, where PublierAffichageCourant puts it when it looks the
    // entry up.
    if (d->HTML)
        cle = PrefixeHTML + cle;
    Ajouter(std::move(cle), std::move(d));
}

// A planning has neither form class nor option set: the procedure and the tag are all that
// ExecuterPlanning receives.
void TDefinitionImpression::AjouterPlanning(ProcedurePlanning procedure, int32_t tag, const std::string& affichage,
                                            const std::string& onglet, const std::string& groupe)
{
    auto d = std::make_unique<TDefFormImpression>();
    d->Action = ActionImpression::Planning;
    d->Procedure = procedure;
    d->Tag = tag;
    Ajouter(groupe + "." + onglet + "." + affichage, std::move(d));
}

void TDefinitionImpression::DeclarerPrevision()
{
    // This form and its set "ListeMatiere" are registered again under "PREP" and "VOK": three
    // keys, one set of options.
    AjouterFormulaire("TFicheImpStructureMatiereListe", "ListeMatiere", "LISTE", "MAT", "PREV");
    AjouterFormulaire("TFicheImpStructureProfesseurListe", "StructureProfesseurListe", "LISTE", "PROF", "PREV");
    AjouterFormulaire("TFicheImpStructureMEFListe", "StructureMEFListe", "LISTE", "MEF", "PREV");
    AjouterFormulaire("TFicheImpStructureMEFServices", "StructureMEFServices", "SERV", "MEF", "PREV");
    AjouterFormulaire("TFicheImpStructureClassesPRVServices", "StructureClassesPRVServices", "SERV", "CLASSEPREV",
                      "PREV");
    AjouterFormulaire("TFicheImpRepartitionClassePrev", "RepartitionClassePrev", "TAB", "CLASSEPREV", "PREV");
    AjouterFormulaire("TFicheImpStructurePRV", "StructurePRV", "PREV", "BPREV", "PREV");
    AjouterFormulaire("TFicheImpCoutStructurePRV", "CoutStructurePRV", "RECAP", "BPREV", "PREV");
    AjouterFormulaire("TFicheImpStructureTRMDListe", "StructureTRMDListe", "TRMD", "TRMD", "PREV");
}

void TDefinitionImpression::DeclarerPreparation()
{
    AjouterFormulaire("TFicheImpStructureMatiereListe", "ListeMatiere", "LISTE", "MAT", "PREP");
    AjouterFormulaire("TFicheImpPreparationServiceClasse", "PreparationServiceClasse", "SERV", "SPC", "PREP");
    AjouterFormulaire("TFicheImpPreparationRecapitulatifServiceClasse", "PreparationRecapitulatifServiceClasse",
                      "RECAP", "SPC", "PREP");
    // Two displays, "PREP.ALIGN.SERV" and "PREP.ALIGN.PROF", open the same form with the same
    // options.
    AjouterFormulaire("TFicheImpPreparationAlignement", "PreparationAlignement", "SERV", "ALIGN", "PREP");
    AjouterFormulaire("TFicheImpPreparationAlignement", "PreparationAlignement", "PROF", "ALIGN", "PREP");
}

void TDefinitionImpression::DeclarerEmploiDuTemps()
{
    using V = VarianteEmploi;
    // The two helpers fix the group to "VOK"; the display still comes before the tab, so the first
    // row below gives "VOK.MAT.LISTE".
    const auto f = [this](const char* classe, const char* options, const char* affichage, const char* onglet) {
        AjouterFormulaire(classe, options, affichage, onglet, "VOK");
    };
    const auto e = [this](V v, uint8_t genre, const char* options, const char* affichage, const char* onglet,
                          uint8_t drapeaux = 0) { AjouterEmploi(v, genre, options, affichage, onglet, "VOK", drapeaux); };
    f("TFicheImpStructureMatiereListe", "ListeMatiere", "LISTE", "MAT");
    f("TFicheImpRessourceMatiereContraintes", "RessourceMatiereContraintes", "CONT", "MAT");
    f("TFicheImpRessourceMatierePoids", "RessourceMatierePoids", "POIDS", "MAT");
    f("TFicheImpRessourceProfesseurListe", "RessourceProfesseurListe", "LISTE", "PROF");
    f("TFicheImpProfesseurFicheIdent", "ProfesseurFicheIdent", "FICHE", "PROF");
    f("TFicheImpRessourceProfesseurCours", "RessourceProfesseurCours", "COURS", "PROF");
    e(V::Indisponibilite, ImpEmploiProfesseurs, "ProfesseurIndisponibilite", "INDISPO", "PROF");
    e(V::Emploi, ImpEmploiProfesseurs, "VOKProfesseur", "VOK", "PROF");
    // The by-week print of a resource has a set of its own, so its options do not mix with those
    // of the plain timetable above.
    e(V::Emploi, ImpEmploiProfesseurs, "VOKParSemaineProfesseur", "VOKACTUALISE", "PROF", EmploiParSemaine);
    f("TFicheImpEtatDebutCours", "EtatDebutCours", "ETATDEBUTCOURS", "PROF");
    f("TFicheImpRessourceClasseListe", "RessourceClasseListe", "LISTE", "CLA");
    e(V::Indisponibilite, ImpEmploiClasses, "ClasseIndisponibilite", "INDISPO", "CLA");
    f("TFicheImpRessourceClasseCours", "RessourceClasseCours", "COURS", "CLA");
    e(V::Emploi, ImpEmploiClasses, "VOKClasse", "VOK", "CLA");
    e(V::Emploi, ImpEmploiClasses, "VOKParSemaineClasse", "VOKACTUALISE", "CLA", EmploiParSemaine);
    f("TFicheImpRessourceClasseContraintes", "RessourceClasseContraintes", "CONT", "CLA");
    f("TFicheImpVOKClassesEquipePedagogique", "VOKClassesEquipePedagogique", "EQUIPEP", "CLA");
    f("TFicheImpGroupeEtComposante", "GroupeEtComposante", "GROUPE", "CLA");
    f("TFicheImpRessourceClasseLien", "RessourceClasseLien", "LIENSENTREPARTIES", "CLA");
    f("TFicheImpEleves", "Eleves", "ELEVE", "CLA");
    // The key has four parts, "VOK.CLA.CLASSESANSCOURS.SANSNOM". CleAffichageCourant adds the last
    // one when ClassesSansNom answers true; without it the same display leads to the planning
    // registered in DeclarerPlannings.
    e(V::Permanence, ImpEmploiClasses, "VOKPermanenceClasse", "CLASSESANSCOURS.SANSNOM", "CLA");
    f("TFicheImpRessourceEleveListe", "RessourceEleveListe", "LISTE", "ELEVE");
    f("TFicheImpInfosEleveIdent", "InfosEleveIdent", "FICHE", "ELEVE");
    // The space at the end belongs to the set's name. Names are compared exactly and are also the
    // entry names in the saved preferences, so a trimmed name would not find options saved under
    // this one.
    e(V::Emploi, ImpEmploiEleves, "VOKEleve ", "VOK", "ELEVE");
    e(V::Emploi, ImpEmploiEleves, "VOKParSemaineEleve ", "VOKACTUALISE", "ELEVE", EmploiParSemaine);
    e(V::Permanence, ImpEmploiEleves, "VOKPermanenceEleve", "PERMANENCE", "ELEVE");
    f("TFicheImpResponsableFicheIdent", "ResponsableFicheIdent", "FICHE", "RESP");
    f("TFicheImpRessourceGroupeListe", "RessourceGroupeListe", "LISTE", "GROUPE");
    e(V::Indisponibilite, ImpEmploiGroupes, "GroupeIndisponibilite", "INDISPO", "GROUPE");
    f("TFicheImpRessourceGroupeCours", "RessourceGroupeCours", "COURS", "GROUPE");
    e(V::Emploi, ImpEmploiGroupes, "VOKGroupe", "VOK", "GROUPE");
    e(V::Emploi, ImpEmploiGroupes, "VOKParSemaineGroupe", "VOKACTUALISE", "GROUPE", EmploiParSemaine);
    f("TFicheImpRessourceGroupeComposante", "RessourceGroupeComposante", "PARTIE", "GROUPE");
    f("TFicheImpEleves", "Eleves", "ELEVE", "GROUPE");
    e(V::Indisponibilite, ImpEmploiSalles, "SalleIndisponibilite", "INDISPO", "SALLE");
    e(V::Emploi, ImpEmploiSalles, "VOKSalle", "VOK", "SALLE");
    e(V::Emploi, ImpEmploiSalles, "VOKParSemaineSalle", "VOKACTUALISE", "SALLE", EmploiParSemaine);
    f("TFicheImpRessourceSalleListe", "RessourceSalleListe", "LISTE", "SALLE");
    f("TFicheImpRessourceCoursListe", "RessourceCoursListe", "LISTE", "COURS");
    // No set is named because the resource is known only when printing: OuvrirImpressionEmploi
    // picks the set from the kind of resource displayed.
    e(V::Emploi, ImpEmploiAffichageCourant, SansOptions, "VOK", "COURS");
    f("TFicheImpRepartitionParProfesseur", "RepartitionParProfesseur", "PROF", "REPAR");
    f("TFicheImpRepartitionConsommationDiscipline", "RepartitionConsommationDiscipline", "DISCIPLINE", "REPAR");
    f("TFicheImpRepartitionEquipePedagogique", "RepartitionEquipePedagogique", "LIBRE", "REPAR");
}

void TDefinitionImpression::DeclarerServices()
{
    // "SERV" is the group here, while in other groups it also occurs as a display or a tab; only
    // its place in the key tells them apart, as in "SERV.BILANVOK.LISTE".
    AjouterFormulaire("TFicheImpBilanVOK", "BilanVOK", "LISTE", "BILANVOK", "SERV");
    AjouterFormulaire("TFicheImpServiceProfesseur", "ServiceProfesseur", "LISTE", "DISCIPLINE", "SERV");
    AjouterFormulaire("TFicheImpVSProfesseurListe", "VSProfesseurListe", "LISTE", "PROF", "SERV");
    AjouterFormulaire("TFicheImpVSProfesseurFicheIdent", "VSProfesseurFicheIdent", "FICHE", "PROF", "SERV");
    AjouterFormulaire("TFicheImpServiceClasse", "ServiceClasse", "LISTE", "CLA", "SERV");
}

// The GEP workgroup prints nothing.
void TDefinitionImpression::DeclarerGEP() {}

void TDefinitionImpression::DeclarerAbsences()
{
    const auto f = [this](const char* classe, const char* options, const char* affichage, const char* onglet) {
        AjouterFormulaire(classe, options, affichage, onglet, "ABS");
    };
    // The grid and the list are two displays of one form with one set of options.
    f("TFicheImpAbsencesProfesseursListe", "AbsencesProfesseursListe", "GRILLE", "PROF");
    f("TFicheImpAbsencesProfesseursListe", "AbsencesProfesseursListe", "LISTE", "PROF");
    f("TFicheImpRecapitulatifRemplacement", "RecapitulatifRemplacement", "REMP", "PROF");
    f("TFicheImpAbsencesProfesseursCoursNonAssures", "AbsencesProfesseursCoursNonAssures", "CNASS", "PROF");
    // Same variant, kind and option set as "VOK.PROF.VOKACTUALISE": options chosen from either
    // group apply in both.
    AjouterEmploi(VarianteEmploi::Emploi, ImpEmploiProfesseurs, "VOKParSemaineProfesseur", "VOKACTUALISE", "PROF",
                  "ABS", EmploiParSemaine);
    f("TFicheImpEtatDebutCours", "EtatDebutCours", "DEBCOURS", "PROF");
    f("TFicheImpAbsencesClassesCoursNonAssures", "AbsencesClassesCoursNonAssures", "CNASS", "CLA");
    AjouterEmploi(VarianteEmploi::Emploi, ImpEmploiClasses, "VOKParSemaineClasse", "VOKACTUALISE", "CLA", "ABS",
                  EmploiParSemaine);
    f("TFicheImpAbsencesCoursNonAssures", "AbsencesCoursNonAssures", "LISTE", "SERV");
    f("TFicheImpAbsenceStatistique", "AbsenceStatistique", "LISTE", "STAT");
    f("TFicheImpStatDEP", "StatDEP", "TAB", "STAT");
}

void TDefinitionImpression::DeclarerConseils()
{
    AjouterFormulaire("TFicheImpConseilsListeSessionEtConseil", "ConseilsListeSessionEtConseil", "LISTE", "CONS",
                      "CONS");
    AjouterFormulaire("TFicheImpConseilCoursNonAssures", "ConseilCoursNonAssures", "CNASS", "CONS", "CONS");
    // The kind of resource is 0 because it is not consulted for this variant; what
    // OuvrirImpressionEmploi requires instead is a selected session.
    AjouterEmploi(VarianteEmploi::Conseils, 0, "ConseilsPlanningGeneral", "PLANNING", "CONS", "CONS",
                  EmploiPlanningGeneral);
    AjouterFormulaire("TFicheImpConseilAutreParticipant", "ConseilAutreParticipant", "LISTE", "PART", "CONS");
    AjouterEmploi(VarianteEmploi::Conseils, 0, "ConseilsParticipantPlanning", "PLANNING", "PART", "CONS", 0);
}

void TDefinitionImpression::DeclarerRencontres()
{
    const auto f = [this](const char* classe, const char* options, const char* affichage, const char* onglet) {
        AjouterFormulaire(classe, options, affichage, onglet, "RENC");
    };
    f("TFicheImpRencontreListeProfesseur", "RencontreListeProfesseur", "INDISPO", "PROF");
    f("TFicheImpDesiderataProfesseur", "DesiderataProfesseur", "DESI", "PROF");
    f("TFicheImpListeRencontreParentsProfesseur", "ListeRencontreParentsProfesseur", "COURS", "PROF");
    f("TFicheImpGrilleRencontreProfesseur", "GrilleRencontreProfesseur", "VOK", "PROF");
    f("TFicheImpDesiderataParentsEleves", "DesiderataParentsEleves", "DESI", "PARELE");
    // Shares its form and options with the "COURS" display of the "PROF" tab above.
    f("TFicheImpListeRencontreParentsProfesseur", "ListeRencontreParentsProfesseur", "COURS", "PARELE");
    f("TFicheImpGrilleRencontreParentsEleves", "GrilleRencontreParentsEleves", "VOK", "PARELE");
    f("TFicheImpInfosEleveIdent", "InfosEleveIdent", "FICHE", "PARELE");
    f("TFicheImpListeRencontre", "ListeRencontre", "LISTE", "RENC");
    f("TFicheImpPlanningRencontre", "PlanningRencontre", "PLANNING", "RENC");
}

void TDefinitionImpression::DeclarerCourrier()
{
    AjouterFormulaire("TFicheImpArchiveCourrier", "ArchiveCourrier", "LISTE", "LET", "COUR");
    AjouterFormulaire("TFicheImpSMSEnvoyes", "SMSEnvoyes", "LISTE", "SMS", "COUR");
}

void TDefinitionImpression::DeclarerImpressionsSpeciales()
{
    using V = VarianteEmploi;
    // The third key of this form, after "VOK.PROF.ETATDEBUTCOURS" and "ABS.PROF.DEBCOURS"; all
    // three share the set "EtatDebutCours".
    AjouterFormulaire("TFicheImpEtatDebutCours", "EtatDebutCours", "ETATDEBUTCOURS", "PROF", "IMPSP");
    AjouterFormulaire("TFicheImpCalendrier", "Calendrier", "CALENDRIER", "MENU", "IMPSP");
    AjouterFormulaire("TFicheImpPermanenceEleve", "PermanenceEleve", "PERMANENCE", "ELEVE", "IMPSP");
    // Adds EmploiHTML to every row, so all of these are registered under the "PUBLIHTML." prefix
    // and cannot clash with the printed entries of the same display.
    const auto h = [this](uint8_t genre, const char* options, const char* affichage, const char* onglet,
                          const char* groupe, uint8_t drapeaux) {
        AjouterEmploi(V::Emploi, genre, options, affichage, onglet, groupe, EmploiHTML | drapeaux);
    };
    h(ImpEmploiProfesseurs, "VOKProfesseurHTML", "VOK", "PROF", "VOK", 0);
    h(ImpEmploiProfesseurs, "VOKParSemaineProfesseurHTML", "VOKACTUALISE", "PROF", "VOK", EmploiParSemaine);
    h(ImpEmploiClasses, "VOKClasseHTML", "VOK", "CLA", "VOK", 0);
    h(ImpEmploiClasses, "VOKParSemaineClasseHTML", "VOKACTUALISE", "CLA", "VOK", EmploiParSemaine);
    h(ImpEmploiEleves, "VOKEleveHTML ", "VOK", "ELEVE", "VOK", 0);
    h(ImpEmploiEleves, "VOKParSemaineEleveHTML ", "VOKACTUALISE", "ELEVE", "VOK", EmploiParSemaine);
    h(ImpEmploiGroupes, "VOKGroupeHTML", "VOK", "GROUPE", "VOK", 0);
    h(ImpEmploiGroupes, "VOKParSemaineGroupeHTML", "VOKACTUALISE", "GROUPE", "VOK", EmploiParSemaine);
    h(ImpEmploiSalles, "VOKSalleHTML", "VOK", "SALLE", "VOK", 0);
    h(ImpEmploiSalles, "VOKParSemaineSalleHTML", "VOKACTUALISE", "SALLE", "VOK", EmploiParSemaine);
    // These two name the sets of the printed versions, so publishing and printing the by-week
    // timetables of absences share their options.
    h(ImpEmploiProfesseurs, "VOKParSemaineProfesseur", "VOKACTUALISE", "PROF", "ABS", EmploiParSemaine);
    h(ImpEmploiClasses, "VOKParSemaineClasse", "VOKACTUALISE", "CLA", "ABS", EmploiParSemaine);
    AjouterEmploi(V::Conseils, 0, "ConseilsPlanningGeneralHTML", "PLANNING", "CONS", "CONS",
                  EmploiHTML | EmploiPlanningGeneral);
}

void TDefinitionImpression::DeclarerPlannings()
{
    using P = ProcedurePlanning;
    // The tag is not interpreted here; it is handed unchanged to ExecuterPlanning together with
    // the procedure.
    AjouterPlanning(P::PlanningsRessources, 11, "PLANNING", "PROF", "VOK");
    AjouterPlanning(P::PlanningsRessources, 13, "PLANNING", "CLA", "VOK");
    AjouterPlanning(P::PlanningsRessources, 14, "PLANNING", "SALLE", "VOK");
    AjouterPlanning(P::PlanningsRessources, 23, "PLANNING", "COURS", "VOK");
    AjouterPlanning(P::PlanningsRessources, 23, "PLANNING", "MAT", "VOK");
    AjouterPlanning(P::PlanningPoles, 11, "POLE", "PROF", "VOK");
    // Found when the classes display has no ".SANSNOM" at its end; with it, the form declared in
    // DeclarerEmploiDuTemps is used.
    AjouterPlanning(P::ClassesSansCours, 1, "CLASSESANSCOURS", "CLA", "VOK");
    AjouterPlanning(P::CoursAnnules, 57, "PLANNING", "CLA", "ABS");
}

// ---- option sets

void TDefinitionImpression::DeclarerOptions(const std::string& nom)
{
    if (nom.empty() || nom == SansOptions)
        return;
    // Sets are shared by name, so a name declared by several definitions is recorded once.
    for (const auto& [n, ensemble] : FOptions)
        if (n == nom)
            return;
    // Only the name is recorded; OptionsDe makes the set at its first use.
    FOptions.emplace_back(nom, nullptr);
}

// Answers null for a name that was never declared. Otherwise the set stays owned by this object,
// and the pointer holds only until LibererOptions or a load replaces the set.
TProprietes* TDefinitionImpression::OptionsDe(const std::string& nom)
{
    for (auto& [n, ensemble] : FOptions)
        if (n == nom) {
            // A set made here is new and empty, which is how a form gets its first-use options.
            if (!ensemble)
                ensemble = std::make_unique<TProprietes>();
            return ensemble.get();
        }
    return nullptr;
}

// Drops the sets but keeps their names, so the next OptionsDe starts from an empty one. The common
// options are left alone. Pointers obtained from OptionsDe earlier must not be used after this.
void TDefinitionImpression::LibererOptions()
{
    for (auto& [n, ensemble] : FOptions)
        ensemble.reset();
}

// The flag tells whether the set exists at the moment, without making it as OptionsDe would.
std::vector<std::pair<std::string, bool>> TDefinitionImpression::NomsOptions() const
{
    std::vector<std::pair<std::string, bool>> noms;
    for (const auto& [n, ensemble] : FOptions)
        noms.emplace_back(n, ensemble != nullptr);
    return noms;
}

// ---- running a definition

const TDefFormImpression* TDefinitionImpression::Definition(const std::string& cle) const
{
    // The comparison is exact, letter case included. Definitions are held by pointer, so the
    // answer stays valid when later entries are added.
    for (const auto& [c, d] : FDefinitions)
        if (c == cle)
            return d.get();
    return nullptr;
}

// Being registered is not enough: the planning must be available or the form's class known to the
// factory. An unset hook answers false, so nothing is offered that could not be opened.
bool TDefinitionImpression::Imprimable(const std::string& cle) const
{
    const TDefFormImpression* d = Definition(cle);
    if (d == nullptr)
        return false;
    const CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    if (d->Action == ActionImpression::Planning)
        return k.PlanningDisponible && k.PlanningDisponible(d->Procedure);
    return k.FabriqueEnregistree && k.FabriqueEnregistree(d->ClasseFiche);
}

bool TDefinitionImpression::ImpressionAutorisee() const
{
    // Without a word from the shell nothing forbids it (a program without rights).
    const auto& droit = CrochetsDesDefinitionsImpression().DroitImpression;
    return !droit || droit();
}

std::string TDefinitionImpression::CleAffichageCourant() const
{
    const CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    std::string cle = k.CheminAffichageCourant ? k.CheminAffichageCourant() : std::string();
    // Only "VOK.CLA.CLASSESANSCOURS" has an entry with this ending. On another display the longer
    // key would match nothing and printing would be refused, so the hook should answer true on
    // that display alone. An empty path stays empty, which callers read as nothing to print.
    if (!cle.empty() && Vrai(k.ClassesSansNom))
        cle += ".SANSNOM";
    return cle;
}

// With `verificationSeule` it only tells whether printing is possible, for instance to enable a
// command. True otherwise means that the definition was handed to Executer, not that a page came
// out.
bool TDefinitionImpression::ImprimerAffichageCourant(bool verificationSeule)
{
    const std::string cle = CleAffichageCourant();
    if (cle.empty() || !ImpressionAutorisee() || !Imprimable(cle))
        return false;
    if (!verificationSeule)
        Executer(cle, nullptr);
    return true;
}

// For a caller that names the display itself. `infoPermanence` reaches only definitions whose
// action is Formulaire; the other actions ignore it.
bool TDefinitionImpression::ImprimerAffichage(const std::string& groupe, const std::string& onglet,
                                              TObject* infoPermanence, const std::string& affichage)
{
    const std::string cle = groupe + "." + onglet + "." + affichage;
    if (!ImpressionAutorisee() || !Imprimable(cle))
        return false;
    Executer(cle, infoPermanence);
    return true;
}

// Same path as printing the current display, but only displays that also have an HTML entry pass
// Imprimable: a form such as "VOK.MAT.LISTE" has none and gives false.
bool TDefinitionImpression::PublierAffichageCourant()
{
    const std::string chemin = CleAffichageCourant();
    if (chemin.empty())
        return false;
    const std::string cle = PrefixeHTML + chemin;
    if (!ImpressionAutorisee() || !Imprimable(cle))
        return false;
    Executer(cle, nullptr);
    return true;
}

// Checks neither the right nor whether the form is available; the methods above do that first.
void TDefinitionImpression::Executer(const std::string& cle, TObject* infoPermanence)
{
    const TDefFormImpression* d = Definition(cle);
    if (d == nullptr)
        return;
    const CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    switch (d->Action) {
    case ActionImpression::Emploi:
        OuvrirImpressionEmploi(*d);
        break;
    case ActionImpression::Planning:
        if (k.ExecuterPlanning)
            k.ExecuterPlanning(d->Procedure, d->Tag);
        break;
    case ActionImpression::Formulaire:
        // OptionsDe may create the set at this point, so merely opening a form is enough for its
        // set to be saved later.
        if (k.OuvrirFiche && !d->ClasseFiche.empty())
            k.OuvrirFiche(*d, OptionsDe(d->NomOptions), infoPermanence);
        break;
    }
}

// Two cases are settled before the form opens: a council print needs a selected session, and a
// print of the current display needs to know which resource is shown. Each tells the user when it
// fails and opens nothing.
void TDefinitionImpression::OuvrirImpressionEmploi(const TDefFormImpression& definition)
{
    const CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    std::string nomOptions = definition.NomOptions;
    // An unset hook counts as no session selected.
    if (definition.Variante == VarianteEmploi::Conseils && !Vrai(k.SessionConseilSelectionnee)) {
        Informer("WinImpressionAucuneSessionsConseilSelectionnee");
        return;
    }
    if (definition.Variante == VarianteEmploi::Emploi && definition.GenreRessource == ImpEmploiAffichageCourant) {
        uint32_t ressource = 0;
        uint8_t genre = 0;
        // The order matters: the hook fills `genre` before it is compared, and the bound of 4
        // keeps the index into the five names below in range.
        if (!k.RessourceEmploiCourante || !k.RessourceEmploiCourante(ressource, genre) || genre > 4) {
            Informer("WinImpressionAucunEmploiDTemps");
            return;
        }
        // Kinds 2 and 3 both take the options of the classes; kind 1 gives "VOKGroupe". These
        // names have to be declared by DeclarerEmploiDuTemps, or OptionsDe would answer null.
        static const char* const Noms[] = {"VOKProfesseur", "VOKGroupe", "VOKClasse", "VOKClasse", "VOKSalle"};
        nomOptions = Noms[genre];
    }
    // The form receives the definition as registered, still marked as current display; only the
    // option set was chosen here.
    if (k.OuvrirFiche)
        k.OuvrirFiche(definition, OptionsDe(nomOptions), nullptr);
    if (definition.HTML && k.RecreerFicheHTML)
        k.RecreerFicheHTML();
}

// ---- the preferences

bool TDefinitionImpression::EnregistrerOptions(TStream& flux)
{
    // Builds a tree before writing: "PropsImpression" holds "PropsImpressionCommunes" and one
    // entry for each option set. An exception on the way is turned into false.
    try {
        TProprietes racine;
        auto impression = std::make_unique<TProprietes>();
        auto communes = std::make_unique<TProprietes>();
        FOptionsCommunes->Enregistrer(*communes);
        impression->Ajouter("PropsImpressionCommunes", ValeurProprietes(communes.release()));
        // Sets that were not made since the last release are left out; after a reload they simply
        // start empty. The others are copied, so the ones in force stay untouched by the saving.
        for (const auto& [nom, ensemble] : FOptions)
            if (ensemble)
                impression->Ajouter(nom, ValeurProprietes(ensemble->Copier().release()));
        racine.Ajouter("PropsImpression", ValeurProprietes(impression.release()));
        TSauvegardeurTLV::EcrireTLV(&racine, flux);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TDefinitionImpression::EnregistrerOptions(std::string& flux)
{
    TMemoryStream octets;
    // On failure the caller's string keeps its former content.
    if (!EnregistrerOptions(static_cast<TStream&>(octets)))
        return false;
    flux.assign(reinterpret_cast<const char*>(octets.Memory()), octets.Octets().size());
    return true;
}

bool TDefinitionImpression::ChargerOptions(TStream& flux)
{
    // The whole block is first read into a separate tree, so a read that throws leaves the options
    // in force as they were.
    TProprietes racine;
    int32_t sautes = 0;
    try {
        sautes = TSauvegardeurTLV::LireTLV(racine, flux);
    } catch (const std::exception&) {
        // A refused block changes none of the options in force.
        return false;
    }
    try {
        // Without this entry nothing is replaced, and the answer depends only on whether entries
        // were skipped.
        std::unique_ptr<TProprietes> impression = racine.Extraire("PropsImpression");
        if (impression) {
            // When the block has no common options, those in force stay.
            if (std::unique_ptr<TProprietes> communes = impression->Extraire("PropsImpressionCommunes"))
                FOptionsCommunes->Charger(*communes);
            // Walks the declared names, not the entries read: an entry with an undeclared name is
            // ignored, and the set in force under each declared name is replaced by what Extraire
            // answers. Pointers obtained from OptionsDe before the load are no longer valid.
            for (auto& [nom, ensemble] : FOptions)
                ensemble = impression->Extraire(nom);
        }
    } catch (const std::exception&) {
        return false;
    }
    // Entries of a later version were left out: what could be read is kept, but the load is not complete.
    return sautes == 0;
}

bool TDefinitionImpression::ChargerOptions(const std::string& flux)
{
    TMemoryStream octets(std::vector<uint8_t>(flux.begin(), flux.end()));
    return ChargerOptions(static_cast<TStream&>(octets));
}

// ---- start-up

TDefinitionImpression& DefinitionsImpression()
{
    // Made at the first call, and still empty then: InscrireDefinitionsImpression fills it.
    static TDefinitionImpression definitions;
    return definitions;
}

// Connects the printing to the shell's state. The hooks that open forms and run plannings are not
// set here, so until they are, Imprimable and Executer treat them as missing.
void InscrireDefinitionsImpression(const TEtatAffichageImpression& etat)
{
    VOK_UNITE_INSCRITE();
    TDefinitionImpression& d = DefinitionsImpression();
    // Definitions are entered only the first time; the hooks below are replaced at every call.
    if (d.Definitions().empty())
        d.Initialiser();
    CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    k.CheminAffichageCourant = etat.CheminAffichageCourant;
    k.ClassesSansNom = etat.ClassesSansNom;
    k.RessourceEmploiCourante = etat.RessourceEmploiCourante;
    k.DroitImpression = etat.DroitImpression;
    // The common print code gets the same callback, so both agree on which resource is displayed.
    CrochetsDeImpressionCommun().RessourceAffichageCourant = etat.RessourceEmploiCourante;
    // The option sets of the print forms go with the preferences; they are freed before each read, so a
    // file that stops before them gives every form its first-use options.
    InscrireProprietairePreferences(ItemPreferences::DefinitionsImpressionApplication,
                                    {[](TBinaryFormatterWithSize& f) {
                                         // Releasing first matters because ChargerOptions leaves
                                         // the sets alone when the block cannot be read or lacks
                                         // "PropsImpression".
                                         DefinitionsImpression().LibererOptions();
                                         return DefinitionsImpression().ChargerOptions(f.Flux());
                                     },
                                     [](TBinaryFormatterWithSize& f) {
                                         return DefinitionsImpression().EnregistrerOptions(f.Flux());
                                     },
                                     [](bool) { DefinitionsImpression().LibererOptions(); }});
}
