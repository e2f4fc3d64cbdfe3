// The Edit menu's commands as the program enters them: each item run from the command table, with the user on a
// display of the program's workgroups, checking which operation runs with which arguments and what is refreshed
// after it. The operations still reached through the hooks of CommandesEdition.h (resource lists, transformation,
// meetings, forecast) are recorded here, and the meetings' entries of the Extract menu; the routines the commands
// call directly run for real: the working-time limits' window, the standard grid, the course list's items and the
// complex courses' precision, group permutation and de-personalisation here, the allocation by teacher in
// RepartitionParProfesseurAffichageTest, the councils' in councils/ui, the Extract menu's own in
// CommandesExtractionTest. The items that lead to another display and the complex courses' run in the example
// school under the started program.

#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "courses/ui/FicCreat.h"
#include "model/records/Cours.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/RelationsCours.h"
#include "lists/WinExtra.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "courses/SelectionCours.h"
#include "courses/FiltresCours.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/WinRubri.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/Familles.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ElementDeMenu.h"
#include "shell/ArbreMenus.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEdition.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/CommandesExtraction.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/ui/FicStand.h"
#include "model/records/Disponibilites.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/FicMenus.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/WinAffichage.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "controls/edits/Saisies.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;
using vok::test::MessagesEnregistres;

// Renders one argument of a recorded call as text, so that a whole call compares as a string. The
// kinds are told apart at compile time: SaisirSalles(true) is kept as "SaisirSalles(vrai)", a
// genre held in a uint8_t as its number, a pointer as "liste" and anything else, such as a
// callback, as "rappel".
template <class T>
std::string Arg(const T& v)
{
    // bool has to be tested before the integers: it is an integral type too, and in the next
    // branch true would come out as "1" instead of "vrai". The int conversion there keeps a
    // uint8_t of 2 printing as "2".
    if constexpr (std::is_same_v<T, bool>)
        return v ? "vrai" : "faux";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return std::to_string(static_cast<int>(v));
    else if constexpr (std::is_pointer_v<T>)
        return "liste";
    else
        return "rappel";
}

// A list window standing for one not built yet: it counts its refreshes and column updates.
struct ListeEnregistree : TAffichageListeParDefaut {
    // One entry per refresh, holding the garderPosition it was given. A single comparison thus
    // checks both how many refreshes took place and whether the position was to be kept.
    std::vector<bool> Actualisations;
    int32_t Colonnes = 0;
    void Actualiser(bool garderPosition) override { Actualisations.push_back(garderPosition); }
    void AppliquerColonnes() override { ++Colonnes; }
};

// Replaces the hooks by recorders, puts the user on a chosen display and runs items by name. A
// test compares the recorded calls, in order, with the list of strings it expects. The recorders
// capture this, so they must not stay installed once the fixture is gone; the guards declared
// first see to that.
class CommandesEditionTest : public ::testing::Test {
protected:
    // Every operation put back as the start-up left it.
    TInstallationCrochet<CrochetsCommandesEdition> edition{CrochetsDesCommandesEdition(),
                                                           CrochetsDesCommandesEdition()};
    // The guard is given the present hooks as their own replacement: nothing changes at this
    // point, but the copy is taken before the constructor's body overwrites the members. A member
    // hooked in the body therefore needs no guard of its own.
    TInstallationCrochet<CrochetsCommandesExtraction> extraction{CrochetsDesCommandesExtraction(),
                                                                 CrochetsDesCommandesExtraction()};
    // The calls in the order they were made, written as "Name(argument,argument)". The order
    // counts: a re-sort has to show "CleTri(2)" before "Trier(2)".
    std::vector<std::string> Appels;
    // The answers of the operations that answer.
    int32_t Cle = 0, Selectionnes = 0, Modifiables = 0;
    // The defaults let the commands go through: the operation reports success, an alignment window
    // is open and a session exists. A test sets one of them to false to see what the command then
    // leaves out.
    bool Fait = true, AlignementOuvert = true, SessionExiste = true;
    // The callback handed to the column customisation, kept so that a test can call it later, as
    // the window would. As long as it is held, whatever it captured stays alive.
    std::function<void()> Rappel;
    // Shared with the genre slots that ListeDuGenre fills, so the test reads here the refreshes
    // that a command asked for through the slot.
    std::shared_ptr<ListeEnregistree> Liste = std::make_shared<ListeEnregistree>();
    // The guards of the genre slots, held by pointer so that a test can add as many as it needs;
    // they go with the fixture, and the slots get their former lists back.
    std::vector<std::unique_ptr<TInstallationCrochet<std::shared_ptr<IAffichageListe>>>> FListes;

    // Fills the hooks before the test's body runs. Operations without a result go through Noter;
    // those whose answer steers the command are written out below, because Noter's recorder
    // returns nothing.
    CommandesEditionTest()
    {
        CrochetsCommandesEdition& e = CrochetsDesCommandesEdition();
        CrochetsCommandesExtraction& x = CrochetsDesCommandesExtraction();
// The member is named once and also turned into the recorded text: R(e.Ressources, Trier) becomes
// Noter(e.Ressources.Trier, "Trier"). Renaming a member therefore changes the string that the
// tests have to expect.
#define R(racine, membre) Noter(racine.membre, #membre)
        R(e.Ressources, ToutSelectionner);
        R(e.Ressources, ToutSelectionnerPoidsMatieres);
        R(e.Ressources, ModifierCouleurMatieres);
        R(e.Ressources, ModifierSiteSalles);
        R(e.Ressources, SaisirSalles);
        R(e.Ressources, AffecterCivilite);
        R(e.Ressources, ChoisirFamille);
        R(e.Ressources, AffecterAbreviation);
        R(e.Ressources, AffecterRenseignement);
        R(e.Ressources, AffecterApport);
        R(e.Ressources, AffecterAHE);
        R(e.Ressources, AffecterDecharge);
        R(e.Ressources, AffecterDiscipline);
        R(e.Ressources, AfficherPoidsPedagogique);
        R(e.Ressources, AffecterEffectif);
        R(e.Ressources, AffecterNiveau);
        R(e.Ressources, AffecterMEFClasses);
        R(e.Ressources, ModifierStatut);
        R(e.Ressources, AffecterPPClasses);
        R(e.Ressources, AffecterProfPrincipal);
        R(e.Ressources, AffecterEtablissement);
        R(e.Ressources, AffecterHSMax);
        R(e.Ressources, ModifierStatutRemplacant);
        R(e.Ressources, ModifierFicheService);
        R(e.Ressources, ModifierClasseEleves);
        R(e.Ressources, ModifierRegimeEleves);
        R(e.Ressources, ModifierRegimeSortieEleves);
        R(e.Ressources, ModifierCalendrierClasses);
        R(e.Ressources, ModifierElevesParGroupeMatiere);
        R(e.Ressources, ModifierMatierePref);
        R(e.Ressources, RemplirGroupes);
        R(e.Ressources, RetablirLiensParDefaut);
        R(e.Ressources, SupprimerElevesDesParties);
        R(e.Ressources, ReinitialiserContraintesMatieres);
        R(e.Ressources, LibererSalles);
        R(e.Ressources, SupprimerNomGroupe);
        R(e.Ressources, SupprimerSelection);
        R(e.Ressources, Trier);
        R(e.Cours, TransformerCours);
        R(e.Rencontres, MettreAJourRencontresSession);
        R(e.Rencontres, ToutSelectionnerRencontres);
        R(e.Rencontres, AjouterClasseSession);
        R(e.Rencontres, CreerRencontre);
        R(e.Rencontres, ModifierPeriodeSessionRencontre);
        R(e.Rencontres, ModifierMatiereRencontres);
        R(e.Rencontres, ModifierDureeRencontres);
        R(e.Rencontres, ModifierPrioriteRencontres);
        R(e.Rencontres, SupprimerSessionRencontre);
        R(e.Rencontres, SupprimerRencontres);
        R(e.Rencontres, AffecterSalleProfesseurs);
        R(e.Previsionnel, ToutSelectionnerClassesPrev);
        R(e.Previsionnel, AffecterNiveauClassesPrev);
        R(e.Previsionnel, AffecterMEFClassesPrev);
        R(e.Previsionnel, ToutSelectionnerMEF);
        R(e.Previsionnel, AffecterEffectifMEF);
        R(e.Previsionnel, AffecterNiveauMEF);
        R(e.Previsionnel, AffecterEffectifParClasseMEF);
        R(e.Previsionnel, SupprimerMEF);
        R(e.Previsionnel, AlignerServices);
        R(e.Previsionnel, AffecterProfesseursServices);
        R(e.Previsionnel, SupprimerAlignementsSelection);
        R(e.Previsionnel, ActualiserAlignements);
        R(e.Previsionnel, EnleverProfesseursAlignement);
        R(e.Previsionnel, CreerCoursAlignement);
        R(e.Previsionnel, TrierAlignements);
        R(x.Listes, DefinirExtractionRessources);
        R(x.Rencontres, ExtraireRencontres);
        R(x.Rencontres, ExtraireRencontresSelection);
        R(x.Rencontres, DefinirExtractionRencontres);
        R(x, DefinirExtractionCours);
#undef R
        // The operations that answer.
        e.Ressources.CleTri = [this](uint8_t g) {
            // Cle is read when the call is made, through this, so a test can change the sort key
            // between two runs without installing the hook again.
            Appels.push_back("CleTri(" + Arg(g) + ")");
            return Cle;
        };
        // The list pointer is dropped and the context alone is recorded, which keeps the expected
        // string down to "PersonnaliserColonnes(8)". The callback is moved into Rappel, replacing
        // the one of an earlier run.
        e.Ressources.PersonnaliserColonnes = [this](TQxSkinListe*, int32_t contexte, std::function<void()> rappel) {
            Appels.push_back("PersonnaliserColonnes(" + Arg(contexte) + ")");
            Rappel = std::move(rappel);
        };
        // Answers through its two reference parameters and records nothing, so the expected calls
        // of a transformation hold TransformerCours alone.
        e.Cours.VerifierTransformation = [this](int32_t& s, int32_t& mo) {
            s = Selectionnes;
            mo = Modifiables;
        };
        // Recorded before it answers: with Fait at false the call still shows, and what the
        // command would have run afterwards does not.
        e.Rencontres.ModifierSessionRencontre = [this](int32_t q) {
            Appels.push_back("ModifierSessionRencontre(" + Arg(q) + ")");
            return Fait;
        };
        e.Previsionnel.SupprimerAlignementsNiveau = [this](bool tous) {
            Appels.push_back("SupprimerAlignementsNiveau(" + Arg(tous) + ")");
            return Fait;
        };
        // This question and the next are answered without being recorded, so the expected lists
        // show operations and not the checks made before them.
        e.Previsionnel.AlignementOuvert = [this] { return AlignementOuvert; };
        x.Rencontres.SessionExiste = [this] { return SessionExiste; };
    }

    template <class F>
    void Noter(F& membre, std::string nom)
    {
        // A generic lambda takes whatever parameters the hook has, so one recorder serves all the
        // signatures without a result. The name is captured by value because the parameter ends
        // with this function, long before the hook is called.
        membre = [this, nom](auto... a) {
            std::string texte = nom + "(";
            ((texte += Arg(a) + ","), ...);
            // Arguments are each followed by a comma, and the last one is taken off: "Trier(2,"
            // becomes "Trier(2", then "Trier(2)". Without arguments the text ends in "(" and
            // nothing is removed, giving "RemplirGroupes()".
            if (texte.back() == ',')
                texte.pop_back();
            Appels.push_back(texte + ")");
        };
    }

    // The current display: its path (workgroup.tab.display), the workgroup's number and the genre.
    void Placer(const std::string& chemin, int32_t numero, uint8_t genreCourant)
    {
        // The former place is destroyed before the next is built. With the assignment alone the
        // new one would be built first, and the old one's destructor would run after it, over the
        // state just set up.
        FLieu.reset();
        FLieu = std::make_unique<vok::test::LieuDeTest>(chemin, genreCourant);
        ASSERT_NE(FLieu->Fiche(), nullptr) << chemin;
        // The number is not installed here: it is what the global must hold once the place is
        // built from its path. A row with a wrong workgroup thus fails here, with its path, rather
        // than in the comparison of calls.
        ASSERT_EQ(NumeroGroupeDeTravailCourant, numero) << chemin;
    }
    // A recording list window for that genre while the test lives.
    void ListeDuGenre(uint8_t g)
    {
        // Puts the recording list in the genre's slot. Several genres, or the same one twice,
        // share the one Liste, whose records add up over the test.
        FListes.push_back(std::make_unique<TInstallationCrochet<std::shared_ptr<IAffichageListe>>>(
            InfosGenre(g).Affichage, Liste));
    }
    // Runs the item as the menu does: given the item, with its name and tag.
    static void Lancer(const char* nom) { vok::test::LancerElementDeMenu(nom); }
    // Returns a copy of the calls made by this one run. Only Appels is emptied: the refreshes
    // recorded in Liste and the messages go on adding up from one run to the next.
    std::vector<std::string> Executer(const char* nom)
    {
        Appels.clear();
        Lancer(nom);
        return Appels;
    }

    // The current display of the program's workgroups.
    std::unique_ptr<vok::test::LieuDeTest> FLieu;
};

using V = std::vector<std::string>;

// Walks a table of displays, then tries the select-all variants that have their own item or are
// called directly.
TEST_F(CommandesEditionTest, SelectAllActsOnlyWhereAllowedAndPicksTheRowsOfTheDisplay)
{
    // Genre is the one the display is given, not necessarily the one the operation receives: the
    // RENC.PARELE.LISTE row is placed with 17 and expects ToutSelectionner(4).
    struct Cas {
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        V Attendu;
    };
    // An empty expected list means that no hooked operation ran. The same genre can lead to
    // different operations: with genre 1, VOK.MAT.POIDS runs ToutSelectionnerPoidsMatieres and
    // VOK.MAT.LISTE runs ToutSelectionner(1).
    const Cas cas[] = {
        {"VOK.PROF.LISTE", GroupeTravail::VOK, 2, {"ToutSelectionner(2)"}},
        {"ABS.CLA.LISTE", GroupeTravail::ABS, 3, {"ToutSelectionner(3)"}},
        {"VOK.ELEVE.LISTE", GroupeTravail::VOK, 4, {"ToutSelectionner(4)"}},
        {"VOK.MAT.POIDS", GroupeTravail::VOK, 1, {"ToutSelectionnerPoidsMatieres()"}},
        {"VOK.MAT.LISTE", GroupeTravail::VOK, 1, {"ToutSelectionner(1)"}},
        {"PREV.MEF.LISTE", GroupeTravail::PREV, 8, {"ToutSelectionnerMEF()"}},
        {"PREV.CLASSEPREV.LISTE", GroupeTravail::PREV, 15,
         {"ToutSelectionnerClassesPrev()"}},
        {"RENC.PROF.LISTE", GroupeTravail::RENC, 2, {"ToutSelectionner(2)"}},
        {"RENC.PARELE.LISTE", GroupeTravail::RENC, 17, {"ToutSelectionner(4)"}},
        {"CONS.PART.LISTE", GroupeTravail::CONS, 16, {}},
        // Not allowed: those two council displays, and the other workgroups' genres.
        {"CONS.CONS.CNASS", GroupeTravail::CONS, 10, {}},
        {"CONS.PART.INDISPO", GroupeTravail::CONS, 16, {}},
        {"RENC.RENC.LISTE", GroupeTravail::RENC, 12, {}},
        {"SERV.SERV.LISTE", GroupeTravail::SERV, 9, {}},
        // Allowed without a genre: nothing to select, the origin is reset all the same.
        {"VOK.COURS.LISTE", GroupeTravail::VOK, 0, {}},
    };
    for (const Cas& c : cas) {
        Placer(c.Chemin, c.Groupe, c.Genre);
        EXPECT_EQ(Executer("CmdToutSelectionner"), c.Attendu) << c.Chemin;
    }
    // The course list's select-all runs for real in CommandesEditionExemple.
    Placer("VOK.MAT.LISTE", GroupeTravail::VOK, 1);
    // The user is on the subjects' list, genre 1, and the meetings' operation runs all the same:
    // this item does not choose by genre, unlike CmdToutSelectionner.
    EXPECT_EQ(Executer("CmdSelectionnerRencontres"), V{"ToutSelectionnerRencontres()"});
    // The grid's variant refreshes the list of the genre, keeping its position by the item's tag.
    ListeDuGenre(1);
    EXPECT_EQ(Executer("cmdToutSelectionnerCours"), V{});
    // One refresh, with false as its argument. The room and working-time items further down pass
    // true instead.
    EXPECT_EQ(Liste->Actualisations, std::vector<bool>{false});
    // The forecast's own select-all, without item.
    Placer("PREV.MEF.LISTE", GroupeTravail::PREV, 8);
    // The two calls below bypass Executer, so the record is emptied by hand. It is not emptied
    // between them, which lets one comparison check both and their order.
    Appels.clear();
    CmdToutSelectionnerPRVClick();
    Placer("VOK.MAT.LISTE", GroupeTravail::VOK, 1);
    // The same function on another display: with genre 1 it falls back on the general operation,
    // ToutSelectionner(1), instead of the MEF one.
    CmdToutSelectionnerPRVClick();
    EXPECT_EQ(Appels, (V{"ToutSelectionnerMEF()", "ToutSelectionner(1)"}));
}

// Each resource item in a display where it applies, with the operation it runs and its arguments.
TEST_F(CommandesEditionTest, EveryResourceItemRunsItsOperationByTagGenreOrDisplay)
{
    // One row is one run. An item whose effect depends on the display has several rows, which
    // therefore have to name the display as well as the item.
    struct Cas {
        const char* Element;
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        V Attendu;
    };
    const int32_t VOK = GroupeTravail::VOK, PREV = GroupeTravail::PREV;
    // CmdAffecterNiveau shows the choice by display: genre 8 in the forecast gives
    // AffecterNiveauMEF, genre 15 AffecterNiveauClassesPrev, and genre 3 in VOK AffecterNiveau(3).
    // Other items share one operation and differ by the argument, as ModifierFicheService with 0,
    // 7 or 10. Rows with two calls are deletions that report success, Fait being true here, and
    // are followed by ActualiserAlignements.
    const Cas cas[] = {
        {"CmdAffecterCouleur", "VOK.MAT.LISTE", VOK, 1, {"ModifierCouleurMatieres()"}},
        {"CmdModifierCouleur", "VOK.PROF.LISTE", VOK, 2, {}},
        {"CmdModifierSiteSalle", "VOK.SALLE.LISTE", VOK, 6, {"ModifierSiteSalles()"}},
        {"CmdModifierCapaciteSalle", "VOK.SALLE.LISTE", VOK, 6, {"SaisirSalles(vrai)"}},
        {"CmdModifierNombreSalle", "VOK.SALLE.LISTE", VOK, 6, {"SaisirSalles(faux)"}},
        {"CmdAffecterCivilite", "VOK.PROF.LISTE", VOK, 2, {"AffecterCivilite()"}},
        {"CmdAffecterAbreviation", "VOK.PROF.LISTE", VOK, 2, {"AffecterAbreviation()"}},
        {"CmdAffecterRenseignement", "VOK.PROF.LISTE", VOK, 2, {"AffecterRenseignement()"}},
        {"CmdAffecterApportSelection", "VOK.PROF.LISTE", VOK, 2, {"AffecterApport()"}},
        {"CmdAffecterAHE", "VOK.PROF.LISTE", VOK, 2, {"AffecterAHE()"}},
        {"CmdAffecterHD", "VOK.PROF.LISTE", VOK, 2, {"AffecterDecharge()"}},
        {"CmdAffecterUneDiscipline", "VOK.PROF.LISTE", VOK, 2, {"AffecterDiscipline(2)"}},
        {"CmdAffecterUneDiscipline2", "VOK.MAT.LISTE", VOK, 1, {"AffecterDiscipline(1)"}},
        {"CmdAffecterPoidsPedagogique", "VOK.MAT.LISTE", VOK, 1, {"AfficherPoidsPedagogique()"}},
        {"CmdAffecterEffectif", "PREV.MEF.LISTE", PREV, 8, {"AffecterEffectifMEF()"}},
        {"CmdAffecterEffectif", "PREV.CLASSEPREV.LISTE", PREV, 15, {"AffecterMEFClassesPrev()"}},
        {"CmdAffecterEffectif", "VOK.CLA.LISTE", VOK, 3, {"AffecterEffectif(3)"}},
        {"CmdAffecterNiveau", "PREV.MEF.LISTE", PREV, 8, {"AffecterNiveauMEF()"}},
        {"CmdAffecterNiveau", "PREV.CLASSEPREV.LISTE", PREV, 15, {"AffecterNiveauClassesPrev()"}},
        {"CmdAffecterNiveau", "VOK.CLA.LISTE", VOK, 3, {"AffecterNiveau(3)"}},
        {"CmdAffecterMEF", "PREV.CLASSEPREV.LISTE", PREV, 15, {"AffecterMEFClassesPrev()"}},
        {"CmdAffecterMEF", "VOK.CLA.LISTE", VOK, 3, {"AffecterMEFClasses()"}},
        {"CmdModifierStatut", "VOK.PROF.LISTE", VOK, 2, {"ModifierStatut()"}},
        {"CmdAffecterPPClasses", "VOK.PROF.LISTE", VOK, 2, {"AffecterPPClasses()"}},
        {"CmdAffecterProfPrincipal", "VOK.CLA.LISTE", VOK, 3, {"AffecterProfPrincipal()"}},
        {"CmdAffecterEtablissement", "VOK.CLA.LISTE", VOK, 3, {"AffecterEtablissement()"}},
        {"CmdAffecterHSMax", "VOK.PROF.VOK", VOK, 2, {"AffecterHSMax(2)"}},
        {"CmdModifierStatutRemplacant", "VOK.PROF.LISTE", VOK, 2, {"ModifierStatutRemplacant()"}},
        {"CmdModifierStatutRemplacant2", "VOK.PROF.LISTE", VOK, 2, {"ModifierStatutRemplacant()"}},
        {"CmdModifierCodeGrade", "VOK.PROF.LISTE", VOK, 2, {"ModifierFicheService(0)"}},
        {"CmdModifierDateInspection", "VOK.PROF.LISTE", VOK, 2, {"ModifierFicheService(7)"}},
        {"CmdModifierSupport", "VOK.PROF.LISTE", VOK, 2, {"ModifierFicheService(10)"}},
        {"CmdModifierClasse", "VOK.ELEVE.LISTE", VOK, 4, {"ModifierClasseEleves()"}},
        {"CmdModifierRegime", "VOK.ELEVE.LISTE", VOK, 4, {"ModifierRegimeEleves()"}},
        {"CmdModifierRegimeSortie", "VOK.ELEVE.LISTE", VOK, 4, {"ModifierRegimeSortieEleves()"}},
        {"CmdModifiercalendrierClasses", "VOK.CLA.LISTE", VOK, 3, {"ModifierCalendrierClasses()"}},
        {"CmdModifierElevesParGroupeMatiere", "VOK.MAT.LISTE", VOK, 1, {"ModifierElevesParGroupeMatiere()"}},
        {"CmdModifierEffectifParClasseMEF", "PREV.MEF.LISTE", PREV, 8, {"AffecterEffectifParClasseMEF()"}},
        {"CmdModifierMatierePref", "VOK.PROF.LISTE", VOK, 2, {"ModifierMatierePref()"}},
        {"CmdModifierSalleProfRencontre", "RENC.PROF.LISTE", GroupeTravail::RENC, 2, {"AffecterSalleProfesseurs()"}},
        {"CmdRemplirGroupes", "VOK.GROUPE.LISTE", VOK, 5, {"RemplirGroupes()"}},
        {"CmdRetablirLiensParDefaut", "VOK.CLA.PARTIES", VOK, 3, {"RetablirLiensParDefaut()"}},
        {"CmdSupprimerElevesDesParties", "VOK.CLA.PARTIES", VOK, 3, {"SupprimerElevesDesParties()"}},
        {"CmdSupprimerSelection", "VOK.SALLE.LISTE", VOK, 6, {"SupprimerSelection(6)"}},
        {"CmdSupprimerSelection", "VOK.COURS.LISTE", VOK, 0, {}},
        {"CmdReinitialiserContraintesMatieres", "VOK.CLA.LISTE", VOK, 3, {"ReinitialiserContraintesMatieres()"}},
        {"CmdLibererSelectionSalle", "VOK.SALLE.LISTE", VOK, 6, {"LibererSalles()"}},
        {"CmdSupprimerNomGroupe", "VOK.GROUPE.LISTE", VOK, 5, {"SupprimerNomGroupe()"}},
        // Sessions, meetings and councils.
        {"CmdMAJRencontreSession", "RENC.SESS.LISTE", GroupeTravail::RENC, 11, {"MettreAJourRencontresSession()"}},
        {"CmdAjoutClasseRencontre", "RENC.SESS.LISTE", GroupeTravail::RENC, 11, {"AjouterClasseSession()"}},
        {"CmdCreerNouvelleRencontre", "RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"CreerRencontre()"}},
        {"CmdModifierDureeSession", "RENC.SESS.LISTE", GroupeTravail::RENC, 11, {"ModifierSessionRencontre(2)"}},
        {"CmdModifierDureeRencontres", "RENC.SESS.LISTE", GroupeTravail::RENC, 11, {"ModifierSessionRencontre(3)"}},
        {"CmdModifierPeriodeSession", "RENC.SESS.LISTE", GroupeTravail::RENC, 11,
         {"ModifierPeriodeSessionRencontre()"}},
        {"CmdModifierMatiereRencontre", "RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"ModifierMatiereRencontres()"}},
        {"CmdModifierDureeRencontre", "RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"ModifierDureeRencontres()"}},
        {"CmdModifierPrioriteRencontre", "RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"ModifierPrioriteRencontres()"}},
        {"CmdSupprimerSelectionPourRencontre", "RENC.SESS.LISTE", GroupeTravail::RENC, 11,
         {"SupprimerSessionRencontre()"}},
        {"CmdSupprimerSelectionPourRencontre", "RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"SupprimerRencontres()"}},
        {"CmdSupprimerSelectionPourRencontre", "VOK.PROF.LISTE", VOK, 2, {}},
        // Teachings and alignments.
        {"CmdAlignerService", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9, {"AlignerServices()"}},
        {"CmdAlignementAffecterProfesseur", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"AffecterProfesseursServices()"}},
        {"CmdAlignementSupprimerSelectionnes", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"SupprimerAlignementsSelection()", "ActualiserAlignements()"}},
        {"CmdSupprimerAlignementNiveau", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"SupprimerAlignementsNiveau(faux)", "ActualiserAlignements()"}},
        {"CmdSupprimerAlignementToutNiveau", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"SupprimerAlignementsNiveau(vrai)", "ActualiserAlignements()"}},
        {"CmdAlignementSupprimerProfesseurSel", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"EnleverProfesseursAlignement(faux)"}},
        {"CmdAlignementSupprimerProfesseurNiveau", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"EnleverProfesseursAlignement(vrai)"}},
        {"CmdAlignementCreerCoursNiveau", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9, {"CreerCoursAlignement(faux)"}},
        {"CmdAlignementCreerCoursTousNiveaux", "PREP.ALIGN.LISTE", GroupeTravail::PREP, 9,
         {"CreerCoursAlignement(vrai)"}},
    };
    // The generation for the sibling product is confirmed first.
    MessagesEnregistres messages(ResultatMessage::Oui);
    // Questions are answered yes throughout the table, so a command that asks first still reaches
    // its operation.
    for (const Cas& c : cas) {
        Placer(c.Chemin, c.Groupe, c.Genre);
        EXPECT_EQ(Executer(c.Element), c.Attendu) << c.Element << " sur " << c.Chemin;
    }
    // What the operation refused is not refreshed for, and is not deleted without a level.
    Fait = false;
    // The runs up to the forecast questions below stay on this display, although some of the items
    // concern alignments: those do not look at the genre.
    Placer("RENC.SESS.LISTE", GroupeTravail::RENC, 11);
    EXPECT_EQ(Executer("CmdModifierDebutSession"), V{"ModifierSessionRencontre(1)"});
    // With Fait at false the record stops after the refused deletion. The table's row for the same
    // item, run with Fait at true, has ActualiserAlignements behind it.
    EXPECT_EQ(Executer("CmdSupprimerAlignementNiveau"), V{"SupprimerAlignementsNiveau(faux)"});
    // Put back so that the closed alignment window is the one thing that differs in the next run.
    Fait = true;
    AlignementOuvert = false;
    // The table expects EnleverProfesseursAlignement(vrai) from this item. Without an alignment
    // window the operation is not reached at all, rather than called with some default level.
    EXPECT_EQ(Executer("CmdAlignementSupprimerProfesseurNiveau"), V{}) << "sans fenêtre d'alignement, pas de niveau";
    // From here the questions are answered no: the commands must stop at the question and record
    // nothing.
    messages.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_EQ(Executer("CmdGenererGroupeSolvane"), V{});
    EXPECT_TRUE(messages.Contient(TraduireCle("ConfirmationGenerationGroupesSolvane")));
    // The repartition by teacher turns the courses into simple independent ones: asked first.
    EXPECT_EQ(Executer("cmdRepartirSelection"), V{});
    // A message with a title is listed as title, "|", text; one without is its text alone. The
    // last entry is taken because the messages of the earlier runs are still in the list.
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicMenusTransformationCoursSimpleEtIndependantTitre") + "|" +
                                            TraduireCle("FicMenusTransformationCoursSimpleEtIndependant"));
}

// A room operation followed by one refresh that keeps the position, hence a single true in the
// record.
TEST_F(CommandesEditionTest, RoomEntryAndColourRefreshTheListAfterTheirOperation)
{
    // Installed before the command runs, since the refresh reaches the recording list through the
    // genre's slot.
    ListeDuGenre(6);
    Placer("VOK.SALLE.LISTE", GroupeTravail::VOK, 6);
    EXPECT_EQ(Executer("CmdModifierCapaciteSalle"), V{"SaisirSalles(vrai)"});
    EXPECT_EQ(Liste->Actualisations, std::vector<bool>{true});
}

// Adds to the recorders a fresh base in slot 5, a registry kept in the test's own folder and the
// dates of a school year, for commands that read families, periods or courses from the tables.
class CommandesEditionBaseTest : public CommandesEditionTest {
protected:
    // Declared before the other members, hence destroyed after them: the folder outlives whatever
    // was opened in it.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::GardeEmplacementBase base{5};
    // The tests start with the whole year shown. A test may write to the global freely, as the
    // guard puts the former weeks back.
    TInstallationCrochet<S> semaines{SemainesCourantes(), S::Toutes()};
    // Replaced by its own value: the point is the restoration at the end, after a test has chosen
    // another period.
    TInstallationCrochet<uint32_t> periode{PeriodeChoisie(), PeriodeChoisie()};

    CommandesEditionBaseTest()
    {
        // Set before the registry is initialised a few lines below, so that what is read and
        // written goes to the test's file.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        // A year of 52 weeks from Monday 3 September 2029.
        InfosBase().DateDebutAnnee = 47364;
        // Both ends belong to the year: 52 weeks are 364 days, so the last day is the first plus
        // 363, here 47364 + 363 = 47727, a Sunday.
        InfosBase().DateFinAnnee = 47364 + 363;
    }
    ~CommandesEditionBaseTest() override
    {
        // The body of the destructor runs before the members are destroyed, so the folder and the
        // base slot are still there while the windows and then the registry are released. The
        // registry's path is emptied last, once nothing uses the file.
        LibererFichesFlottantes();
        LibererRegistre();
        RegistryStore::SetUserFile({});
    }
};

// Follows one item through its three outcomes: no family of the kind, a genre without families,
// and a choice followed or not by a re-sort.
TEST_F(CommandesEditionBaseTest, FamilyOfTheSelectionNeedsFamiliesOfTheKindAndReSortsTheTeachersByFamily)
{
    // One recorder for the whole test: the counts below include the messages of the earlier steps.
    MessagesEnregistres messages;
    ListeDuGenre(2);
    Placer("VOK.PROF.LISTE", GroupeTravail::VOK, 2);
    EXPECT_EQ(Executer("CmdAffecterFamille"), V{});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("FicRessoFamillesNonCreeesPourLes") + " " + TraduireCle("FicRessoProf"));
    // The recording list is already in the slot, so an empty record means that the refusal really
    // left out the refresh.
    EXPECT_TRUE(Liste->Actualisations.empty()) << "rien ne change";
    // Courses have no family kind: nothing is said.
    Placer("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    EXPECT_EQ(Executer("CmdAffecterFamille"), V{});
    // Still the one message of the teachers' refusal: the run with genre 7 added none.
    EXPECT_EQ(messages.Nombre(), 1u);
    // With a family of teachers the choice runs; the list is re-sorted only when sorted by family.
    ASSERT_TRUE(CreerFamille("Sciences", 2));
    Placer("VOK.PROF.LISTE", GroupeTravail::VOK, 2);
    ListeDuGenre(2);
    // The sort key the list will report. With 4 the command re-sorts after the choice; with 3,
    // below, it asks for the key and stops there.
    Cle = 4;
    EXPECT_EQ(Executer("CmdAffecterFamille"), (V{"ChoisirFamille(2)", "CleTri(2)", "Trier(2)"}));
    Cle = 3;
    EXPECT_EQ(Executer("CmdAffecterFamille"), (V{"ChoisirFamille(2)", "CleTri(2)"}));
    // Two choices, two refreshes, both keeping the position: the refresh does not depend on the
    // re-sort, which took place in the first run alone.
    EXPECT_EQ(Liste->Actualisations, (std::vector<bool>{true, true}));
    // Rooms have none yet: their own message.
    Placer("VOK.SALLE.LISTE", GroupeTravail::VOK, 6);
    // The family created above is of kind 2, so genre 6 is still refused. The calls are not
    // compared here, just the last message, whose ending names the rooms.
    Executer("CmdAffecterFamille");
    EXPECT_EQ(messages.Recus.back().Texte,
              TraduireCle("FicRessoFamillesNonCreeesPourLes") + " " + TraduireCle("FicRessoDonneesSalles"));
}

// The constraint entry (the guaranteed-days window, modal: what it changes is placement/ui/FicJoursGarantisTest's),
// then the re-sorts.
TEST_F(CommandesEditionTest, WorkingTimeLimitsRunTheConstraintEntryThenReSortByTheirKeys)
{
    // Cle is what CleTri will answer: the sort key in force when the window closes.
    struct Cas {
        const char* Chemin;
        uint8_t Genre;
        int32_t Cle;
        V Attendu;
    };
    // The keys that call for a re-sort depend on the genre: 20 and 24 for teachers, 9 and 23 for
    // classes. Key 20 thus re-sorts the teachers and leaves the classes as they are. For rooms the
    // key is not even asked for.
    const Cas cas[] = {
        {"VOK.PROF.LISTE", 2, 20, {"CleTri(2)", "Trier(2)"}},
        {"VOK.PROF.LISTE", 2, 24, {"CleTri(2)", "Trier(2)"}},
        {"VOK.PROF.LISTE", 2, 19, {"CleTri(2)"}},
        {"VOK.CLA.LISTE", 3, 9, {"CleTri(3)", "Trier(3)"}},
        {"VOK.CLA.LISTE", 3, 23, {"CleTri(3)", "Trier(3)"}},
        {"VOK.CLA.LISTE", 3, 20, {"CleTri(3)"}},
        {"VOK.SALLE.LISTE", 6, 20, {}},
    };
    // The five items share one window and one rule, so the seven rows are run for each: 35 runs,
    // each with its own window.
    for (const char* element : {"CmdAffecterMaxHeures", "CmdAffecterJoursEcourtesGarantis", "CmdGarantirJoursLibres",
                                "CmdMaximumDemiJTravail", "CmdDemiJournee"})
        for (const Cas& c : cas) {
            Placer(c.Chemin, GroupeTravail::VOK, c.Genre);
            Cle = c.Cle;
            bool garantis = false;
            V appels;
            // Executer does not return while the window is open, so it runs inside the helper and
            // its result comes out through a captured variable. The value compared with 1 is the
            // number of windows answered: no window, or a second one, fails the row.
            EXPECT_EQ(vok::test::RepondreAuxModales([&] { appels = Executer(element); },
                                                    [&](QWidget& modale) {
                                                        // The type is noted rather than asserted on the
                                                        // spot, so the window is closed whatever it is and
                                                        // the failure is reported afterwards with the item's
                                                        // name.
                                                        garantis = dynamic_cast<TFicheJoursGarantis*>(&modale) != nullptr;
                                                        modale.close();
                                                    }),
                      1);
            EXPECT_TRUE(garantis) << element;
            // The window was closed without an entry, and the key is asked for all the same: the
            // re-sort depends on the sort key, not on what was typed.
            EXPECT_EQ(appels, c.Attendu) << element << " sur " << c.Chemin << " clé " << c.Cle;
        }
    // Installed after the loops, so that the record holds the refresh of the single run below and
    // not those of the 35 before.
    ListeDuGenre(2);
    Placer("VOK.PROF.LISTE", GroupeTravail::VOK, 2);
    vok::test::RepondreAuxModales([&] { Executer("CmdDemiJournee"); }, [](QWidget& modale) { modale.close(); });
    EXPECT_EQ(Liste->Actualisations, std::vector<bool>{true}) << "la liste garde sa position";
}

// Checks the table from genre to context first, then how long the window's callback keeps the list
// display alive.
TEST_F(CommandesEditionTest, ColumnCustomisationMapsGenresToContextsAndKeepsTheListDisplayWhileOpen)
{
    // Pairs of genre and expected context: genre 3 must record "PersonnaliserColonnes(8)". Context
    // 0, for genre 7, is a real one, so it cannot be used to mean that a genre has no context.
    const std::pair<uint8_t, int32_t> contextes[] = {{1, 2}, {2, 4}, {3, 8}, {4, 10}, {5, 6},
                                                     {6, 14}, {7, 0}, {8, 12}, {10, 24}};
    for (const auto& [g, contexte] : contextes) {
        // The same path serves for all the genres, so the genre is the one thing that varies
        // between the runs.
        Placer("VOK.X.LISTE", GroupeTravail::VOK, g);
        EXPECT_EQ(Executer("CmdPersonnalisationDesListes"), V{"PersonnaliserColonnes(" + Arg(contexte) + ")"})
            << static_cast<int>(g);
    }
    // Genres without a context: the operation must not be called, which an empty record shows.
    for (uint8_t g : {0, 9, 11, 12, 15, 16, 17}) {
        Placer("VOK.X.LISTE", GroupeTravail::VOK, g);
        EXPECT_EQ(Executer("CmdPersonnalisationDesListes"), V{}) << static_cast<int>(g);
    }
    // The window calls back the display of its genre, even after the genre's slot was given to another list.
    auto installation = std::make_unique<TInstallationCrochet<std::shared_ptr<IAffichageListe>>>(
        InfosGenre(3).Affichage, Liste);
    Placer("VOK.CLA.LISTE", GroupeTravail::VOK, 3);
    Executer("CmdPersonnalisationDesListes");
    // Watches the display without owning it. Once the two owners below are gone, it tells whether
    // the callback still holds the display.
    std::weak_ptr<ListeEnregistree> garde = Liste;
    // First owner gone: the genre's slot gets its former content back, as when another list takes
    // it over. The next line drops the test's own reference, which leaves the callback as sole
    // owner.
    installation.reset();
    Liste.reset();
    ASSERT_FALSE(garde.expired()) << "le rappel tient l'affichage";
    // Called when the slot no longer holds this display: the columns must be applied to the one
    // captured at opening, whose counter goes from 0 to 1.
    Rappel();
    EXPECT_EQ(garde.lock()->Colonnes, 1);
    // Releasing the callback frees the last reference, so the display must go at once; if it did
    // not, something else would be keeping it.
    Rappel = nullptr;
    EXPECT_TRUE(garde.expired());
}

// The three cases of the check made beforehand: some courses changeable, none, all. No display is
// placed, the command relying on the two counts alone.
TEST_F(CommandesEditionTest, TransformingTellsWhichCoursesCannotChangeThenWorksOnTheOthers)
{
    MessagesEnregistres messages;
    // Five courses selected, three changeable: the message gives the difference over the total, 5
    // - 3 = 2, hence "(2/5)", and the operation still runs.
    Selectionnes = 5;
    Modifiables = 3;
    EXPECT_EQ(Executer("CmdTransformerCours"), V{"TransformerCours()"});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffCoursDesCoursPasModifies") + " (2/5)");
    messages.Effacer();
    // With nothing changeable the message replaces the operation instead of preceding it.
    Modifiables = 0;
    EXPECT_EQ(Executer("CmdTransformerCours"), V{});
    EXPECT_EQ(messages.Textes(), V{TraduireCle("WinAffCoursAucunCoursModifie")});
    messages.Effacer();
    // As many changeable as selected: the operation runs without any message.
    Modifiables = 5;
    EXPECT_EQ(Executer("CmdTransformerCours"), V{"TransformerCours()"});
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The question before changing courses over periods, as a table: (courses, active period, outside it, closed
// periods, fixed course) -> asked, title, text.
TEST(QuestionChangementCours, ThePeriodsAndTheFixedCoursesDecideTheQuestion)
{
    // The closing line shared by most of the expected texts, computed once, like the title of the
    // active period.
    const std::string confirmer = TraduireCle("WinAffCoursConfirmezModification");
    const std::string active = TraduireCle("WinAffCoursPeriodeActive") + " T1";
    // The function takes everything it needs as arguments, so no fixture is required. One course
    // with no period in play raises no question, but two do, even then. With one closed period the
    // title uses the singular key, with two the plural and the names joined by ", ". A warning
    // about fixed courses comes on a line of its own below, or is the whole title when it stands
    // alone.
    const struct {
        const char* Cas;
        TChangementCoursPeriodes Changement;
        bool PeriodeActive, Extraction, Poser;
        std::string Titre, Texte;
    } cas[] = {
        {"un cours dans l'année", {1, 1, false, {}, false}, false, false, false, "", ""},
        {"un cours débordant la période", {1, 1, true, {}, false}, true, false, true, active,
         TraduireCle("WinAffCoursLeCoursEstModifieSurPeriodeActive") + "\n" + confirmer},
        {"un cours dans la période", {1, 1, false, {}, false}, true, false, false, "", ""},
        {"une période clôturée", {1, 1, false, {"T1"}, false}, false, false, true,
         TraduireCle("WinAffCoursPeriodeCloturee") + " T1",
         TraduireCle("WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees") + "\n" + confirmer},
        {"deux périodes clôturées, des cours fixes", {3, 2, false, {"T1", "T2"}, true}, false, false, true,
         TraduireCle("WinAffCoursPeriodesCloturees") + " T1, T2\n" + TraduireCle("WinAffCoursAttentionCoursFixes"),
         TraduireCle("WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees") + "\n" + confirmer},
        {"un cours fixe", {1, 1, false, {}, true}, false, false, true, TraduireCle("WinAffCoursAttentionCoursFixe"),
         confirmer},
        {"toute la sélection", {2, 2, false, {}, false}, false, false, true, "",
         TraduireCle("WinAffCoursConfirmezModificationTouteLaSelection")},
        {"les cours extraits", {0, 4, false, {}, false}, false, true, true, "",
         TraduireCle("WinAffCoursConfirmezModificationCoursExtraits")},
        {"plusieurs cours hors période", {2, 2, true, {}, false}, true, false, true, active,
         TraduireCle("WinAffCoursLesCoursSontModifiésSurPeriodeActive") + "\n" + confirmer},
    };
    for (const auto& k : cas) {
        // The period's name is passed in every row, even with PeriodeActive at false; the title
        // must then leave it out.
        const TQuestionChangementCours q = QuestionChangementCoursPeriodes(k.Changement, k.PeriodeActive, "T1", k.Extraction);
        EXPECT_EQ(q.Poser, k.Poser) << k.Cas;
        EXPECT_EQ(q.Titre, k.Titre) << k.Cas;
        EXPECT_EQ(q.Texte, k.Texte) << k.Cas;
    }
    // The rows compare TraduireCle with itself on both sides, so a key giving an empty text would
    // still match. This checks that several of the keys really have a text.
    for (const char* cle : {"WinAffCoursLesCoursSontModifiésSurPeriodeActive", "WinAffCoursAttentionCoursFixe",
                            "FicMenusCesCoursNonPrecisables", "FicMenusConfirmezCetteSuppressionSurTousLesCoursExtraits"})
        EXPECT_FALSE(TraduireCle(cle).empty()) << cle;
}

// The meetings' list takes the variant by tag through the hook its layer fills; the other lists' variants run the
// extraction module (CommandesExtractionTest).
TEST_F(CommandesEditionTest, ExtractionVariantsGoToTheMeetingsListByTag)
{
    // The expected call is a template: the "%" is replaced by the variant, so one row serves the
    // four items.
    struct Cas {
        uint8_t Genre;
        const char* Attendu; // with the variant appended
    };
    const Cas cas[] = {{12, "ExtraireRencontres(%)"}};
    // Item and variant passed on: 0 replaces by everything, 1 by the selection, 2 takes the
    // selection out, 3 adds it.
    const std::pair<const char*, int32_t> variantes[] = {
        {"CmdToutExtraire", 0}, {"CmdExtraireSelection", 1}, {"CmdEnleverSelection", 2}, {"CmdAjouterSelection", 3}};
    for (const Cas& c : cas)
        for (const auto& [element, variante] : variantes) {
            Placer("VOK.X.LISTE", GroupeTravail::VOK, c.Genre);
            std::string attendu = c.Attendu;
            // For CmdEnleverSelection the template "ExtraireRencontres(%)" becomes
            // "ExtraireRencontres(2)". A copy is changed, so the row's template stays usable for
            // the next item.
            attendu.replace(attendu.find('%'), 1, std::to_string(variante));
            EXPECT_EQ(Executer(element), V{attendu}) << element << " genre " << static_cast<int>(c.Genre);
        }
    // With these genres the same items must not reach the meetings' hook: a record with nothing in
    // it is expected for each pair.
    for (uint8_t g : {0, 8, 9, 11, 16})
        for (const auto& [element, variante] : variantes) {
            Placer("VOK.X.LISTE", GroupeTravail::VOK, g);
            EXPECT_EQ(Executer(element), V{}) << element << " genre " << static_cast<int>(g);
        }
}

// The meetings' items of the selection by tag; those of the resources, families and kinds of courses run the
// extraction module (CommandesExtractionTest, ExtractionCoursProblemesTest).
TEST_F(CommandesEditionTest, ExtractionItemsOfTheMeetingsSelection)
{
    // No genre in the rows: the workgroup and the item's tag are enough to settle the call.
    struct Cas {
        const char* Element;
        const char* Chemin;
        int32_t Groupe;
        V Attendu;
    };
    // The numbers follow the variants of the previous test: 1 extracts, 2 takes out, 3 adds.
    const Cas cas[] = {
        {"CmdExtraireRencontresDeSelection", "RENC.RENC.LISTE", GroupeTravail::RENC,
         {"ExtraireRencontresSelection(1)"}},
        {"CmdAjouterRencontresDeSelection", "RENC.RENC.LISTE", GroupeTravail::RENC,
         {"ExtraireRencontresSelection(3)"}},
        {"CmdEnleverRencontresDeSelection", "RENC.RENC.LISTE", GroupeTravail::RENC,
         {"ExtraireRencontresSelection(2)"}},
    };
    for (const Cas& c : cas) {
        // Placed with genre 0, which shows that these items do not need the genre of a list to
        // run.
        Placer(c.Chemin, c.Groupe, 0);
        EXPECT_EQ(Executer(c.Element), c.Attendu) << c.Element << " sur " << c.Chemin;
    }
}

// One item, three possible operations or none, according to the workgroup, the genre and the
// display together.
TEST_F(CommandesEditionTest, DefiningAnExtractionDependsOnTheDisplay)
{
    struct Cas {
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        V Attendu;
    };
    // Genre alone does not decide: genre 7 defines a course extraction in VOK and a resource one
    // in ABS, and genre 2 gives a resource extraction on VOK.PROF.VOK but nothing on
    // RENC.PROF.LISTE.
    const Cas cas[] = {
        {"VOK.COURS.LISTE", GroupeTravail::VOK, 7, {"DefinirExtractionCours()"}},
        {"RENC.RENC.LISTE", GroupeTravail::RENC, 12, {"DefinirExtractionRencontres()"}},
        {"VOK.MAT.LISTE", GroupeTravail::VOK, 1, {}},
        // A resource timetable, the absences and the councils define a resource extraction.
        {"VOK.PROF.VOK", GroupeTravail::VOK, 2, {"DefinirExtractionRessources()"}},
        {"ABS.COURS.LISTE", GroupeTravail::ABS, 7, {"DefinirExtractionRessources()"}},
        {"CONS.CONS.LISTE", GroupeTravail::CONS, 10, {"DefinirExtractionRessources()"}},
        // In the meetings a teacher's timetable does not count as one.
        {"RENC.PROF.LISTE", GroupeTravail::RENC, 2, {}},
    };
    for (const Cas& c : cas) {
        Placer(c.Chemin, c.Groupe, c.Genre);
        EXPECT_EQ(Executer("CmdDefinirExtraction"), c.Attendu) << c.Chemin;
    }
    // The same display gave DefinirExtractionRencontres in the table; without a session the
    // operation must not be reached.
    SessionExiste = false;
    Placer("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_EQ(Executer("CmdDefinirExtraction"), V{}) << "sans session de rencontres";
}

// Adds a calendar with two terms and shows the second one, so that an extraction over the whole
// year has a display to change.
class ExtractionAnneeCompleteTest : public CommandesEditionBaseTest {
protected:
    // Keys of the whole-year period and of T2, filled by SetUp.
    uint32_t annee = 0, t2 = 0;
    // Counts how often the selection is put back, the last step of a change of displayed weeks.
    int32_t restaurations = 0;
    // The course lists that put the selection back after a change of displayed weeks are not built.
    TInstallationCrochet<std::function<void()>> restaurer{CrochetsDuDomaineAffichage().RestaurerSelectionCours,
                                                         [this] { ++restaurations; }};

    void SetUp() override
    {
        annee = IdentPeriodeAnneeComplete();
        ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
        // The number is read right after the creation, while the new calendar is still the table's
        // current record; a later move of the table would give another calendar's number.
        const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
        CreerRelationsParDefautDuCalendrier(trimestres);
        ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 12), trimestres));
        ASSERT_TRUE(CreerPeriode("T2", S::DeA(13, 30), trimestres));
        // T2 is created last, so the current period is T2. Creating another period before this
        // line would put the wrong key in t2.
        t2 = PeriodeCourante();
    }
    void AfficherT2()
    {
        // The chosen period and the displayed weeks are two globals that must agree: T2 goes with
        // weeks 13 to 30. Setting one alone would start the test from a state that is neither T2
        // nor the year.
        PeriodeChoisie() = t2;
        SemainesCourantes() = DomaineSemainesPeriode(t2);
    }
};

// The extraction itself, by item, is ExtractionCoursProblemesTest's.
TEST_F(ExtractionAnneeCompleteTest, ProblemCoursesAreExtractedOverTheWholeYearThenTheDisplayFollows)
{
    AfficherT2();
    Lancer("CmdExtraireCoursNonPlacables");
    // One change of weeks, from T2 to the year, so one restoration.
    EXPECT_EQ(restaurations, 1) << "le changement de semaines affichées est achevé";
    EXPECT_EQ(PeriodeChoisie(), annee);
    EXPECT_TRUE(SemainesCourantes() == S::Toutes());
    // Already on the whole year: nothing to switch nor to complete.
    for (const char* element : {"CmdExtraireCoursNonExportables", "CmdExtraireCoursNonExportablesProeco",
                                "CmdExtraireCoursMalImprimables"})
        Lancer(element);
    // Three more extractions ran, already on the whole year: the count stays at 1, as no change of
    // weeks was started.
    EXPECT_EQ(restaurations, 1);
    EXPECT_EQ(PeriodeChoisie(), annee);
}

// The failure comes after the display has begun to change. The exception must reach the caller,
// and the restoration must have run on the way.
TEST_F(ExtractionAnneeCompleteTest, AFailedExtractionStillCompletesTheChangeOfDisplayedWeeks)
{
    // Injected: the extraction fails.
    TInstallationCrochet<std::function<void(uint8_t, bool)>> panne{
        CrochetsDesCommandesExtraction().PanneExtractionProblemes,
        [](uint8_t, bool) { throw std::runtime_error("échec de l'extraction"); }};
    // T2 first, otherwise there would be no change of weeks to complete and the count below would
    // prove nothing.
    AfficherT2();
    EXPECT_THROW(Lancer("CmdExtraireCoursNonPlacables"), std::runtime_error);
    EXPECT_EQ(restaurations, 1);
    // The display stays on the whole year: the failure does not bring T2 back.
    EXPECT_EQ(PeriodeChoisie(), annee);
}

// A fake in-place entry, through the replaceable test of open entries.
bool GEntreeEditionOuverte = false;

// Adds the main window and the menus' form, whose idle pass runs a command put off while an entry
// is open.
class CommandesDiffereesTest : public CommandesEditionBaseTest {
protected:
    // Declared before the menus, which receive a pointer to it and must be destroyed first.
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    void SetUp() override
    {
        // A static initialiser runs once per process, so the test of open entries is registered a
        // single time however many tests use the class. The lambda captures nothing and reads the
        // namespace-level flag, so it stays valid after this fixture is gone.
        static const bool inscrite = [] {
            InscrireTestEntreeEnCours([] { return GEntreeEditionOuverte; });
            return true;
        }();
        (void)inscrite;
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
    }
    void TearDown() override
    {
        // The flag outlives the fixture: left at true, it would put off the commands of the tests
        // that follow.
        GEntreeEditionOuverte = false;
        // The form before the window it was built on, the reverse of SetUp.
        menus.reset();
        ecran.reset();
    }
};

// Follows a command through the wait: launched during an entry, kept over an idle pass, run once
// the entry is closed, then launched again with nothing open.
TEST_F(CommandesDiffereesTest, DefiningAnExtractionAndANewCourseWaitForTheOpenEntryAndRunOnce)
{
    Placer("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    // Written as a loop over pairs so that another deferred item can be added with its expected
    // call.
    for (const auto& [element, attendu] : {std::pair{"CmdDefinirExtraction", "DefinirExtractionCours()"}}) {
        Appels.clear();
        GEntreeEditionOuverte = true;
        Lancer(element);
        // Launched twice on purpose: the two requests must lead to a single run.
        Lancer(element);
        EXPECT_TRUE(Appels.empty()) << element;
        EXPECT_TRUE(menus->CommandeEnAttente());
        // An idle pass while the entry is open must leave the command waiting, neither running it
        // nor dropping it.
        menus->PasseInactivite();
        EXPECT_TRUE(Appels.empty()) << "jamais tant que la saisie reste ouverte";
        GEntreeEditionOuverte = false;
        menus->PasseInactivite();
        // The second pass checks that the waiting command was cleared when it ran; otherwise the
        // call would be recorded twice.
        menus->PasseInactivite();
        EXPECT_EQ(Appels, V{attendu}) << element << " une seule fois";
        // Without an entry it runs at once.
        Appels.clear();
        Lancer(element);
        EXPECT_EQ(Appels, V{attendu});
    }
}

// The items that lead to another display show it, in the example school under the started program: the room
// groups from the rooms, the teachers after the teaching team or the main teachers of the selected classes have
// been extracted, the groups after the groups of the selected classes.
using CommandesEditionExemple = vok::test::EcoleExempleDemarree;

// The commands are launched for real from the display in Depuis, and the path reached is compared
// with Vers.
TEST_F(CommandesEditionExemple, ItemsLeadingToAnotherDisplayShowIt)
{
    // Vers is a prefix: "VOK.PROF." accepts whichever display of the teachers is shown, while the
    // full paths ask for one display.
    struct Cas {
        const char* Depuis;
        const char* Element;
        const char* Vers;
    };
    const Cas cas[] = {
        {"VOK.SALLE.LISTE", "CmdGenererSalles", "VOK.SALLE.GROUPE"},
        {"VOK.CLA.LISTE", "CmdExtraireEquipePedagogiqueSelection", "VOK.PROF."},
        {"VOK.CLA.LISTE", "CmdExtraireProfsPrincipauxSelection", "VOK.PROF."},
        {"VOK.CLA.LISTE", "CmdExtraireGroupesDeSelection", "VOK.GROUPE.LISTE"},
    };
    for (const Cas& c : cas) {
        // Afficher returns the path reached, so a display that cannot be shown fails here, before
        // the item is launched.
        ASSERT_EQ(Afficher(c.Depuis), c.Depuis);
        vok::test::LancerElementDeMenu(c.Element);
        // Lets the pending display events run before the path is read, so that a change of display
        // still in progress is not taken for a failure.
        vok::test::TraiterEvenementsAffichages();
        EXPECT_TRUE(ApplicationVok().CheminAffichageCourant().starts_with(c.Vers))
            << c.Element << " : " << ApplicationVok().CheminAffichageCourant();
    }
}

// The standard grid: the classes' from their tab, the teachers' elsewhere; the window is modal.
TEST_F(CommandesEditionExemple, TheStandardGridIsTheClassesFromTheirTabAndTheTeachersElsewhere)
{
    // The path to launch from and the genre the window must have been opened for.
    const std::pair<const char*, uint8_t> cas[] = {{"VOK.CLA.VOK", GA_Classe}, {"VOK.PROF.VOK", GA_Professeur}};
    for (const auto& [chemin, genre] : cas) {
        ASSERT_EQ(Afficher(chemin), chemin);
        // A value no genre has: it stays there if the modal window that appears is not the
        // standard grid.
        int32_t vu = -1;
        EXPECT_EQ(vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("CmdGrilleStandard"); },
                                                [&](QWidget& modale) {
                                                    if (auto* f = dynamic_cast<TFicheStandard*>(&modale))
                                                        vu = f->GenreArticle();
                                                    // Closed whatever its type, or the command would not
                                                    // return from the modal window.
                                                    modale.close();
                                                }),
                  1)
            << chemin;
        EXPECT_EQ(vu, int32_t(genre)) << chemin;
    }
}

// The course list's select-all selects every row of the list; taking the rooms off the selection leaves its
// courses without room, the question answered yes.
TEST_F(CommandesEditionExemple, SelectingEveryCourseThenTakingTheirRoomsOff)
{
    // The whole course list is needed first: the selection made here is what the room command
    // works on.
    ASSERT_EQ(Afficher("VOK.COURS.LISTE"), "VOK.COURS.LISTE");
    vok::test::LancerElementDeMenu("cmdToutslectionnerlistecours");
    vok::test::TraiterEvenementsAffichages();
    // A reference to the live selection, which the room command may change.
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    ASSERT_GT(selection.Nombre, 1u);
    // The keys are copied, so the count after the command covers the same courses as the count
    // before, whatever the selection has become.
    const std::vector<uint32_t> cours(selection.Elements, selection.Elements + selection.Nombre);
    // Adds up the rooms of the copied courses over weeks 1 to 52, so a room used for part of the
    // year still counts.
    const auto salles = [&] {
        uint32_t n = 0;
        for (uint32_t c : cours)
            n += NombreRessourcesDeGenreDuCours(c, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(1, 52));
        return n;
    };
    // Without a room at the start, the zero expected at the end would prove nothing.
    ASSERT_GT(salles(), 0u);
    messages.ReponseParDefaut = ResultatMessage::Oui;
    vok::test::LancerElementDeMenu("cmdEnleverlesSallesDesCours");
    vok::test::TraiterEvenementsAffichages();
    EXPECT_EQ(salles(), 0u) << ::testing::PrintToString(messages.Textes());
}

// A new course and the merge of the selection open the creation window, modal.
TEST_F(CommandesEditionExemple, NewCourseAndMergeOpenTheCreationWindow)
{
    ASSERT_EQ(Afficher("VOK.COURS.LISTE"), "VOK.COURS.LISTE");
    // The merge works on the selection, so the courses are selected before the loop; the new
    // course does not need it.
    vok::test::LancerElementDeMenu("cmdToutslectionnerlistecours");
    for (const char* element : {"CmdNouveauCours", "CmdFusionnerSelection"}) {
        bool vue = false;
        vok::test::RepondreAuxModales([element] { vok::test::LancerElementDeMenu(element); },
                                      [&](QWidget& modale) {
                                          // Accumulated with "or": another modal window may come
                                          // before or after the creation window, and closing it
                                          // must not erase that the latter was seen.
                                          vue = vue || dynamic_cast<TFicheCreation*>(&modale) != nullptr;
                                          modale.close();
                                      });
        EXPECT_TRUE(vue) << element << " " << ::testing::PrintToString(messages.Textes());
    }
}

// The complex courses of the example school as the Edit menu changes them, the user answering each question: the
// permutation of a co-taught father's groups is asked, and no makes nothing; its repartition mode taken off, the
// father becomes one simple course of its teachers, no father to permute; precised in its window's standard mode
// it is a father again, whose lessons share its groups between its teachers; the permutation then duplicates it
// into one course per way of sharing them, unless the weeks shown are not its own. Each confirmation answered no
// first leaves the base as it was.
class CoursComplexesExemple : public vok::test::EcoleExempleDemarree {
protected:
    // An unlocked co-taught father of two teachers or more.
    static uint32_t PereCoEnseigne()
    {
        // Walks the course table in the order of index 0 and returns the first match, so the tests
        // work on the same course as long as the example data does not change. Returns 0 when
        // there is none, which the callers check.
        TCours* t = TableCoursCourante();
        for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0)) {
            const uint32_t c = XiNumeroCourant(t);
            // Two teachers at least, because a permutation needs groups to exchange; a father,
            // because its lessons carry the sharing; not locked, so that the commands may change
            // it.
            if (t->StatutCours == StatutCours::Enseignement && t->Parente == ParenteCours::Pere &&
                !CoursBloqueSurPeriode(c) &&
                NombreRessourcesDeGenreDuCours(c, GenreRessource::Professeur, S::Toutes()) >= 2)
                return c;
        }
        return 0;
    }
    // The course alone selected in the lists, current in the course table, as a click on its row leaves it.
    static void Selectionner(uint32_t cours)
    {
        // Replaces the whole selection by this course. The course is then looked up in the table
        // as well, because the selection and the current record are separate states and a command
        // may use either.
        RestaurerSelectionCours({cours}, &ContexteCoursCourant());
        ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
        ASSERT_TRUE(ChercherCours(cours));
    }
    // Each lesson of the father by its teacher: the other resources it takes, rooms aside.
    static std::map<uint32_t, std::set<std::pair<uint8_t, uint32_t>>> Partage(uint32_t pere)
    {
        // Keyed by teacher, with pairs of genre and resource as values. Two courses that share the
        // groups alike give equal maps, whatever their own keys, which is what the permutation
        // test compares.
        std::map<uint32_t, std::set<std::pair<uint8_t, uint32_t>>> partage;
        void* h = cadre::Handle(TableRelationCoursRessource);
        for (uint32_t fils : ListerCoursFils(pere)) {
            // 0 stands for a lesson without a teacher, and the caller checks that no such key
            // comes out. Two lessons with the same teacher would end under one key, which the
            // caller's check on the map's size shows.
            uint32_t professeur = 0;
            std::set<std::pair<uint8_t, uint32_t>> groupes;
            for (uint32_t n : RelationsDuCours(fils)) {
                EXPECT_TRUE(XiLireArticle(h, n));
                const auto* r = static_cast<const TRelationCoursRessource*>(h);
                // The teacher becomes the key and the rooms are left out, so a difference of room
                // does not make two sharings look different.
                if (r->GenreRessource == GenreRessource::Professeur)
                    professeur = r->Ressource;
                else if (r->GenreRessource != GenreRessource::Salle)
                    groupes.insert({r->GenreRessource, r->Ressource});
            }
            partage[professeur] = groupes;
        }
        return partage;
    }
    // Edit > « Préciser les cours complexes » with the window answered by `repondre`: how many times it showed.
    static int Preciser(const std::function<void(TFicheCoursComplexes&)>& repondre)
    {
        // 0 means that the command stopped before its window, for instance on a question answered
        // no; 1 is the normal run.
        int ouvertes = 0;
        vok::test::RepondreAuxModales([] { vok::test::LancerElementDeMenu("CmdPreciserParProfesseur"); },
                                      [&](QWidget& modale) {
                                          auto* fiche = qobject_cast<TFicheCoursComplexes*>(&modale);
                                          ASSERT_NE(fiche, nullptr);
                                          ++ouvertes;
                                          repondre(*fiche);
                                          // The window is left through its own button, as the user
                                          // would, after repondre has made its entries.
                                          QTest::mouseClick(fiche->ButtonFermer, Qt::LeftButton);
                                      });
        return ouvertes;
    }
};

// One course goes through father, simple and father again; each step starts from the state the one
// before left, so their order cannot be changed.
TEST_F(CoursComplexesExemple, DePersonalisingPrecisingAndPermutingACoTaughtCourse)
{
    ASSERT_EQ(Afficher("VOK.COURS.LISTE"), "VOK.COURS.LISTE");
    const uint32_t cours = PereCoEnseigne();
    ASSERT_NE(cours, 0u);
    // Kept as the yardstick for what follows: the number of teachers must survive the removal of
    // the mode, and it gives the number of lessons and then of permuted courses.
    const uint32_t professeurs = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes());
    const std::string impossible = TraduireCle("FicMenusMenuPermuterGroupesTraitementImpossible");
    // Runs a permutation that must be refused: one message with the text of the given key under
    // the common title, and as many courses afterwards as before.
    const auto refusee = [&](const char* cle) {
        Selectionner(cours);
        const uint32_t avant = cadre::Nombre(TableCours);
        messages.Effacer();
        vok::test::LancerElementDeMenu("CmdPermuterGroupes");
        ASSERT_EQ(messages.Nombre(), 1u) << cle;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(cle));
        EXPECT_EQ(messages.Recus[0].Titre, impossible);
        EXPECT_EQ(cadre::Nombre(TableCours), avant) << cle;
    };

    // Asked, no: nothing made.
    const uint32_t depart = cadre::Nombre(TableCours);
    // Runs the permutation with its question answered by reponse, and checks that exactly one
    // question with the yes and no buttons was asked. What became of the courses is left to the
    // caller.
    const auto permuter = [&](int32_t reponse) {
        messages.Effacer();
        messages.ReponseParDefaut = reponse;
        Selectionner(cours);
        vok::test::LancerElementDeMenu("CmdPermuterGroupes");
        vok::test::TraiterEvenementsAffichages();
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicMenusMenuPermuterGroupesConfirmation1") + "\r\n" +
                                               TraduireCle("FicMenusMenuPermuterGroupesConfirmation2"));
    };
    // No first, while the course is still the father found in the data: the number of courses must
    // not move.
    permuter(ResultatMessage::Non);
    EXPECT_EQ(cadre::Nombre(TableCours), depart);

    // The repartition mode taken off: always asked, saying what goes; no keeps the lessons, yes makes it simple.
    messages.Effacer();
    // Answers used up in order: no for the first removal, yes for the second. Two messages in all
    // are expected below, one question per run.
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    const std::string avertissement =
        TraduireCle("FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations") + "\n" +
        TraduireCle("FicMenusConfirmezCetteSuppression");
    Selectionner(cours);
    vok::test::LancerElementDeMenu("CmdDepersonnaliserSelection");
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
    // Selected again before the second run, so both start from the same selection and the same
    // current record.
    Selectionner(cours);
    vok::test::LancerElementDeMenu("CmdDepersonnaliserSelection");
    vok::test::TraiterEvenementsAffichages();
    ASSERT_EQ(messages.Nombre(), 2u);
    for (const auto& m : messages.Recus) {
        EXPECT_EQ(m.Texte, avertissement);
        EXPECT_EQ(m.Titre, TraduireCle("WinAffCoursAttentionCoursFixe"));
    }
    ASSERT_EQ(ParenteCoursDe(cours), ParenteCours::Simple);
    EXPECT_TRUE(ListerCoursFils(cours).empty());
    // Without a father there is no sharing of lessons: the mode is back to 0, while the teachers,
    // checked on the next line, all stay on the course.
    EXPECT_EQ(ModeRepartitionCours(cours), 0);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()), professeurs);
    // Now a simple course, it has no groups to permute between lessons: refused with the course's
    // message, without a question.
    refusee("FicMenusMenuPermuterGroupesImpossibleCours");

    // Precised in the standard mode, asked first as the course is placed for good: one lesson per teacher, each
    // with its teacher.
    const auto standard = [](TFicheCoursComplexes& f) {
        // The box is ticked by program, then its click handler is called explicitly with the same
        // box, so that the window takes the choice into account.
        f.CaseMode(1)->SetChecked(true);
        f.CheckBoxRepartitionClick(f.CaseMode(1));
    };
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non, ResultatMessage::Oui});
    Selectionner(cours);
    // The first answer is no: the window does not open, hence 0, and the course stays simple.
    EXPECT_EQ(Preciser(standard), 0);
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Simple);
    Selectionner(cours);
    // The second answer is yes: the window shows once, and closing it leaves the course a father
    // again.
    EXPECT_EQ(Preciser(standard), 1);
    ASSERT_EQ(messages.Nombre(), 2u);
    for (const auto& m : messages.Recus) {
        EXPECT_EQ(m.Titre, TraduireCle("WinAffCoursAttentionCoursFixe"));
        EXPECT_EQ(m.Texte, TraduireCle("WinAffCoursConfirmezModification"));
    }
    ASSERT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
    EXPECT_EQ(ModeRepartitionReelCours(cours), 1);
    // The sharing before the permutation, to be found again among the resulting courses.
    const auto partage = Partage(cours);
    // One lesson per teacher: with two teachers the map must have two keys.
    ASSERT_EQ(partage.size(), size_t(professeurs));
    EXPECT_EQ(partage.count(0), 0u) << "a lesson without its teacher";

    // Not on the weeks the lists show: told.
    {
        // The lists are limited to weeks 1 to 20, which are not the course's own weeks, so the
        // permutation is refused with the period's message. The block ends the guard, so the next
        // permutation finds the former weeks again.
        TInstallationCrochet<S> semaines{EtatExtraction().Semaines, S::DeA(1, 20)};
        refusee("FicMenusMenuPermuterGroupesImpossiblePeriode");
    }

    // Yes: one course per sharing of the groups, all selected.
    const uint32_t avant = cadre::Nombre(TableCours);
    permuter(ResultatMessage::Oui);
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    // As many courses as teachers: two teachers give two ways of sharing, and the resulting
    // courses make up the new selection.
    ASSERT_EQ(selection.Nombre, professeurs);
    EXPECT_GT(cadre::Nombre(TableCours), avant);
    // A set of sharings: two courses that share the groups alike would count once, so its size
    // tells how many different ways there are.
    std::set<std::map<uint32_t, std::set<std::pair<uint8_t, uint32_t>>>> partages;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t copie = selection.Elements[i];
        EXPECT_EQ(ParenteCoursDe(copie), ParenteCours::Pere) << copie;
        partages.insert(Partage(copie));
    }
    EXPECT_EQ(partages.size(), size_t(professeurs)) << "each course shares the groups its own way";
    // The sharing noted before the permutation is still one of them: nothing was lost in
    // exchanging the groups.
    EXPECT_EQ(partages.count(partage), 1u);
}

// Nothing complex selected: the precision and the removal of the mode say so and change nothing. A precision
// that fails (the one injection point the menu keeps) reaches the caller with the course list resumed: the next
// precision runs and shows its window.
TEST_F(CoursComplexesExemple, NothingToPreciseIsToldAndAFailedPrecisionLeavesTheListWorking)
{
    // First an empty selection, then a failing precision, then an ordinary one to show that the
    // failure left nothing blocked.
    ASSERT_EQ(Afficher("VOK.COURS.LISTE"), "VOK.COURS.LISTE");
    const uint32_t cours = PereCoEnseigne();
    ASSERT_NE(cours, 0u);
    // An empty selection: the precision opens no window, and neither command records a message.
    RestaurerSelectionCours({}, &ContexteCoursCourant());
    EXPECT_EQ(Preciser([](TFicheCoursComplexes&) {}), 0);
    vok::test::LancerElementDeMenu("CmdDepersonnaliserSelection");
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());

    // The course is placed for good, so the precision asks for confirmation first; yes lets it go
    // on to the injected failure.
    messages.ReponseParDefaut = ResultatMessage::Oui;
    Selectionner(cours);
    {
        // The replacement lasts for this block alone: the precision run after it is the real one.
        TPrecisionCoursRemplacee echec{[] { throw std::runtime_error("échec"); }};
        EXPECT_THROW(vok::test::LancerElementDeMenu("CmdPreciserParProfesseur"), std::runtime_error);
    }
    Selectionner(cours);
    // The window opens once, so the failure did not leave the command unusable. Nothing is entered
    // in it, and the course must still be a father afterwards.
    EXPECT_EQ(Preciser([](TFicheCoursComplexes&) {}), 1);
    EXPECT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
}

} // namespace
