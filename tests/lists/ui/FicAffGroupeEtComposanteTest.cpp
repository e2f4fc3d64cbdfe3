/*
 * Checks the display that sits beside the group list or the class list, driving it through real
 * tables rather than simulated ones. The fixture creates the records, then a test opens the
 * display for one genre, replaces that genre's shared selection and refreshes, and reads the
 * panels, lists and shared component table that result. Opening comes before choosing, because the
 * refresh goes through the opened display. Program hooks and modes are replaced through Installer,
 * so a test can inject a refusal, an answer or the consultation mode. A few tests call static
 * functions and open nothing.
 */
#include "lists/ui/FicAffGroupeEtComposante.h"

#include "lists/WinAffClasse.h"
#include "datafile/ModeProgramme.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/ui/FicListeClasse.h"
#include "lists/ui/FicListeGroupe.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Calendriers.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace fic_aff_groupe_test {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// Classes 6A (part ALL) and 6B; G1 holds 6A and 6B, G2 holds 6A, G3 holds the part ALL; all extracted.
class FicAffGroupeTest : public TablesDeTest {
protected:
    FicAffGroupeTest() : TablesDeTest(32, {}) {}
    void SetUp() override
    {
        // The base set-up runs first, since every record below is created in the tables it
        // prepares.
        TablesDeTest::SetUp();
        Installer(DeploiementClasses, true);
        Installer(AfficherComposantesGroupes, true);
        // The hook reads the member at each call, so Ouvrir can switch genre later without
        // installing it again.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        for (const char* nom : {"6A", "6B"}) {
            // A fatal failure here ends SetUp and skips the test body, but TearDown still runs,
            // with no display opened.
            ASSERT_TRUE(CreerClasse(nom));
            // Creation leaves the new record current, so its number is read at once, before the
            // next creation moves the table on.
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
            ASSERT_TRUE(FixerClasseExtraite(classes.back(), true));
        }
        ASSERT_TRUE(CreerPartition("LV", classes[0], 0));
        // The order is class, partition, part: the part needs the number of the partition just
        // created, which itself needs 6A.
        ASSERT_TRUE(CreerPartieDeClasse("ALL", classes[0], XiNumeroCourant(cadre::Handle(TablePartition)), true));
        partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        for (const char* nom : {"G1", "G2", "G3"}) {
            ASSERT_TRUE(groupes::CreerGroupe(nom));
            groupesCrees.push_back(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
            ASSERT_TRUE(FixerGroupeExtrait(groupesCrees.back(), true));
        }
        // The last argument is the genre of the component, 2 for a class and 3 for a part. The
        // same numbers come back in ComposantesDuGroupe and in the selection codes.
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[0], classes[0], 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[0], classes[1], 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[1], classes[0], 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(groupesCrees[2], partie, 3));
        hote.resize(800, 600);
    }
    void TearDown() override
    {
        // Some tests never open the display, so it can be null here. When it exists it is left
        // first, then destroyed before the lists it stands beside; the global list contents and
        // selections go next, and the tables last.
        if (fiche)
            fiche->Sortir();
        fiche.reset();
        listeGroupes.reset();
        listeClasses.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererContenuListeGroupes(ContenuListeGroupes);
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // The display beside the group list (5) or the class list (3), its list registered for the genre.
    void Ouvrir(uint8_t g)
    {
        // Set before anything is built, so the genre hook already gives the new answer while the
        // list and the display are created and entered.
        genre = g;
        // Any value other than 5 takes the class list, whose entry is registered under 3.
        if (g == 5) {
            listeGroupes = std::make_shared<TFicheListeGroupes>();
            InfosGenre(5).Affichage = listeGroupes;
            listeGroupes->Integrer(&hote, 0);
        } else {
            listeClasses = std::make_shared<TFicheListeClasses>();
            InfosGenre(3).Affichage = listeClasses;
            listeClasses->Integrer(&hote, 0);
        }
        fiche = std::make_unique<TFicheAffGroupe>();
        fiche->resize(800, 600);
        fiche->ControleHeberge()->setGeometry(0, 0, 800, 600);
        // Entering comes last, once the list is registered for its genre and the display has its
        // size.
        fiche->Entrer();
    }
    // The current genre's selection is these codes, and the display refreshed.
    void Choisir(std::vector<uint32_t> codes)
    {
        // A reference to the genre's shared selection, changed in place. Clearing it first makes
        // each call replace the previous choice instead of adding to it.
        TListeCardinaux& s = InfosGenre(genre).Selection;
        ReinitialiserListeCardinaux(s);
        // Insertion sorts and drops duplicates, so the order of the codes passed in does not
        // matter, and an empty vector leaves nothing selected.
        for (uint32_t c : codes)
            AjouterDansListeTrieeSansDoublon(c, s);
        fiche->Actualiser(0);
    }
    // The code of a group's own row names the group twice, as owner and as element, both with
    // genre 1. Gtest's fatal assertions need a void function, hence EXPECT_TRUE here.
    uint32_t CodeGroupe(uint32_t g)
    {
        uint32_t code = 0;
        EXPECT_TRUE(CoderCodeGroupe(g, 1, g, 1, code));
        return code;
    }
    // The code of a component row keeps the owning group in the first pair and puts the component
    // in the second, so the same class under two groups gives two different codes.
    uint32_t CodeComposante(uint32_t g, uint32_t r, uint8_t genreR)
    {
        uint32_t code = 0;
        EXPECT_TRUE(CoderCodeGroupe(g, 1, r, genreR, code));
        return code;
    }
    // Data rows only: with one fixed heading row and two components, RowCount is 3 and the result
    // is 2.
    int32_t Lignes(TQxSkinListe* l) const { return l->RowCount() - l->Liste()->FixedRows(); }

    uint8_t genre = 5;
    // Filled in creation order: classes[0] is 6A and classes[1] is 6B, while groupesCrees[0] to
    // [2] are G1 to G3.
    std::vector<uint32_t> classes, groupesCrees;
    uint32_t partie = 0;
    // Declared before the lists integrated into it, so it outlives them even if TearDown did not
    // reset them: members are destroyed in reverse order.
    QWidget hote;
    std::shared_ptr<TFicheListeGroupes> listeGroupes;
    std::shared_ptr<TFicheListeClasses> listeClasses;
    std::unique_ptr<TFicheAffGroupe> fiche;
    // Answers yes unless a test queues another answer, and keeps the messages received so that
    // they can be counted and read.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST(FicAffGroupeLargeurs, AShortfallIsTakenHalfFromEachListTruncatedTowardZero)
{
    // 100 + 80 + 20 = 200: a panel of 195 lacks 5 pixels, 2 come off each list.
    EXPECT_EQ(TFicheAffGroupe::LargeursListesVS(100, 80, 195), (std::pair<int32_t, int32_t>{98, 78}));
    // One pixel is lacking and 1 / 2 truncates to 0, so both widths stay as they were.
    EXPECT_EQ(TFicheAffGroupe::LargeursListesVS(100, 80, 199), (std::pair<int32_t, int32_t>{100, 80}));
    // Spare room is not shared out: with 100 pixels too many the lists keep their widths.
    EXPECT_EQ(TFicheAffGroupe::LargeursListesVS(100, 80, 300), (std::pair<int32_t, int32_t>{100, 80}));
}

TEST_F(FicAffGroupeTest, ComponentsFollowTheGroupListSelection)
{
    Ouvrir(5);
    // Nothing selected: the message only.
    EXPECT_FALSE(fiche->PanelMessagePartiesDeGroupe()->isHidden());
    EXPECT_TRUE(fiche->PanelFenetrePartiesDeGroupe()->isHidden());
    // The shared designations are already switched to groups and components on entry, before any
    // group is chosen.
    EXPECT_TRUE(DesignationsParties().GroupesEtComposantes);

    Choisir({CodeGroupe(groupesCrees[0])});
    EXPECT_EQ(fiche->GroupeAffiche(), groupesCrees[0]);
    // The displayed group is also published in the shared designations, which must agree with the
    // display's own value.
    EXPECT_EQ(DesignationsParties().GroupeAffiche, groupesCrees[0]);
    EXPECT_TRUE(fiche->PanelMessagePartiesDeGroupe()->isHidden());
    EXPECT_FALSE(fiche->ListePartiesDeGroupe()->isHidden());
    // Fatal, because the next line indexes the table.
    ASSERT_EQ(ComposantesDuGroupe.size(), 2u);
    EXPECT_EQ(ComposantesDuGroupe[0].Composante, classes[0]);
    EXPECT_EQ(Lignes(fiche->ListePartiesDeGroupe()), 2);
    EXPECT_TRUE(fiche->ListeSurRequeteEdition());

    // With some of its own component rows: still one group; a second group or another group's component: no.
    Choisir({CodeGroupe(groupesCrees[0]), CodeComposante(groupesCrees[0], classes[1], 2)});
    EXPECT_TRUE(fiche->ListeSurRequeteEdition());
    Choisir({CodeGroupe(groupesCrees[0]), CodeGroupe(groupesCrees[1])});
    EXPECT_FALSE(fiche->ListeSurRequeteEdition());
    // 6A belongs to G1 as well, but this code carries G2 as its owner, and the owner is what makes
    // the edit request refused.
    Choisir({CodeGroupe(groupesCrees[0]), CodeComposante(groupesCrees[1], classes[0], 2)});
    EXPECT_FALSE(fiche->ListeSurRequeteEdition());

    // A component row alone: no list, the component is the selected element.
    Choisir({CodeComposante(groupesCrees[2], partie, 3)});
    EXPECT_TRUE(fiche->ListePartiesDeGroupe()->isHidden());
    EXPECT_FALSE(fiche->PanelFenetrePartiesDeGroupe()->isHidden());
    // The group is still known, since the component's code carries it, even though its list is
    // hidden.
    EXPECT_EQ(fiche->GroupeAffiche(), groupesCrees[2]);
    EXPECT_EQ(fiche->GenreElementSelectionne(), 3);
    EXPECT_EQ(fiche->ElementSelectionne(), partie);

    Installer(ModeProgramme, ModesProgramme::Consultation);
    // The same selection allowed editing above, so the refusal below comes from the mode alone.
    Choisir({CodeGroupe(groupesCrees[0])});
    EXPECT_FALSE(fiche->ListeSurRequeteEdition());
    // The creation and deletion options are read after leaving and entering again, with the
    // consultation mode already in force.
    fiche->Sortir();
    fiche->Entrer();
    EXPECT_EQ(fiche->ListePartiesDeGroupe()->Liste()->VokOptions() & (AvecCreation | AvecSuppression), 0u);
}

TEST_F(FicAffGroupeTest, AddingStopsOnANoAndARefusedComponentLetsTheOthersBeTried)
{
    // In front of the course editors' addition, which still runs: it records the components added and
    // injects a refusal of 6B.
    std::vector<std::pair<uint8_t, uint32_t>> ajoutees;
    // The init capture copies the existing hook while the arguments are evaluated, before
    // Installer replaces it. Looking the hook up inside the lambda instead would find the lambda
    // itself and recurse without end.
    Installer(CrochetsDuGroupeEtComposante().AjouterComposanteAuGroupe,
              [&, ajouter = CrochetsDuGroupeEtComposante().AjouterComposanteAuGroupe](uint8_t g, uint32_t r,
                                                                                      uint32_t groupe) {
                  // The refusal returns before the recording, so ajoutees holds only components
                  // passed on to the real addition.
                  if (r == classes[1])
                      return false;
                  ajoutees.emplace_back(g, r);
                  return ajouter(g, r, groupe);
              });
    Ouvrir(5);
    // G2 holds 6A; 6B is refused, the part still goes in.
    Choisir({CodeGroupe(groupesCrees[1])});
    // The result is true although 6B was refused, because one of the two candidates went in.
    EXPECT_TRUE(fiche->AjouterComposantesChoisies({{3, partie}, {2, classes[1]}}));
    ASSERT_EQ(ajoutees.size(), 1u);
    EXPECT_EQ(ajoutees[0], (std::pair<uint8_t, uint32_t>{3, partie}));
    // G2 started with 6A alone and gained the part: 1 + 1 = 2. The shared table already shows it
    // without another Choisir.
    ASSERT_EQ(ComposantesDuGroupe.size(), 2u);
    // Classes first in the table.
    EXPECT_EQ(ComposantesDuGroupe[0].Genre, 2);
    EXPECT_EQ(ComposantesDuGroupe[1].Genre, 3);

    // Substitutes in the way and "no": nothing is added. The weekly timetable's answer is injected here (this
    // base has no grid to place substitutes on); its own finding is tested in the absences' tests.
    ajoutees.clear();
    Installer(CrochetsDuGroupeEtComposante().SubstitutsGenants,
              [](const std::vector<std::pair<uint8_t, uint32_t>>&, uint32_t, std::vector<SubstitutGenant>& g) {
                  g.push_back({1, S::DeA(1, 52)});
                  return true;
              });
    // Queued before the call, as the box would otherwise answer yes and the addition would go
    // ahead.
    boite.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(fiche->AjouterComposantesChoisies({{2, classes[1]}}));
    EXPECT_TRUE(ajoutees.empty());
}

TEST_F(FicAffGroupeTest, TheOnlyComponentOfAGroupWithASingleResourceCourseCannotBeRemoved)
{
    bool retiree = false;
    // Stands in for the real removal: it raises the flag and reports success, but the relation
    // stays in the table. The flag therefore tells whether the display got as far as removing.
    Installer(CrochetsDuGroupeEtComposante().RetirerComposanteDuGroupe, [&](uint8_t, uint32_t, uint32_t) {
        retiree = true;
        return true;
    });
    // A course of G3 and of 6B.
    TCours c{};
    InitialiserCours(c);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
    // The number is kept right after creation, while the new course is still the current one, and
    // both resources are attached by that number.
    const uint32_t cours = CoursCourant();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, groupesCrees[2], 1, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classes[1], 2, S::Toutes()));
    Ouvrir(5);
    Choisir({CodeGroupe(groupesCrees[2])});
    // Row 1 is the first data row, here the part ALL, the sole component of G3.
    fiche->ListePartiesDeGroupe()->SelectionnerLigne(1);
    fiche->ListePartiesDeGroupeSurSuppression();
    // A single message means the removal was refused outright, with no question asked first.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Titre, TraduireCle("WinAffProfesseurSuppressionImpossible"));
    EXPECT_NE(boite.Recus[0].Texte.find(groupes::NomGroupe(groupesCrees[2])), std::string::npos);
    EXPECT_FALSE(retiree);

    // Two components: asked, then removed.
    Choisir({CodeGroupe(groupesCrees[0])});
    fiche->ListePartiesDeGroupe()->SelectionnerLigne(1);
    fiche->ListePartiesDeGroupeSurSuppression();
    // The count runs on from the refusal above: 1 + 1 = 2. The box's default yes lets the removal
    // proceed.
    EXPECT_EQ(boite.Nombre(), 2u);
    EXPECT_TRUE(retiree);
}

TEST_F(FicAffGroupeTest, GroupsOfTheClassSelectionTheirTitleAndTheIdentifyButton)
{
    Ouvrir(3);
    EXPECT_FALSE(fiche->PanelMessageGroupeParties()->isHidden());
    // A zero second argument selects the whole class; a part number there selects that part of it.
    Choisir({CodeClasse(classes[0], 0)});
    // The class brings the groups of its part.
    EXPECT_EQ(fiche->GroupesDeLaSelection().size(), 3u);
    EXPECT_EQ(fiche->TitreListeGroupeVS()->Caption().toStdString(),
              "6A - " + TraduireCle("FicAffGroupeEtComposanteLesGroupes"));
    Choisir({CodeClasse(classes[0], partie)});
    EXPECT_EQ(fiche->TitreListeGroupeVS()->Caption().toStdString(),
              NomPartie(partie, 0) + " - " + TraduireCle("FicAffGroupeEtComposanteLesGroupes"));
    // 6B and the part: no group in common, every group of either.
    Choisir({CodeClasse(classes[1], 0), CodeClasse(classes[0], partie)});
    // 6B brings G1 and the part brings G3. The union has 2 groups and the intersection none.
    EXPECT_EQ(fiche->GroupesDeLaSelection().size(), 2u);
    EXPECT_TRUE(fiche->GroupesCommuns().empty());

    Choisir({CodeClasse(classes[0], 0)});
    TQxSkinListe* l = fiche->ListeGroupesVS();
    // Selecting a row from code is followed by an explicit call to the selection handler, which
    // updates the button and the components list.
    l->SelectionnerLigne(1);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_FALSE(fiche->BoutonIdentifierGroupes()->isEnabled());
    EXPECT_FALSE(fiche->PanelFenetrePartiesVS()->isHidden());
    // Adds to the selection instead of replacing it, so rows 1 and 2 are now both selected.
    // Identifying needs exactly this: one group is too few, and three are too many further down.
    l->SelectionnerLigne(2);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_TRUE(fiche->BoutonIdentifierGroupes()->isEnabled());
    // The components of G1 and G2: 6A, 6B, 6A.
    EXPECT_EQ(fiche->PartiesDesGroupes().size(), 3u);
    l->SelectionnerLigne(3);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_FALSE(fiche->BoutonIdentifierGroupes()->isEnabled());
    Installer(ModeProgramme, ModesProgramme::Consultation);
    // Three rows are selected at this point. Going back to the two that enabled the button leaves
    // the mode as the only reason for it to be disabled.
    l->ViderSelection();
    l->SelectionnerLigne(1);
    l->SelectionnerLigne(2);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_FALSE(fiche->BoutonIdentifierGroupes()->isEnabled());
}

TEST_F(FicAffGroupeTest, ColumnWidthsAndFontFollowTheDisplaySize)
{
    Ouvrir(3);
    // One row of expected widths per size index. The fields follow the order of the checks below:
    // group components, groups, then components of the chosen groups.
    struct Cas {
        uint8_t indice;
        int32_t composante, effectif, groupe, libelle, classe, partition, partie, effectifVS;
    };
    // Halves and two thirds rounded to the nearest: 295 / 2 = 147.5 gives 148, 170 * 2 / 3 = 113.3 gives 113.
    for (const Cas& c : {Cas{0, 195, 43, 75, 63, 32, 62, 75, 18}, Cas{2, 315, 50, 100, 63, 42, 72, 99, 22},
                         Cas{6, 370, 55, 148, 113, 71, 92, 146, 42}}) {
        TypeTailleAffichage t;
        t.IndiceLargeur = c.indice;
        // Gives 10, 12 and 16 points for the three indices, so each pass must change the font as
        // well as the widths.
        t.TaillePolice = 10 + c.indice;
        t.HauteurLigne = 18;
        fiche->Placer(t, {0, 0, 800, 600});
        // Adds the size index to any failure message, since every pass runs the same checks.
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(fiche->ListePartiesDeGroupe()->LargeurColonneNommee("1"), c.composante);
        EXPECT_EQ(fiche->ListePartiesDeGroupe()->LargeurColonneNommee("2"), c.effectif);
        EXPECT_EQ(fiche->ListeGroupesVS()->LargeurColonneNommee("1"), c.groupe);
        EXPECT_EQ(fiche->ListeGroupesVS()->LargeurColonneNommee("3"), c.libelle);
        EXPECT_EQ(fiche->ListePartiesVS()->LargeurColonneNommee("1"), c.classe);
        EXPECT_EQ(fiche->ListePartiesVS()->LargeurColonneNommee("2"), c.partition);
        EXPECT_EQ(fiche->ListePartiesVS()->LargeurColonneNommee("3"), c.partie);
        EXPECT_EQ(fiche->ListePartiesVS()->LargeurColonneNommee("4"), c.effectifVS);
        EXPECT_EQ(fiche->ListeGroupesVS()->Liste()->font().pointSize(), 10 + c.indice);
        // The lists keep the widths they need, side by side.
        EXPECT_EQ(fiche->PanelFenetreGroupesVS()->width(), fiche->ListeGroupesVS()->LargeurNecessaire());
        // The second panel starts 8 pixels after the end of the first, so its position moves with
        // the width the groups list needs.
        EXPECT_EQ(fiche->PanelFenetrePartiesVS()->x(), fiche->ListeGroupesVS()->LargeurNecessaire() + 8);
    }
    // No record holds the subject-code choice: the code column is not there.
    EXPECT_EQ(fiche->ListeGroupesVS()->ColCount(), 2);
}

TEST_F(FicAffGroupeTest, APrivateSchoolShowsTheContractOfTheComponentsDivision)
{
    Ouvrir(5);
    // The starting point for comparison: two columns before the establishment is changed.
    EXPECT_EQ(fiche->ListePartiesDeGroupe()->ColCount(), 2);
    ASSERT_TRUE(CreerContrat("A"));
    const uint32_t contrat = XiNumeroCourant(cadre::Handle(TableContrat));
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("6A");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    // The division is added first and the contract set afterwards, on the division that is then
    // current.
    ASSERT_TRUE(ModifierContratDivisionGEPCourante(contrat));
    const uint32_t division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    // The modification acts on the current class, so the table is first placed on 6A; 6B was the
    // last one created.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classes[0]));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
    ASSERT_TRUE(cadre::Chercher(TableEtablissement, EtablissementParDefaut()));
    auto* e = cadre::Article<TEtablissement>(TableEtablissement);
    // These changes touch only the record in memory until XiModifier writes it.
    e->Statut = 1;
    e->OrigineConstruction = 2;
    ASSERT_TRUE(XiModifier(e));

    // The contract column is checked after a fresh entry, made once the establishment has been
    // written.
    fiche->Sortir();
    fiche->Entrer();
    ASSERT_EQ(fiche->ListePartiesDeGroupe()->ColCount(), 3);
    EXPECT_EQ(fiche->ListePartiesDeGroupe()->LargeurColonneNommee("3"), 200);
    // A part reads its class's division; a class without division and the placeholder class read nothing.
    EXPECT_EQ(TFicheAffGroupe::ContratComposante(2, classes[0]), "A");
    // The path goes from the part ALL to its class 6A, then to the division "6A" and its contract
    // "A".
    EXPECT_EQ(TFicheAffGroupe::ContratComposante(3, partie), "A");
    EXPECT_EQ(TFicheAffGroupe::ContratComposante(2, classes[1]), "");
    EXPECT_EQ(TFicheAffGroupe::ContratComposante(2, ClasseSansNom()), "");
}

TEST_F(FicAffGroupeTest, TheComponentsOfTheSelectedClassAreBold)
{
    Ouvrir(3);
    Choisir({CodeClasse(classes[1], 0)});
    // 6B is only in G1, so row 1 is that group and its components are 6A and 6B.
    fiche->ListeGroupesVS()->SelectionnerLigne(1);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_EQ(fiche->ClasseEnGras(), classes[1]);
    // A part of 6A: the rows of 6A.
    Choisir({CodeClasse(classes[0], partie)});
    // The part is only in G3, so the row selected differs from the one above, yet the class in
    // bold is the part's owner.
    fiche->ListeGroupesVS()->SelectionnerLigne(1);
    fiche->GererSelectionListeGroupesDeLaClasse();
    EXPECT_EQ(fiche->ClasseEnGras(), classes[0]);
    Choisir({CodeClasse(classes[1], 0), CodeClasse(classes[0], 0)});
    fiche->ListeGroupesVS()->SelectionnerLigne(1);
    fiche->GererSelectionListeGroupesDeLaClasse();
    // Zero stands for no class in bold: with two classes selected, neither is preferred.
    EXPECT_EQ(fiche->ClasseEnGras(), 0u);
}

TEST_F(FicAffGroupeTest, TheCandidatesCalendarHeaderNamesItsClasses)
{
    const std::string trimestriel = TraduireCle("WinCalendrierTrimestriel");
    // Named with the translated text itself rather than a literal, so the check holds whatever
    // language the texts are in.
    ASSERT_TRUE(CreerCalendrier(trimestriel, 0, 2));
    const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerCalendrier("Lycée", 0, 3));
    const uint32_t lycee = XiNumeroCourant(cadre::Handle(TableCalendrier));
    EXPECT_EQ(TFicheAffGroupe::TitreCalendrierCandidats(trimestres),
              TraduireCle("FicAffGroupeEtComposanteClassesTrimestrielles"));
    // The other calendar gets the general word followed by its own name, where the first one gets
    // a complete text of its own.
    EXPECT_EQ(TFicheAffGroupe::TitreCalendrierCandidats(lycee), TraduireCle("WinConstClasses") + " Lycée");
}

// The class is looked up by its name as a string, so renaming it without updating its registration
// would fail here.
TEST_F(FicAffGroupeTest, TheDisplayClassIsEntered) { EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffGroupe")); }

} // namespace fic_aff_groupe_test
