#include "settings/ui/FicheParametreEtablissementHoraires.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/DateUtils.h"
#include "grid/Grille.h"
#include "model/calendar/HorairesCreneaux.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using vok::test::GardeValeur;

std::string HeureDe(int32_t minutes)
{
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02dh%02d", minutes / 60, minutes % 60);
    return texte;
}

// Stands for the user at the in-place entries that open: each one gets the next answer (a text typed over
// it, unless null, then a key), and once the answers are used up, Escape. Notes where each entry opened.
class RepondeurSaisies {
public:
    struct Reponse {
        QString Texte;
        Qt::Key Touche = Qt::Key_Return;
    };
    explicit RepondeurSaisies(std::vector<Reponse> reponses) : FReponses(std::move(reponses))
    {
        FMinuteur.setInterval(2);
        QObject::connect(&FMinuteur, &QTimer::timeout, [this] { Tic(); });
        FMinuteur.start();
    }
    // The rectangle of each entry opened, in its parent's coordinates, in order.
    std::vector<QRect> Ouvertes;

    // Until every answer was given and no entry stays open for a while.
    void Attendre()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return FIndice >= FReponses.size() && Ouvert() == nullptr; }, 5000));
        QTest::qWait(60);
        EXPECT_TRUE(QTest::qWaitFor([] { return Ouvert() == nullptr; }, 5000));
        FMinuteur.stop();
    }

private:
    static QLineEdit* Ouvert()
    {
        if (TChampsSaisieDuree* duree = ChampDureeOuvert())
            return duree;
        return ChampTexteOuvert();
    }
    void Tic()
    {
        QLineEdit* champ = Ouvert();
        if (champ == nullptr || champ == FRepondu.data())
            return;
        FRepondu = champ;
        Ouvertes.push_back(champ->geometry());
        if (FIndice < FReponses.size()) {
            const Reponse& r = FReponses[FIndice++];
            if (!r.Texte.isNull())
                champ->setText(r.Texte);
            QTest::keyClick(champ, r.Touche);
        } else {
            QTest::keyClick(champ, Qt::Key_Escape);
        }
    }
    std::vector<Reponse> FReponses;
    size_t FIndice = 0;
    QPointer<QLineEdit> FRepondu;
    QTimer FMinuteur;
};

class FicheHoraires : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    GardeValeur<bool> impression{HorairesPourImpression, false};
    GardeValeur<bool> repercuter{RepercuterSaisie, false};
    GardeValeur<uint8_t> mode{ModeProgramme, ModesProgramme::Normal};
    QWidget fenetre;
    QPointer<TFicheParametreEtablissementHoraires> page;

    ~FicheHoraires() override { delete page.data(); }

    // A day of `heures` grid hours of `placesParHeure` places from 8h00, reset as the page's button does.
    static void Journee(int32_t placesParHeure, int32_t heures, bool heuresPleines = false, int32_t apresMidi = 0)
    {
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.DureeHeure = 1.0 / 24;
        infos.NombrePlacesParHeure = placesParHeure;
        infos.NombreHeuresParJour = heures;
        infos.HeuresPleines = heuresPleines;
        infos.MiJournee.DebutApresMidi = static_cast<decltype(infos.MiJournee.DebutApresMidi)>(apresMidi);
        CalculerDimensionsGrille(infos);
        AllouerHoraires();
        CreerSequences();
        InitialiserSequences();
        ModifierHeureCreneau(0, GenreHoraireDebut, false, 8.0 / 24, false);
    }
    TFicheParametreEtablissementHoraires& Ouvrir()
    {
        page = TQxCustomFrame::Creer<TFicheParametreEtablissementHoraires>(&fenetre);
        fenetre.resize(page->size());
        page->show();
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        return *page;
    }
    TLigneHoraire& Ligne(int32_t mode, int32_t place) { return page->Lignes[size_t(mode)][size_t(place)]; }
    static int32_t Minutes(int32_t genre, int32_t place)
    {
        return static_cast<int32_t>(std::lround(ValeurHoraire(genre, place) * 1440));
    }
    // The place whose box of that genre an entry covered; -1 for none.
    int32_t PlaceSous(const QRect& entree, int32_t genre)
    {
        for (size_t p = 0; p < page->Lignes[0].size(); ++p) {
            const TLigneHoraire& l = page->Lignes[size_t(ModeHoraires::Ecran)][p];
            if ((genre == GenreHoraireDebut ? l.Debut : l.Fin)->geometry().contains(entree.center()))
                return static_cast<int32_t>(p);
        }
        return -1;
    }
    static bool Modifiee() { return EntreeFichierBase(0).Modifie(); }
};

// A typed time moves the later ones by as much only with the repeat box, and never when it is 00:00.
TEST_F(FicheHoraires, ATypedTimeMovesTheLaterOnesOnlyWhenRepeatedAndNotZero)
{
    struct Cas {
        const char* nom;
        bool repercuter;
        int32_t genre, place;
        const char* texte;
        std::vector<int32_t> debuts, fins; // of places 0 to 2, in minutes
    };
    const Cas cas[] = {
        {"repeat, first start +15", true, GenreHoraireDebut, 0, "08h15", {495, 555, 615}, {555, 615, 675}},
        {"no repeat, first start +15", false, GenreHoraireDebut, 0, "08h15", {495, 540, 600}, {540, 600, 660}},
        {"repeat, an end moves the rest", true, GenreHoraireFin, 1, "10h10", {480, 540, 610}, {540, 610, 670}},
        {"repeat, 00:00 changes that time alone", true, GenreHoraireDebut, 1, "00h00", {480, 0, 600}, {540, 600, 660}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Journee(1, 3);
        RepercuterSaisie = c.repercuter;
        TFicheParametreEtablissementHoraires& fiche = Ouvrir();
        EXPECT_EQ(fiche.CheckRepartir->Checked(), c.repercuter);
        RepondeurSaisies repondeur({{c.texte, Qt::Key_Escape}});
        // Escape after typing: the entry is cancelled, nothing changes.
        TLigneHoraire& l = Ligne(ModeHoraires::Ecran, c.place);
        (c.genre == GenreHoraireDebut ? l.Debut : l.Fin)->setFocus();
        repondeur.Attendre();
        EXPECT_EQ(Minutes(GenreHoraireDebut, 0), 480);
        EXPECT_FALSE(Modifiee());

        RepondeurSaisies valide({{c.texte, Qt::Key_Return}});
        fiche.setFocus();
        (c.genre == GenreHoraireDebut ? l.Debut : l.Fin)->setFocus();
        valide.Attendre();
        std::vector<int32_t> debuts, fins;
        for (int32_t p = 0; p < 3; ++p) {
            debuts.push_back(Minutes(GenreHoraireDebut, p));
            fins.push_back(Minutes(GenreHoraireFin, p));
        }
        EXPECT_EQ(debuts, c.debuts);
        EXPECT_EQ(fins, c.fins);
        EXPECT_TRUE(Modifiee());
        // Both panels show the stored texts.
        for (int32_t m : {ModeHoraires::Ecran, ModeHoraires::Impression})
            EXPECT_EQ(Ligne(m, 1).Debut->Texte.toStdString(), HeureDe(c.debuts[1]));
        delete page.data();
        EntreeFichierBase(0).SetModifie(false);
    }
}

// Enter moves the entry to the next place of the same genre; after the last place the entries stop.
TEST_F(FicheHoraires, EnterAfterATimeOpensTheNextPlacesTimeAndStopsAfterTheLast)
{
    Journee(1, 3);
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    RepondeurSaisies repondeur({{"08h05", Qt::Key_Return}, {"09h05", Qt::Key_Return}, {"10h05", Qt::Key_Return}});
    Ligne(ModeHoraires::Ecran, 0).Debut->setFocus();
    repondeur.Attendre();
    std::vector<int32_t> places;
    for (const QRect& r : repondeur.Ouvertes)
        places.push_back(PlaceSous(r, GenreHoraireDebut));
    EXPECT_EQ(places, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Minutes(GenreHoraireDebut, 2), 605);
    EXPECT_TRUE(SaisieHoraireContinue);

    // An end: the next end opens, and Escape stops the chain there.
    RepondeurSaisies fins({{"09h10", Qt::Key_Return}});
    fiche.setFocus();
    Ligne(ModeHoraires::Ecran, 0).Fin->setFocus();
    fins.Attendre();
    ASSERT_EQ(fins.Ouvertes.size(), 2u);
    EXPECT_EQ(PlaceSous(fins.Ouvertes[1], GenreHoraireFin), 1);
    EXPECT_FALSE(SaisieHoraireContinue);
}

// A click on a sequence label opens its entry; Enter stores it and moves on to the next label.
TEST_F(FicheHoraires, ASequenceLabelIsTypedInPlaceAndEnterMovesToTheNextLabel)
{
    Journee(1, 3);
    InfosBase().AvecSequences = true;
    Ouvrir();
    RepondeurSaisies repondeur({{"M1", Qt::Key_Return}, {"XX", Qt::Key_Escape}});
    QTest::mouseClick(Ligne(ModeHoraires::Ecran, 0).Sequence, Qt::LeftButton);
    repondeur.Attendre();
    ASSERT_EQ(repondeur.Ouvertes.size(), 2u);
    EXPECT_TRUE(Ligne(ModeHoraires::Ecran, 1).Sequence->geometry().contains(repondeur.Ouvertes[1].center()));
    const auto& sequences = *InfosBase().Sequences;
    EXPECT_EQ(sequences[0].Libelle, "M1");
    EXPECT_EQ(sequences[1].Libelle, "2");
    EXPECT_EQ(Ligne(ModeHoraires::Impression, 0).Sequence->Texte, "M1");
    EXPECT_TRUE(Modifiee());
}

// 24:00 is past the entry's bound of 1439 minutes: the user is told and the time stays.
TEST_F(FicheHoraires, ATimeOfTwentyFourHoursIsRefusedByTheEntrysBound)
{
    Journee(1, 3);
    vok::test::MessagesEnregistres messages;
    Ouvrir();
    RepondeurSaisies repondeur({{"24h00", Qt::Key_Return}});
    Ligne(ModeHoraires::Ecran, 1).Debut->setFocus();
    repondeur.Attendre();
    EXPECT_EQ(Minutes(GenreHoraireDebut, 1), 540);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("23h59"));
    EXPECT_FALSE(Modifiee());
}

// Every display flag the page changes marks the base modified (the end and sequence flags were lost at closing).
TEST_F(FicheHoraires, EveryDisplayFlagChangeMarksTheBaseModified)
{
    Journee(2, 4);
    HorairesPourImpression = true;
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    const auto remettre = [] { EntreeFichierBase(0).SetModifie(false); };
    remettre();

    struct Cas {
        const char* nom;
        std::function<TQxSkinCheckBox*()> boite;
        std::function<bool()> drapeau;
    };
    const Cas cas[] = {
        {"start", [&] { return Ligne(ModeHoraires::Impression, 1).AfficherDebut; },
         [] { return IndicateurHoraire(GenreHoraireDebut, 1, IndicateurVisibleImpression); }},
        {"end", [&] { return Ligne(ModeHoraires::Impression, 2).AfficherFin; },
         [] { return IndicateurHoraire(GenreHoraireFin, 2, IndicateurVisibleImpression); }},
        {"sequence", [&] { return Ligne(ModeHoraires::Impression, 3).AfficherSequence; },
         [] { return (*InfosBase().Sequences)[1].VisibleImpression; }},
    };
    // The end of place 2 differs from the next start, so its box shows.
    ModifierHeureCreneau(2, GenreHoraireFin, false, 9.0 / 24 + 20.0 / 1440, true);
    fiche.MettreAJourLesObjetsDeLaGrille(ModeHoraires::Impression);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remettre();
        TQxSkinCheckBox* boite = c.boite();
        ASSERT_TRUE(boite->isVisible() && boite->isEnabled());
        const bool avant = c.drapeau();
        boite->Cliquer();
        EXPECT_NE(c.drapeau(), avant);
        EXPECT_EQ(boite->Checked(), c.drapeau());
        EXPECT_TRUE(Modifiee());
    }
    remettre();
}

// On the print panel an end equal to the next start has no box and is not printed; made different, it has one.
TEST_F(FicheHoraires, AnEndEqualToTheNextStartHasNoPrintBoxUntilItDiffers)
{
    Journee(1, 3);
    FixerIndicateurHoraire(GenreHoraireFin, 0, IndicateurVisibleImpression, -1, true);
    HorairesPourImpression = true;
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    EXPECT_TRUE(fiche.PanelHorairesImprimees->isVisible());
    EXPECT_FALSE(fiche.PanelHoraires->isVisible());
    EXPECT_FALSE(Ligne(ModeHoraires::Impression, 0).AfficherFin->isVisible());
    EXPECT_FALSE(IndicateurHoraire(GenreHoraireFin, 0, IndicateurVisibleImpression));

    RepondeurSaisies repondeur({{"08h50", Qt::Key_Return}});
    Ligne(ModeHoraires::Impression, 0).Fin->setFocus();
    repondeur.Attendre();
    EXPECT_EQ(Minutes(GenreHoraireFin, 0), 530);
    TQxSkinCheckBox* boite = Ligne(ModeHoraires::Impression, 0).AfficherFin;
    EXPECT_TRUE(boite->isVisible());
    boite->Cliquer();
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireFin, 0, IndicateurVisibleImpression));
    // The print preview shows that end apart, then the next start.
    const auto lignes = TFicheParametreEtablissementHoraires::LignesApercuGrille();
    EXPECT_EQ(lignes[0], (std::vector<QString>{"08h00", "08h50"}));
    EXPECT_EQ(lignes[1][0], "09h00");
}

// The sequence labels replace the times: the time boxes are off on both panels, the screen's sequences on.
TEST_F(FicheHoraires, WithSequencesTheTimeBoxesAreOffOnBothPanelsAndTheScreensSequencesOn)
{
    Journee(2, 3);
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    EXPECT_TRUE(fiche.RadioAfficherHoraires->Checked());
    EXPECT_FALSE(Ligne(ModeHoraires::Ecran, 1).AfficherSequence->isEnabled());
    EXPECT_TRUE(Ligne(ModeHoraires::Ecran, 2).AfficherDebut->isEnabled());
    fiche.RadioAfficherSequences->Cliquer();
    EXPECT_TRUE(InfosBase().AvecSequences);
    EXPECT_TRUE(Modifiee());
    for (int32_t m : {ModeHoraires::Ecran, ModeHoraires::Impression})
        for (int32_t p = 0; p < 6; ++p) {
            EXPECT_FALSE(Ligne(m, p).AfficherDebut->isEnabled()) << m << " " << p;
            EXPECT_FALSE(Ligne(m, p).AfficherFin->isEnabled()) << m << " " << p;
        }
    EXPECT_TRUE(Ligne(ModeHoraires::Ecran, 1).AfficherSequence->isEnabled());
    EXPECT_TRUE(Ligne(ModeHoraires::Ecran, 1).Sequence->isEnabled());
    // The example grid shows the labels in the middle of each hour.
    const auto& titres = fiche.GrilleExemple->TitreLignes();
    ASSERT_EQ(titres.size(), 6u);
    EXPECT_EQ(titres[1].Texte, "1");
    EXPECT_EQ(titres[3].Texte, "2");
    EXPECT_EQ(titres[5].Texte, "3");
}

// A reset rebuilds every time from the first start, the display flags from the hours, and the labels.
TEST_F(FicheHoraires, AResetRebuildsTimesFlagsAndLabelsFromTheFirstStart)
{
    struct Cas {
        const char* nom;
        bool heuresPleines;
        int32_t apresMidi;
        std::vector<bool> debuts, fins; // screen flags of places 0 to 7
    };
    const Cas cas[] = {
        {"full hours off", false, 0, {1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0, 1}},
        {"afternoon on the half hour", true, 5, {1, 0, 1, 0, 1, 1, 0, 1}, {0, 1, 0, 1, 0, 0, 1, 1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Journee(2, 4, c.heuresPleines, c.apresMidi);
        FixerValeurHoraire(GenreHoraireDebut, 0, -1, 7.5 / 24);
        FixerValeurHoraire(GenreHoraireFin, 3, -1, 3.0 / 24);
        for (int32_t p = 0; p < 8; ++p)
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, false);
        (*InfosBase().Sequences)[2].Libelle = "X";
        TFicheParametreEtablissementHoraires& fiche = Ouvrir();
        fiche.ReinitialiserHoraires->Cliquer();
        std::vector<bool> debuts, fins;
        for (int32_t p = 0; p < 8; ++p) {
            EXPECT_EQ(Minutes(GenreHoraireDebut, p), 450 + 30 * p);
            debuts.push_back(IndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille));
            fins.push_back(IndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille));
        }
        EXPECT_EQ(debuts, c.debuts);
        EXPECT_EQ(fins, c.fins);
        std::vector<QString> libelles;
        for (int32_t p : {1, 3, 5, 7})
            libelles.push_back(Ligne(ModeHoraires::Ecran, p).Sequence->Texte);
        EXPECT_EQ(libelles, (std::vector<QString>{"1", "2", "3", "4"}));
        EXPECT_EQ(Ligne(ModeHoraires::Impression, 4).Debut->Texte, "09h30");
        EXPECT_TRUE(Modifiee());
        delete page.data();
        EntreeFichierBase(0).SetModifie(false);
    }
}

// With the afternoon on the half hour, its sequences stand one place lower, and the last one past the day
// is hidden.
TEST_F(FicheHoraires, AfternoonSequencesShiftByTheAfternoonsPhase)
{
    Journee(2, 4, true, 5);
    Ouvrir();
    const auto haut = [&](int32_t place) { return Ligne(ModeHoraires::Ecran, place).Sequence->geometry().top(); };
    constexpr int32_t h = TGrilleSaisieHoraires::HauteurRangee;
    EXPECT_EQ(haut(3) - haut(1), 2 * h);
    EXPECT_EQ(haut(5) - haut(3), 3 * h);
    EXPECT_TRUE(Ligne(ModeHoraires::Ecran, 5).Sequence->isVisibleTo(page));
    EXPECT_FALSE(Ligne(ModeHoraires::Ecran, 7).Sequence->isVisibleTo(page));
}

// The end of the day is always shown on both panels; consultation changes nothing and opens no entry.
TEST_F(FicheHoraires, TheDaysEndIsAlwaysShownAndConsultationLocksEverything)
{
    Journee(1, 3);
    FixerIndicateurHoraire(GenreHoraireFin, 2, IndicateurVisibleGrille, -1, false);
    FixerIndicateurHoraire(GenreHoraireFin, 2, IndicateurVisibleImpression, -1, false);
    ModeProgramme = ModesProgramme::Consultation;
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireFin, 2, IndicateurVisibleGrille));
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireFin, 2, IndicateurVisibleImpression));
    ASSERT_NE(fiche.FinJourneeEcran, nullptr);
    EXPECT_TRUE(fiche.FinJourneeEcran->Checked());
    EXPECT_TRUE(Ligne(ModeHoraires::Impression, 2).AfficherFin->Checked());
    for (QWidget* w : std::initializer_list<QWidget*>{fiche.CheckRepartir, fiche.CBModifHorairesImprimees,
                                                      fiche.RadioAfficherHoraires, fiche.RadioAfficherSequences,
                                                      fiche.ReinitialiserHoraires, fiche.BtnReinitHoraireImp})
        EXPECT_FALSE(w->isEnabled());
    for (int32_t m : {ModeHoraires::Ecran, ModeHoraires::Impression})
        for (const TLigneHoraire& l : fiche.Lignes[size_t(m)]) {
            EXPECT_FALSE(l.AfficherDebut->isEnabled());
            EXPECT_FALSE(l.AfficherFin->isEnabled());
            EXPECT_FALSE(l.Debut->SurEntree);
            EXPECT_FALSE(l.Fin->SurEntree);
        }
    Ligne(ModeHoraires::Ecran, 1).Debut->setFocus();
    QTest::qWait(30);
    EXPECT_EQ(ChampDureeOuvert(), nullptr);
}

// Switching the panels follows the program-wide choice, which the page keeps for its next opening.
TEST_F(FicheHoraires, TheTitleRadiosSwitchThePanelsAndTheChoiceOutlivesThePage)
{
    Journee(2, 4);
    FixerIndicateurHoraire(GenreHoraireDebut, 1, IndicateurVisibleImpression, -1, true);
    (*InfosBase().Sequences)[1].VisibleImpression = false;
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    EXPECT_EQ(fiche.IdentifiantAide, "MFicheSaisiedesHoraires");
    fiche.CmdHorairesImprimees->Cliquer();
    EXPECT_TRUE(HorairesPourImpression);
    EXPECT_TRUE(fiche.PanelHorairesImprimees->isVisible());
    EXPECT_EQ(fiche.IdentifiantAide, "MFicheHorairesAImprimer");
    // The previews: one row per grid hour, 2 x 12 pixels a place.
    ASSERT_EQ(fiche.ListeImpression->Lignes.size(), 4u);
    EXPECT_EQ(fiche.ListeImpression->HauteurRangee, 48);
    // Ends equal to the next start were cleared as the page opened; the last end is always there.
    EXPECT_EQ(fiche.ListeImpression->Lignes[0], (std::vector<QString>{"08h00", "", "08h30", ""}));
    EXPECT_EQ(fiche.ListeImpression->Lignes[3], (std::vector<QString>{"11h00", "", "", "12h00"}));
    std::vector<QString> sequences;
    for (const auto& l : fiche.ListeSequences->Lignes)
        sequences.push_back(l.at(0));
    EXPECT_EQ(sequences, (std::vector<QString>{"1", "", "3", "4"}));
    delete page.data();
    EXPECT_TRUE(Ouvrir().PanelHorairesImprimees->isVisible());
}

// The example grid: the weekdays' names, a row per place, at most 20 shown, titled by the shown starts.
TEST_F(FicheHoraires, TheExampleGridIsTitledByTheShownStartsAndTheLastEnd)
{
    Journee(1, 24);
    TFicheParametreEtablissementHoraires& fiche = Ouvrir();
    TCustomGrille& grille = *fiche.GrilleExemple;
    EXPECT_EQ(grille.RowCount(), 24);
    EXPECT_EQ(grille.ColCount(), 2);
    ASSERT_EQ(grille.TitreColonnes().size(), 2u);
    EXPECT_EQ(grille.TitreColonnes()[0].Texte, "lundi");
    EXPECT_EQ(grille.TitreColonnes()[1].Texte, "mardi");
    EXPECT_LE(grille.VisibleRow(), 20);
    const auto& titres = grille.TitreLignes();
    ASSERT_EQ(titres.size(), 25u);
    EXPECT_EQ(titres[0].Texte, "08h00");
    EXPECT_EQ(titres[24].Texte.right(2), "00");
    // A start hidden on screen leaves its title empty.
    fiche.ModifierVisibiliteHeureDebut(ModeHoraires::Ecran, 3);
    EXPECT_TRUE(grille.TitreLignes()[3].Texte.isEmpty());
}

// From a print window the page shows the printed hours, and the choice is put back when the window closes.
TEST_F(FicheHoraires, OpenedFromAPrintWindowItShowsThePrintedHoursUntilTheWindowCloses)
{
    Journee(1, 3);
    TGroupesParametres groupes;
    groupes.Construire();
    FixerGroupesParametres(&groupes);
    // Another test of the program may have put a page of its own in its place.
    InscrireFicheParametreEtablissementHoraires();
    bool imprimees = false;
    vok::test::RepondreAuxModales([] { OuvrirHorairesPourImpression(); },
                                  [&](QWidget& modale) {
                                      auto& fiche = dynamic_cast<TFicheParametresPrincipale&>(modale);
                                      auto* p = dynamic_cast<TFicheParametreEtablissementHoraires*>(fiche.PageCourante);
                                      imprimees = p != nullptr && p->PanelHorairesImprimees->isVisible() &&
                                                  !p->PanelHoraires->isVisible();
                                      fiche.BtnFermer->Cliquer();
                                  });
    FixerGroupesParametres(nullptr);
    EXPECT_TRUE(imprimees);
    EXPECT_FALSE(HorairesPourImpression);
}

} // namespace
