/*
 * Checks what the start-up has installed by the time the tests run: hook members, steps,
 * old-format readers, tables and the classes of the record engine. Each registry entry is reduced
 * to a name and a filled flag, then compared with a map of the entries still awaited, so that an
 * unexpected gap and an outdated line of the map both fail. Hook members carry their wait beside
 * their declaration and are judged by JugerMembres. The judge, the description of a struct and the
 * recording of who filled a member are themselves tried on small structs and invented cases.
 */
#include "datafile/ApresChargement.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/AncienFormat.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/TableauIndices.h"
#include "datafile/articles/ArrayOfBooleen.h"
#include "datafile/articles/ArticlePersistant.h"
#include "datafile/articles/ArticleReseau.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsObjets.h"
#include "datafile/articles/Ident.h"
#include "datafile/articles/IdentificationReseau.h"
#include "datafile/articles/ParametreReferenceArticle.h"
#include "datafile/articles/ParametresPublies.h"
#include "datafile/articles/ParametresTypes.h"
#include "datafile/articles/Table.h"
#include "framework/base/Arbre.h"
#include "framework/base/Erreur.h"
#include "framework/base/ErreurStatut.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfArrayOfTypeValeur.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfDomaine.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfTypeValeur.h"
#include "framework/containers/ArrayOfWideString.h"
#include "framework/containers/ParametreInterface.h"
#include "framework/files/Codage.h"
#include "framework/containers/ProprietesPubliees.h"
#include "datafile/articles/ReferentielHooks.h"
#include "forecast/tables/WinModalite.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/FusionCours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/WinAffRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/ConversionClasses.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/ResponsablesEleves.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/containers/ArticleModelHooks.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/TableTraductions.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/Professeurs.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "model/records/Salles.h"
#include "model/records/PermutationGroupes.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "support/BaseDeTest.h"
#include "support/Cablage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// One registry entry as the comparison needs it. The name is also the key looked up in
// EntreesPlusTard, so the two must be spelled exactly alike.
struct CrochetVu {
    std::string Nom;
    bool Rempli;
};

// The preprocessor makes the name from the macro's arguments: ETAPE(EtapeCompletionInstallee,
// EtapeCompletion, Eleves) gives the text "EtapeCompletion::Eleves" and asks
// EtapeCompletionInstallee about that value. Renaming a value of the enumeration therefore stops
// the build here, whereas the text in EntreesPlusTard has to be changed by hand.
#define ETAPE(installee, registre, valeur) CrochetVu{#registre "::" #valeur, installee(registre::valeur)}

// Every entry of the registries of steps, as the start-up left them; each list names every value of
// its registry (checked against its count below).
std::vector<CrochetVu> EtapesApresChargementVues()
{
    // The order of the lines has no effect, since entries are looked up by name and their number
    // is compared with Nombre. A value added to the enumeration needs one line here, once.
    return {
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, StatistiquesRessources),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, EffectifsCalcules),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, NiveauxAvecMEF),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ColonneInterclasse),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, SemainesFeriees),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, PeriodeCourante),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, SemainesAnnee),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, CorrespondanceSemaines),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AppliquerAbsences),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AnnulationsCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, DureesCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, GroupesDeSalles),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, LegendeRencontres),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ViolationsEtAssouplissements),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, RencontresVerrouillees),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, PartitionsParDefaut),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, CoursComplexes),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AnciennesAbsences),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, StatutsCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ColonnesImpressionCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, NomsGroupesPrecisions),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ImagesHTML),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, VueEleves),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ArchivageALOuverture),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ArmerTimers),
    };
}
// Part of this registry is expected to be empty. Calendriers has a line in EntreesPlusTard and
// must not be installed yet, while Repartition has none and must be. The change that installs a
// step also takes its line out of the map.
std::vector<CrochetVu> EtapesConversionVues()
{
    return {
        ETAPE(EtapeConversionInstallee, EtapeConversion, ReparationCours90022),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MarcheTablesCours1000),
        ETAPE(EtapeConversionInstallee, EtapeConversion, PonderationsParDefaut),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessources1000),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ReparationMEF),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ServicesPrevisionnels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, StructuresPrevisionnelles1024),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursEtAlignementsPrevisionnels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, StructuresPrevisionnelles1023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursPersonnalises),
        ETAPE(EtapeConversionInstallee, EtapeConversion, AlternanceParDefautDesCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Calendriers),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessourcesMajeure10),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessources1023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CalendriersDesClasses),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MatieresClassesDesCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Disponibilites),
        ETAPE(EtapeConversionInstallee, EtapeConversion, TextesHorairesCreneaux),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DefinitionsColonnes),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Conseils),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ConseilsBasePrincipale),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursRecrits),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ResponsablesGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Rencontres1050),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Rencontres1051),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours1051),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ContraintesMatieresClasses),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursEnfants),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Repartition),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MarcheCours11022),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Responsables),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Groupes11054),
        ETAPE(EtapeConversionInstallee, EtapeConversion, AHE),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ElevesGroupesGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MatieresGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours12085),
        ETAPE(EtapeConversionInstallee, EtapeConversion, LettreType),
        ETAPE(EtapeConversionInstallee, EtapeConversion, IndisponibilitesConseils),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RessourcesParRangEtAlternances),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ComposantesGroupes),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DossierArchives13),
        ETAPE(EtapeConversionInstallee, EtapeConversion, NaturesSupport),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Groupes13023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, PrecisionsSalleGroupe),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours13025),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursParent),
        ETAPE(EtapeConversionInstallee, EtapeConversion, SuperpositionCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCours13056),
        ETAPE(EtapeConversionInstallee, EtapeConversion, LiensPartiesDeClasseManuels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CouleursPartitions),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DivisionsGEPHomonymes),
    };
}
// The three names all stand in EntreesPlusTard, so the check holds as long as these steps are
// empty; installing one of them calls for removing its line there.
std::vector<CrochetVu> EtapesCompletionVues()
{
    return {
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Eleves),
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Professeurs),
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Relations),
    };
}
// No name from this list appears in EntreesPlusTard, so each of these shifts must be registered by
// the end of the start-up.
std::vector<CrochetVu> DecalagesSemainesVus()
{
    return {
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, ClipperJoursFeries),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, ContexteQuinzaines),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, TablesJoursAbsences),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SemainesAbsences),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SessionsConseils),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SessionsRencontres),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, MemoriserCalendriers),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SemainesCours),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, AutresTablesCours),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, Disponibilites),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, Periodes),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, RecalculerCalendriers),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, EnregistrerQuinzaines),
    };
}

// The other registries: the old-format reader of every table whose block the old header counts (the
// civilities' block has no count and a reader all the same), the defaults other subsystems add to the
// base's parameters, and what table units put right after an old-format reading.
std::vector<CrochetVu> RegistresApresDemarrage()
{
    std::vector<CrochetVu> vus;
    std::vector<std::string_view> tables = TablesComptesAncienFormat();
    // A view over a literal stays valid for the life of the program, and the name is copied into a
    // std::string when its entry is built below.
    tables.push_back("CIVILITE");
    for (std::string_view table : tables)
        vus.push_back({"lecteur ancien format " + std::string(table), LecteurAncienFormatInscrit(table)});
    // These two registries take contributions from several places and give no names to compare
    // with, so what is asked of them is at least one contribution.
    vus.push_back({"InitialisationsInfosBase", NombreInitialisationsInfosBase() > 0});
    vus.push_back({"EtapesApresAncienFormat", !EtapesApresAncienFormat().empty()});
    // The four functions share one signature, which lets the braces form a list of function
    // pointers. Each call builds a new vector that lives as long as the inner loop, so its entries
    // can be moved out instead of copied.
    for (auto* liste : {EtapesApresChargementVues, EtapesConversionVues, EtapesCompletionVues, DecalagesSemainesVus})
        for (CrochetVu& vu : liste())
            vus.push_back(std::move(vu));
    return vus;
}



// The entries of the registries of tables and steps that the start-up cannot fill yet: the unit that will
// install each is not built, and each names it. (Hook members say so beside their declaration.)
const std::map<std::string, std::string> EntreesPlusTard = {
    {"EtapeApresChargement::AppliquerAbsences", "les absences"},
    {"EtapeApresChargement::DureesCours", "le shell (fenêtre principale)"},
    {"EtapeApresChargement::GroupesDeSalles", "l'interface (fenêtres, listes et commandes)"},
    {"EtapeConversion::ReparationCours90022", "les cours"},
    {"EtapeConversion::MarcheTablesCours1000", "les cours"},
    {"EtapeConversion::PonderationsParDefaut", "les prévisions et la répartition"},
    {"EtapeConversion::RelationsCoursRessources1000", "les tables des ressources et des élèves"},
    {"EtapeConversion::CoursPersonnalises", "les cours"},
    {"EtapeConversion::AlternanceParDefautDesCours", "les cours"},
    {"EtapeConversion::Calendriers", "la table des calendriers"},
    {"EtapeConversion::CalendriersDesClasses", "les tables des ressources et des élèves"},
    {"EtapeConversion::DefinitionsColonnes", "l'interface (fenêtres, listes et commandes)"},
    {"EtapeConversion::CoursRecrits", "les cours"},
    {"EtapeConversion::ResponsablesGEP", "l'import des données GEP"},
    {"EtapeConversion::Cours1051", "les cours"},
    {"EtapeConversion::CoursEnfants", "les cours"},
    {"EtapeConversion::MarcheCours11022", "les cours"},
    {"EtapeConversion::ElevesGroupesGEP", "l'import des données GEP"},
    {"EtapeConversion::MatieresGEP", "l'import des données GEP"},
    {"EtapeConversion::Cours12085", "les cours"},
    {"EtapeConversion::RessourcesParRangEtAlternances", "les cours"},
    {"EtapeConversion::ComposantesGroupes", "les tables des ressources et des élèves"},
    {"EtapeConversion::Groupes13023", "les tables des ressources et des élèves"},
    {"EtapeConversion::PrecisionsSalleGroupe", "les cours"},
    {"EtapeConversion::Cours13025", "les cours"},
    {"EtapeConversion::RelationsCoursParent", "les cours"},
    {"EtapeCompletion::Eleves", "les tables des ressources et des élèves"},
    {"EtapeCompletion::Professeurs", "les tables des ressources et des élèves"},
    {"EtapeCompletion::Relations", "les tables des ressources et des élèves"},
};

// A struct of hooks as a test declares one: a nested struct shared by two members, one of which waits
// as a whole, a list, a function pointer, and a member waiting for a folder.
struct CrochetsDEssaiImbriques {
    std::function<void()> Lire;
    std::function<void()> Ecrire;
    // Declared inside the nested struct, this wait goes with Ecrire wherever the struct is used,
    // under Premiers and under Seconds alike.
    VOK_ATTEND(Ecrire, "absences/", "les absences");
};
// The description visits the members in the order given here, and the test below compares by
// index, so this list and the expected table must be kept in step.
VOK_CROCHETS(CrochetsDEssaiImbriques, Lire, Ecrire);

struct CrochetsDEssai {
    std::function<int()> Simple;
    CrochetsDEssaiImbriques Premiers;
    CrochetsDEssaiImbriques Seconds;
    // This wait covers the nested struct as a whole. Lire has none of its own and takes this one,
    // while Ecrire keeps the one declared inside the struct.
    VOK_ATTEND(Seconds, "courses/", "les cours");
    std::vector<std::function<void()>> Liste;
    // Null is how an uninstalled pointer is recognised. Without the initialiser a local struct
    // would hold an indeterminate value here, which could pass for a filled member.
    void (*Pointeur)() = nullptr;
};
// A nested struct is listed like any other member; the description then opens it and gives the
// members inside, so these five names produce seven entries.
VOK_CROCHETS(CrochetsDEssai, Simple, Premiers, Seconds, Liste, Pointeur);

TEST(Cablage, AStructNamesEachMemberNestedOnesIncludedWithTheWaitBesideIt)
{
    // One nested member and the list are filled below; the other five entries must come out empty.
    CrochetsDEssai essai;
    essai.Premiers.Lire = [] {};
    essai.Liste.push_back([] {});
    std::vector<MembreCrochet> membres;
    // The entries are added to the vector passed in, with the prefix in front of each name:
    // "Essai()" and Premiers.Lire give "Essai().Premiers.Lire".
    crochets::Description description(membres, "Essai()");
    DecrireCrochets(essai, description);
    // The type is still that of the outer struct after the two nested ones have been visited.
    EXPECT_EQ(description.Type(), "CrochetsDEssai");

    struct Attendu {
        const char* Nom;
        bool Rempli;
        const char* Qui; // null: no wait
    };
    const Attendu attendus[] = {
        {"Essai().Simple", false, nullptr},
        {"Essai().Premiers.Lire", true, nullptr},
        {"Essai().Premiers.Ecrire", false, "les absences"},
        {"Essai().Seconds.Lire", false, "les cours"},
        {"Essai().Seconds.Ecrire", false, "les absences"}, // its own wait before the outer one
        {"Essai().Liste", true, nullptr},
        {"Essai().Pointeur", false, nullptr},
    };
    // An assertion that stops the test, because the loop below uses one index for both arrays.
    ASSERT_EQ(membres.size(), std::size(attendus));
    for (size_t i = 0; i < membres.size(); ++i) {
        EXPECT_EQ(membres[i].Nom, attendus[i].Nom);
        EXPECT_EQ(membres[i].Rempli, attendus[i].Rempli) << attendus[i].Nom;
        // Null becomes an empty string on both sides: a std::string cannot be built from a null
        // pointer, and no wait has to compare equal to no expected wait.
        EXPECT_EQ(std::string(membres[i].Attente == nullptr ? "" : membres[i].Attente->Qui),
                  std::string(attendus[i].Qui == nullptr ? "" : attendus[i].Qui))
            << attendus[i].Nom;
    }
    // Index 3 is Seconds.Lire, so this is the folder of the wait declared on the outer member and
    // taken over by the inner one.
    EXPECT_STREQ(membres[3].Attente->Unite, "courses/");
}

// Each way a member can stand after a start-up, judged by the core's test (no interface) and by the
// interface's, "absences/", "shell/Present" and "model/Present" existing.
TEST(Cablage, TheCheckFaultsAnEmptyMemberAStaleWaitAWrongFillerAndAnOverwrite)
{
    // After the place and the text come the flags, as the cases below use them: the third value
    // marks a member filled by a window, the fourth one that is set at moments and is empty after
    // the start-up, and the fifth, given for a single wait, one filled by its own declaration.
    static constexpr AttenteCrochet absences{"absences/", "les absences", false, false};
    static constexpr AttenteCrochet conseils{"councils/", "les conseils", false, false};
    static constexpr AttenteCrochet fenetreAVenir{"lists/ui/", "une liste", false, false};
    static constexpr AttenteCrochet parFenetre{"shell/Present", "une fenêtre", true, false};
    static constexpr AttenteCrochet parFenetreAbsente{"shell/Absent", "une fenêtre", true, false};
    static constexpr AttenteCrochet parNoyau{"model/Present", "le modèle", true, false};
    static constexpr AttenteCrochet parMoments{"shell/Present", "un banc d'essai", false, true};
    static constexpr AttenteCrochet parMomentsAbsent{"shell/Absent", "un banc d'essai", false, true};
    static constexpr AttenteCrochet parLesTests{"tests/", "les tests", false, true};
    // Places no unit will ever have: a folder the architecture does not give, a ui/ folder inside the
    // grid's own folder.
    static constexpr AttenteCrochet hors{"solver/ui/", "l'optimisation", false, false};
    // There is no place to wait for when the declaration itself fills the member, hence the null
    // unit.
    static constexpr AttenteCrochet declaration{nullptr, "sa déclaration", false, false, true};
    static constexpr AttenteCrochet grilleUi{"grid/ui/", "la grille", false, false};
    // Inside a folder that exists: listed with the issue that builds it, or not.
    static constexpr AttenteCrochet listee{"absences/Listee", "une unité annoncée", false, false};
    static constexpr AttenteCrochet nonListee{"absences/Oubliee", "une unité que rien ne construit", false, false};
    // The judge asks this function whether a place exists. With three places fixed here, the
    // verdicts do not depend on which folders and units the source tree holds.
    const auto existe = [](const std::string& unite) {
        return unite == "absences/" || unite == "shell/Present" || unite == "model/Present";
    };
    // The defaults describe a member with no recorded filler and no replacement. Used with a
    // filled flag and no wait, they give the case of a member filled by nobody known, which is a
    // fault in both modes.
    const auto membre = [](const char* nom, bool rempli, const AttenteCrochet* attente, const char* par = "",
                           std::vector<std::string> ecrase = {}) {
        MembreCrochet m;
        m.Nom = nom;
        m.Rempli = rempli;
        m.Attente = attente;
        m.RempliPar = par;
        m.EcrasePar = std::move(ecrase);
        return m;
    };
    // There are two verdicts because a member naming a window is judged in opposite ways: filled
    // by shell/Present it is a fault for the core, which runs without windows, and normal for the
    // interface. Left empty while that window exists, it is normal for the core and a fault for
    // the interface. Every other case has the same verdict twice.
    struct Cas {
        MembreCrochet Membre;
        bool FauteNoyau;
        bool FauteInterface;
    };
    // Being filled is not enough. The filler must be a unit of its own, so startup/UnitesDuNoyau
    // and shell/InscriptionInterface count as faults, and so does a member that a second unit
    // replaced. A wait that remains after its unit has come is a fault too, even when the right
    // unit filled the member, because the wait must then be removed.
    const Cas cas[] = {
        {membre("rempli", true, nullptr, "model/Present"), false, false},
        {membre("rempli sans unité ni marque", true, nullptr), true, true},
        {membre("rempli par sa déclaration", true, &declaration), false, false},
        {membre("vide alors que sa déclaration le remplit", false, &declaration), true, true},
        {membre("rempli par sa déclaration et par une unité", true, &declaration, "model/Present"), true, true},
        {membre("vide sans attente", false, nullptr), true, true},
        {membre("rempli par le démarrage", true, nullptr, "startup/UnitesDuNoyau"), true, true},
        {membre("rempli par le démarrage des fenêtres", true, nullptr, "shell/InscriptionInterface"), true, true},
        {membre("remplacé sans le dire", true, nullptr, "model/Present", {"shell/Present"}), true, true},
        {membre("attend un dossier absent", false, &conseils), false, false},
        {membre("rempli malgré son attente", true, &conseils, "model/Present"), true, true},
        {membre("attend un dossier présent", false, &absences), true, true},
        {membre("rempli par son unité présente, attente restée", true, &absences, "absences/A"), true, true},
        {membre("vide, la fenêtre à venir", false, &fenetreAVenir), false, false},
        {membre("rempli par une autre fenêtre que celle attendue", true, &fenetreAVenir, "shell/Present"), true, true},
        {membre("rempli par la fenêtre qu'il nomme", true, &parFenetre, "shell/Present"), true, false},
        {membre("vide, la fenêtre qu'il nomme présente", false, &parFenetre), false, true},
        {membre("rempli par une autre fenêtre que celle qu'il nomme", true, &parFenetre, "shell/Autre"), true, true},
        {membre("nomme une fenêtre absente", false, &parFenetreAbsente), true, true},
        {membre("nomme une unité du noyau comme fenêtre", false, &parNoyau), true, true},
        {membre("posé par moments, vide au démarrage", false, &parMoments), false, false},
        {membre("posé par les tests, vide au démarrage", false, &parLesTests), false, false},
        {membre("posé par moments mais rempli au démarrage", true, &parMoments, "shell/Present"), true, true},
        {membre("posé par moments par une unité absente", false, &parMomentsAbsent), true, true},
        {membre("attend un dossier qui ne viendra pas", false, &hors), true, true},
        {membre("attend un ui/ dans la grille", false, &grilleUi), true, true},
        {membre("attend une unité annoncée dans un dossier présent", false, &listee), false, false},
        {membre("attend une unité que rien ne construit dans un dossier présent", false, &nonListee), true, true},
    };
    // This one line is what separates the last two cases. Both wait for a unit inside absences/, a
    // folder that exists, and that is normally a fault; absences/Listee is accepted because it is
    // announced here.
    const std::vector<vok::test::UniteAVenir> aVenir = {{"absences/Listee", "Une issue"}};
    for (const Cas& c : cas) {
        for (const bool interface : {false, true}) {
            // A new result for each run, so that the number of faults read below belongs to this
            // member and this mode alone.
            vok::test::BilanCablage bilan;
            vok::test::JugerMembres({c.Membre}, interface, existe, bilan, aVenir);
            // One member gives one fault at most, so a second message about the same member would
            // fail the test just as a lacking one would.
            EXPECT_EQ(bilan.Fautes.size(), (interface ? c.FauteInterface : c.FauteNoyau) ? 1u : 0u)
                << c.Membre.Nom << (interface ? " (interface)" : " (noyau)");
        }
    }
}

// The file of units to come holds only places still to build that a wait names, each with its issue.
TEST(Cablage, TheUnitsToComeAreStillToBuildWaitedForAndNamed)
{
    static constexpr AttenteCrochet listee{"absences/Listee", "une unité annoncée", false, false};
    MembreCrochet attend;
    attend.Nom = "attend";
    attend.Attente = &listee;
    // absences/Batie exists here, which makes a line still announcing it outdated.
    const auto existe = [](const std::string& unite) { return unite == "absences/" || unite == "absences/Batie"; };
    struct Cas {
        const char* Nom;
        std::vector<vok::test::UniteAVenir> AVenir;
        size_t Fautes;
    };
    // The first case is the reference, and each of the others departs from it in one way. The line
    // for absences/Listee is present in all four; without it the waiting member would be a fault
    // of its own and the count would no longer speak of the line under test.
    const Cas cas[] = {
        {"la ligne de l'attente", {{"absences/Listee", "Une issue"}}, 0},
        {"une ligne sans issue", {{"absences/Listee", ""}}, 1},
        {"une ligne dont l'unité existe", {{"absences/Listee", "Une issue"}, {"absences/Batie", "Une autre"}}, 1},
        {"une ligne qu'aucune attente ne nomme", {{"absences/Listee", "Une issue"}, {"absences/Orpheline", "Une autre"}}, 1},
    };
    for (const Cas& c : cas) {
        vok::test::BilanCablage bilan;
        // The final true also has the list itself judged. The previous test leaves this argument
        // out, since most of its cases do not wait for absences/Listee and would otherwise be
        // charged with a line that no wait names.
        vok::test::JugerMembres({attend}, true, existe, bilan, c.AVenir, true);
        EXPECT_EQ(bilan.Fautes.size(), c.Fautes) << c.Nom;
    }
    // The program's own file: every line names an issue.
    for (const vok::test::UniteAVenir& u : vok::test::UnitesAVenir())
        EXPECT_FALSE(u.Issue.empty()) << u.Lieu;
    // The file is found and read, though it may list nothing once every unit is built: its header is there.
    std::ifstream fichier(vok::test::FichierUnitesAVenir());
    std::string entete;
    ASSERT_TRUE(std::getline(fichier, entete)) << vok::test::FichierUnitesAVenir();
    // rfind with the position 0 can match at the very start only, so this asks whether the first
    // line begins with "# ".
    EXPECT_EQ(entete.rfind("# ", 0), 0u) << entete;
}

// A struct of the test's own, taken out of the registry when the test ends.
struct CrochetsDAttribution {
    std::function<int()> Premier;
    std::function<int()> Second;
    // Filled by one unit and wrapped by another in the test below, to tell a wrap from a
    // replacement.
    std::function<int()> Enveloppe;
    int (*Pointeur)() = nullptr;
    std::vector<std::function<void()>> Liste;
};
VOK_CROCHETS(CrochetsDAttribution, Premier, Second, Enveloppe, Pointeur, Liste);

// Ordinary functions, so that the same ones can be put in a std::function member and in the raw
// pointer.
int Un() { return 1; }
int Deux() { return 2; }

// Keeps a struct of hooks in the registry for as long as the object lives. The name is fixed, so a
// single object of this class may exist at a time, and Membre looks entries up under the same
// prefix.
class StructDEssaiInscrite {
public:
    // Crochets is declared further down but is built before this body runs, so the struct
    // registered is complete.
    StructDEssaiInscrite() { InscrireCrochets("Attribution()", Crochets); }
    // The registry reads the struct while it is registered, so it is withdrawn here, in the
    // destructor's body, which runs before the member Crochets is destroyed.
    ~StructDEssaiInscrite() { crochets::Retirer("Attribution()"); }
    CrochetsDAttribution Crochets;

    // Searches the registry at each call and so gives the state of that moment. An unknown name
    // marks the test as failed and gives back an empty member, which lets the caller go on to its
    // own comparisons.
    MembreCrochet Membre(const std::string& nom) const
    {
        for (const MembreCrochet& m : MembresDesCrochetsInscrits())
            if (m.Nom == "Attribution()." + nom)
                return m;
        ADD_FAILURE() << nom << " n'est pas inscrit";
        return {};
    }
};

// The registry records the unit that filled each member during a start-up, units nested included; a
// second unit that replaces a member is recorded apart, unless it said it wraps it. Outside a start-up
// nothing is recorded.
TEST(Cablage, TheRegistryRecordsWhichUnitFilledEachMemberAndWhoReplacedIt)
{
    StructDEssaiInscrite essai;
    CrochetsDAttribution& c = essai.Crochets;
    {
        // The flag true opens a start-up, and fillers are recorded while one is open. The braces
        // matter throughout this test: a unit is current from the construction of its object to
        // the end of its block.
        crochets::TUniteEnCours demarrage("startup/Essai", true);
        {
            crochets::TUniteEnCours a("model/A", false);
            c.Premier = [] { return 1; };
            c.Pointeur = Un;
            c.Liste.push_back([] {});
            {
                // Opened inside model/A, as when one unit runs another. Second must be credited to
                // model/B, and Enveloppe, set just after this block, to model/A again.
                crochets::TUniteEnCours b("model/B", false);
                c.Second = Un;
                c.Liste.push_back([] {});
            }
            c.Enveloppe = [] { return 3; };
            // The same unit setting its own member again is no replacement.
            c.Premier = [] { return 4; };
        }
        {
            // This unit touches four members already filled. Second and Pointeur are overwritten
            // and must name it as their replacer, Enveloppe is wrapped, and Liste gains one more
            // function, which replaces nothing.
            crochets::TUniteEnCours b("shell/C", false);
            c.Second = Deux;
            c.Pointeur = Deux;
            // Envelopper hands over the present function and announces the wrap. The capture is
            // initialised before the assignment takes place, so the old function is already held
            // by the lambda when the member changes; assigning without Envelopper would be
            // recorded as a replacement, as it is for Second.
            c.Enveloppe = [ancien = crochets::Envelopper(c.Enveloppe)] { return ancien() + 1; };
            c.Liste.push_back([] {});
        }
    }
    struct Attendu {
        const char* Nom;
        const char* Par;
        std::vector<std::string> Enveloppe;
        std::vector<std::string> Ecrase;
    };
    // The filler stays the first unit: Liste names model/A although model/B and shell/C added to
    // it later, and Enveloppe names model/A with shell/C as its wrapper.
    const Attendu attendus[] = {
        {"Premier", "model/A", {}, {}},
        {"Second", "model/B", {}, {"shell/C"}},
        {"Enveloppe", "model/A", {"shell/C"}, {}},
        {"Pointeur", "model/A", {}, {"shell/C"}},
        {"Liste", "model/A", {}, {}},
    };
    for (const Attendu& a : attendus) {
        const MembreCrochet m = essai.Membre(a.Nom);
        EXPECT_EQ(m.RempliPar, a.Par) << a.Nom;
        EXPECT_EQ(m.EnveloppePar, a.Enveloppe) << a.Nom;
        EXPECT_EQ(m.EcrasePar, a.Ecrase) << a.Nom;
    }
    // 3 from the function of model/A plus 1 from the wrapper of shell/C: the wrapped function is
    // still called.
    EXPECT_EQ(c.Enveloppe(), 4);

    // A unit run again by a test after the start-up records nothing.
    {
        // No start-up is open around this unit, so the record stays as it was: Premier now holds
        // Deux and is still credited to model/A, with no replacer. A test may therefore set hooks
        // again without disturbing the check of the start-up.
        crochets::TUniteEnCours d("model/D", false);
        c.Premier = Deux;
        c.Pointeur = nullptr;
    }
    EXPECT_EQ(essai.Membre("Premier").RempliPar, "model/A");
    EXPECT_TRUE(essai.Membre("Premier").EcrasePar.empty());
}

TEST(Cablage, AUnitIsItsFileUnderSrcWithoutExtension)
{
    // A source path reaches the program as the build gave it, absolute or relative, and both forms
    // must lead to the part after src/, or one unit would be known under two names.
    EXPECT_EQ(crochets::UniteDuFichier("/work/vok/src/shell/BlocPrincipal.cpp"), "shell/BlocPrincipal");
    EXPECT_EQ(crochets::UniteDuFichier("src/placement/ui/FenetresPlacement.cpp"), "placement/ui/FenetresPlacement");
}

// Every member of every hook struct registered at start (framework/base/Crochets.h) is filled, or waits,
// beside its declaration, for a unit that does not exist yet; the structs of src/ are all registered.
TEST(Cablage, EveryHookMemberIsInstalledAtStartOrWaitsForAUnitNotBuilt)
{
    const vok::test::BilanCablage bilan = vok::test::VerifierCablage(false);
    // Each fault is reported as a failure of its own, so one run shows the whole list.
    for (const std::string& faute : bilan.Fautes)
        ADD_FAILURE() << faute;
    // With an empty registry there would be no fault and the loop above would pass without having
    // checked anything. 500 is a floor and not the number of members, so adding hooks does not
    // touch it.
    EXPECT_GT(MembresDesCrochetsInscrits().size(), 500u);
}

// A registration left empty after the start-up is either waiting for a later subsystem and listed
// above, or a line missing in the start-up; one listed above that is filled must leave the list.
TEST(Cablage, EveryTableAndStepIsInstalledAtStartOrWaitsForANamedSubsystem)
{
    std::vector<CrochetVu> vus = RegistresApresDemarrage();
    // The tables are declared in, and looked up from, the current base, so the guard comes before
    // the declaration and stays in scope to the end of the test.
    vok::test::GardeEmplacementBase emplacement(7);
    DeclarerToutesLesTables();
    // A name of the fixed order without a declared table gives an empty entry. EntreesPlusTard has
    // no line beginning with "table ", so such a gap fails the test.
    for (std::string_view nom : OrdreDesTables())
        vus.push_back({"table " + std::string(nom), BaseCourante()->ChercherTable(nom) != nullptr});

    // A working copy, from which each entry met is struck off. A line left at the end matches no
    // registry entry, for instance after a step was renamed, and the last loop reports it.
    std::map<std::string, std::string> attendus = EntreesPlusTard;
    for (const CrochetVu& vu : vus) {
        // erase gives the number of keys removed, 0 or 1, so this single call both looks the name
        // up and strikes it off. A filled entry must give 0 and an empty one 1.
        const bool plusTard = attendus.erase(vu.Nom) > 0;
        if (vu.Rempli)
            EXPECT_FALSE(plusTard) << vu.Nom << " est installé au démarrage : il sort de la liste";
        else
            EXPECT_TRUE(plusTard) << vu.Nom << " est vide après le démarrage";
    }
    for (const auto& [nom, sousSysteme] : attendus)
        ADD_FAILURE() << nom << " (" << sousSysteme << ") ne désigne aucune entrée";
}

TEST(Cablage, EveryStepRegistryIsListedWholeAndEveryCascadeBelongsToADeclaredTable)
{
    // Nombre serves as the number of values in each enumeration. A value added there without its
    // line in the function above makes the two sizes differ, and this is what keeps the previous
    // test from passing over a step it does not know.
    EXPECT_EQ(EtapesApresChargementVues().size(), size_t(EtapeApresChargement::Nombre));
    EXPECT_EQ(EtapesConversionVues().size(), size_t(EtapeConversion::Nombre));
    EXPECT_EQ(EtapesCompletionVues().size(), size_t(EtapeCompletion::Nombre));
    EXPECT_EQ(DecalagesSemainesVus().size(), size_t(EtapeChangementDates::Nombre));
    // Every deletion step and use probe registered at start belongs to a declared table.
    vok::test::GardeEmplacementBase emplacement(7);
    DeclarerToutesLesTables();
    // The name of a cascade begins with that of its table, followed by a space, and substr keeps
    // what comes before that space. With no space, find gives npos and the whole name is looked up
    // as a table.
    for (const std::string& cascade : cadre::CascadesInscrites())
        EXPECT_NE(BaseCourante()->ChercherTable(cascade.substr(0, cascade.find(' '))), nullptr) << cascade;
}

// Pairs the class's spelling, used in the failure messages, with the descriptor that the registry
// is expected to give back.
#define CLASSE(T) std::pair<const char*, TClassRef>{#T, ClassOf<T>()}

// The record engine's classes are entered by the start-up, not by objects of their units: each is
// known by name, parameter and field types by their type names, and the article and table classes
// by their descriptors, makers and published properties.
TEST(Cablage, TheCoreClassesAreRegisteredByTheStartUp)
{
    const std::pair<const char*, TClassRef> classes[] = {
        CLASSE(TArbre), CLASSE(TArbreTemporaire), CLASSE(TErreur), CLASSE(TErreurStatut), CLASSE(TProprietePubliee),
        CLASSE(TListeProprietesPubliees), CLASSE(TCustomCodage), CLASSE(TErreurChaineEnDuree),
        CLASSE(TArrayOfCardinal), CLASSE(TPagedArrayOfCardinal), CLASSE(TFixedArrayOfCardinal),
        CLASSE(TArrayOfInteger), CLASSE(TPagedArrayOfInteger), CLASSE(TFixedArrayOfInteger),
        CLASSE(TArrayOfTObject), CLASSE(TPagedArrayOfTObject), CLASSE(TFixedArrayOfTObject),
        CLASSE(TArrayOfClasses), CLASSE(TArrayOfDuree), CLASSE(TPagedArrayOfDuree), CLASSE(TFixedArrayOfDuree),
        CLASSE(TArrayOfDouble), CLASSE(TPagedArrayOfDouble), CLASSE(TFixedArrayOfDouble), CLASSE(TArrayOfInt64),
        CLASSE(TPagedArrayOfInt64), CLASSE(TFixedArrayOfInt64), CLASSE(TArrayOfReal), CLASSE(TPagedArrayOfReal),
        CLASSE(TFixedArrayOfReal), CLASSE(TArrayOfSingle), CLASSE(TPagedArrayOfSingle), CLASSE(TFixedArrayOfSingle),
        CLASSE(TArrayOfString), CLASSE(TPagedArrayOfString), CLASSE(TFixedArrayOfString), CLASSE(TArrayOfTDateTime),
        CLASSE(TPagedArrayOfTDateTime), CLASSE(TFixedArrayOfTDateTime), CLASSE(TArrayOfWideString),
        CLASSE(TPagedArrayOfWideString), CLASSE(TFixedArrayOfWideString), CLASSE(TFixedArrayOfTypeValeur),
        CLASSE(TFixedArrayOfArrayOfTypeValeur), CLASSE(TArrayOfDomaine), CLASSE(TPagedArrayOfTypeDomaine),
        CLASSE(TFixedArrayOfTypeDomaine), CLASSE(TParametreInterface), CLASSE(TTableauIndices),
        CLASSE(TArrayOfBooleen), CLASSE(TPagedArrayOfBooleen), CLASSE(TFixedArrayOfBooleen),
        CLASSE(TParametreBooleen), CLASSE(TParametreCardinal), CLASSE(TParametreInteger), CLASSE(TParametreInt64),
        CLASSE(TParametreDouble), CLASSE(TParametreReal), CLASSE(TParametreSingle), CLASSE(TParametreTDateTime),
        CLASSE(TParametreDuree), CLASSE(TParametreString), CLASSE(TParametreWideString), CLASSE(TParametreObject),
        CLASSE(TParametreIdent), CLASSE(TParametreReferenceArticle), CLASSE(TParametrePublie),
        CLASSE(TListeParametresPublies), CLASSE(TParametrePublieReseau), CLASSE(TListeParametresPubliesReseau),
        CLASSE(TFSDeclarationObjet), CLASSE(TFSObjetParReference), CLASSE(TFSContenuObjet), CLASSE(TFSModeRequete),
        CLASSE(TFSModeReponse), CLASSE(TInfoDeclarationObjetReseau), CLASSE(TInfoDeclarationTableReseau),
        CLASSE(TDeclarationObjetsReseau), CLASSE(TTableReseau), CLASSE(TArticleReseau), CLASSE(TBase),
        CLASSE(TTable),
    };
    // The descriptor comes straight from ClassOf and the registry is asked by name, so the test
    // also fails when another class has been entered under that name.
    for (const auto& [nom, classe] : classes)
        EXPECT_EQ(TGestionnaireNomsDeClasse::Classe(classe->ClassName()), classe) << nom;

    // The key is the name of the value type, which does not always resemble the class: UINT32
    // leads to TParametreCardinal and LONGINT to TParametreInteger. A parameter class that is
    // registered but not tied to its type would pass the loop above and fail here.
    const std::pair<const char*, TClassRef> typesParametres[] = {
        {"BOOLEAN", ClassOf<TParametreBooleen>()}, {"UINT32", ClassOf<TParametreCardinal>()},
        {"LONGINT", ClassOf<TParametreInteger>()}, {"INT64", ClassOf<TParametreInt64>()},
        {"DOUBLE", ClassOf<TParametreDouble>()},   {"REAL", ClassOf<TParametreReal>()},
        {"SINGLE", ClassOf<TParametreSingle>()},   {"TDATETIME", ClassOf<TParametreTDateTime>()},
        {"TYPEDUREESTOCKEE", ClassOf<TParametreDuree>()}, {"STRING", ClassOf<TParametreString>()},
        {"WIDESTRING", ClassOf<TParametreWideString>()},  {"TOBJECT", ClassOf<TParametreObject>()},
        {"TYPEIDENT", ClassOf<TParametreIdent>()},
    };
    for (const auto& [type, classe] : typesParametres)
        EXPECT_EQ(TCustomParametre::ClasseDeType(type), classe) << type;

    for (TClassChamp champ : {
        ClasseChamp<TChampBooleen>(), ClasseChamp<TChampCardinal>(), ClasseChamp<TChampInteger>(),
        ClasseChamp<TChampInt64>(), ClasseChamp<TChampDouble>(), ClasseChamp<TChampReal>(),
        ClasseChamp<TChampSingle>(), ClasseChamp<TChampTDateTime>(), ClasseChamp<TChampDuree>(),
        ClasseChamp<TChampString>(), ClasseChamp<TChampWideString>(), ClasseChamp<TChampIdent>(),
        ClasseChamp<TChampInterface>(), ClasseChamp<TChampObject>(),
         }) {
        // Interface and object fields stand for no type name: tables make them by the property's kind.
        const std::optional<std::vector<std::string>> types = champ->TypesGeres();
        // A field without type names gives an empty list and the loop does nothing for it. For the
        // others the check is that some field class answers to the type, whichever it is.
        for (const std::string& type : types.value_or(std::vector<std::string>{}))
            EXPECT_NE(TCustomChamp::ClasseDuType(type), nullptr) << type;
    }
    // Fields made by the kind of the property have no type name to look up, so the presence of
    // their makers is checked instead.
    EXPECT_TRUE(CreateursChamps().Interface);
    EXPECT_TRUE(CreateursChamps().Objet);
    EXPECT_TRUE(CreateursChamps().Reference);

    // Knowing a table class by name does not tell how to build one. The maker is looked up
    // separately, by descriptor, and each of the two table classes needs its own.
    EXPECT_NE(CreateurTable(ClassOf<TTable>()), nullptr);
    EXPECT_NE(CreateurTable(ClassOf<TTableReseau>()), nullptr);
    // Article classes have a further descriptor, found from the general one; each of the four is
    // asked for by itself, so an entry made for one does not hide a gap for another.
    for (TClassRef article : {ClassOf<TArticle>(), ClassOf<TArticleImportExport>(), ClassOf<TArticleReseau>(),
                              ClassOf<TArticlePersistant>()})
        EXPECT_NE(ClasseArticleDe(article), nullptr) << article->ClassName();
    // Two properties looked up by name show that the published properties of the persistent
    // article were entered along with its class.
    EXPECT_NE(TInfosProprietes::Propriete(ClassOf<TArticlePersistant>(), "PositionFichier"), nullptr);
    EXPECT_NE(TInfosProprietes::Propriete(ClassOf<TArticlePersistant>(), "Ident"), nullptr);
}

} // namespace
