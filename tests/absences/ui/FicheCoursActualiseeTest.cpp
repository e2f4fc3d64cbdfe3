/*
 * Drives the updated course sheet against a small school and checks which courses open it, which
 * frames it builds and how it answers clicks, scrolling, notifications and posted requests. The
 * fixture places one course on Friday and makes a hidden sheet; a test then calls Afficher with
 * courses, weeks, a diagnostics flag and the grid it comes from, and reads the resulting frames.
 * Frame 0 holds the initial course and the frames after it its substitutes. Some tests build a
 * frame directly, to look at its rows without the sheet. Posted requests and rebuilds take effect
 * when the event loop runs, hence the processEvents calls before the checks. Windows opened
 * modally are answered through RepondreAuxModales.
 */
#include "absences/ui/CadreFicheCours.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/SelectionRemplacant.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/base/AfficherMessage.h"
#include "controls/base/QxArrondi.h"
#include "controls/lists/QxSelec.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "grid/Blocs.h"
#include "grid/BlocsBoutons.h"
#include "grid/GrilleDeTest.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "absences/OutilSubstitut.h"
#include "absences/ui/SelectionMatiere.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/ui/WinAffLegendeDiagnostic.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/courses/WinRubri.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_fiche_cours_actualisee {

using vok::test::MessagesEnregistres;

class FicheCoursActualiseeTest : public vok::test::EcolePlacement {
protected:
    // The base school comes first, since Cours, Placer and the teacher, class and room numbers
    // used here rely on it. With 8 places a day, place 32 is day 4 counted from Monday as 0, slot
    // 0; the course lasts 2 places, so it covers 32 and 33.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // Friday morning, 2 places from place 32, every week.
        cours = Cours(2, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle1}});
        Placer(cours, 32, S::Toutes());
        fiche = std::make_unique<TFicheCoursActualisee>();
    }
    // Runs in the reverse order of SetUp: the sheet goes while the school and its courses still
    // exist. A test that has already reset the sheet is fine, as resetting an empty pointer does
    // nothing.
    void TearDown() override
    {
        fiche.reset();
        EcolePlacement::TearDown();
    }
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    // Rewrites status and state of a stored course through the shared current record: the read
    // fills it, the two fields change, and XiModifier writes it back. It returns void because the
    // ASSERT macros need that, so a failed read leaves this helper but not the calling test.
    static void Changer(uint32_t c, uint8_t statut, uint8_t etat)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, c));
        t->StatutCours = statut;
        t->Etat = etat;
        ASSERT_TRUE(XiModifier(t));
    }
    // n one-place substitutes of the course in week 5, from place 32 on.
    std::vector<uint32_t> Substituts(int32_t n)
    {
        // With n = 5 the substitutes lie at places 32, 33, 34, 35 and 36, one place long each, so
        // they don't overlap. The list keeps creation order, which the tests rely on when they
        // compare frames with substituts[i]. A refused creation shows as 0, which callers that
        // need it check.
        std::vector<uint32_t> liste;
        for (int32_t i = 0; i < n; ++i)
            liste.push_back(e.CreerSubstitut(cours, Sem({5}), false, false, false, 1, 32 + uint32_t(i), Sem({5})));
        return liste;
    }
    // The shared weekly timetable, not a copy: substitutes created through it are the ones the
    // sheet finds, and its notifications reach the sheet.
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    uint32_t cours = 0;
    // Owned by the fixture, and can be freed early by a test that wants to see what happens after
    // the sheet is gone.
    std::unique_ptr<TFicheCoursActualisee> fiche;
};

TEST_F(FicheCoursActualiseeTest, OnlyCoursesThatTakePlaceInTheWeeksOpenTheSheet)
{
    fiche->Afficher({cours}, Sem({5}), false, nullptr);
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_EQ(fiche->CoursAffiche(), cours);
    // The handler is called directly with the button as its sender, so the closing is tested
    // without a simulated mouse event.
    fiche->BoutonFermer->OnClick(fiche->BoutonFermer);
    EXPECT_FALSE(fiche->isVisible());

    // Three courses of prof2 that are not placed but differ in status and state. The failed one
    // and the plain unplaced one must not open the sheet, while the unplaced one with the
    // replacement status must: being unplaced is not enough to refuse a course.
    const uint32_t echec = Cours(1, {{GProf, prof2}});
    Changer(echec, StatutCours::Enseignement, EtatCours::EnEchec);
    const uint32_t nonPlace = Cours(1, {{GProf, prof2}});
    const uint32_t substitut = Cours(1, {{GProf, prof2}});
    Changer(substitut, StatutCours::Remplacement, EtatCours::NonPlace);
    struct Cas {
        const char* nom;
        uint32_t cours;
        S semaines;
        bool visible;
    };
    // c4 lies on Wednesday, a holiday in week 10.
    for (const Cas& k : {Cas{"en échec", echec, Sem({5}), false}, Cas{"non placé", nonPlace, Sem({5}), false},
                         Cas{"substitut non placé", substitut, Sem({5}), true}, Cas{"jour férié", c4, Sem({10}), false},
                         Cas{"veille", c4, Sem({9}), true}, Cas{"aucun", 0, Sem({5}), false}}) {
        // A course number of 0 stands for an empty list, not for a list holding 0. The same sheet
        // serves all the cases, so their order matters: the holiday case follows one that shows
        // the sheet, and so does the empty list, which proves that a refusal also hides a sheet
        // already open.
        fiche->Afficher(k.cours ? std::vector<uint32_t>{k.cours} : std::vector<uint32_t>{}, k.semaines, false, nullptr);
        EXPECT_EQ(fiche->isVisible(), k.visible) << k.nom;
    }
}

TEST_F(FicheCoursActualiseeTest, FiveSubstitutesShowTheInitialFrameAndThreeScrolled)
{
    const std::vector<uint32_t> substituts = Substituts(5);
    for (uint32_t s : substituts)
        ASSERT_NE(s, 0u);
    // Opened on the fifth substitute, not on the course itself: the sheet has to find the initial
    // course from it and scroll far enough to show it.
    fiche->Afficher({substituts[4]}, Sem({5}), false, nullptr);
    ASSERT_TRUE(fiche->isVisible());
    EXPECT_EQ(fiche->CoursInitial(), cours);
    // One initial frame plus a page of three. To have substitute 5 in the last frame, the first
    // visible one must be 5 - 3 + 1 = 3, so frames 1 to 3 show substitutes 3, 4 and 5.
    ASSERT_EQ(fiche->Cadres().size(), 4u);
    EXPECT_EQ(fiche->PremierSubstitutVisible(), 3);
    EXPECT_EQ(fiche->Cadres()[0]->Cours(), cours);
    EXPECT_EQ(fiche->Cadres()[3]->Cours(), substituts[4]);
    EXPECT_TRUE(fiche->Cadres()[3]->Selectionne());
    // Range 1 to 5 seen through a page of 3.
    EXPECT_TRUE(fiche->ScrollBar->isVisible());
    EXPECT_EQ(fiche->ScrollBar->minimum(), 1);
    // A Qt scroll bar's maximum is the highest first position, not the last item. Here it is 3,
    // and 3 + 3 - 1 gives 5, the last substitute.
    EXPECT_EQ(fiche->ScrollBar->maximum() + fiche->ScrollBar->pageStep() - 1, 5);
    EXPECT_EQ(fiche->ScrollBar->pageStep(), 3);
    EXPECT_EQ(fiche->ScrollBar->value(), 3);
    EXPECT_TRUE(fiche->LabelCoursInitial->isVisible());
    // The initial frame is read-only while substitutes exist; its course is cancelled in the week.
    TCadreFicheCours* initial = fiche->Cadres()[0];
    EXPECT_FALSE(initial->Editable());
    EXPECT_FALSE(initial->BtnDeplacement->isEnabled());
    EXPECT_TRUE(fiche->Cadres()[1]->Editable());
    EXPECT_EQ(initial->CouleurPanneau(), TColor(0x737373));
    EXPECT_EQ(initial->CouleurValeurs(), TColor(0xFFFFFF));
    // isVisibleTo asks whether the label would show once its frame does, so the answer depends on
    // the label's own state and not on the window's.
    EXPECT_TRUE(initial->LabelCours->isVisibleTo(initial));
    EXPECT_EQ(initial->LabelCours->text().trimmed(), QStringLiteral("Annulé"));
    EXPECT_NE(initial->LabelCours->styleSheet().indexOf(QStringLiteral("red")), -1);

    // Moving the bar changes the substitutes' frames: frame 1 goes from the third substitute to
    // the first.
    fiche->ScrollBar->setValue(1);
    EXPECT_EQ(fiche->PremierSubstitutVisible(), 1);
    EXPECT_EQ(fiche->Cadres()[1]->Cours(), substituts[0]);
    vok::test::Capturer(*fiche, QStringLiteral("fiche-cours-actualisee-cinq-substituts"));

    // The two halves: the separator gap lies outside the window's shape.
    ASSERT_GT(fiche->FinSeparation(), fiche->DebutSeparation());
    // The mask is the window's shape, in its own coordinates. A point in the middle of the gap
    // must lie outside it and points 10 pixels to either side inside it, all taken at half height,
    // away from the rounded or resizing edges.
    const int32_t milieu = (fiche->DebutSeparation() + fiche->FinSeparation()) / 2;
    EXPECT_FALSE(fiche->mask().contains(QPoint(milieu, fiche->height() / 2)));
    EXPECT_TRUE(fiche->mask().contains(QPoint(fiche->DebutSeparation() - 10, fiche->height() / 2)));
    EXPECT_TRUE(fiche->mask().contains(QPoint(fiche->FinSeparation() + 10, fiche->height() / 2)));
    // The bottom 8 pixels and the grip resize downwards, the top 4 upwards, the body moves.
    EXPECT_EQ(fiche->BordRedimensionnement(QPoint(60, fiche->height() - 8)), Qt::BottomEdge);
    // Each limit is tested on both sides. In a sheet 300 pixels high, y = 292 is the first row of
    // the bottom band and y = 291 already belongs to the body; at the top, y = 3 is the last row
    // of the band and y = 4 the body.
    EXPECT_EQ(fiche->BordRedimensionnement(QPoint(60, fiche->height() - 9)), Qt::Edges());
    EXPECT_EQ(fiche->BordRedimensionnement(QPoint(60, 3)), Qt::TopEdge);
    EXPECT_EQ(fiche->BordRedimensionnement(QPoint(60, 4)), Qt::Edges());
}

TEST_F(FicheCoursActualiseeTest, ADoubleClickOnAFramesPanelMakesItsCourseTheSheetsOwn)
{
    const std::vector<uint32_t> substituts = Substituts(2);
    fiche->Afficher({cours}, Sem({5}), true, nullptr);
    ASSERT_EQ(fiche->Cadres().size(), 3u);
    EXPECT_TRUE(fiche->Cadres()[0]->AvecDiagnostics());
    // Taken after the first display, so that a later difference comes from the double-clicks
    // alone.
    const int32_t reconstructions = fiche->NombreReconstructions();
    // On a value label as on the panel itself; the sheet stays and its frames are kept.
    for (const int32_t i : {2, 1}) {
        TCadreFicheCours* cadre = fiche->Cadres()[size_t(i)];
        // Frame 2 is clicked on a child label and frame 1 on the panel, since a label receives the
        // mouse event first and the panel's handling must still happen. The cast gives both
        // branches of the conditional the same pointer type.
        QWidget* cible = i == 2 ? static_cast<QWidget*>(cadre->LabelValeurDuree) : cadre->PanelInformations;
        QTest::mouseDClick(cible, Qt::LeftButton, {}, QPoint(2, 2));
        // Frame 0 is the initial course, so frame i shows substitute i - 1 of the list: frame 2
        // gives substituts[1], frame 1 gives substituts[0].
        EXPECT_EQ(fiche->CoursAffiche(), substituts[size_t(i - 1)]) << i;
        EXPECT_TRUE(fiche->isVisible());
        // The diagnostics follow the sheet's course: they leave the frame that had them and appear
        // on the clicked one, with one marked frame at a time.
        for (size_t k = 0; k < fiche->Cadres().size(); ++k)
            EXPECT_EQ(fiche->Cadres()[k]->AvecDiagnostics(), k == size_t(i)) << i << " " << k;
    }
    // No rebuild may happen during a double-click, because a rebuild would replace the frame whose
    // event is still being handled. The flag must also be down again afterwards.
    EXPECT_EQ(fiche->NombreReconstructions(), reconstructions);
    EXPECT_FALSE(fiche->DoubleClicEnCours);
}

TEST_F(FicheCoursActualiseeTest, WithoutSubstituteTheLabelsAreHiddenAndTheInitialFrameEditable)
{
    // The course is shown in week 6, where it has no substitute, so its single frame takes the
    // edits itself, unlike the read-only initial frame of a course with substitutes.
    fiche->Afficher({cours}, Sem({6}), false, nullptr);
    ASSERT_EQ(fiche->Cadres().size(), 1u);
    EXPECT_FALSE(fiche->LabelCoursInitial->isVisible());
    EXPECT_FALSE(fiche->LabelCoursAssures->isVisible());
    EXPECT_FALSE(fiche->ScrollBar->isVisible());
    TCadreFicheCours* cadre = fiche->Cadres()[0];
    EXPECT_TRUE(cadre->Editable());
    EXPECT_TRUE(cadre->BtnDeplacement->isEnabled());
    EXPECT_FALSE(cadre->LabelCours->isVisibleTo(cadre));
    EXPECT_EQ(cadre->BtnEdition->Caption(), QStringLiteral("Nouvelle fiche"));
    // The teachers' heading: the add picture of an editable frame at its left, its row count at its right.
    const QImage image = vok::test::Capturer(*fiche, QStringLiteral("fiche-cours-actualisee-seule"));
    TVokStringList* l = cadre->MultiListes->Liste(2)->Liste();
    // Counts, in one cell of the heading row, the strongly coloured pixels (saturation above 120)
    // and the dark ones (value below 80). The coloured count shows that the picture was painted,
    // the dark count that digits were, without comparing whole images.
    const auto zone = [&](int32_t colonne) {
        QRect r = l->RectangleCellule(colonne, 0);
        // The cell's rectangle is in the list's viewport coordinates while the image covers the
        // whole sheet, so it is moved to the sheet's coordinates before its pixels are read.
        r.moveTopLeft(l->viewport()->mapTo(fiche.get(), r.topLeft()));
        int32_t teinte = 0, encre = 0;
        for (int32_t x = r.left(); x <= r.right(); ++x)
            for (int32_t y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                teinte += c.saturation() > 120;
                encre += c.value() < 80;
            }
        return std::pair{teinte, encre};
    };
    EXPECT_GT(zone(0).first, 20) << "the add picture";
    EXPECT_GT(zone(1).second, 3) << "the count";

    // A father shows the number of its sons.
    fiche->Afficher({pere}, Sem({6}), false, nullptr);
    // The sheet refuses the father, and hides again although it was open on another course. Its
    // frame is therefore built directly to read the duration label.
    EXPECT_FALSE(fiche->isVisible());
    TCadreFicheCours pereCadre(fiche.get(), fiche.get(), nullptr, Sem({6}), pere);
    EXPECT_EQ(pereCadre.LabelValeurDuree->text(), QStringLiteral("2 séances"));
}

// A room shows its room group; a class or part of class missing from some week of the frame is grey, and
// only then, with two groups in the course, followed by its group.
TEST_F(FicheCoursActualiseeTest, AFramesRowsShowTheRoomGroupAndTheGroupOfAClassMissingSomeWeeks)
{
    ASSERT_TRUE(groupes::CreerGroupe("Grec"));
    // The number is read straight after the creation, while the new group is still the table's
    // current record; another operation on that table in between could make it a different
    // group's.
    const uint32_t grec = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // This relation is what ties classe2 to groupe, both for the group name behind the class and
    // for the linked selection below. The group grec gets no such relation and serves as the
    // counterexample.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    const uint32_t c = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GSalle, salle1}, {GSalle, salle2}});
    // Weeks 1 to 10. Week 5 lies inside and week 20 outside, so a frame over weeks 5 and 20 sees
    // classe2 missing once, while a frame over week 5 alone sees it present throughout.
    S debut;
    for (int32_t w = 1; w <= 10; ++w)
        debut.Inclure(w);
    ASSERT_TRUE(AjouterRessourceAuCours(c, classe2, GClasse, debut));
    ASSERT_TRUE(AjouterRessourceAuCours(c, groupe, GGroupe, S::Toutes()));
    const uint32_t unGroupe = Cours(1, {{GProf, prof1}, {GGroupe, groupe}});
    ASSERT_TRUE(AjouterRessourceAuCours(unGroupe, classe2, GClasse, debut));
    // The second group in c is what makes the group name necessary there; unGroupe keeps a single
    // one, so its grey class carries no name in brackets.
    ASSERT_TRUE(AjouterRessourceAuCours(c, grec, GGroupe, S::Toutes()));

    // The texts of a list's rows, "~" before a grey one.
    const auto lignes = [](const TCadreFicheCours& cadre, int32_t liste) {
        std::vector<std::string> textes;
        // Row 0 is the heading, so the resources start at row 1.
        for (int32_t ligne = 1; ligne < cadre.MultiListes->NombreLignes(liste); ++ligne) {
            bool gris = false;
            const std::string t =
                TexteRessourceCadreFiche(cadre.Contexte(), cadre.Cours(), cadre.Semaines(), liste, ligne, &gris);
            textes.push_back((gris ? "~" : "") + t);
        }
        // Sorting frees the expected lists from the order in which the frame lists its resources.
        // The tilde sorts after digits and letters, so "~6B [Latin]" comes after "6A".
        std::sort(textes.begin(), textes.end());
        return textes;
    };
    struct Cas {
        const char* nom;
        uint32_t cours;
        S semaines;
        std::vector<std::string> classes;
    };
    for (const Cas& k : {Cas{"présente chaque semaine", c, Sem({5}), {"6A", "6B"}},
                         Cas{"absente d'une semaine", c, Sem({5, 20}), {"6A", "~6B [Latin]"}},
                         Cas{"un seul groupe", unGroupe, Sem({5, 20}), {"~6B"}}}) {
        TCadreFicheCours cadre(fiche.get(), fiche.get(), nullptr, k.semaines, k.cours);
        EXPECT_EQ(lignes(cadre, 4), k.classes) << k.nom;
    }
    TCadreFicheCours cadre(fiche.get(), fiche.get(), nullptr, Sem({5}), c);
    EXPECT_EQ(lignes(cadre, 6), (std::vector<std::string>{"Gymnase", "S101 (Sciences)"}));

    // Selecting the class selects its group with it, and the reverse; the other lists stay clear.
    const auto rangDe = [&](int32_t liste, uint32_t ressource) {
        // Finds the row that shows a given resource by walking the rows and asking the frame's
        // context for each node. Row 1 of list 4 is looked up as rank 2 of genre 3: the rank is
        // the row plus one, the genre the list minus one. A result of 0 means not found, which
        // can't be mistaken for a resource since row 0 is the heading.
        for (int32_t ligne = 1; ligne < cadre.MultiListes->NombreLignes(liste); ++ligne) {
            const TNoeudContexte* n = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), cadre.Contexte());
            if (n != nullptr && n->Ressource == ressource)
                return uint32_t(ligne);
        }
        return 0u;
    };
    TQxSkinListe* classes = cadre.MultiListes->Liste(4);
    TQxSkinListe* groupesListe = cadre.MultiListes->Liste(3);
    ASSERT_NE(rangDe(4, classe2), 0u);
    ASSERT_NE(rangDe(3, groupe), 0u);
    // Selecting in the list marks that row alone; the frame's own SelectionnerLigne, given the
    // list that changed, then carries the selection over to the linked list.
    classes->SelectionnerLigne(rangDe(4, classe2));
    cadre.SelectionnerLigne(classes);
    ASSERT_EQ(groupesListe->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(groupesListe->LigneSelectionnee(1), rangDe(3, groupe));
    EXPECT_EQ(cadre.MultiListes->Liste(2)->NombreLignesSelectionnees(), 0);
    // The selections are cleared before the other direction is tried, otherwise the class still
    // selected from the first half would satisfy the check by itself.
    cadre.MultiListes->ViderSelections();
    groupesListe->SelectionnerLigne(rangDe(3, groupe));
    cadre.SelectionnerLigne(groupesListe);
    ASSERT_EQ(classes->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(classes->LigneSelectionnee(1), rangDe(4, classe2));
    // A group without component selects nothing more.
    cadre.MultiListes->ViderSelections();
    groupesListe->SelectionnerLigne(rangDe(3, grec));
    cadre.SelectionnerLigne(groupesListe);
    EXPECT_EQ(classes->NombreLignesSelectionnees(), 0);
}

// Rows leave a course only in the class absence grid; the last resource of an empty sheet stays.
TEST_F(FicheCoursActualiseeTest, RemovingARowAsksOrRefusesOnlyInTheClassAbsenceGrid)
{
    // One course with a single teacher and one with two, both posed replacements, so that the
    // number of resources is what separates the refusal from the question.
    const uint32_t vide = Cours(1, {{GProf, prof2}});
    Changer(vide, StatutCours::Remplacement, EtatCours::Pose);
    const uint32_t deux = Cours(1, {{GProf, prof1}, {GProf, prof2}});
    Changer(deux, StatutCours::Remplacement, EtatCours::Pose);
    TCadreFicheCours seul(fiche.get(), fiche.get(), nullptr, S::Toutes(), vide);
    TCadreFicheCours paire(fiche.get(), fiche.get(), nullptr, S::Toutes(), deux);
    // The recorder answers no to the questions, so the confirmation can be checked while the
    // two-teacher course keeps both teachers for the calls that follow.
    MessagesEnregistres messages(ResultatMessage::Non);
    seul.SupprimerLigne(2, 1, false, {});
    EXPECT_EQ(messages.Nombre(), 0u);

    // The user on the class absence grid.
    vok::test::AffichageDeTest grille("VOK", "CLA", "VOKACTUALISE");
    ASSERT_NE(qobject_cast<TFicheGrilleAbsenceClasse*>(grille.Fiche()), nullptr);
    seul.SupprimerLigne(2, 1, false, {});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], "Retrait impossible|Impossible de supprimer l'unique ressource du cours.");
    paire.SupprimerLigne(2, 1, false, {});
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, "Confirmez-vous le retrait de cette ressource du cours\u00a0?");
    EXPECT_EQ(messages.Recus[1].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    // The subject row is never removed; a read-only frame removes nothing.
    paire.SupprimerLigne(1, 1, false, {});
    paire.ChangerEditable(false);
    paire.SupprimerLigne(2, 1, false, {});
    // The count is unchanged at 2, so neither the subject row nor the read-only frame led to a
    // question or a refusal.
    EXPECT_EQ(messages.Nombre(), 2u);
}

TEST_F(FicheCoursActualiseeTest, ABurstOfNotificationsGivesOneRebuildAndAFreedSheetHearsNothing)
{
    fiche->Afficher({cours}, Sem({6}), false, nullptr);
    ASSERT_TRUE(fiche->isVisible());
    // The count is compared with its value before the notifications, because the first display may
    // already have built frames. Two notifications leave it unchanged until the event loop runs;
    // the first pass then adds exactly one and the second pass adds none.
    const int32_t avant = fiche->NombreReconstructions();
    e.NotifierToutActualiser();
    e.NotifierCoursPose(cours, Sem({6}));
    EXPECT_EQ(fiche->NombreReconstructions(), avant);
    QCoreApplication::processEvents();
    EXPECT_EQ(fiche->NombreReconstructions(), avant + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fiche->NombreReconstructions(), avant + 1);

    // Freed while shown (the program's end): the weekly timetable no longer calls it.
    fiche.reset();
    e.NotifierToutActualiser();
    e.NotifierCoursPose(cours, Sem({6}));
    QCoreApplication::processEvents();
}

// A search elsewhere starts over every teacher, whatever the last search was left on.
TEST_F(FicheCoursActualiseeTest, ASearchElsewhereStartsOverEveryTeacher)
{
    fiche->Afficher({cours}, Sem({6}), false, nullptr);
    ASSERT_FALSE(fiche->Cadres().empty());
    TProprietes& proprietes = ProprietesSelectionRemplacant();
    // Leaves a value other than the expected 1 behind, so that reading 1 later proves that the
    // request reset it. The initial -1 of lue differs from both and would show that the window's
    // callback did not run.
    proprietes.Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(5));
    int32_t lue = -1;
    const int modales = vok::test::RepondreAuxModales(
        [&] {
            // Poster queues the request and processEvents carries it out, opening the modal window
            // inside this first function. The second function runs while that window is open.
            fiche->Poster(RequeteFicheActualisee::AutrePlace, prof1, fiche->Cadres().front());
            QCoreApplication::processEvents();
        },
        [&](QWidget& modale) {
            // Read while the search is open, since that is the value the search works with;
            // closing the window then lets the modal run return.
            lue = proprietes.LireEntier("RECHERCHE_PROF_REMPLACANT", -1);
            modale.close();
        });
    EXPECT_EQ(modales, 1) << "the extended search opened";
    EXPECT_EQ(lue, 1);
    // The search's own options, as its tests leave them.
    proprietes.Vider();
}

// The grid's wait is filled by the interface's start-up: a course of the absences grid opens the sheet.
TEST_F(FicheCoursActualiseeTest, TheGridOpensTheProgramsOneSheet)
{
    const auto& actualiser = CrochetsDeGrilleZoom().ActualiserFicheCoursActualisee;
    ASSERT_TRUE(actualiser);
    // The hook receives the course to show apart from the list of courses: c1 comes first in the
    // list, yet the sheet must show cours.
    actualiser(cours, {c1, cours}, Sem({6}), nullptr);
    ASSERT_NE(FicheCoursActualisee(), nullptr);
    EXPECT_TRUE(FicheCoursActualisee()->isVisible());
    EXPECT_EQ(FicheCoursActualisee()->CoursAffiche(), cours);
    EXPECT_TRUE(FicheCoursActualisee()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(FicheCoursActualisee()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // This is the program's own sheet, distinct from the fixture's, so TearDown does not free it
    // and the test has to. The accessor must give null afterwards, not a stale pointer.
    LibererFicheCoursActualisee();
    EXPECT_EQ(FicheCoursActualisee(), nullptr);
}

// With diagnostics the frame's border is green, a resource taken at the place and a subject rule broken
// there are red, and the count cell makes room for the pictures, a lock among them; without, all goes back.
TEST_F(FicheCoursActualiseeTest, DiagnosticsMarkTheFrameAndItsRowsAtTheCoursesPlace)
{
    // The evaluation's store, which an open base has: the room held by a locked course at the course's
    // place in week 6, the subject's succession broken there; the week after, nothing.
    TDiagnostics normal(39, S::Toutes());
    // Puts the local diagnostics in the shared context and restores the former pointer at the end
    // of the test. It is declared after normal and so destroyed before it, which keeps the context
    // from pointing at a dead object.
    vok::test::GardeValeur garde(ContextePlacement().Diagnostics, &normal);
    normal.DiagnosticRessource(GenreRessource::Salle, salle1, true)->Ajouter(Sem({6}), 32, DiagOccupeVerrouilleDure, 0, 0);
    normal.AjouterSemaines(Sem({6}), 32, DiagSuccessionMatiere, false, 0, 0);

    fiche->Afficher({cours}, Sem({6}), true, nullptr);
    ASSERT_EQ(fiche->Cadres().size(), 1u);
    TCadreFicheCours* cadre = fiche->Cadres()[0];
    ASSERT_TRUE(cadre->AvecDiagnostics());
    // The frame's occupation takes the place from the course but the weeks from the display: the
    // course is placed in all weeks, yet week 6 alone is kept.
    EXPECT_EQ(cadre->Occupation().Place, 32u);
    EXPECT_TRUE(cadre->Occupation().Semaines == Sem({6}));
    EXPECT_TRUE(cadre->PanelInformationBordure->Bordure());
    EXPECT_EQ(cadre->PanelInformationBordure->CouleurBordure().CouleurActive(), TColor(0x00BF00));
    struct Cas {
        int32_t liste;
        bool rouge;
    };
    // Lists 1 and 6 are the subject and the room, which carry the two diagnostics. The teacher and
    // the class have none and must stay as they were, so the red really comes from the row's own
    // diagnostics.
    for (const Cas& k : {Cas{1, true}, Cas{2, false}, Cas{4, false}, Cas{6, true}})
        EXPECT_EQ(cadre->LigneEnRouge(k.liste, 1), k.rouge) << k.liste;
    EXPECT_EQ(cadre->MultiListes->LargeurColonne(2), 22);
    vok::test::Capturer(*fiche, QStringLiteral("fiche-cours-actualisee-diagnostics"));
    // The room's lock was drawn beside its pictures.
    TAffichageDiagnostic* verrou = cadre->AffichageLigne(6, 1, 1);
    ASSERT_NE(verrou->ImageVerrous(), nullptr);
    EXPECT_TRUE(verrou->ImageVerrous()->Diagnostics().Contient(DiagOccupeVerrouilleDure));

    // Same place and duration, but week 7, for which nothing was recorded: the room's red must go
    // although the diagnostics are still on. Course 0, in the next call, turns them off, and the
    // count column returns from 22 to its plain width of 30.
    fiche->AppliquerDiagnostics(cours, {32, 2, Sem({7})});
    EXPECT_FALSE(cadre->LigneEnRouge(6, 1));
    fiche->AppliquerDiagnostics(0);
    EXPECT_FALSE(cadre->AvecDiagnostics());
    EXPECT_FALSE(cadre->LigneEnRouge(1, 1));
    EXPECT_EQ(cadre->MultiListes->LargeurColonne(2), 30);
}

// The subject chooser opens on the subject the teacher of the grid's timetable teaches in the course, and
// the change then concerns that teacher alone; otherwise it opens on the course's subject.
TEST_F(FicheCoursActualiseeTest, TheSubjectChooserOpensOnTheSubjectOfTheGridsTeacher)
{
    // Creates a subject and returns its number, read while the new record is current. The check is
    // an EXPECT because an ASSERT can't be used in a function that returns a value.
    const auto matiere = [](const char* code) {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(static_cast<TMatiere*>(cadre::Handle(TableMatiere)));
    };
    const uint32_t hg = matiere("HG"), mat = matiere("MAT"), ang = matiere("ANG");
    const uint32_t deux = Cours(1, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    Placer(deux, 36, S::Toutes());
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, deux));
    t->Matiere = mat;
    ASSERT_TRUE(XiModifier(t));
    const auto matiereDe = [](uint32_t professeur, uint32_t c, uint32_t m) {
        // The pointer is to the shared current relation, which the search fills with the one
        // joining this teacher to this course; the new subject is then written into that record.
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        ASSERT_TRUE(ChercherRelationCoursRessource(0, professeur, c));
        r->Matiere = m;
        ASSERT_TRUE(XiModifier(r));
    };
    matiereDe(prof1, deux, hg);
    // prof2 does belong to the course but has no named subject in it, the case where the chooser
    // has to fall back on the course's subject.
    matiereDe(prof2, deux, MatiereSansNom());
    const std::vector<uint32_t> liste = MatieresDeSelection(false);
    // Gives a subject's position in the list the chooser offers, which is what its selection
    // holds. A subject that is absent would give the list's size, a position no row has.
    const auto rang = [&](uint32_t m) { return int32_t(std::find(liste.begin(), liste.end(), m) - liste.begin()); };

    const auto grilleDe = [](uint32_t professeur) {
        auto g = std::make_unique<TGrilleZoom>();
        vok::test::DimensionnerGrille(*g, 5, 8, 60, 20);
        g->FixerTypeGrille(TypeGrille::Professeur);
        g->FixerRessourceGrille(professeur);
        return g;
    };
    struct Cas {
        const char* nom;
        uint32_t professeur; // the grid's teacher, 0 for no grid
        uint32_t preselectionnee;
    };
    for (const Cas& k : {Cas{"son professeur", prof1, hg}, Cas{"sans grille", 0, mat},
                         Cas{"professeur sans matière propre", prof2, mat}, Cas{"professeur hors du cours", Professeur("PETIT"), mat}}) {
        std::unique_ptr<TGrilleZoom> grille = k.professeur != 0 ? grilleDe(k.professeur) : nullptr;
        fiche->Afficher({deux}, Sem({6}), false, grille.get());
        ASSERT_EQ(fiche->Cadres().size(), 1u) << k.nom;
        TSelectionSelec preselection;
        const int modales = vok::test::RepondreAuxModales(
            [&] {
                // The same subject is passed in the four cases, so a preselection other than mat,
                // as for prof1, can come only from the grid's teacher.
                fiche->Poster(RequeteFicheActualisee::ChoisirMatiere, mat, fiche->Cadres()[0]);
                QCoreApplication::processEvents();
            },
            [&](QWidget& m) {
                if (auto* s = qobject_cast<TQxSelec*>(&m)) {
                    preselection = s->Selection();
                    // The chooser is left by its close button, without validating, so the subjects
                    // stay as set up for the next case. Another modal window would also be closed,
                    // to keep the test from hanging.
                    QTest::mouseClick(s->BoutonFermer, Qt::LeftButton, Qt::NoModifier, s->BoutonFermer->rect().center());
                } else
                    m.close();
            });
        EXPECT_EQ(modales, 1) << k.nom;
        EXPECT_EQ(preselection, TSelectionSelec{rang(k.preselectionnee)}) << k.nom;
    }

    // Another subject chosen from the first teacher's timetable: his subject changes, the other's stays.
    std::unique_ptr<TGrilleZoom> grille = grilleDe(prof1);
    fiche->Afficher({deux}, Sem({6}), false, grille.get());
    ASSERT_EQ(fiche->Cadres().size(), 1u);
    vok::test::RepondreAuxModales(
        [&] {
            fiche->Poster(RequeteFicheActualisee::ChoisirMatiere, mat, fiche->Cadres()[0]);
            QCoreApplication::processEvents();
        },
        [&](QWidget& m) {
            auto* s = qobject_cast<TQxSelec*>(&m);
            ASSERT_NE(s, nullptr);
            TVokStringList* l = s->ListeChoix->Liste();
            // The subject's position counts from 0 and the list's rows include the heading, so the
            // fixed rows are added: with one heading row, position 2 is found at row 3.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                              l->RectangleCellule(1, rang(ang) + l->FixedRows()).center());
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, Qt::NoModifier, s->BoutonValider->rect().center());
        });
    // The change is not written to the course, which runs in other weeks too: it produces one
    // substitute for week 6, and that substitute's relations hold the teachers' subjects. Both
    // teachers are checked there, so a change spread to the whole course would be noticed.
    const std::vector<uint32_t> substituts = TOutilSubstitut::SubstitutsDuCours(deux, Sem({6}), 0);
    ASSERT_EQ(substituts.size(), 1u);
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    ASSERT_TRUE(ChercherRelationCoursRessource(0, prof1, substituts[0]));
    EXPECT_EQ(uint32_t{r->Matiere}, ang);
    ASSERT_TRUE(ChercherRelationCoursRessource(0, prof2, substituts[0]));
    EXPECT_NE(uint32_t{r->Matiere}, ang);
}

// A double-click on a frame takes the grid the sheet was opened from to the frame's course, whose block
// shows it selected.
TEST_F(FicheCoursActualiseeTest, ADoubleClickTakesTheGridToTheFramesCourse)
{
    // A second course of the teacher at the same place: its block holds both.
    Placer(c2, 32, S::Toutes());
    TGrilleZoom grille;
    vok::test::DimensionnerGrille(grille, 5, 8, 60, 20);
    grille.FixerTypeGrille(TypeGrille::Professeur);
    grille.FixerRessourceGrille(prof1);
    QCoreApplication::processEvents();
    TBloc* bloc = grille.BlocDuCours(cours);
    ASSERT_NE(bloc, nullptr);
    ASSERT_NE(bloc->Forme(), nullptr);
    ASSERT_EQ(bloc->NombreCours(), 2u);
    // Courses in a block are numbered from 1, so with two of them 3 - k is the other one: k = 1
    // gives 2 and k = 2 gives 1. Showing that other course first means that the double-click has
    // to switch the block and can't pass on its initial state.
    const uint32_t k = uint32_t(bloc->IndiceCours(cours));
    bloc->Forme()->Boutons().AfficherCours(bloc->CoursNumero(3 - k));

    fiche->Afficher({cours}, Sem({6}), false, &grille);
    ASSERT_EQ(fiche->Cadres().size(), 1u);
    QTest::mouseDClick(fiche->Cadres()[0]->PanelInformations, Qt::LeftButton, {}, QPoint(2, 2));
    // The grid's current course and the block's buttons are separate states. Both lists of button
    // numbers must hold k alone, so the other course is neither shown nor selected any more.
    EXPECT_EQ(grille.CoursCourantGrille(), cours);
    EXPECT_EQ(bloc->Forme()->Boutons().Selectionnes, std::vector<uint32_t>{k});
    EXPECT_EQ(bloc->Forme()->Boutons().Affiches, std::vector<uint32_t>{k});
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_TRUE(fiche->Cadres()[0]->AvecDiagnostics());
    EXPECT_FALSE(fiche->DoubleClicEnCours);
}

} // namespace test_fiche_cours_actualisee
