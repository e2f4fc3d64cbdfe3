// The Locks, Placement, Solver and Optimise menus' commands as the program enters them: each item run from
// the command table, in a given display, against recording fakes of the units not built yet (the course
// lists and editors, complex courses, councils, meetings, the grid's manual placement), with the user at the
// message box; the landed parts (the base's file entry and its settings, the course table, the calculation,
// multi-calculation, solver, optimisation, N-moves, place-and-arrange and minimiser windows, the results
// window, the question with a check box) are the program's own.

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/dialogs/QxSkinCadreNCheckBox.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "placement/ui/FicOptim.h"
#include "placement/ui/FicSolut.h"
#include "settings/InfosBase.h"
#include "shell/ArbreMenus.h"
#include "shell/CommandesEchanges.h"
#include "shell/CommandesEdition.h"
#include "shell/CommandesExtraction.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesPlacement.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/ElementDeMenu.h"
#include "shell/EtatMenus.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/WinAffichage.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vok::test::MessagesEnregistres;
using V = std::vector<std::string>;

template <class T>
std::string ArgPlacement(const T& v)
{
    if constexpr (std::is_same_v<T, bool>)
        return v ? "vrai" : "faux";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return std::to_string(static_cast<int>(v));
    else
        return std::to_string(v.size()) + " cours";
}

class CommandesPlacementTest : public ::testing::Test {
protected:
    // Every hook put back as the start-up left it.
    TInstallationCrochet<CrochetsCommandesPlacement> placement{CrochetsDesCommandesPlacement(),
                                                               CrochetsDesCommandesPlacement()};
    // The course lists and sheets, not built yet.
    TInstallationCrochet<std::function<void(uint8_t, bool)>> problemes{
        CrochetsDesCommandesExtraction().Listes.ExtraireCoursProblemes,
        [this](uint8_t sorte, bool conserve) {
            Appels.push_back("ExtraireCoursProblemes(" + ArgPlacement(sorte) + "," + ArgPlacement(conserve) + ")");
        }};
    TInstallationCrochet<std::function<void()>> listeCours{CrochetsDesCommandesEdition().Cours.ActualiserListeCours,
                                                           [this] { Appels.push_back("ActualiserListeCours()"); }};
    TInstallationCrochet<std::function<void()>> cacherFiche{CrochetsDesCommandesEchanges().CacherFicheCours,
                                                            [this] { Appels.push_back("CacherFicheCours()"); }};
    // The placement windows hide it through the grid window's hook as they show.
    TInstallationCrochet<std::function<void()>> masquerFiche{CrochetsDeFenetreGrilleZoom().MasquerFicheCours,
                                                             [this] { Appels.push_back("MasquerFicheCours()"); }};
    MessagesEnregistres messages;
    std::vector<std::string> Appels;
    // What the fakes answer.
    bool NonPrecises = false;
    std::vector<uint32_t> Retires{4, 9};

    CommandesPlacementTest()
    {
        CrochetsCommandesPlacement& k = CrochetsDesCommandesPlacement();
        // The units not built yet: the course lists and editors, councils, the meetings' run windows, the grid;
        // the meetings' state items recorded for their tags (CommandesRencontresTest runs them), and the hindering
        // courses' priority for the arguments the menu passes (its change: councils/ui/CoursGenantsSessionFenetreTest).
#define R(membre) Noter(k.membre, #membre)
        R(ModifierEtatCours);
        R(RemplirContexteCoursRessource);
        R(ModifierEtatConseils);
        R(ChangerPrioriteCoursGenants);
        R(ModifierEtatRencontres);
        R(AfficherCalculRencontres);
        R(AfficherCalculConseils);
        R(RemettreDansLExtraction);
        R(ResoudreRencontres);
        R(MontrerPlacesCours);
#undef R
        // The complex courses, not built yet.
        k.ExisteCoursComplexesNonPrecises = [this] { return NonPrecises; };
        k.RetirerNonPrecisesDeLExtraction = [this] {
            Appels.push_back("RetirerNonPrecisesDeLExtraction()");
            return Retires;
        };
        Placer("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    }
    ~CommandesPlacementTest() override { LibererFenetres(); }
    // The resident windows the commands showed.
    static void LibererFenetres()
    {
        delete FicheCalcul();
        for (QWidget* f : std::initializer_list<QWidget*>{FicheSolutioneur(), FicheOptimisation(), FicheMultiCalcul()})
            if (f != nullptr) {
                RetirerFicheFlottante(f);
                delete f;
            }
    }

    template <class F>
    void Noter(F& membre, std::string nom)
    {
        membre = [this, nom](auto... a) {
            std::string texte = nom + "(";
            ((texte += ArgPlacement(a) + ","), ...);
            if (texte.back() == ',')
                texte.pop_back();
            Appels.push_back(texte + ")");
        };
    }

    // The current display: its path (workgroup.tab.display), the workgroup's number and the genre.
    void Placer(const std::string& chemin, int32_t numero, uint8_t genreCourant)
    {
        FLieu.reset();
        FLieu = std::make_unique<vok::test::LieuDeTest>(chemin, genreCourant);
        ASSERT_NE(FLieu->Fiche(), nullptr) << chemin;
        ASSERT_EQ(NumeroGroupeDeTravailCourant, numero) << chemin;
    }
    static void Lancer(const char* nom) { vok::test::LancerElementDeMenu(nom); }
    V Executer(const char* nom)
    {
        Appels.clear();
        Lancer(nom);
        return Appels;
    }

    // The current display of the program's workgroups.
    std::unique_ptr<vok::test::LieuDeTest> FLieu;
};

TEST_F(CommandesPlacementTest, CourseStateItemsTellOperationAndScopeByTag)
{
    struct Cas {
        const char* Element;
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        V Attendu;
    };
    const int32_t VOK = GroupeTravail::VOK, CONS = GroupeTravail::CONS;
    const Cas cas[] = {
        // Tag div 2 the operation, even the selection, odd the extracted courses.
        {"CmdDepositionnerSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(0,faux)"}},
        {"CmdDepositionnerExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(0,vrai)"}},
        {"CmdDepositionnerResPlanning", "VOK.COURS.PLANNING", VOK, 7, {"ModifierEtatCours(0,faux)"}},
        {"CmdVerrouillerSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(1,faux)"}},
        {"CmdVerrouillerMemePlaceSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(1,faux)"}},
        // The extracted courses locked at their place.
        {"CmdVerrouillerExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(1,vrai)"}},
        {"CmdTjsPlaceSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(2,faux)"}},
        {"CmdVerrouillerTjPlaceSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(2,faux)"}},
        {"CmdTjsPlaceExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(2,vrai)"}},
        {"CmdDeverrouillerSelectionTjPlace", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(3,faux)"}},
        {"CmdDeverrouillerTjPlaceSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(3,faux)"}},
        {"CmdDeverrouillerExtraitsTjPlace", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(3,vrai)"}},
        {"CmdActiverICSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(4,faux)"}},
        {"CmdActiverICExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(4,vrai)"}},
        {"CmdDeactiverICSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(5,faux)"}},
        {"CmdDeactiverICExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(5,vrai)"}},
        {"CmdDeverrouillerSelectionMemePlace", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(6,faux)"}},
        {"CmdDeverrouillerMemePlaceSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(6,faux)"}},
        {"CmdDeverrouillerExtraitsMemePlace", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(6,vrai)"}},
        {"CmdRendreFixeSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(7,faux)"}},
        {"CmdRendreFixesCoursSelectionnes", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(7,faux)"}},
        {"CmdRendreFixeExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(7,vrai)"}},
        {"CmdRendreVariableSelection", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(8,faux)"}},
        {"CmdRendreVariablesCoursSelectionnes", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(8,faux)"}},
        {"CmdRendreVariableExtraits", "VOK.COURS.LISTE", VOK, 7, {"ModifierEtatCours(8,vrai)"}},
        // On a resource's timetable the extracted items take every course of the resource, as a selection.
        {"CmdVerrouillerExtraits", "VOK.PROF.VOK", VOK, 2,
         {"RemplirContexteCoursRessource()", "ModifierEtatCours(1,faux)"}},
        {"CmdDepositionnerExtraits", "VOK.SALLE.VOK", VOK, 6,
         {"RemplirContexteCoursRessource()", "ModifierEtatCours(0,faux)"}},
        {"CmdVerrouillerSelection", "VOK.CLA.VOK", VOK, 3, {"ModifierEtatCours(1,faux)"}},
        // The councils: the even tags, tag div 4.
        {"CmdDepositionnerSelection", "CONS.CONS.LISTE", CONS, 10, {"ModifierEtatConseils(0)"}},
        {"CmdTjsPlaceSelection", "CONS.CONS.LISTE", CONS, 10, {"ModifierEtatConseils(1)"}},
        {"CmdActiverICSelection", "CONS.CONS.LISTE", CONS, 10, {"ModifierEtatConseils(2)"}},
        {"CmdDeverrouillerSelectionMemePlace", "CONS.CONS.LISTE", CONS, 10, {"ModifierEtatConseils(3)"}},
        {"CmdVerrouillerExtraits", "CONS.CONS.LISTE", CONS, 10, {"ModifierEtatCours(1,vrai)"}},
    };
    for (const Cas& c : cas) {
        Placer(c.Chemin, c.Groupe, c.Genre);
        EXPECT_EQ(Executer(c.Element), c.Attendu) << c.Element << " dans " << c.Chemin;
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(CommandesPlacementTest, MeetingItemsTellScopeAndOperationByTag)
{
    const std::pair<const char*, const char*> cas[] = {
        {"CmdVerrouillerRencontreLaSelection", "ModifierEtatRencontres(1,1)"},
        {"CmdVerrouillerRencontreSelection", "ModifierEtatRencontres(1,1)"},
        {"CmdVerouillerRencontreExtraction", "ModifierEtatRencontres(2,1)"},
        {"CmdVerrouillerRencontreRessourceSelec", "ModifierEtatRencontres(3,1)"},
        {"CmdDeverrouillerRencontreLaSelection", "ModifierEtatRencontres(1,2)"},
        {"CmdDeverrouillerRencontreSelection", "ModifierEtatRencontres(1,2)"},
        {"CmdDeverouillerRencontreExtraction", "ModifierEtatRencontres(2,2)"},
        {"CmdDeverrouillerRencontreRessourceSelec", "ModifierEtatRencontres(3,2)"},
        {"CmdDepositionnerRencontreLaSelection", "ModifierEtatRencontres(1,3)"},
        {"CmdDepositionnerRencontresSelectionnees", "ModifierEtatRencontres(1,3)"},
        {"CmdDepositionnerRencontreLExtraction", "ModifierEtatRencontres(2,3)"},
        {"CmdDepositionnerRencontreRessourceSelec", "ModifierEtatRencontres(3,3)"},
    };
    Placer("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    for (const auto& [element, attendu] : cas)
        EXPECT_EQ(Executer(element), V{attendu}) << element;
}

// A base in slot 0 with the program's tables, so that the course table is the real one.
class CommandesPlacementBaseTest : public CommandesPlacementTest {
protected:
    vok::test::GardeEmplacementBase principale{0};
    vok::test::DossierTemporaire dossier{"vok-placement"};

    CommandesPlacementBaseTest()
    {
        RecreerToutesLesTables();
        InitialiserInfosBase(0);
        InitialiserToutesLesTables();
    }
    ~CommandesPlacementBaseTest() override
    {
        LibererFenetres(); // before the base they show
        TFichier& f = EntreeFichierBase(0);
        f.SetModifie(false);
        f.SetNomFichier("");
        f.SetRepertoire("");
        ToutesBasesModifiees = false;
        std::error_code e;
        fs::permissions(dossier.Chemin(), fs::perms::owner_all, e);
        if (fs::exists(dossier / "College.vok", e))
            fs::permissions(dossier / "College.vok", fs::perms::owner_read | fs::perms::owner_write, e);
    }
    void* TableCours() { return TableCoursCourante(); }
    // Runs an item that may show the calculation dialog modally: the dialog noted, `PendantCalcul` run
    // while it shows, then the dialog closed.
    V ExecuterCalcul(const char* nom)
    {
        Appels.clear();
        vok::test::RepondreAuxModales([&] { Lancer(nom); },
                                      [&](QWidget& modale) {
                                          Appels.push_back(&modale == FicheCalcul() ? "FicheCalcul(modale)"
                                                                                    : "autre fenêtre");
                                          if (PendantCalcul)
                                              PendantCalcul();
                                          modale.close();
                                      });
        return Appels;
    }
    std::function<void()> PendantCalcul;
    // The base saved under a name in the test's folder (its file holds anything: it is only looked for).
    std::string Enregistrer()
    {
        const fs::path fichier = dossier / "College.vok";
        vok::test::EcrireFichier(fichier, "VOK");
        TFichier& f = EntreeFichierBase(0);
        f.SetRepertoire(dossier.Chemin().string());
        f.SetNomFichier("College.vok");
        return fichier.string();
    }
};

TEST_F(CommandesPlacementBaseTest, AutomaticPlacementTakesTheUnprecisedCoursesOutForTheRunAndBack)
{
    ASSERT_NE(TableCours(), nullptr);
    // In the meetings and the councils workgroups, their own calculation window.
    Placer("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), V{"AfficherCalculRencontres()"});
    Placer("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), V{"AfficherCalculConseils()"});

    // Every course precised: no question; the dialog runs modally, and the course table is put back on the
    // course it stood on whatever the dialog made current.
    Placer("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    for (int i = 0; i < 2; ++i) {
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    }
    ASSERT_TRUE(XiPremier(TableCours(), 1));
    const uint32_t premier = XiNumeroCourant(TableCours());
    PendantCalcul = [&] { ASSERT_TRUE(XiDernier(TableCours(), 1)); };
    // The dialog hides the course sheet as it opens.
    const V tout = {"RetirerNonPrecisesDeLExtraction()", "MasquerFicheCours()", "FicheCalcul(modale)",
                    "RemettreDansLExtraction(2 cours)", "ActualiserListeCours()"};
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), tout);
    EXPECT_EQ(FicheCalcul(), nullptr) << "le dialogue fermé est libéré";
    EXPECT_EQ(XiNumeroCourant(TableCours()), premier);
    EXPECT_FALSE(XiDepiler(TableCours())) << "la position de la table des cours reste empilée";
    EXPECT_EQ(messages.Nombre(), 0u);

    // Some not precised: Yes extracts the courses that cannot be placed, No goes on, Cancel (or Escape) does
    // nothing at all.
    NonPrecises = true;
    struct Cas {
        int32_t Reponse;
        V Attendu;
    };
    const Cas cas[] = {
        {ResultatMessage::Oui, {"ExtraireCoursProblemes(0,vrai)"}},
        {ResultatMessage::Non, tout},
        {ResultatMessage::Annuler, {}},
        {ResultatMessage::Aucun, {}},
    };
    for (const Cas& c : cas) {
        messages.Effacer();
        messages.Repondre({c.Reponse});
        EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), c.Attendu) << c.Reponse;
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicMenusLeCalculNePourra"));
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicMenusCoursNonPrecises") + "\r\n" +
                                               TraduireCle("FicMenusVoulezVousExtraireNonPrecises"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler);
    }

    // A failure inside the dialog still puts the courses back and releases the position. Injected: the
    // dialog fails.
    NonPrecises = false;
    TInstallationCrochet<std::function<void(bool)>> panne{
        CrochetsDesCommandesPlacement().LancerFicheCalcul, [&](bool modal) {
            Appels.push_back(modal ? "FicheCalcul(modale)" : "FicheCalcul");
            XiDernier(TableCours(), 1);
            throw std::runtime_error("échec du calcul");
        }};
    Appels.clear();
    const TDefinitionElementMenu* d = DefinitionElementMenu("Lanceruncalcul1");
    TQxMenuItem element(QStringLiteral("Lanceruncalcul1"));
    element.Tag = d->Tag;
    EXPECT_THROW(CmdLancerCalculClick(&element), std::runtime_error);
    EXPECT_EQ(Appels, (V{"RetirerNonPrecisesDeLExtraction()", "FicheCalcul(modale)",
                         "RemettreDansLExtraction(2 cours)", "ActualiserListeCours()"}));
    EXPECT_EQ(XiNumeroCourant(TableCours()), premier);
    EXPECT_FALSE(XiDepiler(TableCours()));
}

TEST_F(CommandesPlacementBaseTest, MultiCalculationWantsASavedBaseThenTheSameQuestion)
{
    EntreeFichierBase(0).SetModifie(true);
    EXPECT_EQ(Executer("CmdLancermultcalcul"), V{});
    EXPECT_EQ(messages.Textes(), V{TraduireCle("FicMenusEnregistrezAvantMulticalculateur")});

    EntreeFichierBase(0).SetModifie(false);
    NonPrecises = true;
    messages.Effacer();
    messages.Repondre({ResultatMessage::Annuler});
    EXPECT_EQ(Executer("CmdLancermultcalcul"), V{});
    EXPECT_EQ(messages.Nombre(), 1u);
    messages.Repondre({ResultatMessage::Non});
    // The window shows without waiting: the courses are back in the extraction at once.
    EXPECT_EQ(Executer("CmdLancermultcalcul"), (V{"RetirerNonPrecisesDeLExtraction()", "MasquerFicheCours()",
                                                  "RemettreDansLExtraction(2 cours)", "ActualiserListeCours()"}));
    ASSERT_NE(FicheMultiCalcul(), nullptr);
    EXPECT_TRUE(FicheMultiCalcul()->isVisible());
    EXPECT_FALSE(XiDepiler(TableCours()));
}

TEST_F(CommandesPlacementBaseTest, SolverAndOptimiserWantASavedWritableBase)
{
    struct Cas {
        const char* Element;
        const char* CleNonEnregistree;
        const char* CleTitre;
        QWidget* (*Fenetre)();
        V Lance;
    };
    const Cas cas[] = {
        {"CmdResoudreCoursEnEchec", "FicMenusEnregistrezAvantResoudreEchecs", "FicMenusResolutionImpossible",
         [] { return static_cast<QWidget*>(FicheSolutioneur()); }, {"MasquerFicheCours()"}}, // the solver hides it
        {"CmdOptimiserVok1", "FicMenusEnregistrezAvantOptimiseur", "FicMenusOptimisationImpossible",
         [] { return static_cast<QWidget*>(FicheOptimisation()); }, {}},
    };
    for (const Cas& c : cas) {
        // Never saved: no folder nor name; a name whose file is gone.
        EntreeFichierBase(0).SetNomFichier("");
        EntreeFichierBase(0).SetRepertoire("");
        messages.Effacer();
        EXPECT_EQ(Executer(c.Element), V{}) << c.Element;
        EntreeFichierBase(0).SetRepertoire(dossier.Chemin().string());
        EntreeFichierBase(0).SetNomFichier("Absente.vok");
        EXPECT_EQ(Executer(c.Element), V{}) << c.Element;
        EXPECT_EQ(messages.Textes(), V(2, TraduireCle(c.CleNonEnregistree))) << c.Element;

        EXPECT_EQ(c.Fenetre(), nullptr) << c.Element;

        const std::string chemin = Enregistrer();
        messages.Effacer();
        EXPECT_EQ(Executer(c.Element), c.Lance) << c.Element;
        ASSERT_NE(c.Fenetre(), nullptr) << c.Element;
        EXPECT_TRUE(c.Fenetre()->isVisible()) << c.Element;
        EXPECT_EQ(messages.Nombre(), 0u);

        // A read-only file: the resident window, closed and waiting for its release, is released first, then
        // the user told with the path. The check reads the file's permission bits, which hold for root too.
        c.Fenetre()->close();
        fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(Executer(c.Element), V{}) << c.Element;
        EXPECT_EQ(c.Fenetre(), nullptr) << c.Element;
        EXPECT_EQ(messages.Textes(), V{TraduireCle(c.CleTitre) + "|" +
                                       TraduireCleFormat("WinFichierLectureSeule_S", {chemin})});
        fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write);
    }

    // The meetings have their own solver; the optimisation's tag chooses teachers or classes.
    Placer("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_EQ(Executer("CmdResoudreCoursEnEchec"), V{"ResoudreRencontres()"});
    Placer("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    const bool avant = ContextePlacement().Resolution.OptimiserProfesseurs;
    Executer("CmdOptimiserVok2");
    EXPECT_FALSE(ContextePlacement().Resolution.OptimiserProfesseurs);
    Executer("CmdOptimiserVok1");
    EXPECT_TRUE(ContextePlacement().Resolution.OptimiserProfesseurs);
    ContextePlacement().Resolution.OptimiserProfesseurs = avant;
}

TFrameNCheckBox* CadreDeModale(QWidget& modale)
{
    auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
    return boite != nullptr ? qobject_cast<TFrameNCheckBox*>(boite->Cadre()) : nullptr;
}

TEST_F(CommandesPlacementBaseTest, StepByStepSearchKeepsTheUsersChoiceOfRelaxation)
{
    struct Cas {
        const char* Element;
        uint64_t Avant;
        bool Decocher; // the user unticks the box (else leaves it)
        bool Oui;      // Yes, or No
        uint64_t Apres;
        bool Longue;
    };
    const uint64_t A = AssouplissementsRecherche;
    const Cas cas[] = {
        {"CmdChercherDepositionner1", 0, false, true, 0, false},
        {"CmdChercherDepositionner2", 0x4, false, true, A, false},
        {"CmdChercherDepositionner3", A, true, true, 0, true},
        {"CmdChercherDepositionner2", A, true, false, A, false},
    };
    // No current course: the search finds nothing. The calculation dialog stands idle.
    CrochetsDesCommandesPlacement().LancerFicheCalcul(false);
    ASSERT_NE(FicheCalcul(), nullptr);
    for (const Cas& c : cas) {
        InfosBase().OptionsSolveur = c.Avant;
        FicheCalcul()->FixerEtat(TFicheCalcul::Repos);
        messages.Effacer();
        Appels.clear();
        QString message;
        bool cocheeAuDebut = false;
        vok::test::RepondreAuxModales([&] { Lancer(c.Element); },
                                      [&](QWidget& modale) {
                                          TFrameNCheckBox* cadre = CadreDeModale(modale);
                                          ASSERT_NE(cadre, nullptr);
                                          message = cadre->Message();
                                          cocheeAuDebut = cadre->CaseBasCochee();
                                          if (c.Decocher)
                                              cadre->SetCaseBasCochee(false);
                                          auto& boite = static_cast<TQxCustomBoiteDeDialogue&>(modale);
                                          QTest::mouseClick(boite.Bouton(c.Oui ? QxBYes : QxBNo),
                                                            Qt::LeftButton, {}, QPoint(10, 10));
                                      });
        EXPECT_EQ(Appels, V{"CacherFicheCours()"}) << c.Element;
        // The calculation dialog's idle state goes back to placing.
        ASSERT_NE(FicheCalcul(), nullptr);
        EXPECT_EQ(FicheCalcul()->Etat(), TFicheCalcul::Placement) << c.Element;
        EXPECT_EQ(cocheeAuDebut, c.Avant != 0) << c.Element;
        EXPECT_EQ(InfosBase().OptionsSolveur, c.Apres) << c.Element;
        EXPECT_EQ(message.startsWith(QString::fromStdString(TraduireCle("FicMenusRechercheLongue") + "\r\n")),
                  c.Longue)
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromStdString(
            TraduireCle("FicMenusConfirmerChercherDeposition") + " " + std::string(1, c.Element[24]) + " ")))
            << message.toStdString();
        EXPECT_EQ(messages.Textes(), c.Oui ? V{TraduireCle("FicMenusAucuneSolutionTrouvee")} : V{});
    }
    FicheCalcul()->FixerEtat(TFicheCalcul::Repos);
    InfosBase().OptionsSolveur = 0;
}

TEST_F(CommandesPlacementTest, HinderingCoursesPriorityAsksFirst)
{
    struct Cas {
        const char* Element;
        const char* Portee;
        bool Prioritaires;
        const char* Appel;
    };
    const Cas cas[] = {
        {"CmdLesCoursGenantsSelectionnesPrioritaires", "FicMenusSelectionnes", true,
         "ChangerPrioriteCoursGenants(faux,vrai)"},
        {"CmdLesCoursGenantsSelectionnesNonPrioritaires", "FicMenusSelectionnes", false,
         "ChangerPrioriteCoursGenants(faux,faux)"},
        {"CmdLesCoursGenantsSessionPrioritaires", "FicMenusDeLaSession", true,
         "ChangerPrioriteCoursGenants(vrai,vrai)"},
        {"CmdLesCoursGenantsSessionNonPrioritaires", "FicMenusDeLaSession", false,
         "ChangerPrioriteCoursGenants(vrai,faux)"},
    };
    Placer("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    for (const Cas& c : cas) {
        for (const bool oui : {true, false}) {
            messages.Effacer();
            messages.Repondre({oui ? ResultatMessage::Oui : ResultatMessage::Non});
            EXPECT_EQ(Executer(c.Element), oui ? V{c.Appel} : V{}) << c.Element;
            const std::string question = TraduireCle("FicMenusVoulezVous") + "\r\n" + TraduireCle(c.Portee) + " " +
                                         (c.Prioritaires ? "" : TraduireCle("FicMenusNon") + " ") +
                                         TraduireCle("FicMenusPrioritaires");
            EXPECT_EQ(messages.Textes(), V{question}) << c.Element;
        }
    }
}

// From a resource's courses, the resource's timetable; from elsewhere, the courses' one: in the example school
// under the started program, the display the item leads to is the one then current.
using PlacementManuelExemple = vok::test::EcoleExempleDemarree;

TEST_F(PlacementManuelExemple, ManualPlacementShowsTheResourceTimetable)
{
    for (const char* nom : {"PROF", "CLA", "GROUPE"}) {
        const std::string onglet = nom;
        ASSERT_EQ(Afficher("VOK." + onglet + ".COURS"), "VOK." + onglet + ".COURS");
        vok::test::LancerElementDeMenu("CmdPlacementManuel");
        vok::test::TraiterEvenementsAffichages();
        EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK." + onglet + ".VOK");
    }
    ASSERT_EQ(Afficher("VOK.PROF.LISTE"), "VOK.PROF.LISTE");
    vok::test::LancerElementDeMenu("CmdPlacementManuel");
    vok::test::TraiterEvenementsAffichages();
    EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK.COURS.VOK");
}

TEST_F(CommandesPlacementBaseTest, MinimiserShowsModallyAndPlaceAndArrangeWantsACourse)
{
    bool minimiseur = false;
    const int fenetres = vok::test::RepondreAuxModales([&] { Executer("CmdOptimiserPermanences"); },
                                                       [&](QWidget& modale) {
                                                           minimiseur =
                                                               qobject_cast<TFicheMinimiseurPermanence*>(&modale);
                                                           modale.close();
                                                       });
    EXPECT_EQ(fenetres, 1);
    EXPECT_TRUE(minimiseur);
    // No current course: no window.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { Executer("CmdPlacerAmenager"); }, [](QWidget& m) { m.close(); }),
              0);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The results window runs modally; when the user asked from it to place again, the calculation dialog
// shows without waiting.
TEST_F(CommandesPlacementBaseTest, ResultsWindowMayAskForTheCalculation)
{
    for (const bool relancer : {false, true}) {
        const int fenetres = vok::test::RepondreAuxModales([&] { Executer("Rsultats1"); },
                                                           [&](QWidget& modale) {
                                                               ContextePlacement().Fenetres.Resultats.Relancer = relancer;
                                                               modale.close();
                                                           });
        EXPECT_EQ(fenetres, 1);
        EXPECT_EQ(FicheCalcul() != nullptr && FicheCalcul()->isVisible(), relancer) << relancer;
        EXPECT_FALSE(ContextePlacement().Fenetres.Resultats.Relancer);
    }
}

// Each command greyed until the hooks of the variant it would run are set.
TEST_F(CommandesPlacementTest, CommandsWaitForTheirEngines)
{
    CrochetsDesCommandesPlacement() = CrochetsCommandesPlacement{};
    // The windows of the automatic placement, the study-hall minimiser, the optimisation, the search by moves, the
    // place-and-arrange and the solvers, the meeting and the council state commands and the hindering courses'
    // priority are built: their commands wait for no unit, only for their hooks.
    for (const char* nom :
         {"Lanceruncalcul1", "CmdOptimiserPermanences", "CmdOptimiserVok1", "CmdChercherDepositionner1", "CmdPlacerAmenager",
          "CmdVerrouillerRencontreLaSelection", "CmdResoudreCoursEnEchec", "CmdVerrouillerExtraits",
          "CmdLesCoursGenantsSessionPrioritaires"}) {
        EXPECT_FALSE(TableDesCommandes().Disponible(nom)) << nom;
        EXPECT_TRUE(TableDesCommandes().Attentes(nom).empty()) << nom;
    }
    // The multi-calculation's window is there: emptied here, it waits for nothing.
    EXPECT_TRUE(TableDesCommandes().Attentes("CmdLancermultcalcul").empty());
    // The results window and the hindering courses of the grid are there.
    EXPECT_TRUE(TableDesCommandes().Disponible("Rsultats1"));
    EXPECT_TRUE(TableDesCommandes().Disponible("CmdMontrerCoursGenants"));
    // The automatic placement waits for the window of the workgroup it runs in.
    CrochetsDesCommandesPlacement().AfficherCalculConseils = [] {};
    EXPECT_FALSE(TableDesCommandes().Disponible("Lanceruncalcul1"));
    Placer("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    EXPECT_TRUE(TableDesCommandes().Disponible("Lanceruncalcul1"));
}

} // namespace
