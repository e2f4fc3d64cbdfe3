// The Locks, Placement, Solver and Optimise menus' commands as the program enters them: each item run from
// the command table, in a given display, on a small school in the main base's slot, with the user at the message
// box. The routines they call are the program's own (the course states, the extraction of the complex courses
// without precisions, the calculation, multi-calculation, solver, optimisation, N-moves, place-and-arrange and
// minimiser windows, the results window, the councils' calculation window, the extraction of the courses that
// cannot be placed); what the meetings enter from their layer is recorded for the item's tags
// (CommandesRencontresTest runs it), and the edition hooks the commands call after a run are recorded where they
// are still hooks.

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
#include "placement/ui/FicPlacerEtAmenager.h"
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
#include "support/EcoleCalcul.h"
#include "councils/ui/FicCalCn.h"
#include "courses/ui/FicheCours.h"
#include "courses/ListeCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "model/courses/WinRubri.h"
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

// The placement school in slot 0, every course in the period and extracted.
class CommandesPlacementTest : public vok::test::EcoleCalcul {
protected:
    CommandesPlacementTest() : EcoleCalcul(0) {}

    TInstallationCrochet<CrochetsCommandesPlacement> placement{CrochetsDesCommandesPlacement(),
                                                               CrochetsDesCommandesPlacement()};
    // The placement windows hide it through the grid window's hook as they show.
    TInstallationCrochet<std::function<void()>> masquerFiche{CrochetsDeFenetreGrilleZoom().MasquerFicheCours,
                                                             [this] { Appels.push_back("MasquerFicheCours()"); }};
    vok::test::DossierTemporaire dossier{"vok-placement"};
    MessagesEnregistres messages;
    std::vector<std::string> Appels;

    void SetUp() override
    {
        EcoleCalcul::SetUp();
        CrochetsCommandesPlacement& k = CrochetsDesCommandesPlacement();
        // The meetings' entries, recorded for the tags the menu passes.
#define R(membre) Noter(k.membre, #membre)
        R(ModifierEtatRencontres);
        R(AfficherCalculRencontres);
        R(ResoudreRencontres);
#undef R
        Aller("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    }
    void TearDown() override
    {
        LibererFenetres(); // before the base they show
        FLieu.reset();
        TFichier& f = EntreeFichierBase(0);
        f.SetModifie(false);
        f.SetNomFichier("");
        f.SetRepertoire("");
        ToutesBasesModifiees = false;
        std::error_code e;
        fs::permissions(dossier.Chemin(), fs::perms::owner_all, e);
        if (fs::exists(dossier / "College.vok", e))
            fs::permissions(dossier / "College.vok", fs::perms::owner_read | fs::perms::owner_write, e);
        EcoleCalcul::TearDown();
    }
    // The resident windows the commands showed.
    static void LibererFenetres()
    {
        delete FicheCalcul();
        for (QWidget* f : std::initializer_list<QWidget*>{FicheSolutioneur(), FicheOptimisation(), FicheMultiCalcul(),
                                                          FicheCalculConseil()})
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
    void Aller(const std::string& chemin, int32_t numero, uint8_t genreCourant)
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
    // A course of two teachers with nothing entered of who takes which students: a complex course without
    // precisions, extracted and in the period.
    uint32_t CoursNonPrecise()
    {
        const uint32_t cours = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        return cours;
    }
    static bool Extrait(uint32_t cours) { return Lire(cours).EstExtrait != 0; }
    static void Selectionner(const std::vector<uint32_t>& cours)
    {
        ContexteCours& contexte = ContexteCoursCourant();
        ViderContexteCours(contexte);
        InitialiserContexteCours(contexte);
        RestaurerSelectionCours(cours, &contexte);
    }

    // The current display of the program's workgroups.
    std::unique_ptr<vok::test::LieuDeTest> FLieu;
};

// Each course-state item on the selected course c2 or on the extraction (c2 and c9, both placed), as the tag
// says: tag div 2 the operation, even the selection, odd the extracted courses; in the councils' workgroup the
// even tags go to the selected councils (none here: the courses stay), the odd ones to the extracted courses.
TEST_F(CommandesPlacementTest, CourseStateItemsTellOperationAndScopeByTag)
{
    messages.ReponseParDefaut = ResultatMessage::Oui;
    constexpr uint8_t P = EtatCours::Pose, I = EtatCours::Impose, T = EtatCours::ToujoursPose, N = EtatCours::NonPlace;
    struct Cas {
        const char* Element;
        const char* Chemin;
        uint8_t Avant;
        uint8_t C1, C2;
    };
    const Cas cas[] = {
        {"CmdDepositionnerSelection", "VOK.COURS.LISTE", P, N, P},
        {"CmdDepositionnerExtraits", "VOK.COURS.LISTE", P, N, N},
        {"CmdVerrouillerSelection", "VOK.COURS.LISTE", P, I, P},
        {"CmdVerrouillerMemePlaceSelection", "VOK.COURS.LISTE", P, I, P},
        {"CmdVerrouillerExtraits", "VOK.COURS.LISTE", P, I, I},
        {"CmdTjsPlaceSelection", "VOK.COURS.LISTE", P, T, P},
        {"CmdVerrouillerTjPlaceSelection", "VOK.COURS.LISTE", P, T, P},
        {"CmdTjsPlaceExtraits", "VOK.COURS.LISTE", P, T, T},
        {"CmdDeverrouillerSelectionTjPlace", "VOK.COURS.LISTE", T, P, T},
        {"CmdDeverrouillerTjPlaceSelection", "VOK.COURS.LISTE", T, P, T},
        {"CmdDeverrouillerExtraitsTjPlace", "VOK.COURS.LISTE", T, P, P},
        {"CmdDeverrouillerSelectionMemePlace", "VOK.COURS.LISTE", I, P, I},
        {"CmdDeverrouillerMemePlaceSelection", "VOK.COURS.LISTE", I, P, I},
        {"CmdDeverrouillerExtraitsMemePlace", "VOK.COURS.LISTE", I, P, P},
        {"CmdTjsPlaceSelection", "CONS.CONS.LISTE", P, P, P},
        {"CmdVerrouillerExtraits", "CONS.CONS.LISTE", P, I, I},
    };
    const int32_t VOK = GroupeTravail::VOK, CONS = GroupeTravail::CONS;
    for (const Cas& c : cas) {
        const bool conseils = std::string(c.Chemin).starts_with("CONS");
        Aller(c.Chemin, conseils ? CONS : VOK, conseils ? 10 : 7);
        Placer(c2, 9, S::Toutes());
        Placer(c9, 30, S::Toutes());
        for (const uint32_t cours : {c2, c9})
            Modifier(cours, [&c](TCours& t) { t.Etat = c.Avant; });
        Selectionner({c2});
        Lancer(c.Element);
        EXPECT_EQ(int(Lire(c2).Etat), int(c.C1)) << c.Element << " dans " << c.Chemin;
        EXPECT_EQ(int(Lire(c9).Etat), int(c.C2)) << c.Element << " dans " << c.Chemin;
    }

    // The variability of the selection or of the extraction.
    struct CasOption {
        const char* Element;
        bool Selection;
        uint8_t TCours::*Champ;
        uint8_t Valeur;
    };
    const CasOption options[] = {
        {"CmdRendreVariableSelection", true, &TCours::Fractionnable, 1},
        {"CmdRendreFixeSelection", true, &TCours::Fractionnable, 0},
        {"CmdRendreVariablesCoursSelectionnes", true, &TCours::Fractionnable, 1},
        {"CmdRendreFixesCoursSelectionnes", true, &TCours::Fractionnable, 0},
        {"CmdRendreVariableExtraits", false, &TCours::Fractionnable, 1},
        {"CmdRendreFixeExtraits", false, &TCours::Fractionnable, 0},
    };
    Aller("VOK.COURS.LISTE", VOK, 7);
    for (const CasOption& o : options) {
        for (const uint32_t cours : {c2, c9})
            Modifier(cours, [&o](TCours& t) { t.*o.Champ = o.Valeur ? 0 : 1; });
        Selectionner({c2});
        Lancer(o.Element);
        EXPECT_EQ(Lire(c2).*o.Champ != 0, o.Valeur != 0) << o.Element;
        EXPECT_EQ(Lire(c9).*o.Champ != 0, o.Selection ? o.Valeur == 0 : o.Valeur != 0) << o.Element;
    }

    // On a resource's timetable the extracted items take every course the resource-courses display lists (the
    // second teacher's), as a selection: the first teacher's courses stay.
    Aller("VOK.PROF.VOK", VOK, 2);
    TSelectionCoursDeRessource ressource;
    ressource.Elements = {{GProf, prof2}};
    RemplirTableCoursDeRessource(ressource);
    for (const auto& [cours, place] : {std::pair{c2, 9u}, {c9, 30u}, {c4, 17u}, {c11, 35u}})
        Placer(cours, place, S::Toutes());
    Selectionner({c2});
    Lancer("CmdVerrouillerExtraits");
    LibererTableCoursDeRessource();
    EXPECT_EQ(int(Lire(c4).Etat), int(I));
    EXPECT_EQ(int(Lire(c11).Etat), int(I));
    EXPECT_EQ(int(Lire(c2).Etat), int(P));
    EXPECT_EQ(int(Lire(c9).Etat), int(P));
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
    Aller("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    for (const auto& [element, attendu] : cas)
        EXPECT_EQ(Executer(element), V{attendu}) << element;
}

TEST_F(CommandesPlacementTest, AutomaticPlacementTakesTheUnprecisedCoursesOutForTheRunAndBack)
{
    ASSERT_NE(TableCours(), nullptr);
    // In the meetings' workgroup their own calculation window; in the councils', theirs, shown without waiting.
    Aller("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), V{"AfficherCalculRencontres()"});
    Aller("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), V{});
    ASSERT_NE(FicheCalculConseil(), nullptr);
    EXPECT_TRUE(FicheCalculConseil()->isVisible());
    EXPECT_EQ(FicheCalcul(), nullptr);

    // Every course precised: no question; the dialog runs modally, and the course table is put back on the
    // course it stood on whatever the dialog made current.
    Aller("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
    ASSERT_FALSE(ExisteCoursComplexesNonPrecises());
    ASSERT_TRUE(XiPremier(TableCours(), 1));
    const uint32_t premier = XiNumeroCourant(TableCours());
    PendantCalcul = [&] { ASSERT_TRUE(XiDernier(TableCours(), 1)); };
    // The dialog hides the course sheet as it opens.
    EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), (V{"MasquerFicheCours()", "FicheCalcul(modale)"}));
    EXPECT_EQ(FicheCalcul(), nullptr) << "le dialogue fermé est libéré";
    EXPECT_EQ(XiNumeroCourant(TableCours()), premier);
    EXPECT_FALSE(XiDepiler(TableCours())) << "la position de la table des cours reste empilée";
    EXPECT_EQ(messages.Nombre(), 0u);

    // One not precised: Yes extracts the courses that cannot be placed, No goes on with that course out of the
    // extraction while the dialog runs and back in it after, Cancel (or Escape) does nothing at all.
    const uint32_t nonPrecise = CoursNonPrecise();
    ASSERT_TRUE(ExisteCoursComplexesNonPrecises());
    bool horsExtraction = false;
    PendantCalcul = [&] { horsExtraction = !Extrait(nonPrecise); };
    struct Cas {
        int32_t Reponse;
        V Attendu;
    };
    const Cas cas[] = {
        {ResultatMessage::Oui, {}},
        {ResultatMessage::Non, {"MasquerFicheCours()", "FicheCalcul(modale)"}},
        {ResultatMessage::Annuler, {}},
        {ResultatMessage::Aucun, {}},
    };
    for (const Cas& c : cas) {
        ToutDansLaPeriode();
        Modifier(c2, [](TCours& t) { t.EstExtrait = 1; });
        messages.Effacer();
        messages.Repondre({c.Reponse});
        horsExtraction = false;
        EXPECT_EQ(ExecuterCalcul("Lanceruncalcul1"), c.Attendu) << c.Reponse;
        EXPECT_EQ(horsExtraction, c.Reponse == ResultatMessage::Non) << c.Reponse;
        EXPECT_TRUE(Extrait(nonPrecise)) << c.Reponse;
        // Yes: the extraction is the courses that cannot be placed, among them not c2, placed and sound.
        EXPECT_EQ(Extrait(c2), c.Reponse != ResultatMessage::Oui) << c.Reponse;
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicMenusLeCalculNePourra"));
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicMenusCoursNonPrecises") + "\r\n" +
                                               TraduireCle("FicMenusVoulezVousExtraireNonPrecises"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler);
    }

    // A failure inside the dialog still puts the course back and releases the position. Injected: the
    // dialog fails.
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    TInstallationCrochet<std::function<void(bool)>> panne{
        CrochetsDesCommandesPlacement().PanneFicheCalcul, [&](bool modal) {
            Appels.push_back(modal ? "FicheCalcul(modale)" : "FicheCalcul");
            horsExtraction = !Extrait(nonPrecise);
            XiDernier(TableCours(), 1);
            throw std::runtime_error("échec du calcul");
        }};
    Appels.clear();
    horsExtraction = false;
    ASSERT_TRUE(XiPremier(TableCours(), 1));
    const uint32_t avant = XiNumeroCourant(TableCours());
    const TDefinitionElementMenu* d = DefinitionElementMenu("Lanceruncalcul1");
    TQxMenuItem element(QStringLiteral("Lanceruncalcul1"));
    element.Tag = d->Tag;
    EXPECT_THROW(CmdLancerCalculClick(&element), std::runtime_error);
    EXPECT_EQ(Appels, (V{"FicheCalcul(modale)"}));
    EXPECT_EQ(XiNumeroCourant(TableCours()), avant);
    EXPECT_FALSE(XiDepiler(TableCours()));
    EXPECT_TRUE(horsExtraction);
    EXPECT_TRUE(Extrait(nonPrecise));
}

TEST_F(CommandesPlacementTest, MultiCalculationWantsASavedBaseThenTheSameQuestion)
{
    const uint32_t nonPrecise = CoursNonPrecise();
    EntreeFichierBase(0).SetModifie(true);
    EXPECT_EQ(Executer("CmdLancermultcalcul"), V{});
    EXPECT_EQ(messages.Textes(), V{TraduireCle("FicMenusEnregistrezAvantMulticalculateur")});

    EntreeFichierBase(0).SetModifie(false);
    messages.Effacer();
    messages.Repondre({ResultatMessage::Annuler});
    EXPECT_EQ(Executer("CmdLancermultcalcul"), V{});
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(FicheMultiCalcul(), nullptr);
    messages.Repondre({ResultatMessage::Non});
    // The window shows without waiting: the course is back in the extraction at once.
    EXPECT_EQ(Executer("CmdLancermultcalcul"), (V{"MasquerFicheCours()"}));
    ASSERT_NE(FicheMultiCalcul(), nullptr);
    EXPECT_TRUE(FicheMultiCalcul()->isVisible());
    EXPECT_TRUE(Extrait(nonPrecise));
    EXPECT_FALSE(XiDepiler(TableCours()));
}

TEST_F(CommandesPlacementTest, SolverAndOptimiserWantASavedWritableBase)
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
    Aller("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_EQ(Executer("CmdResoudreCoursEnEchec"), V{"ResoudreRencontres()"});
    Aller("VOK.COURS.LISTE", GroupeTravail::VOK, 7);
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

TEST_F(CommandesPlacementTest, StepByStepSearchKeepsTheUsersChoiceOfRelaxation)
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
    LancerFicheCalcul(false);
    ASSERT_NE(FicheCalcul(), nullptr);
    bool creee = false;
    for (const Cas& c : cas) {
        InfosBase().OptionsSolveur = c.Avant;
        FicheCalcul()->FixerEtat(TFicheCalcul::Repos);
        messages.Effacer();
        Appels.clear();
        // The course sheet shows: the search hides it first.
        if (FicheCours() == nullptr) {
            CreerFicheCours();
            creee = true;
        }
        FicheCours()->show();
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
        EXPECT_FALSE(FicheCoursVisible()) << c.Element;
        EXPECT_EQ(Appels, V{}) << c.Element;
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
    if (creee)
        LibererFicheCours();
}

// The question names the scope and the priority; the change itself, on the current session's hindering courses, is
// councils/ui/CoursGenantsSessionFenetreTest's (this school has no session: nothing changes either way).
TEST_F(CommandesPlacementTest, HinderingCoursesPriorityAsksFirst)
{
    struct Cas {
        const char* Element;
        const char* Portee;
        bool Prioritaires;
    };
    const Cas cas[] = {
        {"CmdLesCoursGenantsSelectionnesPrioritaires", "FicMenusSelectionnes", true},
        {"CmdLesCoursGenantsSelectionnesNonPrioritaires", "FicMenusSelectionnes", false},
        {"CmdLesCoursGenantsSessionPrioritaires", "FicMenusDeLaSession", true},
        {"CmdLesCoursGenantsSessionNonPrioritaires", "FicMenusDeLaSession", false},
    };
    Aller("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    for (const Cas& c : cas) {
        for (const bool oui : {true, false}) {
            messages.Effacer();
            messages.Repondre({oui ? ResultatMessage::Oui : ResultatMessage::Non});
            EXPECT_EQ(Executer(c.Element), V{}) << c.Element;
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

TEST_F(CommandesPlacementTest, MinimiserAndPlaceAndArrangeShowModally)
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
    // Without a grid shown, the window on the current course, modally; the course sheet hidden first.
    ASSERT_TRUE(ChercherCours(c2));
    bool placerAmenager = false;
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { EXPECT_EQ(Executer("CmdPlacerAmenager"), V{"MasquerFicheCours()"}); },
                                            [&](QWidget& m) {
                                                placerAmenager = dynamic_cast<TFichePlacerEtAmenager*>(&m) != nullptr;
                                                m.close();
                                            }),
              1);
    EXPECT_TRUE(placerAmenager);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The results window runs modally; when the user asked from it to place again, the calculation dialog
// shows without waiting.
TEST_F(CommandesPlacementTest, ResultsWindowMayAskForTheCalculation)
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

// The engines of the placement, the solver, the courses and the councils are called directly: their commands are
// there. Those of the meetings are greyed until the meetings' layer enters its routines.
TEST_F(CommandesPlacementTest, OnlyTheMeetingsCommandsWaitForTheirHooks)
{
    for (const char* nom :
         {"Lanceruncalcul1", "CmdLancermultcalcul", "Rsultats1", "CmdOptimiserPermanences", "CmdOptimiserVok1",
          "CmdChercherDepositionner1", "CmdPlacerAmenager", "CmdPlacementManuel", "CmdMontrerCoursGenants",
          "CmdResoudreCoursEnEchec", "CmdVerrouillerExtraits", "CmdLesCoursGenantsSessionPrioritaires"})
        EXPECT_TRUE(TableDesCommandes().Disponible(nom)) << nom;
    CrochetsCommandesPlacement& k = CrochetsDesCommandesPlacement();
    k.ModifierEtatRencontres = nullptr;
    k.AfficherCalculRencontres = nullptr;
    k.ResoudreRencontres = nullptr;
    EXPECT_FALSE(TableDesCommandes().Disponible("CmdVerrouillerRencontreLaSelection"));
    EXPECT_TRUE(TableDesCommandes().Attentes("CmdVerrouillerRencontreLaSelection").empty());
    EXPECT_TRUE(TableDesCommandes().Disponible("Lanceruncalcul1"));
    EXPECT_TRUE(TableDesCommandes().Disponible("CmdResoudreCoursEnEchec"));
    Aller("RENC.RENC.LISTE", GroupeTravail::RENC, 12);
    EXPECT_FALSE(TableDesCommandes().Disponible("Lanceruncalcul1"));
    EXPECT_FALSE(TableDesCommandes().Disponible("CmdResoudreCoursEnEchec"));
    Aller("CONS.CONS.LISTE", GroupeTravail::CONS, 10);
    EXPECT_TRUE(TableDesCommandes().Disponible("Lanceruncalcul1"));
}

} // namespace
