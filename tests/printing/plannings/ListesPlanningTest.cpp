/*
 * Checks what a planning print will contain: how many resources a scope covers, which ones in
 * which order, how often each repeats per period, and whether anything is left once the mail
 * filter has run. Scope 0 is the selection, 1 the extracted resources and 2 everything. Mail
 * filter 0 keeps all, 1 those who can be reached and 2 those who can't. The display, its counters
 * and the list rows come through hooks that the tests answer, while the other records are created
 * in the school's base. Many calls act on a table's current record, so reading or creating it
 * comes before changing it.
 */
#include "printing/plannings/ListesPlanning.h"

#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "lists/WinAffGroupe.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/NomsPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/RessourcesPlanning.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

namespace listes_planning_test {

// The placement school: 2 teachers, 2 classes (6A with the parts 6A1 and 6A2), the group Latin, 3 rooms (the
// group Sciences holding S101, Gymnase of 2 occurrences). The display the user stands on and the counters of
// its lists are the main window's; the tests answer for them.
class ListesPlanningTest : public vok::test::EcolePlacement {
protected:
    TLieuPlanning lieu;
    // The last counter, 3, is the number selected. The 7 is the number displayed, which the
    // courses list uses for its own scope 0.
    TCompteursListe compteurs{10, 7, 3};
    // Held as optionals so that SetUp can install them once the base school exists, and TearDown
    // can remove them before it goes.
    std::optional<TInstallationCrochet<std::function<TLieuPlanning()>>> lieuInstalle;
    std::optional<TInstallationCrochet<std::function<TCompteursListe(uint8_t)>>> compteursInstalles;
    std::optional<vok::test::GardeValeur<uint8_t>> options;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        CrochetsListesPlanning& k = CrochetsDesListesPlanning();
        // The hook reads the member at each call, so a test can change display or counters midway
        // and the next call sees it.
        lieuInstalle.emplace(k.LieuCourant, [this] { return lieu; });
        compteursInstalles.emplace(k.CompteursListe, [this](uint8_t) { return compteurs; });
        // Saves the room options, which one test overwrites, for TearDown to restore.
        options.emplace(OptionsSallesPlanning);
    }
    // Undoes SetUp in reverse order. The period table is freed here because some tests create it,
    // and the base school goes last.
    void TearDown() override
    {
        options.reset();
        compteursInstalles.reset();
        lieuInstalle.reset();
        LibererTablePeriodes();
        EcolePlacement::TearDown();
    }
    void Lieu(const std::string& groupe, const std::string& onglet, const std::string& affichage, uint8_t genre)
    {
        lieu = {groupe, onglet, affichage, genre};
    }
};

TEST_F(ListesPlanningTest, CountsPerScopeAndGenre)
{
    // Creates the undesignated teacher so that the count of 2 proves it is left out.
    CreerProfesseurNonDesigne();
    ASSERT_NE(ProfesseurNonDesigne(), 0u);
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie2, GPartie));
    ASSERT_TRUE(ExtraireRessource(GProf, prof1, true));
    ASSERT_TRUE(ExtraireRessource(GClasse, classe1, true));
    // Clears the extraction of rooms and groups, so the zeros expected for scope 1 don't depend on
    // how the school was built.
    ExtraireToutesLesRessources(GSalle, false);
    ExtraireToutesLesRessources(GGroupe, false);

    // Whether the groups list shows their components and the classes list their parts, as the user leaves them.
    vok::test::GardeValeur<bool> composantes(AfficherComposantesGroupes);
    vok::test::GardeValeur<bool> parties(EtatAffRessource().ClassesAvecParties);
    struct Cas {
        uint8_t Portee, Genre;
        bool Composantes;
        uint32_t Attendu;
        const char* Nom;
    };
    // Parts add to the classes they belong to: 2 classes and 2 parts give 4 over everything, while
    // the one extracted class with its 2 parts gives 3.
    const std::vector<Cas> table = {
        {0, GSalle, false, 3, "la sélection de l'affichage courant"},
        {2, GProf, false, 2, "ni le professeur sans nom ni le non désigné"},
        {1, GProf, false, 1, "le professeur extrait"},
        {2, GGroupe, false, 1, "le groupe"},
        {2, GGroupe, true, 2, "le groupe et sa composante"},
        {1, GGroupe, true, 0, "aucun groupe extrait"},
        {2, GClasse, false, 2, "les classes"},
        {2, GClasse, true, 4, "les classes et les deux parties de 6A"},
        {1, GClasse, true, 3, "6A extraite et ses parties"},
        {1, GPartie, false, 2, "toutes les parties, extraites ou non"},
        {2, GSalle, false, 3, "les salles"},
        {1, GSalle, false, 0, "aucune salle extraite"},
    };
    for (const Cas& cas : table) {
        // One flag drives both switches. Each genre reads its own, so a row for groups isn't
        // affected by the classes' setting.
        AfficherComposantesGroupes = cas.Composantes;
        EtatAffRessource().ClassesAvecParties = cas.Composantes;
        EXPECT_EQ(CompterRessources(cas.Portee, cas.Genre), cas.Attendu) << cas.Nom;
    }
}

TEST_F(ListesPlanningTest, NumberToPrintFollowsTheCurrentDisplay)
{
    ASSERT_TRUE(ExtraireRessource(GProf, prof1, true));
    ASSERT_TRUE(CreerPoleDisciplinaire("Sciences"));
    ASSERT_TRUE(CreerPoleDisciplinaire("Lettres"));
    struct Cas {
        const char *Groupe, *Onglet, *Affichage;
        uint8_t Genre;
        // Indexed by scope: selection, extraction, everything.
        std::array<uint32_t, 3> Attendus;
        const char* Nom;
    };
    // Read from the base rather than written as 2, so the expectation holds whatever disciplines
    // the school already has.
    const uint32_t poles = NombrePoles();
    const std::vector<Cas> table = {
        {"VOK", "PROF", "POLE", 2, {3, poles, poles}, "les pôles disciplinaires"},
        {"VOK", "PROF", "VOK", 2, {3, 1, 2}, "l'emploi du temps des professeurs"},
        {"VOK", "SALLE", "PLANNING", 6, {3, 0, 3}, "le planning d'occupation des salles"},
        // Extraction and all: whether a course of that scope prints (none is extracted).
        {"VOK", "COURS", "LISTE", 7, {7, 0, 1}, "les cours : ceux qu'affiche la liste"},
        {"VOK", "MAT", "LISTE", 1, {3, 0, 0}, "les matières : aucune dans l'école"},
        {"ABS", "ABS", "LISTE", 0, {0, 0, 0}, "un autre affichage"},
    };
    // Scope 0 comes from the display's counters and the other two from the base. For the teachers
    // that gives 3 selected, 1 extracted and 2 in all, so the three sources can't be confused.
    for (const Cas& c : table) {
        Lieu(c.Groupe, c.Onglet, c.Affichage, c.Genre);
        for (uint8_t portee = 0; portee < 3; ++portee)
            EXPECT_EQ(NombreAImprimer(portee), c.Attendus[portee]) << c.Nom << ", portée " << int(portee);
    }
}

TEST_F(ListesPlanningTest, KindOfListAndDefaultScope)
{
    struct Cas {
        const char *Groupe, *Onglet;
        uint8_t Genre, Attendu;
    };
    // Subjects and a display that isn't recognised both give 0, so 0 alone doesn't prove that a
    // list is known.
    for (const Cas& c : std::vector<Cas>{{"VOK", "MAT", 1, 0},
                                         {"VOK", "ELEVE", 4, 3},
                                         {"VOK", "REPAR", 0, 7},
                                         {"CONS", "CONS", 6, 5},
                                         {"ABS", "ABS", 0, 0}}) {
        Lieu(c.Groupe, c.Onglet, "LISTE", c.Genre);
        EXPECT_EQ(GenreListeCourante(), c.Attendu) << c.Groupe << "/" << c.Onglet;
    }

    // Choosing a default also writes the shared scope, which this guard restores.
    vok::test::GardeValeur<uint8_t> portee(PorteeImpressionPlannings());
    Lieu("VOK", "PROF", "PLANNING", 2);
    // Three rows are selected, so the scope is 0. Once the selection is emptied it becomes 2, then
    // 1 as soon as a teacher is extracted.
    EXPECT_EQ(ChoisirPorteeParDefaut(), 0) << "une sélection";
    compteurs.Selectionnes = 0;
    EXPECT_EQ(ChoisirPorteeParDefaut(), 2) << "ni sélection ni extraction";
    ASSERT_TRUE(ExtraireRessource(GProf, prof2, true));
    EXPECT_EQ(ChoisirPorteeParDefaut(), 1);
    EXPECT_EQ(PorteeImpressionPlannings(), 1);
    // An unrecognised display must not reset the scope, so the 1 chosen just before remains.
    Lieu("ABS", "ABS", "LISTE", 0);
    EXPECT_EQ(ChoisirPorteeParDefaut(), 1) << "un autre affichage la laisse";
}

TEST_F(ListesPlanningTest, ResourcesToPrintInTheirListsOrder)
{
    CrochetsImpressionCommun& k = CrochetsDeImpressionCommun();
    // The classes and rooms lists stand for their list windows, not built yet: rows as they give them.
    TInstallationCrochet classes(k.RemplirContenuListeClasses,
                                 CrochetsImpressionCommun::TRemplissage([this](uint32_t, TLignesContenuListeImp& l) {
                                     // Rows come in an order the base wouldn't give by creation,
                                     // 6B before 6A. A first value of 1 marks a part listed under
                                     // its class, which must come out with the genre GPartie.
                                     l = {{0, classe2, 0}, {0, classe1, 0}, {1, partie1, 0}};
                                 }));
    TInstallationCrochet salles(k.RemplirContenuListeSalles,
                                CrochetsImpressionCommun::TRemplissage([this](uint32_t, TLignesContenuListeImp& l) {
                                    // The last value tells the kind of row: 1 for the room group,
                                    // 2 for a room inside it, 0 for a room on its own. The options
                                    // below filter on it.
                                    l = {{0, salleGroupe, 1}, {0, salle1, 2}, {0, salle2, 0}};
                                }));
    TRessourcesPlanning liste;
    ASSERT_TRUE(ListerRessourcesAImprimer(liste, GClasse, 2));
    // Records and genres are parallel lists: the same index describes the same resource in both.
    EXPECT_EQ(liste.Enregistrements, (std::vector<uint32_t>{classe2, classe1, partie1}));
    EXPECT_EQ(liste.Genres, (std::vector<uint8_t>{GClasse, GClasse, GPartie}));

    struct Cas {
        uint8_t Options;
        std::vector<uint32_t> Attendues;
    };
    // The options are bits: 1 keeps the group, 2 its member and 4 the room on its own, so 7 keeps
    // all three. With 0 nothing is left and the listing returns false.
    for (const Cas& c : std::vector<Cas>{{7, {salleGroupe, salle1, salle2}},
                                         {1, {salleGroupe}},
                                         {2, {salle1}},
                                         {4, {salle2}},
                                         {0, {}}}) {
        OptionsSallesPlanning = c.Options;
        TRessourcesPlanning s;
        EXPECT_EQ(ListerRessourcesAImprimer(s, GSalle, 2), !c.Attendues.empty());
        EXPECT_EQ(s.Enregistrements, c.Attendues) << "options " << int(c.Options);
    }
}

TEST_F(ListesPlanningTest, RepeatedPerPeriodAndFilteredByMail)
{
    CrochetsImpressionCommun& k = CrochetsDeImpressionCommun();
    TInstallationCrochet classes(k.RemplirContenuListeClasses,
                                 CrochetsImpressionCommun::TRemplissage([this](uint32_t, TLignesContenuListeImp& l) {
                                     l = {{0, classe1, 0}};
                                 }));
    S s1 = S::Vide(), s2 = S::Vide();
    // Weeks 1 to 26 make the first semester and 27 to 52 the second.
    for (int32_t w = 1; w <= 52; ++w)
        (w <= 26 ? s1 : s2).Inclure(w);
    // The semesters belong to a calendar of their own; 6A keeps the calendar of the whole year.
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 5));
    // Creating the calendar left it as the current record. Its number is read at once because both
    // periods need it.
    const uint32_t semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("Semestre 1", s1, semestres));
    ASSERT_TRUE(CreerPeriode("Semestre 2", s2, semestres));
    ASSERT_NE(CalendrierRessource(GClasse, classe1), semestres);
    CreerTablePeriodes();
    RemplirTablePeriodes(S::Toutes(), 0, 0);
    // Three entries: the whole year and the two semesters. Without them the repetitions below
    // would prove nothing.
    ASSERT_EQ(TablePeriodes().size(), 3u);

    // In order: yearly courses only, one grid per period, and window on the complete year.
    const TRepetitionPlanning parPeriode{false, true, true};
    Lieu("VOK", "CLA", "PLANNING", 3);
    TRessourcesPlanning liste;
    ASSERT_TRUE(ListerRessourcesParPeriode(liste, GClasse, 2, 0, parPeriode));
    // Neither semester belongs to this class's calendar, so the count per period would be zero. It
    // is raised to one, or the class would vanish from the print.
    EXPECT_EQ(liste.Nombre(), 1u) << "un calendrier de la seule année complète : une fois, jamais zéro";

    Lieu("VOK", "PROF", "PLANNING", 2);
    struct Cas {
        TRepetitionPlanning Repetition;
        uint8_t Filtre;
        size_t Attendu;
        const char* Nom;
    };
    // The address is written to the current teacher, so the record must be read first.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof1));
    ASSERT_TRUE(ModifierEMailProfesseurCourant("martin@college.fr"));
    // Counts the teachers without repetition or filter, as the base figure for the rows below.
    const size_t professeurs = [] {
        TRessourcesPlanning l;
        ListerRessourcesAImprimer(l, 0, 2);
        return l.Nombre();
    }();
    ASSERT_GE(professeurs, 2u) << "la liste des professeurs les donne";
    // The first row doubles the count, one grid for each semester. The next three each break one
    // condition for repeating. The last two split the teachers by address: one has it, the rest
    // don't.
    for (const Cas& c : std::vector<Cas>{
             {parPeriode, 0, professeurs * 2, "une grille par semestre, l'année complète à part"},
             {{true, true, true}, 0, professeurs, "les seuls cours annuels"},
             {{false, true, false}, 0, professeurs, "la fenêtre sur une période"},
             {{false, false, true}, 0, professeurs, "une seule grille"},
             {{false, false, true}, 1, 1, "ceux qui ont une adresse"},
             {{false, false, true}, 2, professeurs - 1, "ceux qui n'en ont pas"}}) {
        TRessourcesPlanning l;
        ListerRessourcesParPeriode(l, GProf, 2, c.Filtre, c.Repetition);
        EXPECT_EQ(l.Nombre(), c.Attendu) << c.Nom;
    }
}

TEST_F(ListesPlanningTest, NamesFromTheBase)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof1));
    ASSERT_TRUE(ModifierPrenomProfesseurCourant("Anne"));
    TEtatPlanning e;
    e.AvecPrenom = true;
    e.InitialePrenom = true;
    // The state asks for the first name as an initial, so Anne becomes A. after the surname.
    EXPECT_EQ(NomRessourceAffiche(GProf, prof1, e, false, false), "MARTIN A.");
    EXPECT_EQ(NomRessourceAffiche(GPartie, partie1, e, false, false), "6A1");
    e.PartieAvecClasse = true;
    EXPECT_EQ(NomRessourceAffiche(GPartie, partie1, e, false, false), "<6A> 6A1");
    EXPECT_EQ(NomRessourceAffiche(GSalle, salle2, e, false, false), "Gymnase");
    EXPECT_EQ(NomRessourceAffiche(GSalle, 9999, e, false, false), "") << "un enregistrement inconnu";
    EXPECT_EQ(LongueurNomRessource(GClasse, classe1), 2);
    EXPECT_TRUE(PositionnerRessource(GClasse, classe2));
    // Positioning makes the record current in its table, which is what calls on the current record
    // rely on.
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), classe2);
}

TEST_F(ListesPlanningTest, NamesFontHoldsTheRoomCapacity)
{
    auto* s = cadre::Article<TSalle>(TableSalle);
    // Loads the room into the table's record buffer. The capacity is changed there and XiModifier
    // then writes it back.
    ASSERT_TRUE(XiLireArticle(s, salle2));
    s->Capacite = 30;
    ASSERT_TRUE(XiModifier(s));

    vok::test::ImprimantesFactices factices;
    TCanvas& c = VokPrinter().Canvas();
    DefinirHauteurPolice(40);
    // Widths depend on the current font, so this is measured at 40, the starting height of the
    // names.
    const int32_t sansCapacite = c.TextWidth(QStringLiteral("Gymnase"));
    ASSERT_LT(sansCapacite, c.TextWidth(QStringLiteral("Gymnase[30]")));
    TEtatPlanning e;
    e.Disposition = 1;
    // The column holds the bare name exactly. If the capacity were left out of the measurement,
    // the font would stay at 40 and the test would fail.
    e.LargeurColonneNoms = sansCapacite;
    e.HauteurPoliceNoms = 40;
    e.HauteurPoliceNomsMin = 5;
    TRessourcesPlanning liste;
    liste.Ajouter(salle1, GSalle);
    EXPECT_EQ(AjusterPoliceNoms(liste, e), 40) << "S101 tient";
    liste.Ajouter(salle2, GSalle);
    // Gymnase has two occurrences, so it is measured with its capacity and forces a smaller font
    // on the whole list. The height is returned and also stored in the state.
    const int32_t h = AjusterPoliceNoms(liste, e);
    EXPECT_LT(h, 40) << "Gymnase mesuré avec [30]";
    EXPECT_EQ(e.HauteurPoliceNoms, h);
    // The canvas must be at the returned height before the name is measured again.
    DefinirHauteurPolice(h);
    EXPECT_LE(c.TextWidth(QStringLiteral("Gymnase[30]")), sansCapacite);
}

// Students: BLANC of 6A with an address, ALBERT of 6B whose second guardian has one, CARON of 6A whose
// guardian has none, DUPUIS without a class.
TEST_F(ListesPlanningTest, StudentsOfTheScopeByMailAndTheEmptyPrints)
{
    // Creates a student through the table's record buffer: clear it, set the texts by offset and
    // size, then add it. It uses EXPECT because ASSERT can't be used in a lambda that returns a
    // value.
    auto eleve = [](const char* nom, uint32_t classe, const char* courriel) {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Email), 61, courriel);
        EXPECT_TRUE(AjouterEleveCourant());
        // Read before the class relation is created, while the new student is certain to be the
        // current record.
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        // A class of 0 means none, and no relation is created.
        if (classe != 0)
            EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, GClasse));
        return e;
    };
    // Creates a guardian and links it to the student as first or second. An ASSERT failing here
    // leaves the lambda but not the test.
    auto responsable = [](uint32_t eleve, const char* courriel, bool second) {
        ASSERT_TRUE(CreerResponsable(std::string("PARENT ") + courriel, "Claude", "", CiviliteSansLibelle()));
        if (*courriel)
            ASSERT_TRUE(ModifierEMailResponsableCourant(courriel));
        const uint32_t r = XiNumeroCourant(cadre::Handle(TableResponsable));
        // Creates the student's guardians record and makes it current, so the call after it can
        // fill one of its two places.
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(second ? ModifierResponsable2ResponsablesEleveCourant(r)
                           : ModifierResponsable1ResponsablesEleveCourant(r));
    };
    const uint32_t blanc = eleve("BLANC", classe1, "blanc@college.fr");
    const uint32_t albert = eleve("ALBERT", classe2, "");
    responsable(albert, "parent@maison.fr", true);
    const uint32_t caron = eleve("CARON", classe1, "");
    responsable(caron, "", false);
    const uint32_t dupuis = eleve("DUPUIS", 0, "dupuis@college.fr");
    // Stands for the student list, used by scope 0. DUPUIS is in it to show that a student without
    // a class is dropped from a selection too.
    Installer(CrochetsDeImpressionCommun().RemplirContenuListeEleves,
              CrochetsImpressionCommun::TRemplissage([&](uint32_t, TLignesContenuListeImp& l) {
                  l = {{0, caron, 0}, {0, dupuis, 0}};
              }));
    struct Cas {
        uint8_t Portee, Filtre;
        std::vector<uint32_t> Eleves, Classes;
        const char* Nom;
    };
    // BLANC was created before ALBERT, so the expected order shows the sort by name. ALBERT counts
    // as reachable through a guardian's address, although his own is empty.
    for (const Cas& c : std::vector<Cas>{
             {2, 0, {albert, blanc, caron}, {classe2, classe1, classe1}, "tous, par nom, ceux qui ont une classe"},
             {2, 1, {albert, blanc}, {classe2, classe1}, "joignables, par l'élève ou son second responsable"},
             {2, 2, {caron}, {classe1}, "sans adresse"},
             {0, 0, {caron}, {classe1}, "la sélection de la liste des élèves"}}) {
        SCOPED_TRACE(c.Nom);
        TRessourcesPlanning liste;
        std::vector<uint32_t> eleves;
        ListerElevesParPeriode(liste, eleves, c.Portee, c.Filtre);
        EXPECT_EQ(eleves, c.Eleves);
        EXPECT_EQ(liste.Enregistrements, c.Classes);
        // A student's timetable is that of the class, so the resources are classes. They run
        // parallel to the students, and 6A appears twice for two of its students.
        EXPECT_EQ(liste.Genres, std::vector<uint8_t>(c.Classes.size(), GClasse));
    }

    // The emptiness test takes the students on their list, and leaves the print's period table as it was.
    CreerTablePeriodes();
    RemplirTablePeriodes(S::Toutes(), 0, 0);
    // Kept to check that the emptiness test doesn't add to or clear the print's own table.
    const size_t periodes = TablePeriodes().size();
    ASSERT_GE(periodes, 1u);
    TEtatPlanning etat;
    Lieu("VOK", "ELEVE", "", 4);
    ASSERT_EQ(GenreListeCourante(), 3);
    // CARON has no address, so filter 2 still finds someone to print for.
    EXPECT_FALSE(PlanningVide(GClasse, 2, 2, etat, S::Toutes(), 0, 4));
    // The last argument ends up in the state as the current period.
    EXPECT_EQ(etat.NumeroPeriodeCourante, 4);
    EXPECT_EQ(TablePeriodes().size(), periodes);
    // Giving CARON an address removes the last student that filter 2 could keep.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableEleve), caron));
    ASSERT_TRUE(ModifierEmailEleveCourant("caron@college.fr"));
    EXPECT_TRUE(PlanningVide(GClasse, 2, 2, etat, S::Toutes(), 0, 0)) << "tous joignables : rien sans adresse";

    // The occupation planning of the teachers: nothing without an address among them.
    Lieu("VOK", "PROF", "PLANNING", 2);
    // Without a mail filter the teachers are enough to print. Filter 1 then leaves nobody, while
    // filter 2 keeps them.
    EXPECT_FALSE(RienAImprimer(2, etat, S::Toutes(), 0, 0));
    EXPECT_TRUE(PlanningVide(GProf, 2, 1, etat, S::Toutes(), 0, 0)) << "aucun professeur n'a d'adresse";
    EXPECT_FALSE(PlanningVide(GProf, 2, 2, etat, S::Toutes(), 0, 0));
    // The subjects display: nothing while the base holds only the record standing for no subject.
    Lieu("VOK", "MAT", "", 1);
    EXPECT_TRUE(RienAImprimer(2, etat, S::Toutes(), 0, 0));
    // One real subject is enough to make the same call find something to print.
    ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
    EXPECT_FALSE(RienAImprimer(2, etat, S::Toutes(), 0, 0));
}

} // namespace listes_planning_test
