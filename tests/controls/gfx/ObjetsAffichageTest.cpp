#include "controls/gfx/ObjetsAffichage.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ABS (tabs PROF: GRILLE, LISTE; ELEVE: FICHE) and GEP (tab IMPORT: SCONET).
class Espace : public ::testing::Test {
protected:
    Espace()
    {
        abs = new TGroupeDeTravail(&groupes, "ABS");
        prof = new TOnglet(abs->Onglets(), "PROF");
        grille = new TAffichage(prof->Affichages(), "GRILLE");
        liste = new TAffichage(prof->Affichages(), "LISTE");
        eleve = new TOnglet(abs->Onglets(), "ELEVE");
        fiche = new TAffichage(eleve->Affichages(), "FICHE");
        gep = new TGroupeDeTravail(&groupes, "GEP");
        import = new TOnglet(gep->Onglets(), "IMPORT");
        sconet = new TAffichage(import->Affichages(), "SCONET");
        for (TObjetAffichage* o : std::vector<TObjetAffichage*>{abs, prof, grille, liste, eleve, fiche, gep, import,
                                                                 sconet}) {
            Ecouter(o);
        }
    }

    void Ecouter(TObjetAffichage* o)
    {
        o->OnActivation = [this](TObjetAffichage* x, bool effectif, bool demande) {
            journal.push_back("+" + x->Chemin() + (effectif ? " e" : "") + (demande ? " d" : ""));
        };
        o->OnDesactivation = [this](TObjetAffichage* x, bool drapeau) {
            journal.push_back("-" + x->Chemin() + (drapeau ? " e" : ""));
        };
    }

    TGroupesDeTravail groupes;
    TGroupeDeTravail *abs, *gep;
    TOnglet *prof, *eleve, *import;
    TAffichage *grille, *liste, *fiche, *sconet;
    std::vector<std::string> journal;
};

TEST_F(Espace, AddingRefusesAnIdentifierPresentInAnyCase)
{
    auto* doublon = new TOnglet(abs->Onglets(), "Prof");
    EXPECT_EQ(doublon->Collection(), nullptr);
    EXPECT_EQ(abs->Onglets()->Ajouter(doublon), -1);
    EXPECT_EQ(abs->Onglets()->Nombre(), 2);
    EXPECT_EQ(abs->Onglets()->ParNom("prof"), prof);
    EXPECT_EQ(abs->Onglets()->OngletParNom("eLeVe"), eleve);
    EXPECT_EQ(abs->Onglets()->Element(2), nullptr);
    EXPECT_EQ(abs->Onglets()->Element(-1), nullptr);
    EXPECT_EQ(doublon->Index(), -1);
    delete doublon;
}

TEST_F(Espace, PathsAndLookups)
{
    EXPECT_EQ(grille->Chemin(), "ABS.PROF.GRILLE");
    EXPECT_EQ(prof->Chemin(), "ABS.PROF");
    EXPECT_EQ(TGroupesDeTravail::CheminAffichage("ABS", "", "GRILLE"), "ABS");
    EXPECT_EQ(TGroupesDeTravail::CheminAffichage("ABS", "PROF", ""), "ABS.PROF");
    EXPECT_TRUE(grille->CorrespondA("ABS", "PROF", "GRILLE"));
    EXPECT_FALSE(grille->CorrespondA("abs", "PROF", "GRILLE"));
    EXPECT_EQ(groupes.OngletParChemin("ABS"), nullptr);
    EXPECT_EQ(groupes.OngletParChemin("ABS.PROF.GRILLE"), prof);
    EXPECT_EQ(groupes.OngletParChemin("gep.import"), import);
    EXPECT_EQ(groupes.OngletParChemin(""), nullptr);
    EXPECT_EQ(grille->NomOnglet(), "PROF");
    EXPECT_EQ(grille->CheminOnglet(), "ABS.PROF");
    EXPECT_EQ(grille->NomGroupeDeTravail(), "ABS");
    EXPECT_EQ(prof->GroupeDeTravail(), abs);
    EXPECT_EQ(abs->Parent(), nullptr);

    TAffichage seul(nullptr, "SEUL");
    EXPECT_EQ(seul.Chemin(), "SEUL");
    EXPECT_EQ(seul.NomOnglet(), "");
    EXPECT_EQ(seul.CheminOnglet(), "");
    EXPECT_EQ(seul.Index(), -1);
    EXPECT_EQ(seul.IndexVisible(), -1);
    EXPECT_FALSE(seul.EstCourant());
}

TEST_F(Espace, ActivatingWithParentsSetsEachLevelAfterItsDeactivation)
{
    ASSERT_TRUE(fiche->Activer(true, false));
    journal.clear();

    ASSERT_TRUE(liste->Activer(true, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"-ABS e", "-ABS.ELEVE e", "-ABS.ELEVE.FICHE e", "+ABS e",
                                                 "-ABS.ELEVE", "-ABS.ELEVE.FICHE", "+ABS.PROF e",
                                                 "+ABS.PROF.LISTE e d"}));
    EXPECT_EQ(groupes.GroupeCourant(), abs);
    EXPECT_EQ(abs->Onglets()->OngletCourant(), prof);
    EXPECT_EQ(prof->Affichages()->AffichageCourant(), liste);
    EXPECT_EQ(eleve->Affichages()->AffichageCourant(), fiche);
}

TEST_F(Espace, ActivatingAnAncestorTellsItsCurrentChildrenAfterIt)
{
    ASSERT_TRUE(grille->Activer(true, false));
    ASSERT_TRUE(sconet->Activer(true, false));
    journal.clear();

    ASSERT_TRUE(abs->Activer(false, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"-GEP e", "-GEP.IMPORT e", "-GEP.IMPORT.SCONET e", "+ABS e d",
                                                 "+ABS.PROF e", "+ABS.PROF.GRILLE e"}));
}

TEST_F(Espace, ReactivatingTheCurrentObjectFiresBothEvents)
{
    ASSERT_TRUE(grille->Activer(false, false));
    journal.clear();
    ASSERT_TRUE(grille->Activer(false, true));
    EXPECT_EQ(journal, (std::vector<std::string>{"-ABS.PROF.GRILLE e", "+ABS.PROF.GRILLE e d"}));
}

TEST_F(Espace, AVetoAnywhereChangesNothingUnlessVetoesAreOff)
{
    ASSERT_TRUE(fiche->Activer(true, false));
    std::vector<std::string> demandes;
    abs->OnAvantActivation = [&](TObjetAffichage* x, bool, bool& accepte) {
        demandes.push_back(x->Identifiant());
        accepte = false;
    };
    grille->OnAvantActivation = [&](TObjetAffichage* x, bool, bool&) { demandes.push_back(x->Identifiant()); };
    journal.clear();

    EXPECT_FALSE(grille->Activer(true, true));
    EXPECT_EQ(demandes, std::vector<std::string>{"ABS"});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(abs->Onglets()->Courant(), eleve);
    EXPECT_EQ(prof->Affichages()->Courant(), nullptr);

    ActivationSansControle = true;
    const bool accepte = grille->Activer(true, true);
    ActivationSansControle = false;
    EXPECT_TRUE(accepte);
    EXPECT_EQ(demandes, std::vector<std::string>{"ABS"});
    EXPECT_TRUE(grille->EstCourant());
    EXPECT_TRUE(prof->EstCourant());
}

TEST_F(Espace, AnotherAccessibleObjectMayBeAnAncestorsSibling)
{
    EXPECT_EQ(grille->AutreAccessible(), liste);
    liste->Visible = false;
    EXPECT_EQ(grille->AutreAccessible(), eleve);
    eleve->Actif = false;
    EXPECT_EQ(grille->AutreAccessible(), gep);
    eleve->Actif = true;
    abs->Visible = false;
    // A hidden workgroup sends the question up at once.
    EXPECT_EQ(grille->AutreAccessible(), gep);
    EXPECT_EQ(gep->AutreAccessible(), nullptr);
    EXPECT_FALSE(grille->EstAccessible());
}

TEST_F(Espace, VisibleIndexCountsOnlyVisibleObjects)
{
    auto* troisieme = new TOnglet(abs->Onglets(), "SALLE");
    prof->Visible = false;
    EXPECT_EQ(troisieme->Index(), 2);
    EXPECT_EQ(troisieme->IndexVisible(), 1);
    EXPECT_EQ(abs->Onglets()->NombreVisibles(), 2);
}

TEST_F(Espace, UpdateAsksEachObjectAndDescendsOnlyIntoAccessibleOnes)
{
    std::vector<std::string> vus;
    int contexte = 0;
    for (TObjetAffichage* o : std::vector<TObjetAffichage*>{abs, prof, grille, gep, import}) {
        o->OnMiseAJour = [&](void* c, TObjetAffichage* x, bool& change) {
            EXPECT_EQ(c, &contexte);
            vus.push_back(x->Identifiant());
            if (x == gep) {
                x->Actif = false;
            }
            change = x == grille;
        };
    }
    bool change = false;
    groupes.MettreAJour(&contexte, change);
    EXPECT_TRUE(change);
    EXPECT_EQ(vus, (std::vector<std::string>{"ABS", "PROF", "GRILLE", "GEP"}));
}

TEST(DecouperTexte, SkipsRunsOfSeparators)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(DecouperTexte("..A..B.", '.'), (V{"A", "B"}));
    EXPECT_EQ(DecouperTexte("..A..B..", '.'), (V{"A", "B", ""}));
    EXPECT_EQ(DecouperTexte("", '.'), V{});
    EXPECT_EQ(DecouperTexte("ABS.PROF.GRILLE", '.'), (V{"ABS", "PROF", "GRILLE"}));
    EXPECT_TRUE(TCollectionAffichage::DansListe("ABS", {"GEP", "ABS"}));
    EXPECT_FALSE(TCollectionAffichage::DansListe("abs", {"GEP", "ABS"}));
    EXPECT_EQ(TCollectionAffichage::JoindreNoms("A", "B"), "A.B");
}

TEST_F(Espace, ColoursComeFromTheWorkgroupsSet)
{
    TJeuxCouleurs jeu;
    for (int i = 0; i < 7; ++i) {
        jeu.Couleurs[static_cast<size_t>(i)] = 0x100 * (i + 1);
    }
    abs->FixerJeuxCouleurs(jeu);
    EXPECT_EQ(abs->CouleurActive(), 0x600);
    EXPECT_EQ(abs->CouleurClaire(), 0x400);
    EXPECT_EQ(abs->CouleurBordure(), 0x100);
    EXPECT_EQ(prof->CouleurActive(), 0x400);
    EXPECT_EQ(prof->CouleurSelection(), 0x600);
    EXPECT_EQ(grille->CouleurActive(), 0x600);
    EXPECT_EQ(grille->CouleurClaire(), clBtnFace);
    EXPECT_EQ(grille->CouleurSelection(), clHighlight);

    TOnglet seul(nullptr, "X");
    EXPECT_EQ(seul.CouleurActive(), 0);
    EXPECT_EQ(seul.CouleurBordure(), clHighlight);
    EXPECT_EQ(abs->Icone(), nullptr);
}

TEST_F(Espace, TheIconIsThePicturesFifthSquare)
{
    // Five squares of 4: the fifth is green with a transparent pixel.
    auto* image = new QImage(20, 4, QImage::Format_ARGB32);
    image->fill(Qt::red);
    for (int x = 16; x < 20; ++x) {
        for (int y = 0; y < 4; ++y) {
            image->setPixelColor(x, y, Qt::green);
        }
    }
    image->setPixelColor(17, 1, Qt::transparent);
    EXPECT_TRUE(grille->ImagePropre());
    grille->RemplacerImage(image);
    EXPECT_TRUE(grille->ImagePropre());
    grille->Transparent = false;

    const TIconeAffichage* icone = grille->Icone();
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->Image->size(), QSize(4, 4));
    EXPECT_EQ(icone->Image->pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(icone->Image->pixelColor(1, 1), QColor(Qt::magenta));
    EXPECT_FALSE(icone->Transparent);
    EXPECT_EQ(icone->CouleurTransparente, clFuchsia);
    EXPECT_EQ(grille->Icone(), icone);

    // A shared picture is its giver's; the icon already built stays.
    QImage partagee(10, 2, QImage::Format_ARGB32);
    grille->AffecterImage(&partagee);
    EXPECT_FALSE(grille->ImagePropre());
    EXPECT_EQ(grille->Icone(), icone);

    QImage etroite(8, 2, QImage::Format_ARGB32);
    liste->AffecterImage(&etroite);
    EXPECT_EQ(liste->Icone(), nullptr);
}

} // namespace
