#include "settings/ui/FrameParametrePreferencesCouleurs.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/forms/QxSkinForm.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "framework/files/UtilitaireXML.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FrameDemoCouleurs.h"
#include "settings/ui/GroupesParametres.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class PageCouleurs : public ::testing::Test {
protected:
    TGroupesDeTravailVOK groupes;
    TGroupesParametres parametres;

    PageCouleurs()
    {
        groupes.CreerGroupesDeTravail(false);
        groupes.FixerCourant(groupes.GroupeVOK("VOK"));
        FixerGroupesDeTravailVOK(&groupes);
        parametres.Construire();
        FixerGroupesParametres(&parametres);
        // Another test of the program may have put a page of its own in its place.
        InscrireFrameParametrePreferencesCouleurs();
    }
    ~PageCouleurs() override
    {
        FixerGroupesParametres(nullptr);
        FixerGroupesDeTravailVOK(nullptr);
        FixerAffichageEnGris(false);
    }

    // Opens the parameters window on the page, runs `pendant` on both, then closes the window as its button does.
    void Ouvrir(const std::function<void(TFicheParametresPrincipale&, TFrameParametrePreferencesCouleurs&)>& pendant)
    {
        vok::test::RepondreAuxModales([] { OuvrirParametres(false, "PREF", "COULEURS"); },
                                      [&](QWidget& modale) {
                                          auto& fiche = dynamic_cast<TFicheParametresPrincipale&>(modale);
                                          auto* page = dynamic_cast<TFrameParametrePreferencesCouleurs*>(fiche.PageCourante);
                                          EXPECT_NE(page, nullptr);
                                          if (page != nullptr)
                                              pendant(fiche, *page);
                                          fiche.BtnFermer->Cliquer();
                                      });
    }
    // The user picks a set in a row's combo box.
    static void Choisir(TFrameParametrePreferencesCouleurs& page, const std::string& ligne, const char* jeu)
    {
        TQxbsSkinComboBox* combo = page.Combo(ligne);
        ASSERT_NE(combo, nullptr) << ligne;
        const int indice = combo->findText(QString::fromUtf8(jeu));
        ASSERT_GE(indice, 0) << jeu;
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    // The page goes, as when another tab becomes current: what it tells the window is then known.
    static void QuitterPage(TFicheParametresPrincipale& fiche)
    {
        fiche.ControleOngletsPageActivate(nullptr, fiche.Groupes->OngletParametre("PREF", "HTML"));
    }
    const TJeuxCouleurs& Propre(const char* groupe) { return groupes.GroupeVOK(groupe)->JeuxCouleursPropres(); }
};

// A row per shown workgroup and the windows' row; each lists the twenty sets by name with their sixth colour.
TEST_F(PageCouleurs, ARowPerShownWorkgroupAndTheWindowsEachListingTheTwentySetsByName)
{
    groupes.GroupeVOK("GEP")->Visible = false;
    groupes.GroupeVOK("VOK")->FixerJeuxCouleurs(JeuxCouleursPredefinis()[5]);
    Ouvrir([&](TFicheParametresPrincipale&, TFrameParametrePreferencesCouleurs& page) {
        std::vector<std::string> lignes, attendues;
        for (const TQxbsSkinComboBox* combo : page.Combos)
            lignes.push_back(combo->objectName().toStdString());
        for (int32_t i = 0; i < groupes.Nombre(); ++i)
            if (groupes.Element(i)->Visible)
                attendues.push_back(groupes.Element(i)->Identifiant());
        attendues.push_back("IDSKINGRIS");
        EXPECT_EQ(lignes, attendues);
        // The windows' row stands 40 pixels below the last workgroup's.
        const size_t n = page.Combos.size();
        EXPECT_EQ(page.Combos[n - 1]->y() - page.Combos[n - 2]->y(), 40);

        std::vector<std::string> noms, tries;
        for (const TJeuxCouleurs& jeu : JeuxCouleursPredefinis())
            tries.push_back(jeu.Nom);
        std::sort(tries.begin(), tries.end());
        TQxbsSkinComboBox* vok = page.Combo("VOK");
        for (int i = 0; i < vok->count(); ++i)
            noms.push_back(vok->itemText(i).toStdString());
        EXPECT_EQ(noms, tries);
        EXPECT_EQ(vok->currentText().toStdString(), JeuxCouleursPredefinis()[5].Nom);
        // The face shows the swatch of the set's sixth colour before its name.
        const QImage image = vok::test::Capturer(*vok, "couleurs-combo");
        EXPECT_EQ(image.pixelColor(10, vok->height() / 2), QCouleur(JeuxCouleursPredefinis()[5].Couleurs[5]));
        // The first row's radio is checked and the demonstration shows its set.
        ASSERT_NE(page.Demo, nullptr);
        EXPECT_EQ(page.Demo->Jeu().Nom, Propre(groupes.Groupe(0)->Identifiant().c_str()).Nom);
    });
}

// A workgroup takes its set at once; the windows' set waits in the window, marked, only when its name differs.
TEST_F(PageCouleurs, AWorkgroupTakesItsSetAtOnceAndTheWindowsSetWaitsInTheWindow)
{
    Ouvrir([&](TFicheParametresPrincipale& fiche, TFrameParametrePreferencesCouleurs& page) {
        Choisir(page, "ABS", "Iris");
        EXPECT_EQ(Propre("ABS").Nom, "Iris");
        EXPECT_EQ(page.Demo->Jeu().Nom, "Iris");
        EXPECT_TRUE(page.LabelNomCouleur->text().endsWith(" Iris"));
        EXPECT_EQ(fiche.Modifications, 0u);

        fiche.JeuCouleursEnAttente = page.Jeux["Amande"].Jeu;
        Choisir(page, "IDSKINGRIS", "Amande");
        EXPECT_EQ(fiche.Modifications, 0u);
        Choisir(page, "IDSKINGRIS", "Menthe");
        EXPECT_EQ(fiche.JeuCouleursEnAttente.Nom, "Menthe");
        EXPECT_EQ(fiche.Modifications, ModificationParametres::CouleurGenerale);
    });
    // Applied as the window closed.
    EXPECT_EQ(groupes.JeuxCouleursFenetre().Nom, "Menthe");
}

// Bit 1 tells the window that the current workgroup's set or the grey switch changed, not a set chosen back.
TEST_F(PageCouleurs, ClosingThePageMarksTheWorkgroupColoursOnlyWhenTheyEndDifferent)
{
    struct Cas {
        const char* nom;
        std::vector<const char*> choix; // for the current workgroup VOK
        bool gris;
        uint32_t attendu;
    };
    const std::string premier = groupes.GroupeVOK("VOK")->JeuxCouleursPropres().Nom;
    const Cas cas[] = {
        {"another set then the first again", {"Iris", premier.c_str()}, false, 0},
        {"another set", {"Iris"}, false, ModificationParametres::CouleursGroupes},
        {"the grey switch", {}, true, ModificationParametres::CouleursGroupes},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvrir([&](TFicheParametresPrincipale& fiche, TFrameParametrePreferencesCouleurs& page) {
            for (const char* jeu : c.choix)
                Choisir(page, "VOK", jeu);
            if (c.gris)
                page.CheckBoxGris->Cliquer();
            fiche.Modifications = 0;
            QuitterPage(fiche);
            EXPECT_EQ(fiche.Modifications & ModificationParametres::CouleursGroupes, c.attendu);
            fiche.Modifications = 0;
        });
        groupes.AffichageEnGris = false;
        groupes.GroupeVOK("VOK")->FixerJeuxCouleurs(groupes.GroupeVOK("VOK")->JeuxCouleursParDefaut);
    }
}

// The grey interface: the rows off and the grey demonstration; the windows go to "Ardoise" unless they are there.
TEST_F(PageCouleurs, TheGreyInterfaceLocksTheRowsAndGivesTheWindowsArdoiseOnce)
{
    struct Cas {
        const char* nom;
        const char* enAttente;
        uint32_t modifications;
    };
    const Cas cas[] = {{"pending Menthe", "Menthe", ModificationParametres::CouleurGenerale}, {"pending Ardoise", "Ardoise", 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvrir([&](TFicheParametresPrincipale& fiche, TFrameParametrePreferencesCouleurs& page) {
            fiche.JeuCouleursEnAttente = page.Jeux[c.enAttente].Jeu;
            fiche.Modifications = 0;
            page.CheckBoxGris->Cliquer();
            EXPECT_TRUE(groupes.AffichageEnGris);
            EXPECT_EQ(fiche.JeuCouleursEnAttente.Nom, "Ardoise");
            EXPECT_EQ(fiche.Modifications, c.modifications);
            EXPECT_EQ(page.Demo->Jeu().Nom, "Souris");
            if (c.modifications != 0)
                EXPECT_EQ(page.Combo("IDSKINGRIS")->currentText(), "Ardoise");
            for (const TQxbsSkinComboBox* combo : page.Combos)
                EXPECT_FALSE(combo->isEnabled());
            // Off again: the rows back, the demonstration of the checked row.
            page.CheckBoxGris->Cliquer();
            EXPECT_TRUE(page.Combos[0]->isEnabled());
            EXPECT_EQ(page.Demo->Jeu().Nom, page.Combos[0]->currentText().toStdString());
        });
    }
    // Opened with the grey interface on: rows off, "Souris" shown.
    groupes.AffichageEnGris = true;
    Ouvrir([&](TFicheParametresPrincipale&, TFrameParametrePreferencesCouleurs& page) {
        EXPECT_TRUE(page.CheckBoxGris->Checked());
        EXPECT_TRUE(page.GrisInitial);
        for (const TQxbsSkinComboBox* combo : page.Combos)
            EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(page.Demo->Jeu().Nom, "Souris");
    });
    groupes.AffichageEnGris = false;
}

// The default button gives every workgroup its default set back and shows it in its row.
TEST_F(PageCouleurs, TheDefaultButtonGivesEveryWorkgroupItsDefaultSetBack)
{
    Ouvrir([&](TFicheParametresPrincipale&, TFrameParametrePreferencesCouleurs& page) {
        Choisir(page, "VOK", "Fraise");
        Choisir(page, "ABS", "Bonbon");
        page.ButtonCouleursParDefaut->Cliquer();
        for (const char* id : {"VOK", "ABS"}) {
            const TGroupeDeTravailVOK* g = groupes.GroupeVOK(id);
            EXPECT_EQ(g->JeuxCouleursPropres(), g->JeuxCouleursParDefaut) << id;
            EXPECT_EQ(page.Combo(id)->currentText().toStdString(), g->JeuxCouleursParDefaut.Nom) << id;
        }
    });
}

// The demonstration's list: twelve rows with the sample texts and the set's dark colours.
TEST_F(PageCouleurs, TheDemonstrationListShowsTheSampleRowsInTheSetsColours)
{
    const TJeuxCouleurs& jeu = JeuxCouleursPredefinis()[9];
    TListeDemoCouleurs liste(nullptr, jeu);
    liste.resize(400, liste.height());
    EXPECT_EQ(TListeDemoCouleurs::NombreLignes, 12);
    struct Cas {
        int32_t colonne, ligne;
        QString texte;
        TColor fond;
        bool gras;
        uint16_t alignement;
    };
    const Cas cas[] = {
        {0, 1, "ANGLAIS", jeu.Couleurs[5], true, 4},   {3, 1, "50h00", jeu.Couleurs[5], true, 6},
        {1, 2, "M. DUPONT", jeu.Couleurs[4], true, 4}, {3, 2, "30h00", jeu.Couleurs[4], true, 6},
        {2, 3, "31", jeu.Couleurs[4], true, 4},        {2, 6, "34", jeu.Couleurs[4], true, 4},
        {3, 6, "5h00", jeu.Couleurs[4], true, 6},      {2, 8, "", clWhite, true, 4},
        {3, 7, "1h00", clWhite, false, 6},             {3, 9, "2h00", clWhite, false, 6},
        {2, 10, "41", jeu.Couleurs[4], true, 4},       {3, 10, "4h00", jeu.Couleurs[4], true, 6},
        {0, 11, "Total", jeu.Couleurs[6], true, 4},    {3, 11, "100h00", jeu.Couleurs[6], true, 6},
        {0, 5, "", clWhite, false, 4},
    };
    for (const Cas& c : cas) {
        const TCelluleDemoCouleurs cellule = liste.Cellule(c.colonne, c.ligne);
        EXPECT_EQ(cellule.Texte, c.texte) << c.colonne << "," << c.ligne;
        EXPECT_EQ(cellule.Fond, c.fond) << c.colonne << "," << c.ligne;
        EXPECT_EQ(cellule.Gras, c.gras) << c.colonne << "," << c.ligne;
        EXPECT_EQ(cellule.Alignement, c.alignement) << c.colonne << "," << c.ligne;
    }
    EXPECT_TRUE(liste.Cellule(0, 11).Traversante);
    EXPECT_EQ(liste.LargeurColonne(3), 400 - 270 - 16 - 3);
    // Painted: the total row's text runs over the first three columns and its duration cell is painted too.
    const QImage image = vok::test::Capturer(liste, "couleurs-demo-liste");
    const int32_t total = 11 * TListeDemoCouleurs::HauteurLigne + 2;
    EXPECT_EQ(image.pixelColor(3 * 91 + 2, total), QCouleur(jeu.Couleurs[6]));
    EXPECT_EQ(image.pixelColor(2 * 91 + 45, total), QCouleur(jeu.Couleurs[6]));
    EXPECT_EQ(image.pixelColor(2 * 91 + 45, 3 * TListeDemoCouleurs::HauteurLigne + 2), QCouleur(jeu.Couleurs[4]));

    // The frame: the workgroup model with the course tab current on its timetable display.
    auto* demo = TQxCustomFrame::Creer<TFrameDemoCouleurs>(nullptr, jeu);
    TGroupeDeTravail* gr = demo->Modele()->GroupeParNom("GR");
    ASSERT_NE(gr, nullptr);
    EXPECT_EQ(gr->Onglets()->Nombre(), 2);
    EXPECT_EQ(gr->Onglets()->OngletCourant()->Identifiant(), "COURS");
    EXPECT_EQ(gr->Onglets()->OngletParNom("CLASSE")->Affichages()->Nombre(), 11);
    EXPECT_EQ(gr->Onglets()->OngletCourant()->Affichages()->AffichageCourant()->Identifiant(), "VOK");
    delete demo;
}

// The choices are the program's: written into the settings element and read back as chosen.
TEST_F(PageCouleurs, TheChoicesAreKeptByTheSettingsElement)
{
    Ouvrir([&](TFicheParametresPrincipale&, TFrameParametrePreferencesCouleurs& page) {
        Choisir(page, "VOK", "Prairie");
        Choisir(page, "COUR", "Chamois");
        Choisir(page, "IDSKINGRIS", "Bleuet");
        page.CheckBoxGris->Cliquer();
    });
    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("GROUPESDETRAVAIL");
    ASSERT_EQ(groupes.EcrireXML(racine), nullptr);
    TGroupesDeTravailVOK relus;
    relus.CreerGroupesDeTravail(false);
    ASSERT_EQ(relus.LireXML(racine), nullptr);
    EXPECT_TRUE(relus.AffichageEnGris);
    // The grey interface sent the windows to "Ardoise" after "Bleuet".
    EXPECT_EQ(relus.JeuxCouleursFenetre().Nom, "Ardoise");
    EXPECT_EQ(relus.GroupeVOK("VOK")->JeuxCouleursPropres().Nom, "Prairie");
    EXPECT_EQ(relus.GroupeVOK("COUR")->JeuxCouleursPropres().Nom, "Chamois");
    groupes.AffichageEnGris = false;
}

} // namespace
