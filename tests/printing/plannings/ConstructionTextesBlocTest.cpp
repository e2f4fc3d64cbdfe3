#include "printing/plannings/ConstructionTextesBloc.h"

#include "forecast/tables/WinPonderation.h"
#include "model/calendar/Alternances.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <map>

namespace construction_textes_bloc_test {

// Every character half the font height wide.
int32_t Mesure(const QString& texte, int32_t hauteur, bool)
{
    return int32_t(texte.size()) * hauteur / 2;
}

// The placement school: MARTIN and DURAND, the classes 6A (parts 6A1, 6A2) and 6B, the group Latin, the rooms
// Sciences (a group holding S101), S101 and Gymnase. c1: MARTIN, 6A, S101; c3: DURAND, 6A, Latin; c4: DURAND,
// 6A1, Sciences; c10: Latin, Gymnase, no teacher.
class ConstructionTextesBlocTest : public vok::test::EcolePlacement {
protected:
    TEtatPlanning etat;
    TContexteTextesBloc contexte;
    uint32_t maths = 0;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATH", "Maths"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        for (uint32_t cours : {c1, c3, c4, c10})
            Modifier(cours, [&](TCours& c) { c.Matiere = maths; });
        etat.MaxCoursParGroupe = 15;
    }
    template <class F>
    static void Modifier(uint32_t cours, F&& f)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        f(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    std::vector<TTexteBloc> Textes(uint8_t genre, uint32_t ressource, uint32_t cours)
    {
        etat.GenreImprime = genre;
        etat.RessourceImprimee = ressource;
        std::vector<TTexteBloc> textes;
        EXPECT_TRUE(ConstruireTextesDuBloc(cours, textes, etat, contexte));
        EXPECT_EQ(etat.GenreImprime, genre);
        EXPECT_EQ(etat.RessourceImprimee, ressource);
        EXPECT_FALSE(etat.TraitementClasseDePartie);
        EXPECT_EQ(XiNumeroCourant(TableDeGenreRessource(genre)), ressource) << "la ressource imprimée courante";
        return textes;
    }
    // The names of a record, genre by genre, the empty genres left out: "genre:name name".
    static std::vector<std::string> Noms(const TTexteBloc& t)
    {
        std::vector<std::string> noms;
        for (size_t g = 0; g < t.Noms.size(); ++g)
            if (!t.Noms[g].isEmpty())
                noms.push_back(std::to_string(g) + ":" + t.Noms[g].join(' ').toStdString());
        return noms;
    }
    uint32_t RelationDe(uint8_t genre, uint32_t ressource, uint32_t cours)
    {
        EXPECT_TRUE(ChercherRelationCoursRessource(genre, ressource, cours));
        return RelationCourante();
    }
    using N = std::vector<std::string>;
};

TEST_F(ConstructionTextesBlocTest, EachGenreSeesTheOtherResourcesOfTheCourse)
{
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        uint32_t Ressource, Cours;
        N Attendus;
    };
    const std::vector<Cas> table = {
        {"professeur : la classe mène, la salle suit", GProf, prof1, c1, {"2:6A", "4:S101"}},
        {"classe : le professeur mène, sa salle ajoutée, pas la classe", GClasse, classe1, c1, {"0:MARTIN", "4:S101"}},
        {"salle : le professeur et la classe", GSalle, salle1, c1, {"0:MARTIN", "2:6A"}},
        {"groupe : ni groupe, ni classe", GGroupe, groupe, c3, {"0:DURAND"}},
        {"classe : pas le groupe qui ne la contient pas", GClasse, classe1, c3, {"0:DURAND"}},
        {"partie, par sa classe : la salle", GPartie, partie1, c4, {"0:DURAND", "4:Sciences"}},
        {"sans professeur, vu de la salle : le groupe mène", GSalle, salle2, c10, {"1:Latin"}},
        {"sans professeur, vu du groupe : la salle seule", GGroupe, groupe, c10, {"4:Gymnase"}},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.Nom);
        const std::vector<TTexteBloc> textes = Textes(c.Genre, c.Ressource, c.Cours);
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(Noms(textes[0]), c.Attendus);
        EXPECT_EQ(textes[0].Matiere, "Maths");
        EXPECT_EQ(textes[0].RangSalles, c.Genre == GSalle ? 2 : 4) << "les classes en italique au planning des salles";
    }
}

TEST_F(ConstructionTextesBlocTest, HiddenGenresAndTheLeadsName)
{
    etat.SansSalles = true;
    EXPECT_EQ(Noms(Textes(GProf, prof1, c1)[0]), (N{"2:6A"}));
    etat.SansSalles = false;
    etat.SansClasses = true;
    const TTexteBloc t = Textes(GProf, prof1, c1)[0];
    EXPECT_FALSE(t.AvecPrincipale);
    EXPECT_EQ(t.GenrePrincipal, GClasse) << "la classe mène toujours, sans être nommée";
    EXPECT_EQ(Noms(t), (N{"4:S101"}));
    etat.SansClasses = false;
    etat.SansProfesseurs = true;
    EXPECT_EQ(Noms(Textes(GClasse, classe1, c1)[0]), (N{"4:S101"}));
    etat.SansProfesseurs = false;
    etat.SansMatiere = true;
    EXPECT_EQ(Textes(GClasse, classe1, c1)[0].Matiere, "");
}

TEST_F(ConstructionTextesBlocTest, TeachersOfOtherSubjectsEachLeadARecord)
{
    const uint32_t cours = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
    Modifier(cours, [&](TCours& c) { c.Matiere = maths; });
    std::vector<TTexteBloc> textes = Textes(GClasse, classe2, cours);
    ASSERT_EQ(textes.size(), 1u) << "la même matière, tout le cours chacun : un enregistrement";
    EXPECT_EQ(Noms(textes[0]), (N{"0:MARTIN DURAND"})) << "le premier mène, les autres suivent";

    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(ModifierMatiereRelation(RelationDe(GProf, prof2, cours), physique));
    textes = Textes(GClasse, classe2, cours);
    ASSERT_EQ(textes.size(), 2u);
    std::map<std::string, QString> matieres;
    for (const TTexteBloc& t : textes)
        matieres[Noms(t).at(0)] = t.Matiere;
    EXPECT_EQ(matieres, (std::map<std::string, QString>{{"0:MARTIN", "Maths"}, {"0:DURAND", "Physique"}}));
    // The teacher's planning takes the subject of the teacher's relation.
    EXPECT_EQ(Textes(GProf, prof2, cours)[0].Matiere, "Physique");
    // Also when the teacher's course has no class nor room.
    ASSERT_TRUE(ModifierMatiereRelation(RelationDe(GProf, prof2, c11), physique));
    const TTexteBloc seul = Textes(GProf, prof2, c11)[0];
    EXPECT_EQ(seul.Matiere, "Physique");
    EXPECT_EQ(Noms(seul), N{});
}

TEST_F(ConstructionTextesBlocTest, GroupNamesOfTheTeachers)
{
    const uint32_t cours = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
    ASSERT_TRUE(ModifierNomGroupeRelation(RelationDe(GProf, prof1, cours), "G1"));
    etat.NomDesGroupes = true;
    const TTexteBloc t = Textes(GProf, prof1, cours)[0];
    EXPECT_EQ(t.NomGroupe, "G1");
    EXPECT_EQ(Noms(t), (N{"2:G1"})) << "le nom du groupe à la place de ses membres";
    const std::vector<TTexteBloc> classe = Textes(GClasse, classe2, cours);
    ASSERT_FALSE(classe.empty());
    bool martin = false;
    for (const TTexteBloc& r : classe)
        for (const QStringList& genre : r.Noms)
            martin = martin || genre.contains("MARTIN G1");
    EXPECT_TRUE(martin) << "le professeur suivi du nom de son groupe";
    etat.NomDesGroupes = false;
    EXPECT_EQ(Noms(Textes(GProf, prof1, cours)[0]), (N{"2:6B"}));
}

TEST_F(ConstructionTextesBlocTest, NamesOnlyOfResourcesTakingTheCourseOverThePeriod)
{
    const uint32_t cours = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle1, GSalle, SemainesA()));
    contexte.SemainesPeriode = SemainesB();
    EXPECT_EQ(Noms(Textes(GProf, prof1, cours)[0]), (N{"2:6A"})) << "la salle des seules semaines A";
    contexte.SemainesPeriode = SemainesA();
    EXPECT_EQ(Noms(Textes(GProf, prof1, cours)[0]), (N{"2:6A", "4:S101"}));
}

TEST_F(ConstructionTextesBlocTest, ExtrasOfTheRecords)
{
    ASSERT_TRUE(ExistePonderationDeValeur(2, 1) || CreerPonderation(2, 1, false));
    ASSERT_TRUE(ChercherPonderationDeValeur(2, 1));
    const uint32_t double_ = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerAlternance("Q3", 18, 0, S::Toutes()));
    const uint32_t q3 = AlternanceCourante();
    ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceQ()));
    const uint32_t q = AlternanceCourante();

    Modifier(quinzaine, [&](TCours& c) { c.Alternance = q; });
    TTexteBloc t = Textes(GClasse, classe2, quinzaine)[0];
    EXPECT_EQ(t.Alternance, "") << "la quinzaine standard sur toutes les semaines";
    EXPECT_FALSE(PonderationDessinee(t)) << "la pondération du cours, de coefficient 1";
    Modifier(quinzaine, [&](TCours& c) {
        c.Alternance = q3;
        c.Ponderation = double_;
    });
    t = Textes(GClasse, classe2, quinzaine)[0];
    EXPECT_EQ(t.Alternance, "Q3");
    EXPECT_TRUE(PonderationDessinee(t));
    EXPECT_EQ(t.CoefficientPonderation, 2);
    etat.SansAlternance = etat.SansPonderation = true;
    t = Textes(GClasse, classe2, quinzaine)[0];
    EXPECT_EQ(t.Alternance, "");
    EXPECT_EQ(t.Ponderation, "");
}

// The measuring over records built from the base.
TEST_F(ConstructionTextesBlocTest, BuiltRecordsMeasured)
{
    // A subject and three resources: the class leads, the other class and the room follow.
    const uint32_t cours = Cours(2, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}, {GSalle, salle1}});
    Modifier(cours, [&](TCours& c) { c.Matiere = maths; });
    etat.HauteurPolice = 10;
    etat.HauteurPoliceMin = 4;
    etat.ReductionRapide = false;
    etat.SeuilBloc = 10;
    std::vector<TTexteBloc> textes = Textes(GProf, prof1, cours);
    ASSERT_EQ(textes.size(), 1u);
    ASSERT_EQ(Noms(textes[0]), (N{"2:6A 6B", "4:S101"}));
    // 30 wide at height 10: six characters a line. Simple: Maths, 6A 6B, S101, the gap; packed: "Maths,", "6A 6B",
    // "S101"; neither holds in 24.
    TMesureBloc m = MesurerTextesBloc(textes, 0, 30, 0, 24, 2, false, false, 1, etat, Mesure);
    EXPECT_TRUE(m.Ajuster);
    EXPECT_FALSE(m.Repartir);
    etat.HauteurPolice = HauteurPoliceReduite(etat.HauteurPolice, etat.HauteurPoliceMin, etat.ReductionRapide);
    m = MesurerTextesBloc(textes, 0, 30, 0, 24, 2, false, false, 1, etat, Mesure);
    EXPECT_FALSE(m.Ajuster) << "à la police réduite, réparties sur trois lignes";
    EXPECT_EQ(textes[0].Renvoi, 0u);

    // At the smallest font, narrower than the threshold: a reference number, no text drawn.
    etat.HauteurPolice = etat.HauteurPoliceMin;
    etat.NumeroRenvoi = 0;
    m = MesurerTextesBloc(textes, 0, 8, 0, 100, 2, false, false, 1, etat, Mesure);
    EXPECT_FALSE(m.Repartir);
    EXPECT_EQ(textes[0].Renvoi, 1u);
    EXPECT_FALSE(textes[0].Debordement);

    // Sixteen courses in the group: the block's records overflow, one number for them all.
    const uint32_t autre = Cours(2, {{GProf, prof2}, {GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(ModifierMatiereRelation(RelationDe(GProf, prof2, autre), maths));
    textes = Textes(GClasse, classe1, autre);
    ASSERT_EQ(textes.size(), 2u);
    etat.NumeroRenvoi = 4;
    MarquerRenvoi(textes, 0, 16, etat);
    for (const TTexteBloc& t : textes) {
        EXPECT_TRUE(t.Debordement);
        EXPECT_EQ(t.Renvoi, 4u);
    }
}

TEST_F(ConstructionTextesBlocTest, RecordsSentToAReferenceNumberSorted)
{
    auto texte = [](uint32_t renvoi, uint8_t moitie, uint8_t genre, uint32_t ressource, const char* matiere) {
        TTexteBloc t;
        t.Renvoi = renvoi;
        t.AlternanceBloc = moitie;
        t.GenrePrincipal = genre;
        t.RessourcePrincipale = ressource;
        t.Matiere = QString::fromUtf8(matiere);
        return t;
    };
    std::vector<TTexteBloc> tries;
    TrierTextesBlocs({texte(2, 2, 0, 5, "a"), texte(0, 2, 0, 1, "b"), texte(1, 1, 4, 3, "c")}, tries, etat);
    etat.SansMatiere = true;
    TrierTextesBlocs({texte(1, 0, 2, 9, "d"), texte(1, 1, 0, 7, "e"), texte(2, 2, 0, 5, "f")}, tries, etat);
    std::vector<std::string> ordre;
    for (const TTexteBloc& t : tries)
        ordre.push_back(std::to_string(t.Renvoi) + "/" + std::to_string(t.AlternanceBloc) + "/" +
                        std::to_string(t.GenrePrincipal) + ":" + t.Matiere.toStdString());
    EXPECT_EQ(ordre, (std::vector<std::string>{"1/0/2:", "1/1/0:", "1/1/4:c", "2/2/0:a", "2/2/0:"}))
        << "sans numéro, pas copié ; les égaux dans l'ordre d'arrivée";
}

TEST_F(ConstructionTextesBlocTest, AStudentOfAPartSeesThePartsPlanning)
{
    InitialiserArticleEleve();
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "BLANC");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe1, eleve, GClasse));
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, eleve, GPartie));
    etat.SansGroupes = true;
    EXPECT_EQ(Noms(Textes(GClasse, classe1, c4)[0]), (N{"0:DURAND", "3:6A1", "4:Sciences"})) << "la classe";
    contexte.Eleve = eleve;
    EXPECT_EQ(Noms(Textes(GClasse, classe1, c4)[0]), (N{"0:DURAND", "4:Sciences"})) << "la partie de l'élève";
    etat.SansGroupes = false;
    EXPECT_EQ(Noms(Textes(GClasse, classe1, c4)[0]), (N{"0:DURAND", "3:6A1", "4:Sciences"}))
        << "ses parties qui suivent le cours";
}

} // namespace construction_textes_bloc_test
