/*
 * Checks the comment that lists a teaching team under a printed timetable: which teachers it
 * holds, how their names, subjects and hours are written, and how its columns fit a width. A
 * comment is built for a resource from the options, Construire then fills its lines, and the
 * texts, the widths and Disposer work on those lines. The grid variant restricts the team to the
 * days, hours and weeks of the grid. The tests change the shared options and build a new comment
 * afterwards.
 */
#include "printing/grids/CommentaireEquipePedagogique.h"

#include "datafile/TableauIndices.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/RelationsRessourceEleve.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace equipe_pedagogique_test {

using namespace vok::test;
namespace G = GenreRessource;

// A class 3A with a part "Anglais"; teachers teach placed courses of 2 places to the class or the part, on a day
// of 10 places of half an hour.
class EquipePedagogique : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the school settings and the class below are written
        // on top of what it sets up.
        FixtureOperationsCours::SetUp();
        InfosBase().NombrePlacesParJour = 10;
        // A length is a fraction of a day: 1/48 is half an hour, so a course of 2 places lasts one
        // hour.
        InfosBase().DureePlace = 1.0 / 48;
        classe = Classe("3A");
        partie = Partie("Anglais", classe);
        options.Infos = BitsInfosEquipe::Commentaire;
        rendu.HeureDebut = 0;
        // The last hour is printed too: places 0 to 9 are the ten places of the day.
        rendu.HeureFin = 9;
        rendu.JourDebut = 0;
        rendu.JourFin = 5;
    }
    static uint32_t Prof(const char* nom, const char* prenom = "")
    {
        EXPECT_TRUE(CreerProfesseur(nom, prenom));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A placed course of the teacher and the resource at the place, of `duree` places.
    static uint32_t CoursPlace(uint32_t professeur, uint8_t genre, uint32_t ressource, uint32_t place = 0,
                               uint32_t duree = 2, uint32_t matiere = 0)
    {
        const uint32_t c = Cours(S::Toutes());
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Duree = duree;
        if (matiere != 0)
            t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        Relation(c, G::Professeur, professeur);
        Relation(c, genre, ressource);
        Placer(c, place, S::Toutes());
        return c;
    }
    static std::vector<std::string> Professeurs(const TCommentaireEquipePedagogique& c)
    {
        std::vector<std::string> p;
        // Lines are numbered from 1 to NombreLignes, so the loop includes its upper bound.
        for (int32_t i = 1; i <= c.NombreLignes(); ++i)
            p.push_back(c.Lignes[size_t(i)].Professeur);
        return p;
    }
    // Despite its name, Heures is a fraction of a day. Divided by the length of a place it gives
    // places: 2/48 over 1/48 is 2. The result is a double, hence the DOUBLE comparisons.
    static double Places(const TCommentaireEquipePedagogique& c, int32_t i)
    {
        return c.Lignes[size_t(i)].Heures / InfosBase().DureePlace;
    }

    uint32_t classe = 0, partie = 0;
    TOptionsImprimableEmploi options;
    TRenduGrille rendu;
};

TEST_F(EquipePedagogique, TheLinesOfTheTeamAndTheTeachersNames)
{
    const uint32_t durand = Prof("Durand", "Anne"), martin = Prof("Martin", "Paul");
    const uint32_t maths = Matiere("Mathématiques");
    CoursPlace(durand, G::Classe, classe, 0, 2, maths);
    // A main teacher who teaches nothing in the class is not part of the team printed.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(martin));

    options.Infos = BitsInfosEquipe::Commentaire | BitsInfosEquipe::Matieres;
    options.FormatNomProf = 1; // the code, which the teacher has not: the surname
    TCommentaireEquipePedagogique c(classe, options, ClasseImp);
    c.Construire();
    EXPECT_EQ(Professeurs(c), (std::vector<std::string>{"Durand "}));
    EXPECT_EQ(c.TexteMatiere(1), "Mathématiques: ");
    // The name brings a blank of its own and three more follow, so four in all.
    EXPECT_EQ(c.TexteProfesseur(1), "Durand    ") << "trois blancs sans les heures";
    EXPECT_DOUBLE_EQ(Places(c, 1), 2);

    // The name forms by civility (2), first name (8) and initial (16); the surname bit (4) is not consulted.
    for (auto [format, forme] : std::initializer_list<std::pair<uint8_t, int32_t>>{
             {2, 7}, {2 | 8 | 16, 6}, {2 | 8, 5}, {0, 0}, {4, 0}, {8 | 16, 3}, {8, 2}}) {
        options.FormatNomProf = format;
        // The names are available without Construire, because this text depends on the options and
        // the teacher and not on the lines.
        const TCommentaireEquipePedagogique f(classe, options, ClasseImp);
        EXPECT_EQ(f.TexteProfesseurCommentaire(durand), NomCompletProfesseur(durand, forme) + " ") << int(format);
    }
}

TEST_F(EquipePedagogique, AGridsTeamFollowsWhatTheGridShows)
{
    const uint32_t durand = Prof("Durand"), martin = Prof("Martin"), petit = Prof("Petit");
    CoursPlace(durand, G::Classe, classe);
    CoursPlace(martin, G::Partie, partie, 2);
    // Not placed: never in a grid's team.
    const uint32_t nonPlace = Cours(S::Toutes());
    Relation(nonPlace, G::Professeur, petit);
    Relation(nonPlace, G::Classe, classe);

    // The second bit makes the filter count. Without it, the case of the whole year has a filter
    // of 0 and still gets both teachers.
    const uint16_t grille = BitsInfosEquipe::Commentaire | BitsInfosEquipe::CoursDeLaGrille;
    const uint8_t cl = BitImp(impAvecClassePourClasse), pa = BitImp(impAvecPartiePourClasse),
                  clPa = BitImp(impAvecClassePourPartie);
    using V = std::vector<std::string>;
    struct Cas {
        const char* Nom;
        uint32_t Ressource;
        uint8_t Genre;
        uint16_t Infos;
        uint8_t Filtre;
        V Attendus;
    };
    // The filter does not treat classes and parts alike. A class needs a bit even for its own
    // courses, whereas a part has its own with a filter of 0 and needs a bit for those of its
    // class.
    for (const Cas& c : {Cas{"classe, ni ses cours ni ceux de ses parties", classe, ClasseImp, grille, 0, V{}},
                         Cas{"classe, ses cours seuls", classe, ClasseImp, grille, cl, V{"Durand "}},
                         Cas{"classe, ceux de ses parties seuls", classe, ClasseImp, grille, pa, V{"Martin "}},
                         Cas{"classe et parties", classe, ClasseImp, grille, uint8_t(cl | pa), V{"Durand ", "Martin "}},
                         Cas{"classe, toute l'année", classe, ClasseImp, BitsInfosEquipe::Commentaire, 0,
                             V{"Durand ", "Martin "}},
                         Cas{"partie seule", partie, PartieImp, grille, 0, V{"Martin "}},
                         Cas{"partie avec sa classe", partie, PartieImp, grille, clPa, V{"Durand ", "Martin "}},
                         Cas{"professeur", martin, ProfesseurImp, grille, 0, V{"Martin "}}}) {
        options.Infos = c.Infos;
        options.FiltreCours = c.Filtre;
        TCommentaireEquipePedagogiqueGrille commentaire(c.Ressource, rendu, options, S::Toutes(), c.Genre);
        commentaire.Construire();
        EXPECT_EQ(Professeurs(commentaire), c.Attendus) << c.Nom;
    }
}

TEST_F(EquipePedagogique, AGridCountsThePlacesInsideItsHours)
{
    const uint32_t durand = Prof("Durand"), martin = Prof("Martin"), petit = Prof("Petit");
    // The grid ends at place 9: 3 places from 8 count 2, from 9 one; a course of another day counts whole.
    CoursPlace(durand, G::Classe, classe, 8, 3);
    CoursPlace(martin, G::Classe, classe, 9, 3);
    CoursPlace(petit, G::Classe, classe, 12, 3);
    options.Infos = BitsInfosEquipe::Commentaire | BitsInfosEquipe::CoursDeLaGrille | BitsInfosEquipe::Heures;
    options.FiltreCours = BitImp(impAvecClassePourClasse);
    TCommentaireEquipePedagogiqueGrille c(classe, rendu, options, S::Toutes(), ClasseImp);
    c.Construire();
    ASSERT_EQ(Professeurs(c), (std::vector<std::string>{"Durand ", "Martin ", "Petit "}));
    EXPECT_DOUBLE_EQ(Places(c, 1), 2);
    EXPECT_DOUBLE_EQ(Places(c, 2), 1);
    EXPECT_DOUBLE_EQ(Places(c, 3), 3);
    // One blank of the name and one before the hours, against three when no hours follow.
    EXPECT_EQ(c.TexteProfesseur(1), "Durand  ") << "un blanc avant les heures";
    EXPECT_EQ(c.TexteHeures(1), "1h00   ");

    // Outside the grid's days, or of weeks the grid does not print: left out.
    rendu.JourFin = 0;
    TCommentaireEquipePedagogiqueGrille lundi(classe, rendu, options, S::Toutes(), ClasseImp);
    lundi.Construire();
    EXPECT_EQ(Professeurs(lundi), (std::vector<std::string>{"Durand ", "Martin "}));

    struct Cas {
        int32_t Debut, Longueur, Places;
    };
    // The range 2 to 9 includes both ends and cuts on either side: 3 places from 1 keep 2 and 3,
    // 12 places from 0 keep the 8 from 2 to 9, and 3 places from 4 are untouched.
    for (const Cas& k : {Cas{8, 3, 2}, Cas{9, 3, 1}, Cas{4, 3, 3}, Cas{1, 3, 2}, Cas{0, 12, 8}})
        EXPECT_EQ(PlacesDansPlageEquipe(k.Debut, k.Longueur, 2, 9), k.Places) << k.Debut << "+" << k.Longueur;
}

TEST_F(EquipePedagogique, AStudentsCommentGathersTheTeamsOfItsClassesAndParts)
{
    const uint32_t durand = Prof("Durand"), martin = Prof("Martin");
    // A teacher without a course in the class or the part, who must not appear in the student's
    // comment.
    Prof("Zola");
    CoursPlace(durand, G::Classe, classe);
    CoursPlace(martin, G::Partie, partie, 2);
    InitialiserArticleEleve();
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "DUPONT");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe, eleve, G::Classe));
    // The student belongs to the class and to its part, so the comment has two teams to gather.
    ASSERT_TRUE(CreerRelationRessourceEleve(partie, eleve, G::Partie));

    TCommentaireEquipePedagogique c(eleve, options, EleveImp);
    c.Construire();
    EXPECT_EQ(Professeurs(c), (std::vector<std::string>{"Durand ", "Martin "}));

    // The members: the class's students, the teachers of a resource and of several.
    const auto eleves = TMembresClassesEtParties::ElevesDeRessource(classe, G::Classe);
    // Element counts from 1, unlike the tables per resource at the end of this test, whose
    // accessors count from 0.
    ASSERT_EQ(eleves->NombreElements, 1);
    EXPECT_EQ(eleves->Element(1), eleve);
    EXPECT_EQ(TMembresClassesEtParties::ElevesDeRessource(durand, G::Professeur)->NombreElements, 0);
    const auto deLaPartie = TMembresClassesEtParties::ProfesseursDeRessource(partie, G::Partie, S::Toutes());
    ASSERT_EQ(deLaPartie->NombreElements, 1) << "sans les cours de sa classe";
    EXPECT_EQ(deLaPartie->Element(1), martin);
    TTableRessources deux(16);
    // The part is added before the class, yet the teachers come back in ascending number: the
    // union has its own order.
    deux.Ajouter(partie, G::Partie);
    deux.Ajouter(classe, G::Classe);
    const auto ensemble = TMembresClassesEtParties::ProfesseursDesRessources(deux, S::Toutes());
    ASSERT_EQ(ensemble->NombreElements, 2);
    EXPECT_EQ(ensemble->Element(1), std::min(durand, martin));
    EXPECT_EQ(ensemble->Element(2), std::max(durand, martin));

    TTableRessourcesImp imprimees;
    imprimees.Ajouter(classe, ClasseImp);
    imprimees.Ajouter(partie, PartieImp);
    const auto parRessource = TMembresClassesEtParties::TableProfesseursParRessource(imprimees, S::Toutes());
    ASSERT_EQ(parRessource->Nombre(), 2u);
    // Entries keep the order in which the resources were added, so index 1 is the part. Its table
    // holds the part's teacher without those of its class.
    EXPECT_EQ(parRessource->Genre(1), PartieImp);
    ASSERT_NE(parRessource->Table(1), nullptr);
    ASSERT_EQ(parRessource->Table(1)->Nombre(), 1u);
    EXPECT_EQ(parRessource->Table(1)->Ressource(0), martin);
    EXPECT_EQ(parRessource->Table(1)->Genre(0), ProfesseurImp);
}

TEST_F(EquipePedagogique, ColumnsAndRowsAcrossThePageSubjectsInBold)
{
    for (const char* nom : {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg"})
        CoursPlace(Prof(nom), G::Classe, classe);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    QFont police(QStringLiteral("Liberation Mono"));
    police.setPixelSize(20);
    p.setFont(police);
    // The expected widths multiply the advance of a single letter, which is right in a font whose
    // characters share one width.
    const int32_t car = p.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    TCommentaireEquipePedagogique c(classe, options, ClasseImp);
    c.Construire();
    ASSERT_EQ(c.NombreLignes(), 7);
    // "Aa " and three blanks: 6 characters the widest line.
    const int32_t large = 6 * car;
    ASSERT_EQ(c.LargeurLigneMax(p), large);
    // Three widths and a third hold 3 columns, and 7 teachers in 3 columns need 3 rows.
    c.Disposer(p, 3 * large + large / 3);
    EXPECT_EQ(c.NombreColonnes, 3);
    EXPECT_EQ(c.NombreRangees, 3);
    // One pixel less than the widest line: no column fits, and the rows are 0 as well instead of
    // coming from a division by 0.
    c.Disposer(p, large - 1);
    EXPECT_EQ(c.NombreColonnes, 0);
    EXPECT_EQ(c.NombreRangees, 0);

    // With the subjects, they are measured in bold.
    const uint32_t maths = Matiere("MATHS");
    CoursPlace(Prof("Hh"), G::Classe, classe, 4, 2, maths);
    options.Infos = BitsInfosEquipe::Commentaire | BitsInfosEquipe::Matieres;
    TCommentaireEquipePedagogique m(classe, options, ClasseImp);
    m.Construire();
    ASSERT_EQ(m.NombreLignes(), 8);
    QFont gras = police;
    gras.setBold(true);
    // The painter still has the plain font, so the comment has to measure the subject in bold by
    // itself and add it to the plain 6 characters of the name.
    const int32_t attendu = 6 * car + QFontMetrics(gras).horizontalAdvance(QStringLiteral("MATHS: "));
    EXPECT_EQ(m.LargeurLigneMax(p), attendu);
}

} // namespace equipe_pedagogique_test
