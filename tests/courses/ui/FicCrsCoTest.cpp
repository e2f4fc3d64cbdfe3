// The complex course editor on the offscreen platform: what its labels, grid and session list read for a
// father of three teachers and its sessions, and the lock of the sessions.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "courses/ui/FicCrsCo.h"
#include "repartition/AnnulationRepartition.h"
#include "grid/GrilleZoomComplexe.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "model/records/WinMatiere.h"
#include "courses/SeancesCoursComplexe.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "model/calendar/Alternances.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace test_fic_crs_co {

using namespace vok::test;

TEST(FicCrsCoTextes, PureRules)
{
    EXPECT_STREQ(ImageVerrouillagePere(1), "VerrouRouge");
    EXPECT_STREQ(ImageVerrouillagePere(2), "VerrouVert");
    for (uint8_t e : {0, 3, 4})
        EXPECT_EQ(ImageVerrouillagePere(e), nullptr) << int(e);
    const char* modalites[] = {"", "(S)", "(O)", "(F)", "(N)", ""};
    for (uint32_t m = 0; m < 6; ++m)
        EXPECT_STREQ(TexteModaliteMatiere(m), modalites[m]);
    EXPECT_EQ(CouleurMarquePartie(0xFFFF80), 0xFF00FF);
    EXPECT_EQ(CouleurMarquePartie(0x123456), 0x00FF00);
    // Place 5 sorts before 12 once padded.
    EXPECT_LT(CleOrdreSeance("DUPONT", 5, "Q1"), CleOrdreSeance("DUPONT", 12, "Q1"));
    EXPECT_EQ(CleOrdreSeance("A", 5, "x"), "A_ 5x");
    // (W - 84 - n - 17) div (n - 2).
    EXPECT_EQ(LargeurColonneSeances(800, 9), (800 - 84 - 9 - 17) / 7);
    EXPECT_EQ(LargeurColonneSeances(800, 5), (800 - 84 - 5 - 17) / 3);
    EXPECT_EQ(DecalageTitresSemaines(130, 300, 3), 30);
}

// Runs `action` once the selection window shows; cancels it after unless the action closed it.
class PendantChoix {
public:
    explicit PendantChoix(std::function<void(TFicheSelection&)> action) : FAction(std::move(action))
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            FVeille.stop();
            FVue = true;
            FAction(*f);
            if (f->isVisible())
                f->Annuler();
        });
        FVeille.start();
    }
    ~PendantChoix() { EXPECT_TRUE(FVue) << "the chooser did not show"; }
    bool Vue() const { return FVue; }

private:
    std::function<void(TFicheSelection&)> FAction;
    QTimer FVeille;
    bool FVue = false;
};

class FicCrsCoTest : public FixtureCommandesCours {
protected:
    void TearDown() override
    {
        if (TFicheSelection* f = FicheSelection(); f != nullptr && f->isVisible())
            f->Annuler();
        LibererFicheCoursComplexe();
        FixtureCommandesCours::TearDown();
    }
    // A father of three teachers with six sessions, two per teacher.
    void Construire()
    {
        pere = CoursDe(trimestres);
        Changer(pere, [](TCours& c) { c.Duree = 4; });
        for (const char* nom : {"MARTIN", "BERNARD", "DUBOIS"})
            profs.push_back(Professeur(nom));
        for (uint32_t p : profs)
            Relation(pere, 0, p);
        for (size_t i = 0; i < 6; ++i) {
            const uint32_t f = CoursDe(trimestres);
            Famille(pere, f);
            Changer(f, [i](TCours& c) {
                c.Duree = 2;
                c.Place = (i % 2) * 2;
            });
            Relation(f, 0, profs[i / 2]);
            fils.push_back(f);
        }
    }
    TFicheCoursComplexe& Ouvrir(uint32_t cours)
    {
        EXPECT_TRUE(ChercherCours(cours));
        return *CreerFicheCoursComplexe();
    }
    uint32_t pere = 0;
    std::vector<uint32_t> profs, fils;
};

TEST_F(FicCrsCoTest, OpenedOnASonEditsTheFatherAndSelectsTheSon)
{
    Construire();
    TFicheCoursComplexe& f = Ouvrir(fils[3]);
    EXPECT_TRUE(EditeurCoursComplexeActif());
    EXPECT_EQ(f.CoursPere, pere);
    EXPECT_EQ(f.SeanceInitiale, fils[3]);
    EXPECT_FALSE(f.BtnDupliquer->isEnabled() || f.BtnSupprimer->isEnabled() || f.BtnViderSeance->isEnabled());
    EXPECT_FALSE(f.PanelCoursSelectionne->isEnabled());
    f.show();
    ASSERT_NE(ContexteSeance(), nullptr);
    ASSERT_EQ(ContexteSeance()->Cours.Nombre, 1u);
    EXPECT_EQ(ContexteSeance()->Cours.Elements[0], fils[3]);
    EXPECT_TRUE(f.PanelCoursSelectionne->isEnabled());
    // Grid: one column per teacher, one row per step of the father; the not-placed father's label.
    EXPECT_EQ(f.Grille->ColCount(), 3);
    EXPECT_EQ(f.Grille->RowCount(), 4);
    EXPECT_EQ(f.NombreProfsVisibles->count(), 3);
    EXPECT_EQ(f.NombreProfsVisibles->currentIndex(), 2);
    EXPECT_TRUE(f.LabelCoursDuJour->text().startsWith(QString::fromStdString(TraduireCle("FicCrsCoCoursNonPlaceDe"))));
    // The session list: six rows, by teacher then place; its row is the selected session's.
    ASSERT_EQ(f.SeancesOrdonnees.size(), 6u);
    for (size_t i = 1; i < f.SeancesOrdonnees.size(); ++i)
        EXPECT_LE(f.SeancesOrdonnees[i - 1].Cle, f.SeancesOrdonnees[i].Cle);
    EXPECT_EQ(f.SeanceDeLigne(f.ListeSeances->LigneSelectionnee(1)), fils[3]);
    EXPECT_FALSE(f.ListeSeances->ColonneEstAffichee("SalleSeance"));
    EXPECT_TRUE(f.ListeSeances->ColonneEstAffichee("ProfSeance"));
    // Closing on a session leaves the course table on it.
    EXPECT_TRUE(f.FermerEditeur());
    EXPECT_EQ(CoursCourant(), fils[3]);
    EXPECT_FALSE(EditeurCoursComplexeActif());
}

TEST_F(FicCrsCoTest, TheLockFollowsTheTooManyArrangementsState)
{
    Construire();
    MessagesEnregistres messages;
    // Left by the edits of another course: the editor starts again from lessons that follow the precisions.
    SeancesHorsPrecisions() = true;
    TFicheCoursComplexe& f = Ouvrir(pere);
    EXPECT_FALSE(SeancesHorsPrecisions());
    f.CBVerrouiller->SetChecked(false);
    f.SetTropDAgencements(true);
    EXPECT_TRUE(f.CBVerrouiller->Checked());
    // Unticking is refused while there are too many arrangements.
    f.CBVerrouiller->SetChecked(false);
    f.CBVerrouillerClick();
    EXPECT_TRUE(f.CBVerrouiller->Checked());
    ASSERT_FALSE(messages.Textes().empty());
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicCrsCoLeNombreDAgencements"));
    f.SetTropDAgencements(false);
    EXPECT_FALSE(f.CBVerrouiller->Checked());
    // Closing unticked with few arrangements makes the sessions volatile; ticked clears it.
    EXPECT_FALSE(f.FermerEditeur());
    EXPECT_TRUE(CoursFilsVolatilesCours(pere));
    LibererFicheCoursComplexe();
    TFicheCoursComplexe& g = Ouvrir(pere);
    EXPECT_FALSE(g.CBVerrouiller->Checked());
    g.CBVerrouiller->SetChecked(true);
    g.FermerEditeur();
    EXPECT_FALSE(CoursFilsVolatilesCours(pere));
    EXPECT_EQ(CoursCourant(), pere);
}

// Any pixel of the image that is red (the week titles of the week shown).
bool ContientRouge(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

TEST_F(FicCrsCoTest, TheWeekTitlesOfAWeekAFatherAreRedOverItsColumns)
{
    Construire();
    Changer(pere, [](TCours& c) { c.Periode = PeriodeCours::SemaineA; });
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(f.ModeSemainesGrille(), 0);
    // Odd labels shown, one per teacher column, as wide as a column and inside the visible columns.
    EXPECT_TRUE(f.TitresSemaines[0]->isVisible());
    EXPECT_FALSE(f.TitresSemaines[1]->isVisible());
    EXPECT_EQ(f.TitresSemaines[0]->width(), f.Grille->ColWidth());
    EXPECT_LE(f.PanelTitresExterne->width(), f.Grille->VisibleCol() * f.Grille->ColWidth());
    const QImage titres = Capturer(*f.PanelTitresExterne, "FicCrsCo-titres-semaines");
    EXPECT_TRUE(ContientRouge(titres));
    // The titles stand above the teachers' names, inside the grid's title band.
    const QRect bande = f.PanelTitresExterne->geometry();
    EXPECT_GE(bande.top(), 0);
    EXPECT_LE(bande.bottom() + 26, f.Grille->Conteneur()->viewport()->mapTo(f.Grille, QPoint(0, 0)).y());
}

TEST_F(FicCrsCoTest, TheSelectedSessionsListsDrawTheirResources)
{
    Construire();
    // Opened on the father, the session chosen in the grid afterwards.
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    f.Grille->FixerCoursSelectionnes({fils[0]});
    CrochetsDEditeurComplexe().ActualiserListeCoursSelectionne();
    CrochetsDEditeurComplexe().ActualiserBoutonViderSeance();
    QCoreApplication::processEvents();
    // The teachers' list of the session: its title row, then the session's teacher written in it.
    TQxSkinListe* profs = f.MultiListeCoursSelectionne->Liste(2);
    ASSERT_EQ(profs->RowCount(), 2);
    const QImage image = Capturer(*profs, "FicCrsCo-seance-professeurs");
    const int32_t haut = profs->Liste()->FixedRows() > 0 ? image.height() / 2 : 0;
    const QRect encre = EtendueEncre(image, image.pixelColor(image.width() / 2, image.height() - 2),
                                     QRect(6, haut + 2, 80, image.height() - haut - 4));
    EXPECT_FALSE(encre.isEmpty());
}

TEST_F(FicCrsCoTest, ClosingGivesOkWithASessionAndCancelOnTheFather)
{
    Construire();
    for (const bool seance : {true, false}) {
        TFicheCoursComplexe& f = Ouvrir(seance ? fils[1] : pere);
        f.show();
        QCoreApplication::processEvents();
        f.close();
        EXPECT_EQ(f.result(), seance ? QDialog::Accepted : QDialog::Rejected) << seance;
        EXPECT_EQ(CoursCourant(), seance ? fils[1] : pere);
        EXPECT_FALSE(EditeurCoursComplexeActif());
        LibererFicheCoursComplexe();
    }
}

// A father placed on Tuesday from 10:00 (step 2 of ten steps a day), of five days.
class FicCrsCoPlaceTest : public FicCrsCoTest {
protected:
    void SetUp() override
    {
        FicCrsCoTest::SetUp();
        Installer(InfosBase(0).NombrePlacesParSemaine, 50);
        Installer(InfosBase(0).NombrePlacesParJour, 10);
        InfosBase().NombrePlacesParSemaine = 50;
        InfosBase().NombrePlacesParJour = 10;
        AllouerHoraires();
        for (int p = 0; p < 10; ++p) {
            char debut[8], fin[8];
            std::snprintf(debut, sizeof debut, "%02dh00", 8 + p);
            std::snprintf(fin, sizeof fin, "%02dh00", 9 + p);
            FixerTexteHoraire(GenreHoraireDebut, p, debut);
            FixerTexteHoraire(GenreHoraireFin, p, fin);
        }
    }
};

TEST_F(FicCrsCoPlaceTest, TheDayLabelAndRowTitlesOfAPlacedOrUnplacedFather)
{
    Construire();
    Changer(pere, [](TCours& c) {
        c.Duree = 2;
        c.Place = 12;
        c.Etat = EtatCours::Impose;
    });
    const std::string jour = TraduireCle("FicCrsCoLe") + " " + NomJourOuvreDeRang(1) + " " + TraduireCle("FicCrsCode") + " ";
    // Ends with the next step's start, or with the last step's end at the end of the day.
    struct Cas {
        uint32_t place, duree;
        const char* texte;
        std::vector<std::string> titres;
    };
    const Cas cas[] = {{12, 2, "10h00 à 12h00", {"10h00", "11h00", "12h00"}},
                       {18, 2, "16h00 à 18h00", {"16h00", "17h00", "18h00"}}};
    for (const Cas& c : cas) {
        Changer(pere, [&](TCours& x) {
            x.Place = c.place;
            x.Duree = c.duree;
        });
        std::string texte = c.texte;
        texte.replace(texte.find("à"), std::string("à").size(), TraduireCle("FicCrsCoa"));
        EXPECT_EQ(TexteCoursDuJourCoursComplexe(pere), jour + texte) << c.place;
        EXPECT_EQ(TitresLignesCoursComplexe(pere, int32_t(c.duree)), c.titres) << c.place;
    }
    Changer(pere, [](TCours& x) {
        x.Place = 12;
        x.Duree = 2;
    });
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    EXPECT_EQ(f.LabelCoursDuJour->text().toStdString(), jour + "10h00 " + TraduireCle("FicCrsCoa") + " 12h00");
    EXPECT_FALSE(f.ImageVerrouillagePere->pixmap().isNull()) << "cours imposé : cadenas rouge";
    EXPECT_EQ(f.Grille->RowCount(), 2);
    LibererFicheCoursComplexe();
    // The unplaced father: its length, and row titles counted from 0.
    Changer(pere, [](TCours& x) {
        x.Place = NONPLACE();
        x.Etat = EtatCours::NonPlace;
    });
    EXPECT_TRUE(TexteCoursDuJourCoursComplexe(pere).starts_with(TraduireCle("FicCrsCoCoursNonPlaceDe") + " "));
    EXPECT_EQ(TitresLignesCoursComplexe(pere, 2).front(), TOutilDuree::NombreDePasEnChaine(0.0));
    TFicheCoursComplexe& g = Ouvrir(pere);
    EXPECT_TRUE(g.ImageVerrouillagePere->pixmap().isNull());
}

TEST_F(FicCrsCoTest, EightTeachersShowSixColumnsAtMostAndTheLastWeekTitles)
{
    Construire();
    for (const char* nom : {"PETIT", "DURAND", "LEROY", "MOREAU", "SIMON"})
        Relation(pere, 0, Professeur(nom));
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Grille->ColCount(), 8);
    EXPECT_EQ(f.Grille->VisibleCol(), 6);
    ASSERT_EQ(f.NombreProfsVisibles->count(), 6);
    EXPECT_EQ(f.NombreProfsVisibles->itemText(0), "1");
    EXPECT_EQ(f.NombreProfsVisibles->currentText(), "6");
    // Both halves shown: the thirteenth and fourteenth titles stand for the seventh teacher.
    ASSERT_EQ(f.ModeSemainesGrille(), 2);
    EXPECT_FALSE(f.TitresSemaines[12]->isHidden());
    EXPECT_FALSE(f.TitresSemaines[13]->isHidden());
    // Teachers come in the order of the teacher index.
    const std::vector<uint32_t>& colonnes = f.ProfesseursColonnes();
    void* hp = cadre::Handle(TableProfesseur);
    for (size_t i = 1; i < colonnes.size(); ++i)
        EXPECT_LT(XiPositionDeArticle(hp, colonnes[i - 1], 3), XiPositionDeArticle(hp, colonnes[i], 3));
}

TEST_F(FicCrsCoTest, ThreeTeachersHideTheLastWeekTitles)
{
    Construire();
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.TitresSemaines[12]->isHidden());
    EXPECT_TRUE(f.TitresSemaines[13]->isHidden());
    EXPECT_FALSE(f.TitresSemaines[5]->isHidden());
}

TEST_F(FicCrsCoTest, TheSelectedSessionsPanelAndItsAlternationItems)
{
    Construire();
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.PanelCoursSelectionne->isEnabled()) << "aucune séance";
    f.SelectionnerCours(fils[2], false);
    ASSERT_TRUE(f.PanelCoursSelectionne->isEnabled());
    EXPECT_TRUE(f.ComboAlternance->isEnabled());
    // "code (numerator/weeks)", then the session's number of weeks for the default alternation.
    ASSERT_GE(f.ComboAlternance->count(), 2);
    EXPECT_TRUE(f.ComboAlternance->itemText(0).endsWith("/52)")) << f.ComboAlternance->itemText(0).toStdString();
    const TCours seance = Lu(fils[2]);
    if (IdentDAlternance(seance.Alternance) == IdentAlternanceParDefaut()) {
        EXPECT_EQ(f.ComboAlternance->currentIndex(), f.ComboAlternance->count() - 1);
        EXPECT_EQ(f.ComboAlternance->currentText(), "52");
        // While the list is open only alternations can be picked.
        f.ComboAlternanceDropDown();
        EXPECT_NE(f.ComboAlternance->itemText(f.ComboAlternance->count() - 1), "52");
        f.ComboAlternance->setCurrentIndex(-1);
        f.ComboAlternanceCloseUp();
        EXPECT_EQ(f.ComboAlternance->currentText(), "52");
    }
    // The same alternation chosen asks nothing.
    MessagesEnregistres messages;
    f.ComboAlternanceChange();
    EXPECT_EQ(messages.Nombre(), 0u);
    // Two sessions in the context: the panel is off.
    ViderContexteCours(*ContexteSeance());
    InitialiserContexteCours(*ContexteSeance());
    RemplirContexteRessourcesCours(fils[0], true, *ContexteSeance(), SemainesCourantes());
    RemplirContexteRessourcesCours(fils[1], true, *ContexteSeance(), SemainesCourantes());
    f.ActualiserMultiListeCoursSelectionne();
    EXPECT_FALSE(f.PanelCoursSelectionne->isEnabled());
}

TEST_F(FicCrsCoTest, ConsultationModeLeavesNothingToChange)
{
    Construire();
    EntrerModeConsultation();
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.BtnDupliquer->isEnabled() || f.BtnSupprimer->isEnabled() || f.BtnViderSeance->isEnabled() ||
                 f.BtnViderToutesSeances->isEnabled() || f.BtnChoisirPartition->isEnabled());
    EXPECT_FALSE(f.ComboAlternance->isEnabled());
    ASSERT_TRUE(f.MultiListeCoursSelectionne->SurRequeteSuppression);
    EXPECT_FALSE(f.MultiListeCoursSelectionne->SurRequeteSuppression(nullptr, {}));
    EXPECT_FALSE(f.MultiListeCoursPere->SurRequeteSuppression(nullptr, {}));
    // The session's rows open no chooser.
    for (int32_t n = 1; n <= 6; ++n)
        EXPECT_EQ(f.MultiListeCoursSelectionne->Liste(n)->Liste()->VokOptions() & (AvecCreation | AvecModification), 0)
            << n;
    CrochetsDEditeurComplexe().ActualiserEtatEditeur();
    EXPECT_FALSE(f.BtnDupliquer->isEnabled() || f.BtnSupprimer->isEnabled() || f.BtnViderSeance->isEnabled());
    QuitterModeConsultation();
}

// A part a session holds without the father: its partition's parts in the father's list, marked fuchsia for
// the partition colour 0xFFFF80, lime otherwise.
TEST_F(FicCrsCoTest, APartOfAUsedPartitionIsMarkedWithItsPartitionColour)
{
    Construire();
    const uint32_t classe = Classe("3A");
    Relation(pere, GenreRessource::Classe, classe);
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
    std::vector<uint32_t> parties;
    for (const char* nom : {"ALL", "ESP"}) {
        ASSERT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
    }
    Relation(fils[0], GenreRessource::Partie, parties[0]);
    for (const uint32_t couleur : {0xFFFF80u, 0x123456u}) {
        TPartition* t = cadre::Article<TPartition>(TablePartition);
        ASSERT_TRUE(XiLireArticle(t, partition));
        t->CouleurParties = couleur;
        ASSERT_TRUE(XiModifier(t));
        TFicheCoursComplexe& f = Ouvrir(pere);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.PartitionSelectionneeDeLaClasse(classe), partition);
        // Both parts of the partition are in the father's list.
        TQxSkinListe* liste = f.MultiListeCoursPere->Liste(5);
        ASSERT_EQ(liste->RowCount(), 3);
        const QImage image = Capturer(*liste, QString("FicCrsCo-partie-%1").arg(couleur, 0, 16));
        const int32_t haut = image.height() / 3;
        const QColor attendue = couleur == 0xFFFF80 ? QColor(Qt::magenta) : QColor(Qt::green);
        const QColor autre = couleur == 0xFFFF80 ? QColor(Qt::green) : QColor(Qt::magenta);
        bool trouvee = false, autreTrouvee = false;
        for (int y = haut; y < image.height(); ++y)
            for (int x = 0; x < 30; ++x) {
                trouvee = trouvee || image.pixelColor(x, y) == attendue;
                autreTrouvee = autreTrouvee || image.pixelColor(x, y) == autre;
            }
        EXPECT_TRUE(trouvee) << std::hex << couleur;
        EXPECT_FALSE(autreTrouvee) << std::hex << couleur;
        LibererFicheCoursComplexe();
    }
}

TEST_F(FicCrsCoTest, DuplicatingAndDeletingTheSelectedSession)
{
    Construire();
    // The teacher's two sessions take the first four steps: the copy goes to the fifth.
    Changer(pere, [](TCours& c) { c.Duree = 6; });
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    f.show();
    QCoreApplication::processEvents();
    const size_t avant = ListerCoursFils(pere).size();
    {
        MessagesEnregistres non(ResultatMessage::Non);
        f.BtnDupliquerClick();
        EXPECT_EQ(ListerCoursFils(pere).size(), avant);
    }
    MessagesEnregistres oui(ResultatMessage::Oui);
    f.BtnDupliquerClick();
    ASSERT_EQ(ListerCoursFils(pere).size(), avant + 1);
    EXPECT_TRUE(oui.Contient(TraduireCle("FicCrsCoVvDupliquerCours")));
    ASSERT_EQ(ContexteSeance()->Cours.Nombre, 1u);
    const uint32_t copie = ContexteSeance()->Cours.Elements[0];
    EXPECT_NE(copie, fils[0]);
    EXPECT_EQ(uint32_t(Lu(copie).Place), 4u);
    EXPECT_TRUE(f.BtnSupprimer->isEnabled());
    EXPECT_FALSE(DuplicationSeanceEnCours());
    EXPECT_EQ(f.SeancesOrdonnees.size(), avant + 1);
    f.BtnSupprimerClick();
    EXPECT_EQ(ListerCoursFils(pere).size(), avant);
    EXPECT_EQ(ContexteSeance()->Cours.Nombre, 0u);
    EXPECT_FALSE(f.BtnDupliquer->isEnabled() || f.BtnSupprimer->isEnabled() || f.BtnViderSeance->isEnabled());
    EXPECT_EQ(f.SeancesOrdonnees.size(), avant);
}

TEST_F(FicCrsCoTest, TheEmptyingBoxesTickedInANoAreOfferedNextTime)
{
    Construire();
    const uint32_t salle = Salle("S1");
    Relation(pere, GenreRessource::Salle, salle);
    Relation(fils[0], GenreRessource::Salle, salle);
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    f.show();
    QCoreApplication::processEvents();
    std::vector<std::array<bool, 3>> offertes;
    std::deque<std::pair<bool, std::array<bool, 3>>> reponses = {{false, {false, false, true}},
                                                                 {true, {false, false, true}}};
    f.QuestionVidage = [&](const std::string&, std::array<bool, 3>& cases) {
        offertes.push_back(cases);
        const auto r = reponses.front();
        reponses.pop_front();
        cases = r.second;
        return r.first;
    };
    f.BtNViderSeanceClick(true);
    EXPECT_TRUE(ChercherRelationDansSemaines(GenreRessource::Salle, salle, fils[0], true, false, S::Toutes()));
    f.BtNViderSeanceClick(true);
    ASSERT_EQ(offertes.size(), 2u);
    // Groups, classes and parts at first; the rooms alone after the No.
    EXPECT_EQ(offertes[0], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(offertes[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(ChercherRelationDansSemaines(GenreRessource::Salle, salle, fils[0], true, false, S::Toutes()));
    EXPECT_TRUE(ChercherRelationDansSemaines(GenreRessource::Professeur, profs[0], fils[0], true, false, S::Toutes()));
    // The emptying done, every mark is back.
    EXPECT_TRUE(ToutesMarquesRepartitionIntactes());
}

// A class of the father dragged with the mouse onto another session's block in the grid: the session takes it
// and the selected session stays selected.
TEST_F(FicCrsCoTest, AFathersClassDraggedOntoASessionBlock)
{
    Construire();
    const uint32_t classe = Classe("3A");
    Relation(pere, GenreRessource::Classe, classe);
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    f.resize(1000, 700);
    f.show();
    QCoreApplication::processEvents();
    // The block of teacher 2's first session (place 0), column of that teacher, left half, first row.
    const std::vector<uint32_t>& colonnes = f.ProfesseursColonnes();
    const auto it = std::find(colonnes.begin(), colonnes.end(), profs[2]);
    ASSERT_NE(it, colonnes.end());
    const int32_t c = int32_t(it - colonnes.begin());
    const QPoint cible = f.Grille->mapToGlobal(
        QPoint(f.Grille->Biseaux() + f.Grille->EpaisseurTitreLignes() + c * f.Grille->ColWidth() + 4,
               f.Grille->Biseaux() + f.Grille->EpaisseurTitreColonnes() + f.Grille->RowHeight() / 2));
    bool dedans = false;
    ASSERT_EQ(f.SeanceSousPoint(cible, dedans), fils[4]);
    TQxSkinListe* liste = f.MultiListeCoursPere->Liste(4);
    ASSERT_EQ(liste->RowCount(), 2);
    TVokCustomList* grille = liste->Liste();
    const QRect ligne = grille->RectangleCellule(0, 1);
    const QPoint depart = ligne.center();
    QTest::mousePress(grille->viewport(), Qt::LeftButton, {}, depart);
    QTest::qWait(450);
    // The drag out of the list, released over the block.
    QCursor::setPos(cible);
    QTest::mouseMove(grille->viewport(), grille->viewport()->mapFromGlobal(cible));
    QTest::mouseRelease(grille->viewport(), Qt::LeftButton, {}, grille->viewport()->mapFromGlobal(cible));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ChercherRelationDansSemaines(GenreRessource::Classe, classe, fils[4], true, false, S::Toutes()));
    EXPECT_FALSE(ChercherRelationDansSemaines(GenreRessource::Classe, classe, fils[0], true, false, S::Toutes()));
    ASSERT_EQ(ContexteSeance()->Cours.Nombre, 1u);
    EXPECT_EQ(ContexteSeance()->Cours.Elements[0], fils[0]);
}

// The title row of a session's class list opens the chooser of the father's classes it may take; a row of
// the list chooses the one that replaces it; the subject list opens the subject chooser.
TEST_F(FicCrsCoTest, ASessionsRowsOpenTheChoosersOfItsResourcesAndSubject)
{
    Construire();
    const uint32_t a = Classe("3A"), b = Classe("3B");
    Relation(pere, GenreRessource::Classe, a);
    Relation(pere, GenreRessource::Classe, b);
    TFicheCoursComplexe& f = Ouvrir(fils[0]);
    f.resize(1000, 700);
    f.show();
    QCoreApplication::processEvents();
    MessagesEnregistres oui(ResultatMessage::Oui);
    QString titre;
    int32_t lignes = -1, largeur = 0;
    {
        PendantChoix choix([&](TFicheSelection& s) {
            titre = s.windowTitle();
            lignes = s.ListeSelection->RowCount();
            largeur = s.ListeSelection->LargeurColonneNommee("1");
            s.ListeSelection->SelectionnerLigne(1);
            s.Valider();
        });
        TVokCustomList* liste = f.MultiListeCoursSelectionne->Liste(4)->Liste();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(0, 0).center());
        for (int n = 0; n < 400 && !choix.Vue(); ++n)
            QTest::qWait(5);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(titre.toStdString(), TraduireCle("FicCrsCoClasses"));
    for (int32_t n = 1; n <= 6; ++n)
        EXPECT_EQ(f.MultiListeCoursSelectionne->Liste(n)->Liste()->VokOptions() & (AvecCreation | AvecModification),
                  n == 2 ? 0 : n == 1 ? AvecModification : AvecCreation | AvecModification)
            << n;
    EXPECT_EQ(lignes, 2);
    EXPECT_EQ(largeur, 200);
    const uint32_t premiere = std::min(a, b), seconde = std::max(a, b);
    EXPECT_TRUE(ChercherRelationDansSemaines(GenreRessource::Classe, premiere, fils[0], true, false, S::Toutes()));
    EXPECT_TRUE(oui.Contient(TraduireCle("FicCrsCoAjouterRessourceSelectionnee")));
    ASSERT_EQ(f.MultiListeCoursSelectionne->NombreLignes(4), 2);
    // Its row: the other class, the only candidate left, takes its place.
    f.MultiListeCoursSelectionne->Liste(4)->SelectionnerLigne(1);
    {
        PendantChoix choix([&](TFicheSelection& s) {
            lignes = s.ListeSelection->RowCount();
            s.ListeSelection->SelectionnerLigne(1);
            s.Valider();
        });
        f.EditerCelluleSeance(4, 1);
    }
    EXPECT_EQ(lignes, 1);
    EXPECT_FALSE(ChercherRelationDansSemaines(GenreRessource::Classe, premiere, fils[0], true, false, S::Toutes()));
    EXPECT_TRUE(ChercherRelationDansSemaines(GenreRessource::Classe, seconde, fils[0], true, false, S::Toutes()));
    EXPECT_TRUE(oui.Contient(TraduireCle("FicCrsCoremplacerRessourceSelection")));
    EXPECT_EQ(ContexteSeance()->Cours.Elements[0], fils[0]);
    // The subject.
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    {
        PendantChoix choix([&](TFicheSelection& s) {
            for (int32_t n = 1; n <= int32_t(NombreLignesSelection()); ++n)
                if (PositionnerSurLigneListe(n) && TableLignesSelection()->Article == maths)
                    s.ListeSelection->SelectionnerLigne(uint32_t(n));
            s.Valider();
        });
        f.EditerCelluleSeance(1, 1);
    }
    EXPECT_EQ(uint32_t(Lu(fils[0]).Matiere), maths);
    EXPECT_FALSE(MarqueRepartitionIntacte(MarqueRepartition::Matiere));
}

// A father's class dropped on the session panel while no session is selected changes nothing.
TEST_F(FicCrsCoTest, AFathersClassDroppedOnTheSessionPanelWithoutASession)
{
    Construire();
    const uint32_t classe = Classe("3A");
    Relation(pere, GenreRessource::Classe, classe);
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(ContexteSeance()->Cours.Nombre, 0u);
    MessagesEnregistres messages;
    f.MultiListeCoursPere->Liste(4)->SelectionnerLigne(1);
    const QPoint panneau = f.MultiListeCoursSelectionne->mapToGlobal(f.MultiListeCoursSelectionne->rect().center());
    f.MultiListeCoursPereSurSuppression(4, false, panneau);
    for (uint32_t s : fils)
        EXPECT_FALSE(ChercherRelationDansSemaines(GenreRessource::Classe, classe, s, true, false, S::Toutes())) << s;
    EXPECT_EQ(messages.Nombre(), 0u);
}

// In the partition chooser a click on any row of a partition selects the whole partition; the one validated
// brings its parts into the father's lists, and another one for the same class replaces it after the question.
TEST_F(FicCrsCoTest, ThePartitionChooserSelectsAWholePartition)
{
    Construire();
    const uint32_t classe = Classe("3A");
    Relation(pere, GenreRessource::Classe, classe);
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    const uint32_t langues = XiNumeroCourant(cadre::Handle(TablePartition));
    for (const char* nom : {"ALL", "ESP"})
        ASSERT_TRUE(CreerPartieDeClasse(nom, classe, langues, false));
    ASSERT_TRUE(CreerPartition("Options", classe, 0));
    const uint32_t options = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("LAT", classe, options, false));
    TFicheCoursComplexe& f = Ouvrir(pere);
    f.show();
    QCoreApplication::processEvents();
    TQxSkinListe* classes = f.MultiListeCoursPere->Liste(4);
    classes->SelectionnerLigne(1);
    f.MultiListeCoursPereSurSelection(4);
    ASSERT_TRUE(f.BtnChoisirPartition->isEnabled());
    // Rows: Langues, ALL, ESP, Options, LAT. A click on ESP.
    const auto choisir = [&](int32_t ligne, std::vector<uint32_t>& choisies) {
        PendantChoix choix([&](TFicheSelection& s) {
            TVokCustomList* l = s.ListeSelection->Liste();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, ligne).center());
            QCoreApplication::processEvents();
            for (int32_t i = 1; i <= s.ListeSelection->NombreLignesSelectionnees(); ++i)
                choisies.push_back(s.ListeSelection->LigneSelectionnee(i));
            EXPECT_TRUE(s.BoutonValider->isEnabled());
            s.Valider();
        });
        f.BtnChoisirPartitionClick();
    };
    MessagesEnregistres oui(ResultatMessage::Oui);
    std::vector<uint32_t> choisies;
    choisir(2, choisies);
    EXPECT_EQ(choisies, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(f.PartitionSelectionneeDeLaClasse(classe), langues);
    EXPECT_EQ(f.MultiListeCoursPere->NombreLignes(5), 3);
    EXPECT_EQ(oui.Nombre(), 0u) << "a class without partition in use takes one without question";
    // LAT: the other partition replaces it, after the question.
    choisies.clear();
    classes->SelectionnerLigne(1);
    choisir(4, choisies);
    EXPECT_EQ(choisies, (std::vector<uint32_t>{4, 5}));
    EXPECT_TRUE(oui.Contient(TraduireCle("FicCrsCoLeRemplacement")));
    EXPECT_EQ(f.PartitionSelectionneeDeLaClasse(classe), options);
    EXPECT_EQ(f.MultiListeCoursPere->NombreLignes(5), 2);
}

} // namespace test_fic_crs_co
