/*
 * Checks the groups and tabs behind the parameters window: what each group holds, how tabs show or
 * hide, what activating one does and how keys select one. The fixture builds a fresh
 * TGroupesParametres over the main base slot for each test. One test walks the built groups
 * against a flat table; others fetch tabs by their group and tab keys and drive them through
 * Activer, Selectionner or MettreAJour. Some tests write program-wide state, such as the
 * consultation rights or the family kind, and set it again by hand before they end.
 */
#include "settings/ui/GroupesParametres.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "shell/WinParametre.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;

struct OngletAttendu {
    const char* Groupe;
    const char* Cle;
    const char* Libelle;
    const char* Classe;
    // SITE has a page class of its own and still expects kind 8, so the kind cannot be deduced
    // from the page class.
    int32_t GenreListe;
};

constexpr const char* Liste = "TFicheSaisieParametresEnListe";
// Row order is part of the check: groups in their order, then the tabs inside each. Neither class
// nor list kind identifies a row, since the four FAM tabs share kind 6 and two PLAC tabs share a
// page class.
const OngletAttendu Attendus[] = {
    {"ETAB", "IDENT", "WinEtatIdentite", "TFrameParametreContainerEtablissementIdentite", -1},
    {"ETAB", "ENTETE", "WinEtatEntete", "TFrameEtablissementLogo", -1},
    {"ETAB", "HORAIRES", "WinEtatPageHoraires", "TFicheParametreEtablissementHoraires", -1},
    {"ETAB", "MIJOURNEE", "WinEtatMiJournee", "TFicheParametreEtablissementMiJournee", -1},
    {"ETAB", "ANNEESCO", "WinEtatAnneeScolaire", "TFicheAnneeScolaire", -1},
    {"ETAB", "PERIODES", "WinEtatPeriodes", "TFichePeriodes", -1},
    {"ETAB", "DEMIPENSION", "WinEtatPageDemiPension", "TFicheParametreEtablissementDemiPension", -1},
    {"ETAB", "RECRE", "WinEtatInterclasses", "TFicheParametreEtablissementRecreations", -1},
    {"ETAB", "SITE", "WinEtatSites", "TFicheParametreEtablissementSites", 8},
    {"GEN", "ALT", "WinEtatAlternances", Liste, 0},
    {"GEN", "POND", "WinEtatPagePonderation", Liste, 1},
    {"GEN", "DISC", "WinEtatPageDiscipline", Liste, 2},
    {"GEN", "NIV", "WinEtatPageNiveau", Liste, 3},
    {"GEN", "MODALITE", "WinEtatPageModalite", Liste, 4},
    {"GEN", "MOTABS", "WinEtatPageAbsence", Liste, 5},
    {"GEN", "LIBCOURS", "WinEtatLibelleCours", Liste, 7},
    {"PREF", "PAGEGEN", "FicEtatPageGenerale", "TFicheParamPrefGenerales", -1},
    {"PREF", "SAUVARCH", "FicParametrePreferencesSauvegardeEtArchivage", "TFicheParametreSauvegarde", -1},
    {"PREF", "HTML", "FicParametrePreferencesOptionsHTML", "TFrameParametrePreferencesHTML", -1},
    {"PREF", "PAGERESS", "FicEtatPageRessources", "TFicheParametrePreferencesRessources", -1},
    {"PREF", "COULEURS", "FicParametrePreferencesCouleurs", "TFrameParametrePreferencesCouleurs", -1},
    {"PLAC", "PLACCOURSMAN", "FicParametrePlacementCoursManuel", "TFicheParametrePreferencesPlacement", -1},
    {"PLAC", "PLACCOURSAUTO", "FicParametrePlacementCoursAuto", "TFicheParametrePreferencesPlacement", -1},
    {"PLAC", "PLACRENC", "FicEtatPagePlacementRencontre", "TFicheParametreRencontre", -1},
    {"FAM", "FAMMAT", "FicParametreFamillesMatieres", Liste, 6},
    {"FAM", "FAMPROF", "FicParametreFamillesProfesseurs", Liste, 6},
    {"FAM", "FAMCLASSE", "WinConstClasses", Liste, 6},
    {"FAM", "FAMELEVE", "FicParametreFamillesEleves", Liste, 6},
};

// The slot guard is declared before the groups, so it is in place when they are made and is
// released after they are destroyed.
class GroupesParametresTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    TGroupesParametres groupes;
    GroupesParametresTest() { groupes.Construire(); }
};

TEST_F(GroupesParametresTest, FiveGroupsHoldTheirTabsInOrderWithCaptionsPagesAndListKinds)
{
    const std::vector<std::pair<std::string, std::string>> groupesAttendus = {
        {"ETAB", "WinEtatPageEtablissement"}, {"GEN", "WinEtatPageGeneraux"}, {"PREF", "WinEtatTitrePreferences"},
        {"PLAC", "FicParametrePlacement"},    {"FAM", "FicParametrePageFamille"}};
    // An ASSERT, because g indexes the five expected groups below and a sixth would read past
    // their end.
    ASSERT_EQ(groupes.Nombre(), 5);
    // Runs on across the groups without being reset: the nine ETAB tabs take rows 0 to 8, so GEN
    // starts at row 9.
    size_t suivant = 0;
    for (int32_t g = 0; g < groupes.Nombre(); ++g) {
        TGroupeDeTravail* groupe = groupes.Groupe(g);
        EXPECT_EQ(groupe->Identifiant(), groupesAttendus[size_t(g)].first);
        EXPECT_EQ(groupe->Libelle, TraduireCle(groupesAttendus[size_t(g)].second));
        // Comparing two translations would also pass if both came back empty; this rules that out.
        EXPECT_FALSE(groupe->Libelle.empty());
        EXPECT_EQ(groupe->JeuxCouleurs(), JeuCouleursParDefaut());
        // Each group starts on its first tab.
        EXPECT_EQ(groupe->Onglets()->Courant(), groupe->Onglets()->Element(0));
        for (int32_t t = 0; t < groupe->Onglets()->Nombre(); ++t, ++suivant) {
            // Stops before a surplus tab reads past the table. The equality after the loops
            // catches the opposite case, a tab too few.
            ASSERT_LT(suivant, std::size(Attendus));
            const OngletAttendu& a = Attendus[suivant];
            auto* onglet = dynamic_cast<TOngletParametre*>(groupe->Onglets()->Element(t));
            ASSERT_NE(onglet, nullptr);
            EXPECT_EQ(groupe->Identifiant(), a.Groupe) << a.Cle;
            EXPECT_EQ(onglet->Identifiant(), a.Cle);
            EXPECT_EQ(onglet->Libelle, TraduireCle(a.Libelle)) << a.Cle;
            EXPECT_EQ(onglet->ClassePage, a.Classe) << a.Cle;
            EXPECT_EQ(onglet->GenreListe, a.GenreListe) << a.Cle;
            EXPECT_EQ(NomGroupeDeLOnglet(onglet), a.Groupe);
        }
    }
    EXPECT_EQ(suivant, std::size(Attendus));
    EXPECT_EQ(groupes.GroupeCourant()->Identifiant(), "ETAB");
}

TEST_F(GroupesParametresTest, AColourSetGoesToEveryGroup)
{
    // The predefined list must hold at least seven sets for this index.
    const TJeuxCouleurs jeu = JeuxCouleursPredefinis()[6];
    groupes.AppliquerJeuCouleurs(jeu);
    EXPECT_EQ(groupes.JeuCouleurs, jeu);
    for (int32_t g = 0; g < groupes.Nombre(); ++g)
        EXPECT_EQ(groupes.Groupe(g)->JeuxCouleurs(), jeu);
}

// The absence reasons show in consultation only with both rights; the students' families with the students.
TEST_F(GroupesParametresTest, TheAbsenceReasonsAndStudentFamilyTabsFollowTheRightsAndTheBase)
{
    TOngletParametre* motifs = groupes.OngletParametre("GEN", "MOTABS");
    TOngletParametre* eleves = groupes.OngletParametre("FAM", "FAMELEVE");
    ASSERT_NE(motifs, nullptr);
    ASSERT_NE(eleves, nullptr);
    const DroitsConsultation avant = DroitsConsultationCourants();
    struct Cas {
        bool Consultation, Absences, Motifs, Visible;
    } cas[] = {{false, false, false, true}, {true, true, true, true}, {true, true, false, false},
               {true, false, true, false}};
    // The first row has neither right and still expects the tab, because the rights count only in
    // consultation.
    for (const Cas& c : cas) {
        if (c.Consultation)
            EntrerModeConsultation();
        // Set after entering the mode, so MettreAJour sees the row's values whatever entering does
        // to the rights.
        DroitsConsultationCourants().AccesAbsences = c.Absences;
        DroitsConsultationCourants().MotifsAbsence = c.Motifs;
        bool change = false;
        groupes.MettreAJour(nullptr, change);
        EXPECT_EQ(motifs->Visible, c.Visible) << c.Consultation << c.Absences << c.Motifs;
        QuitterModeConsultation();
    }
    DroitsConsultationCourants() = avant;

    // MettreAJour must report a change only when the visibility really flips. The first pass may
    // start from either state; the next two must flip, so both expect change to be true.
    for (bool gestion : {true, false, true}) {
        InfosBase().GestionEleves = gestion;
        bool change = false;
        const bool avantVisible = eleves->Visible;
        groupes.MettreAJour(nullptr, change);
        EXPECT_EQ(eleves->Visible, gestion);
        EXPECT_EQ(change, avantVisible != gestion);
    }
}

TEST_F(GroupesParametresTest, TheFamilyTabsSetTheFamilyKindAfterForgettingTheListsObject)
{
    std::vector<std::string> appels;
    // A recorder in front of the family lists' own routine, which still runs.
    TInstallationCrochet oublier(CrochetsDesFenetresParametres().OublierObjetFamille,
                                 [&, reel = CrochetsDesFenetresParametres().OublierObjetFamille] {
                                     // Writes down the kind at the moment of the call. Reading 99
                                     // here proves that the object was forgotten before the new
                                     // kind was written; the other order would record 7 for
                                     // FAMELEVE.
                                     appels.push_back("oublier " + std::to_string(GenreFamilleListes));
                                     // reel was copied before the recorder took the hook's place;
                                     // calling the hook itself from here would recurse without
                                     // end.
                                     reel();
                                 });
    InfosBase().GestionEleves = true;
    const std::pair<const char*, uint8_t> cas[] = {{"FAMELEVE", 7}, {"FAMPROF", 2}, {"FAMCLASSE", 4}, {"FAMMAT", 1}};
    for (const auto& [cle, genre] : cas) {
        // A marker that no case writes, so a tab that leaves the kind alone cannot pass by luck.
        GenreFamilleListes = 99;
        ASSERT_TRUE(groupes.OngletParametre("FAM", cle)->Activer(true, true));
        EXPECT_EQ(GenreFamilleListes, genre) << cle;
    }
    EXPECT_EQ(appels, (std::vector<std::string>{"oublier 99", "oublier 99", "oublier 99", "oublier 99"}));
    // Another group's tab leaves the kind.
    GenreFamilleListes = 2;
    groupes.OngletParametre("GEN", "ALT")->Activer(true, true);
    EXPECT_EQ(GenreFamilleListes, 2);
    // The kind is a global shared with tests that run later, so it is not left at 2.
    GenreFamilleListes = 1;
}

// While the selection dialog shows, the user cannot move to another group or tab; the program can.
TEST_F(GroupesParametresTest, TheSelectionDialogBlocksOnlyTheUsersSelections)
{
    // The selection dialog shows.
    TFicheSelection& selection = *FicheSelection();
    selection.Preparer(0, 0, false, false, false);
    selection.show();
    TOngletParametre* couleurs = groupes.OngletParametre("PREF", "COULEURS");
    EXPECT_FALSE(couleurs->Activer(true, true));
    EXPECT_EQ(groupes.GroupeCourant()->Identifiant(), "ETAB");
    // Same tab as the refused Activer just above, but through the program's path, which must get
    // past the open dialog.
    groupes.Selectionner("PREF", "COULEURS");
    EXPECT_EQ(groupes.OngletCourant(), couleurs);
    selection.hide();
    // The same Activer arguments succeed once the dialog is hidden, so its visibility is what
    // decides.
    EXPECT_TRUE(groupes.OngletParametre("GEN", "DISC")->Activer(true, true));
    EXPECT_EQ(groupes.OngletCourant()->Identifiant(), "DISC");
}

// An unknown group or tab leaves the current ones; a group alone keeps its current tab.
TEST_F(GroupesParametresTest, SelectingByKeysKeepsTheCurrentOnesForUnknownKeys)
{
    groupes.Selectionner("GEN", "NIV");
    groupes.Selectionner("INCONNU", "IDENT");
    EXPECT_EQ(groupes.OngletCourant()->Identifiant(), "NIV");
    // A known group with an unknown tab must change nothing: neither the current group, which
    // stays GEN, nor ETAB's own current tab.
    groupes.Selectionner("ETAB", "INCONNU");
    EXPECT_EQ(groupes.GroupeCourant()->Identifiant(), "GEN");
    EXPECT_EQ(groupes.GroupeParNom("ETAB")->Onglets()->OngletCourant()->Identifiant(), "IDENT");
    groupes.Selectionner("PREF", "");
    EXPECT_EQ(groupes.OngletCourant()->Identifiant(), "PAGEGEN");
    // GEN comes back on NIV, chosen at the start, and not on its first tab ALT: a group remembers
    // its tab while another one is current.
    groupes.Selectionner("GEN", "");
    EXPECT_EQ(groupes.OngletCourant()->Identifiant(), "NIV");
}

} // namespace
