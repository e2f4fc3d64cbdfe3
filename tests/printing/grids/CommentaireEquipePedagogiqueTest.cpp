#include "printing/grids/CommentaireEquipePedagogique.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "support/TablesDeTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <map>

namespace equipe_pedagogique_test {

// The team rows stand for those of the lists' teaching team ("lists/EquipePedagogique", not built yet): fixed
// rows per resource, the calls recorded.
class CommentaireDeTest : public TCommentaireEquipePedagogique {
public:
    using TCommentaireEquipePedagogique::TCommentaireEquipePedagogique;
    std::map<std::pair<uint8_t, uint32_t>, TLignesEquipeImp> Equipes;
    std::vector<std::tuple<uint8_t, uint32_t, bool>> Appels;

protected:
    std::unique_ptr<TLignesEquipeImp> CreerInfos(uint8_t genre, uint32_t ressource, bool sansSousRessources) override
    {
        Appels.emplace_back(genre, ressource, sansSousRessources);
        return std::make_unique<TLignesEquipeImp>(Equipes[{genre, ressource}]);
    }
};

class EquipePedagogique : public vok::test::TablesDeTest {
protected:
    EquipePedagogique() : TablesDeTest(32, {}) {}
    static uint32_t Professeur(const char* nom, const char* prenom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, prenom));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
};

TEST_F(EquipePedagogique, TheLinesOfTheTeam)
{
    const uint32_t durand = Professeur("Durand", "Anne"), martin = Professeur("Martin", "Paul");
    const uint16_t commentaire = BitsInfosEquipe::Commentaire;
    // FormatNomProf 1 (the code) for teachers without a code: the surname, the default form.
    CommentaireDeTest c(7, GenreRessource::Classe, commentaire | BitsInfosEquipe::Matieres, 1, 0);
    c.Equipes[{GenreRessource::Classe, 7}] = {{durand, " Mathématiques ", 1.0 / 6, false},
                                               {martin, "", 0, true},
                                               {martin, "Histoire", 0.125, true}};
    c.Construire();
    ASSERT_EQ(c.NombreLignes(), 2) << "une ligne de professeur principal sans heures n'est pas imprimée";
    EXPECT_EQ(c.Lignes[1].Professeur, NomCompletProfesseur(durand, 0) + " ");
    EXPECT_EQ(c.Lignes[1].Professeur, "Durand ");
    EXPECT_EQ(c.TexteMatiere(1), "Mathématiques: ");
    EXPECT_EQ(c.TexteProfesseur(1), "Durand    ") << "trois blancs sans les heures";
    EXPECT_EQ(c.Appels, (std::vector<std::tuple<uint8_t, uint32_t, bool>>{{GenreRessource::Classe, 7, false}}));

    // The name forms by civility (2), first name (8) and initial (16).
    for (auto [format, forme] : std::initializer_list<std::pair<uint8_t, int32_t>>{
             {2, 7}, {2 | 8 | 16, 6}, {2 | 8, 5}, {0, 0}, {4, 0}, {8 | 16, 3}, {8, 2}}) {
        CommentaireDeTest f(7, GenreRessource::Classe, commentaire, format, 0);
        EXPECT_EQ(f.TexteProfesseurCommentaire(durand), NomCompletProfesseur(durand, forme) + " ") << int(format);
    }
}

TEST_F(EquipePedagogique, WhichTeamsAClassOrAPartGrid)
{
    const uint16_t grille = BitsInfosEquipe::Commentaire | BitsInfosEquipe::CoursDeLaGrille;
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        uint16_t Infos;
        uint8_t Filtre;
        int Appels;         // 0 or 1
        bool SansSous;
    };
    for (const Cas& c : {Cas{"classe, ni ses cours ni ceux de ses parties", GenreRessource::Classe, grille, 0, 0,
                             false},
                         Cas{"classe, ses cours seuls", GenreRessource::Classe, grille, 1 << 1, 1, true},
                         Cas{"classe et parties", GenreRessource::Classe, grille, (1 << 1) | (1 << 2), 1, false},
                         Cas{"classe, toute l'année", GenreRessource::Classe, BitsInfosEquipe::Commentaire, 0, 1,
                             false},
                         Cas{"partie", GenreRessource::Partie, grille, 0, 1, true},
                         Cas{"partie avec sa classe", GenreRessource::Partie, grille, 1 << 3, 1, false}}) {
        CommentaireDeTest commentaire(3, c.Genre, c.Infos, 0, c.Filtre);
        commentaire.Construire();
        ASSERT_EQ(static_cast<int>(commentaire.Appels.size()), c.Appels) << c.Nom;
        if (c.Appels == 1)
            EXPECT_EQ(std::get<2>(commentaire.Appels[0]), c.SansSous) << c.Nom;
    }
}

TEST_F(EquipePedagogique, AStudentsCommentGathersTheTeamsOfItsClassesAndParts)
{
    const uint32_t durand = Professeur("Durand", "Anne"), martin = Professeur("Martin", "Paul");
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("Anglais", classe, XiNumeroCourant(cadre::Handle(TablePartition)), true));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    InitialiserArticleEleve();
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "DUPONT");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe, eleve, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationRessourceEleve(partie, eleve, GenreRessource::Partie));

    CommentaireDeTest c(eleve, 5, BitsInfosEquipe::Commentaire, 0, 0);
    c.Equipes[{GenreRessource::Classe, classe}] = {{durand, "", 0.1, false}};
    c.Equipes[{GenreRessource::Partie, partie}] = {{martin, "", 0.05, false}};
    c.Construire();
    EXPECT_EQ(c.Appels, (std::vector<std::tuple<uint8_t, uint32_t, bool>>{{GenreRessource::Classe, classe, true},
                                                                         {GenreRessource::Partie, partie, true}}));
    ASSERT_EQ(c.NombreLignes(), 2);
    EXPECT_EQ(c.Lignes[1].Professeur, "Durand ");
    EXPECT_EQ(c.Lignes[2].Professeur, "Martin ");
}

TEST(EquipePedagogiqueGrille, PlacesWithinTheGridsHours)
{
    const TPlageEquipeImp plage{2, 9};
    struct Cas {
        int32_t Debut, Longueur, Places;
    };
    for (const Cas& c : {Cas{8, 3, 2}, Cas{9, 3, 1}, Cas{4, 3, 3}, Cas{1, 3, 2}, Cas{0, 12, 8}})
        EXPECT_EQ(PlacesDansPlageEquipe(c.Debut, c.Longueur, plage), c.Places) << c.Debut << "+" << c.Longueur;
}

TEST_F(EquipePedagogique, ColumnsAndRowsAcrossThePage)
{
    const uint32_t durand = Professeur("Durand", "Anne");
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    QFont police(QStringLiteral("Liberation Mono"));
    police.setPixelSize(20);
    p.setFont(police);
    const int32_t car = p.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    CommentaireDeTest c(1, GenreRessource::Classe, BitsInfosEquipe::Commentaire, 0, 0);
    for (int i = 0; i < 7; ++i)
        c.Equipes[{GenreRessource::Classe, 1}].push_back({durand, "", 0.1, false});
    c.Construire();
    ASSERT_EQ(c.NombreLignes(), 7);
    // "Durand " and three blanks: 10 characters the widest line.
    const int32_t large = 10 * car;
    ASSERT_EQ(c.LargeurLigneMax(p), large);
    c.Disposer(p, 3 * large + large / 3);
    EXPECT_EQ(c.NombreColonnes, 3);
    EXPECT_EQ(c.NombreRangees, 3);
    c.Disposer(p, large - 1);
    EXPECT_EQ(c.NombreColonnes, 0);
    EXPECT_EQ(c.NombreRangees, 0);
}

} // namespace equipe_pedagogique_test
