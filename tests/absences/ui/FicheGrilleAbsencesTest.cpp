/*
 * Drives the teachers' absence grid through its mouse, list and combo handlers and checks the
 * absences stored, the messages shown and the windows asked for. The grid reads shared state,
 * namely the selected teachers, the active weeks and the current reason; the fixture sets these
 * before a form is opened and puts the weeks and the reason back afterwards. Glisser works with
 * places inside a displayed week, while stored absences use places counted over the whole year,
 * which P computes. Hooks and test windows stand in where a modal window would stop the test.
 */
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "absences/ui/FicheRemplacementSupprime.h"
#include "absences/ui/FicheSelectionRemplacant.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/GrilleAbsences.h"
#include "absences/LignesAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/FenetrePublipostageRemplacee.h"
#include "support/ui/Fenetres.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/VokStringList.h"
#include "grid/Blocs.h"
#include "publication/WinActionPublipostage.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace test_fiche_grille_absences {

using vok::test::MessagesEnregistres;

// The placement's school, Monday to Friday, 8 places a day (a calendar week holds 56 places).
class FicheGrilleAbsencesTest : public vok::test::EcolePlacement {
protected:
    // J is the number of places in a day and W in a calendar week. W counts seven days of 8,
    // closed ones included, so a Saturday takes up places although it is not worked.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The weeks and the reason are program-wide values, so their former contents are kept for
        // TearDown before the test's own replace them. Week 3 and the reason maladie are what the
        // tests start from unless they say otherwise.
        anciennes = SemainesGrilleAbsences();
        ancienMotif = MotifCourant();
        maladie = MotifAbsenceDIdent(1);
        stage = MotifAbsenceDIdent(2);
        MotifCourant() = maladie;
        SemainesGrilleAbsences() = S::DeA(3, 3);
        Selectionner({prof2});
    }
    // The form goes first, while the mode, selection and school it was opened on still exist. A
    // consultation still in force is then left, so that the next test does not start with its
    // restricted rights.
    void TearDown() override
    {
        fiche.reset();
        if (ModeConsultation())
            QuitterModeConsultation();
        ViderSelectionGenre(GenreAffichage::Professeurs);
        SemainesGrilleAbsences() = anciennes;
        MotifCourant() = ancienMotif;
        EcolePlacement::TearDown();
    }
    static void Selectionner(std::initializer_list<uint32_t> professeurs)
    {
        ViderSelectionGenre(GenreAffichage::Professeurs);
        // The selection is kept sorted and without duplicates, so the order of the arguments does
        // not matter and naming a teacher twice counts once.
        for (uint32_t p : professeurs)
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    // The fixture owns the form and the result is a plain reference, which the next call to Ouvrir
    // makes invalid. Entrer must have run for the form to count as the active one.
    TFicheGrilleAbsences& Ouvrir()
    {
        // A new form frees the one before it: the previous one goes first.
        fiche.reset();
        fiche = std::make_unique<TFicheGrilleAbsences>();
        fiche->resize(900, 700);
        fiche->Entrer();
        return *fiche;
    }
    // Weeks count from 1, days and slots from 0. P(3, 1, 0), Tuesday's first slot in week 3, is 2
    // * 56 + 1 * 8 + 0 = 120.
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    // Gathers a teacher's absences as start, end and reason, in the order of the traversal, which
    // the expected lists follow. The callback reads the shared current record, so the values are
    // copied at once, and returns 0 so that the traversal goes on to the next absence.
    static std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Absences(uint32_t professeur)
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> liste;
        ParcourirAbsencesDeRessource(
            0, professeur,
            [&] {
                const TAbsence* a = AbsenceCourante();
                liste.emplace_back(a->PlaceDebut, a->PlaceFin, a->Motif);
                return uint8_t(0);
            },
            true);
        return liste;
    }
    // Plays press, one move and release on places of the week. From 15 to 8 the move passes
    // through (15 + 8) / 2 = 11. With equal ends the three events fall on the same place, which
    // amounts to a click.
    void Glisser(uint32_t de, uint32_t a)
    {
        fiche->SourisEnfoncee(de);
        fiche->SourisDeplacee((de + a) / 2);
        fiche->SourisRelachee(a);
    }
    std::unique_ptr<TFicheGrilleAbsences> fiche;
    S anciennes;
    uint32_t ancienMotif = 0, maladie = 0, stage = 0;
};

using T = std::tuple<uint32_t, uint32_t, uint32_t>;

TEST_F(FicheGrilleAbsencesTest, ADragSetsTheReasonForwardsOrBackwardsAndADragFromItErases)
{
    TFicheGrilleAbsences& f = Ouvrir();
    EXPECT_TRUE(FicheGrilleAbsencesActive());
    EXPECT_EQ(f.Professeurs(), std::vector<uint32_t>{prof2});
    // Tuesday, backwards and upwards: the same range as forwards.
    Glisser(15, 8);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 7), maladie}}));
    ASSERT_EQ(f.LignesVisibles().size(), 1u);
    // From a cell showing the current reason: the range is erased.
    Glisser(10, 11);
    // Places 10 and 11 are Tuesday's slots 2 and 3. Erasing them from the middle splits the
    // absence in two, slots 0 to 1 and slots 4 to 7, both keeping their reason.
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 1), maladie}, T{P(3, 1, 4), P(3, 1, 7), maladie}}));
    // Another reason over it: set, not erased.
    f.ChoisirMotif(f.ComboMotifs()->findData(QVariant::fromValue(stage)));
    // The choice in the combo goes to the shared current reason, and that is what decides whether
    // the next drag sets or erases.
    EXPECT_EQ(MotifCourant(), stage);
    Glisser(8, 15);
    // The drag starts on a cell showing maladie while stage is current, so it sets. It covers both
    // remaining pieces and the erased gap, and a single absence from slot 0 to slot 7 is left.
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 7), stage}}));
    f.Sortir();
    EXPECT_FALSE(FicheGrilleAbsencesActive());
}

TEST_F(FicheGrilleAbsencesTest, WithThreeTeachersTheReleaseAsksFirstAndNoChangesNothing)
{
    const uint32_t prof3 = Professeur("BERNARD");
    Selectionner({prof1, prof2, prof3});
    Ouvrir();
    MessagesEnregistres messages(ResultatMessage::Non);
    Glisser(0, 7);
    ASSERT_EQ(messages.Nombre(), 1u);
    // The expected text is looked up by its key, so the check follows the dictionary and not a
    // fixed wording.
    EXPECT_TRUE(messages.Contient(TraduireCle("FicGrAbsVoulezVousValider")));
    // The release had already happened when the question came, so a refusal must leave the three
    // teachers without absence. The same drag is then repeated with yes, to show that the answer
    // alone made the difference.
    for (uint32_t p : {prof1, prof2, prof3})
        EXPECT_TRUE(Absences(p).empty());
    messages.Repondre({ResultatMessage::Oui});
    Glisser(0, 7);
    for (uint32_t p : {prof1, prof2, prof3})
        EXPECT_EQ(Absences(p), (std::vector<T>{T{P(3, 0, 0), P(3, 0, 7), maladie}}));
}

TEST_F(FicheGrilleAbsencesTest, ARowOverWeeksFiveToSevenShowsThemAndExpandedRowsStayExpanded)
{
    // One absence running from Tuesday of week 5 to Tuesday of week 7, while the fixture's active
    // week is 3, so selecting its row has to move the weeks.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 0), P(7, 1, 7), maladie, prof2, 0));
    TFicheGrilleAbsences& f = Ouvrir();
    ASSERT_EQ(f.LignesVisibles().size(), 1u);
    f.SelectionnerLigne(1);
    EXPECT_EQ(SemainesGrilleAbsences(), S::DeA(5, 7));
    // The week selector on screen must follow the shared value, or the form would show one range
    // and enter absences in another.
    EXPECT_EQ(f.Selecteur()->Domaine(1)->Semaines(), S::DeA(5, 7));
    const uint32_t ligne = f.LignesVisibles()[0];
    f.Deployer(ligne);
    const size_t deployees = f.LignesVisibles().size();
    EXPECT_GT(deployees, 1u);
    // Rebuilt: still expanded; collapsed: one row again.
    f.Actualiser(0);
    EXPECT_EQ(f.LignesVisibles().size(), deployees);
    // The row's number is read again after the rebuild instead of using the one taken before it.
    // Collapsing must also survive the next rebuild, just as expanding did.
    f.Deployer(f.LignesVisibles()[0]);
    EXPECT_EQ(f.LignesVisibles().size(), 1u);
    f.Actualiser(0);
    EXPECT_EQ(f.LignesVisibles().size(), 1u);
}

TEST_F(FicheGrilleAbsencesTest, RefusedEntries)
{
    // Two weeks and two days after the start of the year is Wednesday of week 3, the day on which
    // the holiday case presses the mouse at place 2 * 8 + 1 = 17.
    ASSERT_TRUE(CreerJourFerie(InfosBase().DateDebutAnnee + 7 * 2 + 2, InfosBase().DateDebutAnnee + 7 * 2 + 2));
    struct Cas {
        const char* Nom;
        std::function<void(TFicheGrilleAbsences&)> Faire;
        const char* Cle; // the message, none when nothing is said
        // Whether an entry is in progress after the action. It is false in the four cases: a
        // refused press must not leave a drag started.
        bool Glisse;
    };
    const std::vector<Cas> cas = {
        {"aucune semaine", [](TFicheGrilleAbsences& f) {
             f.ChoisirSemaines(S{});
             f.SourisEnfoncee(0);
         }, "FicGrAbsAucuneSemaineactive", false},
        {"jour férié", [](TFicheGrilleAbsences& f) { f.SourisEnfoncee(2 * J + 1); }, nullptr, false},
        {"remplaçants sur plusieurs semaines", [](TFicheGrilleAbsences& f) {
             f.ChoisirSemaines(S::DeA(3, 4));
             f.ChoisirModeRemplacants();
             EXPECT_FALSE(ModeSaisieRemplacement());
         }, "FicGrAbsDomaineInvalide", false},
        {"remplaçant depuis la liste, plusieurs professeurs", [this](TFicheGrilleAbsences& f) {
             // The absence is needed so that row 1 exists. The selection is then changed directly,
             // without going through the form, which is why Actualiser has to run before the
             // double-click.
             ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), maladie, prof2, 0));
             Selectionner({prof1, prof2});
             f.Actualiser(0);
             f.DoubleCliquerLigne(1, "6");
         }, "FicGrAbsSelectionInvalide", false},
    };
    for (const Cas& c : cas) {
        // Weeks and selection are set anew for each case because the cases themselves change them,
        // and the form is reopened to read them.
        SemainesGrilleAbsences() = S::DeA(3, 3);
        Selectionner({prof2});
        TFicheGrilleAbsences& f = Ouvrir();
        // Created after the form has opened, so the count covers the case's action alone.
        MessagesEnregistres messages;
        c.Faire(f);
        EXPECT_EQ(f.SaisieEnCours(), c.Glisse) << c.Nom;
        if (c.Cle) {
            EXPECT_TRUE(messages.Contient(TraduireCle(c.Cle))) << c.Nom;
        } else {
            EXPECT_EQ(messages.Nombre(), 0u) << c.Nom;
        }
        f.Sortir();
        // The last case stores an absence; removing them here keeps a case from depending on what
        // ran before it.
        SupprimerToutesLesAbsences();
    }
}

TEST_F(FicheGrilleAbsencesTest, TheSubstituteChoiceBlinksTheGridWhileItIsOpen)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 0), P(3, 1, 7), maladie, prof2, 0));
    TFicheGrilleAbsences& f = Ouvrir();
    f.ChoisirModeRemplacants();
    ASSERT_TRUE(ModeSaisieRemplacement());
    std::vector<bool> clignotements;
    // Injected in place of the substitute choice window, whose modal run would hold the ticks: they are
    // driven by hand.
    TInstallationCrochet<std::function<bool(uint32_t, uint32_t, uint32_t)>> choix(
        CrochetsDeLaGrilleAbsences().ChoisirRemplacant, [&](uint32_t professeur, uint32_t debut, uint32_t fin) {
            // The drag from 8 to 11 asks for slots 0 to 3 of Tuesday, although the absence runs to
            // slot 7: the range comes from the drag and not from the absence.
            EXPECT_EQ(professeur, prof2);
            EXPECT_EQ(debut, P(3, 1, 0));
            EXPECT_EQ(fin, P(3, 1, 3));
            EXPECT_TRUE(f.Minuterie()->isActive());
            EXPECT_EQ(f.Minuterie()->interval(), 500);
            for (int i = 0; i < 3; ++i) {
                // The timer is active but can't fire while this function runs, so the ticks are
                // called by hand. Each one inverts the blinking state, giving true, false, true
                // from a start at false.
                f.TopMinuterie();
                clignotements.push_back(f.Clignotement());
            }
            return false;
        });
    Glisser(8, 11);
    // The last tick left the state at true, so finding it false after the choice shows that the
    // end of the choice resets it and does not merely stop the timer.
    EXPECT_EQ(clignotements, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(f.Minuterie()->isActive());
    EXPECT_FALSE(f.Clignotement());
    // Outside a choice a tick changes nothing.
    f.TopMinuterie();
    EXPECT_FALSE(f.Clignotement());
}

// In the substitutes mode a click on a course asks for the whole course the absence takes away; a drag asks
// for the places dragged over, the part of the course the user chose.
TEST_F(FicheGrilleAbsencesTest, AClickOnACourseAsksASubstituteForAllOfItADragForItsPart)
{
    // prof1 absent the whole Monday: c1, on places 2 and 3, is taken away.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 0, 0), P(3, 0, 7), maladie, prof1, 0));
    Selectionner({prof1});
    TFicheGrilleAbsences& f = Ouvrir();
    f.ChoisirModeRemplacants();
    ASSERT_TRUE(ModeSaisieRemplacement());
    std::vector<std::pair<uint32_t, uint32_t>> demandes;
    // Injected in place of the substitute choice window, whose modal run would wait for the user.
    TInstallationCrochet<std::function<bool(uint32_t, uint32_t, uint32_t)>> choix(
        CrochetsDeLaGrilleAbsences().ChoisirRemplacant, [&](uint32_t, uint32_t debut, uint32_t fin) {
            demandes.emplace_back(debut, fin);
            return false;
        });
    // A click on the course's second place and one on its first must both give the whole course,
    // places 2 to 3. The drag from 3 to 4 keeps its own bounds even though it starts inside the
    // course and ends beyond it.
    Glisser(3, 3);
    Glisser(2, 2);
    Glisser(3, 4);
    Glisser(5, 5); // no course there: the place alone
    EXPECT_EQ(demandes, (std::vector<std::pair<uint32_t, uint32_t>>{{P(3, 0, 2), P(3, 0, 3)},
                                                                     {P(3, 0, 2), P(3, 0, 3)},
                                                                     {P(3, 0, 3), P(3, 0, 4)},
                                                                     {P(3, 0, 5), P(3, 0, 5)}}));
}

// Records the texts a painting writes.
class TextesPeints : public QPaintDevice {
public:
    std::vector<QString> Textes;
    // The function is const while the engine records as it draws, which is why FMoteur is mutable.
    QPaintEngine* paintEngine() const override { return &FMoteur; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // QPainter asks the device for these sizes and resolutions. The fixed values make text
        // layout possible without a screen; at 400 by 400 the surface is larger than the 120 by 80
        // rectangle painted in the test.
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Moteur : public QPaintEngine {
    public:
        // AllFeatures declares that the engine handles everything itself, so the painter hands its
        // drawing over without emulating parts of it. The shapes and pictures are then dropped.
        explicit Moteur(TextesPeints& d) : QPaintEngine(AllFeatures), FDispositif(d) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // Stores one entry per text item, in drawing order, so a text painted twice appears twice
        // in the list, which is what the test counts.
        void drawTextItem(const QPointF&, const QTextItem& t) override { FDispositif.Textes.push_back(t.text()); }
        Type type() const override { return User; }

    private:
        TextesPeints& FDispositif;
    };
    // The engine keeps a reference to the device that contains it, so the two live and die
    // together.
    mutable Moteur FMoteur{*this};
};

// A course replaced over its two slots names its substitute once, over both.
TEST_F(FicheGrilleAbsencesTest, ACourseBlockNamesItsSubstituteOncePerRunOfSlots)
{
    // prof2 away on Wednesday of week 3, over c4 (places 17 and 18), replaced there by prof1.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 2, 0), P(3, 2, 7), maladie, prof2, 0));
    ASSERT_NE(EmploiDuTempsParSemaine().PoserSubstitutAvecRemplacant(c4, GProf, false, 2, 17, S::DeA(3, 3), S::DeA(3, 3), 0,
                                                                   prof1, prof2),
              0u);
    Ouvrir();
    TBloc bloc(0, 0, false, GenreBloc::AbsencesProfesseurs, nullptr, nullptr);
    // The block is given the same place and duration as c4, so that its two slots are the two that
    // the substitute covers.
    bloc.Place = 17;
    bloc.Duree = 2;
    TextesPeints dispositif;
    {
        // The painter is closed at the end of this scope, before the texts are read. The drawing
        // is called through the grid blocks' hook, as a block would do it, and not on the form.
        QPainter peintre(&dispositif);
        CrochetsDesBlocsGrille().DessinerCreneauxAbsencesProfesseurs(peintre, QRect(0, 0, 120, 80), bloc, c4);
    }
    // Counts the entries equal to the full name. A name written once per slot would give 2 here,
    // and a name left out 0.
    EXPECT_EQ(std::count(dispositif.Textes.begin(), dispositif.Textes.end(),
                         QString::fromStdString(NomCompletProfesseur(prof1, 3))),
              1)
        << ::testing::PrintToString(dispositif.Textes.size());
}

// The letter column of an absence with a substitute writes to the substitutes of its courses, over their weeks
// (the mail merge's own tests run its dialog: here the hook answers in its place).
TEST_F(FicheGrilleAbsencesTest, TheLetterColumnWritesToTheSubstitutesOfTheAbsence)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 2, 0), P(3, 2, 7), maladie, prof2, 0));
    ASSERT_NE(EmploiDuTempsParSemaine().PoserSubstitutAvecRemplacant(c4, GProf, false, 2, 17, S::DeA(3, 3), S::DeA(3, 3), 0,
                                                                   prof1, prof2),
              0u);
    SemainesGrilleAbsences() = S::DeA(3, 3);
    Selectionner({prof2});
    TFicheGrilleAbsences& f = Ouvrir();
    std::vector<uint32_t> cours;
    std::map<uint32_t, TypeDomaineHebdomadaire> semaines;
    uint32_t remplacant = 0;
    int32_t appels = 0;
    vok::test::FenetrePublipostageRemplacee lettre{0, [&](TInfosPublipostage& source) {
        // The cast to a reference throws if the source is of another type, so the letter can't be
        // prepared from the wrong kind of data without the test failing. The values are copied out
        // here because the checks run after the hook has returned.
        const auto& s = dynamic_cast<TInfosPublipostageFromTableauSubstituts&>(source);
        ++appels;
        cours = s.Cours;
        semaines = s.Semaines;
        remplacant = s.Remplacant;
        return false;
    }};
    f.DoubleCliquerLigne(1, "7");
    ASSERT_EQ(appels, 1);
    EXPECT_EQ(remplacant, 0xFFFFFFFFu);
    ASSERT_EQ(cours.size(), 1u);
    // Indexing the map adds an empty set of weeks if the course is missing from it, and the
    // comparison with week 3 then fails. The last check identifies the course by its teacher,
    // prof1, since the substitute's number is not fixed in advance.
    EXPECT_TRUE(semaines[cours[0]] == S::DeA(3, 3));
    EXPECT_TRUE(EstRemplacantDuCours(prof1, cours[0], S::DeA(3, 3)));
}

TEST_F(FicheGrilleAbsencesTest, TheReasonsComboDrawsColourLabelAndStatus)
{
    TFicheGrilleAbsences& f = Ouvrir();
    QComboBox* combo = f.ComboMotifs();
    // A fixed size, because the pixel positions read below depend on it: y = 11 is the middle of a
    // combo 22 pixels high.
    combo->resize(220, 22);
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(maladie)));
    const QImage image = vok::test::Capturer(*combo, QStringLiteral("combo-motifs"));
    // The reason's colour holds red in its low byte, then green, then blue, while QColor takes
    // them as red, green, blue. The value 0x0000FF is thus red, and 0xFF0000 blue.
    const QColor attendue = QColor(int(CouleurMotifAbsence(maladie) & 0xFF), int((CouleurMotifAbsence(maladie) >> 8) & 0xFF),
                                   int((CouleurMotifAbsence(maladie) >> 16) & 0xFF));
    EXPECT_EQ(image.pixelColor(8, 11).rgb(), attendue.rgb());
    // The background is sampled at the top of the combo, above the text, and the ink is sought
    // between x = 40 and 159, right of the colour patch. A width above 10 pixels means a label was
    // written, whatever its font.
    EXPECT_GT(vok::test::EtendueEncre(image, image.pixelColor(100, 1), QRect(40, 3, 120, 16)).width(), 10);
}

TEST_F(FicheGrilleAbsencesTest, TheDeletedSubstitutionsWindowListsInOrderSizesAndNavigates)
{
    TFicheGrilleAbsences& f = Ouvrir();
    auto* fenetre = new TFicheRemplacementSupprime(&f);
    // Given with the later absence first: P(4, 2, 0) is Wednesday and P(4, 0, 0) Monday of the
    // same week. The window has to reorder them, so its first line is absence 2.
    std::vector<TRemplacementSupprime> lignes = {{1, "DURAND", prof2, "le 20/09", 4, P(4, 2, 0)},
                                                 {2, "DURAND", prof2, "le 18/09", 4, P(4, 0, 0)}};
    fenetre->SetListeAbsences(lignes);
    // The height stays between 5 and 20 rows: two absences still show 5, and thirty show 20. A
    // position past the last absence gives null, even though an empty row is visible there.
    EXPECT_EQ(fenetre->LignesVisibles(), 5);
    EXPECT_EQ(fenetre->LigneAbsence(0)->Absence, 2u);
    EXPECT_EQ(fenetre->LigneAbsence(1)->Absence, 1u);
    EXPECT_EQ(fenetre->LigneAbsence(2), nullptr);
    std::vector<TRemplacementSupprime> trente(30, lignes[0]);
    fenetre->SetListeAbsences(trente);
    EXPECT_EQ(fenetre->LignesVisibles(), 20);
    fenetre->SetListeAbsences(lignes);
    bool oublie = false;
    fenetre->Navigation = [&](uint32_t professeur, int32_t semaine) { f.NaviguerVersAbsence(professeur, semaine); };
    fenetre->SurFermeture = [&] { oublie = true; };
    // The selection moves to prof1 and the active week is still 3, so that the click has both to
    // change: the first row, absence 2, leads to prof2 and week 4.
    Selectionner({prof1});
    // The click of the user on the first row.
    fenetre->show();
    QApplication::processEvents();
    fenetre->Liste()->CliquerLigne(1);
    EXPECT_EQ(f.Professeurs(), std::vector<uint32_t>{prof2});
    EXPECT_EQ(SemainesGrilleAbsences(), S::DeA(4, 4));
    // Deleted while the form it belongs to still exists. The closing callback must run from the
    // destruction too, so that the owner does not keep a pointer to a window that is gone.
    delete fenetre;
    EXPECT_TRUE(oublie);
}

TEST_F(FicheGrilleAbsencesTest, TheListsActionsShowOnWhiteAndItsCellsGiveTheirHints)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 0), P(7, 1, 7), maladie, prof2, 0));
    TFicheGrilleAbsences& f = Ouvrir();
    ASSERT_EQ(f.LignesVisibles().size(), 1u);
    const uint32_t ligne = f.LignesVisibles()[0];
    // Loads the row into the form's table so that its Duree can be read. The guard on it matters
    // because the actions tested next depend on the absence touching some courses.
    ASSERT_TRUE(XiLireArticle(f.TableLignes(), ligne));
    const uint32_t duree = f.TableLignes()->Duree;
    ASSERT_GT(duree, 0u) << "l'absence touche des cours";
    // Hours not assured, no substitute yet: a substitute can be chosen, not its subject.
    EXPECT_TRUE(f.ActionDisponible(6, ligne));
    EXPECT_TRUE(f.ActionDisponible(7, ligne));
    EXPECT_FALSE(f.ActionDisponible(8, ligne));
    EXPECT_EQ(f.ConseilCellule("1", ligne), NomCompletProfesseur(prof2, 2));
    EXPECT_EQ(f.ConseilCellule("3", ligne), LibelleMotifAbsence(maladie));
    EXPECT_EQ(f.ConseilCellule("4", ligne), TexteDatesAbsence(P(5, 1, 0), P(7, 1, 7)));
    EXPECT_EQ(f.ConseilCellule("5", ligne), "");
}

TEST_F(FicheGrilleAbsencesTest, InConsultationTheReasonColumnsNeedTheAbsencesPerTeacherWithTheirReasons)
{
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 0), P(3, 1, 3), maladie, prof2, 0));
    // The four combinations of the two rights. The reason columns need both, so one right alone
    // must not show them.
    const struct {
        bool ParProfesseur, Motifs, Visibles;
    } cas[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "par professeur " << c.ParProfesseur << ", motifs " << c.Motifs);
        DroitsConsultation droits = DroitsConsultationParDefaut(1);
        droits.AbsencesParProfesseur = c.ParProfesseur;
        droits.MotifsAbsence = c.Motifs;
        const vok::test::ConsultationDeTest consultation{droits};
        ASSERT_TRUE(consultation.Accepte());
        TFicheGrilleAbsences& f = Ouvrir();
        // A missing column has a negative index. Column "4" is checked as well, to show that the
        // list was built and that the restriction is limited to the reason columns.
        EXPECT_EQ(f.ListeAbsences()->IndiceColonne("2") >= 0, c.Visibles);
        EXPECT_EQ(f.ListeAbsences()->IndiceColonne("3") >= 0, c.Visibles);
        EXPECT_GE(f.ListeAbsences()->IndiceColonne("4"), 0);
        ASSERT_EQ(f.LignesVisibles().size(), 1u);
        // The hint has to follow the same rights as the column, or it would still give the reason
        // as text after the column has been removed.
        EXPECT_EQ(f.ConseilCellule("3", f.LignesVisibles()[0]), c.Visibles ? LibelleMotifAbsence(maladie) : "");
    }
}

TEST_F(FicheGrilleAbsencesTest, ADoubleClickInTheSubstitutesCellOfACourseRowOpensTheChoiceForThatCourse)
{
    // prof2 away on Wednesday of week 3, over c4 at its second place.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 2, 0), P(3, 2, 7), maladie, prof2, 0));
    TFicheGrilleAbsences& f = Ouvrir();
    f.show();
    ASSERT_EQ(f.LignesVisibles().size(), 1u);
    f.Deployer(f.LignesVisibles()[0]);
    // The absence row plus one course row. In the list, row 0 is the heading, row 1 the absence
    // and row 2 the course, hence the 2 in RectangleCellule below.
    ASSERT_EQ(f.LignesVisibles().size(), 2u);
    TQxSkinListe* liste = f.ListeAbsences();
    TVokStringList* grille = liste->Liste();
    int32_t colonne = 0;
    // Columns are numbered from 1 by NomColonneVisible and from 0 by the inner list, so the loop
    // asks for colonne + 1 and leaves the index the inner list expects. If no column is called "6"
    // it stops at ColCount, which the check after it catches.
    while (colonne < grille->ColCount() && liste->NomColonneVisible(colonne + 1) != "6")
        ++colonne;
    ASSERT_LT(colonne, grille->ColCount());
    // The column "6" scrolled into view.
    grille->DeplacerCoin(colonne, grille->TopRow());
    QCoreApplication::processEvents();
    const QPoint centre = grille->RectangleCellule(colonne, 2).center();
    // An empty rectangle means that the cell is still outside the view; the clicks would then miss
    // it and the failure would look like a window that does not open.
    ASSERT_FALSE(grille->RectangleCellule(colonne, 2).isEmpty()) << grille->viewport()->width();
    uint32_t cours = 0;
    S semaines{};
    bool changement = false;
    const int ouvertes = vok::test::RepondreAuxModales(
        [&] {
            // As the system sends it: a click, then the double-click.
            QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, centre);
        },
        [&](QWidget& m) {
            auto* fiche = qobject_cast<TFicheSelectionRemplacant*>(&m);
            ASSERT_NE(fiche, nullptr);
            // The choice is read while the window is open, then cancelled through its button so
            // that the modal run ends. The course must be c4 and the weeks week 3, taken from the
            // row under the mouse.
            cours = fiche->Choix.Cours;
            semaines = fiche->Choix.Semaines;
            changement = fiche->BtnChangementPlace->isVisibleTo(fiche);
            fiche->BtnAnnuler->OnClick(fiche->BtnAnnuler);
        });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(cours, c4);
    EXPECT_EQ(semaines, S::DeA(3, 3));
    EXPECT_TRUE(changement);
    // The test did not switch to the substitutes mode itself, so the double-click on the cell did,
    // and cancelling the choice does not undo it.
    EXPECT_TRUE(ModeSaisieRemplacement());
}

} // namespace test_fiche_grille_absences
