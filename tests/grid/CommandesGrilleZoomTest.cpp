#include "GrilleDeTest.h"
#include "absences/WinAbsen.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ui/FicheCours.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "datafile/OuvertureBase.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/GrilleZoom.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "grid/JourneeRessource.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/FamilleCours.h"
#include "model/records/Domaines.h"
#include "model/records/Calendriers.h"
#include "placement/model/Diagnostics.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/GardeValeur.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"
#include "settings/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <QtTest/QTest>

#include <cstring>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The class absences grid current in the main window while it lives, on the week the user chose in it.
class GrilleAbsencesClasseAffichee {
public:
    bool Affichee() const { return qobject_cast<TFicheGrilleAbsenceClasse*>(FAffichage.Fiche()) != nullptr; }

private:
    GardeValeur<TypeDomaineHebdomadaire> FSemaines{SemainesGrilleAbsenceClasse(), TypeDomaineHebdomadaire::DeA(3, 3)};
    GardeValeur<TypeDomaineHebdomadaire> FCourantes{SemainesCourantes()};
    GardeValeur<TRessourceCourante> FRessource{RessourceCourante()};
    AffichageDeTest FAffichage{"VOK", "CLA", "VOKACTUALISE"};
};

// The evaluating school seen through a timetable grid of the first teacher, 5 days of 8 places of
// 60 × 20 pixels, reached by the all-grids routines as the planning's grid is.
class CommandesGrille : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        Installer(ToutesBasesModifiees, false);
        // The evaluation's diagnostics store, which an open base has.
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        grille = std::make_unique<TGrilleZoom>();
        DimensionnerGrille(*grille, 5, 8, 60, 20);
        grille->FixerTypeGrille(TypeGrille::Professeur);
        grille->FixerRessourceGrille(prof1);
        InscrireGrilleOuverte(grille.get(), GrilleOuverte::Planning);
        libre = Cours(1, {{GProf, prof1}});
        Modifier(libre, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
    }
    void TearDown() override
    {
        DesinscrireGrilleOuverte(grille.get());
        grille.reset();
        EcoleCalcul::TearDown();
    }

    // Two clicks on the course: the selection block shows.
    void Selectionner(uint32_t cours)
    {
        grille->SelectionnerBloc(grille->BlocDuCours(cours), cours, Qt::NoModifier);
        grille->SelectionnerBloc(grille->BlocDuCours(cours), cours, Qt::NoModifier);
    }
    // Every course record, byte for byte.
    static std::string Cliche()
    {
        std::string r;
        TCours* c = TableCoursCourante();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            EXPECT_TRUE(XiLireArticle(c, cours));
            r.append(reinterpret_cast<const char*>(c), sizeof(TCours));
        }
        return r;
    }
    TBloc& Selection() { return *grille->BlocSelection(); }
    QPoint CentreSelection()
    {
        return Selection().Forme()->rect().center();
    }

    std::unique_ptr<TDiagnostics> store;
    std::unique_ptr<TGrilleZoom> grille;
    uint32_t libre = 0;
};

TEST_F(CommandesGrille, ClicksSelectThenShowTheSelectionBlock)
{
    // Ctrl with Alt, or a busy grid: nothing.
    grille->SelectionnerBloc(grille->BlocDuCours(c1), c1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    grille->Occupe = 1;
    grille->SelectionnerBloc(grille->BlocDuCours(c1), c1, Qt::NoModifier);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    grille->Occupe = 0;

    // A first click selects, the selection block stays hidden; a second one shows it on the course.
    grille->SelectionnerBloc(grille->BlocDuCours(c1), c1, Qt::NoModifier);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{c1});
    EXPECT_FALSE(Selection().EstVisible());
    EXPECT_TRUE(grille->BlocDuCours(c1)->Forme()->Marque);
    grille->SelectionnerBloc(grille->BlocDuCours(c1), c1, Qt::NoModifier);
    ASSERT_TRUE(Selection().EstVisible());
    EXPECT_EQ(Selection().Place, 2u);
    EXPECT_EQ(Selection().Duree, 2u);
    EXPECT_EQ(grille->IndiceJournee(Selection().Journee()), 0);
    EXPECT_EQ(Selection().Forme()->geometry(), grille->BlocDuCours(c1)->Forme()->geometry());

    // Ctrl toggles a course in the selection; the selection block goes.
    grille->SelectionnerBloc(grille->BlocDuCours(c2), c2, Qt::ControlModifier);
    EXPECT_EQ(grille->CoursSelectionnes(), (std::vector<uint32_t>{c1, c2}));
    EXPECT_FALSE(Selection().EstVisible());
    grille->SelectionnerBloc(grille->BlocDuCours(c1), c1, Qt::ControlModifier);
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{c2});
    EXPECT_FALSE(grille->BlocDuCours(c1)->Forme()->Marque);

    // Escape empties the selection.
    Selectionner(c2);
    ASSERT_TRUE(Selection().EstVisible());
    QTest::keyClick(grille.get(), Qt::Key_Escape);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    EXPECT_FALSE(Selection().EstVisible());
    EXPECT_FALSE(grille->BlocDuCours(c2)->Forme()->Marque);
}

TEST_F(CommandesGrille, AnUnplacedCourseShowsOnTheChosenColumnWithItsBestPlace)
{
    Selectionner(libre);
    ASSERT_TRUE(Selection().EstVisible());
    EXPECT_EQ(grille->IndiceJournee(Selection().Journee()), 0);
    const TCours c = Lire(libre);
    ASSERT_LT(c.MeilleurePlace, 40u) << "l'évaluation a trouvé une place";
    TBloc* meilleure = grille->BlocMeilleurePlace();
    ASSERT_TRUE(meilleure->EstVisible());
    EXPECT_EQ(meilleure->Place, c.MeilleurePlace);
    EXPECT_EQ(grille->IndiceJournee(meilleure->Journee()), static_cast<int32_t>(c.MeilleurePlace / 8));

    // Without any place the best-place block does not show.
    grille->Deselectionner();
    Modifier(libre, [](TCours& t) { t.DomainePotentiel = S::Vide(); });
    Selectionner(libre);
    EXPECT_FALSE(meilleure->EstVisible());
}

TEST_F(CommandesGrille, RefusalsLeaveTheCoursesAsTheyWere)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    struct Cas {
        const char* Quoi;
        std::function<void()> Preparer;
        uint32_t Cours;
        uint32_t Place;
        uint8_t Demi;
        std::string Texte; // empty: no message
    };
    const std::vector<Cas> cas = {
        {"verrouillé", [this] { Modifier(c9, [](TCours& c) { c.Etat = EtatCours::Impose; }); }, c9, 12, 2,
         "Cours verrouillés|Le déplacement des cours verrouillés n’est pas autorisé."},
        {"autre calendrier", [this] { grille->FixerCalendrier(CalendrierSansLibelle() + 1000); }, libre, 12, 2,
         "Modification impossible.|Calendrier du cours : "},
        {"au-delà de la semaine", {}, c1, 39, 2, ""},
        {"entièrement clôturé sur l'année", [this] { Modifier(libre, [](TCours& c) { c.DomainePotentiel = S::Vide(); }); },
         libre, 12, 2, "Modification impossible.\r\nLe cours est entièrement clôturé."},
        {"aucune semaine A dans une période de semaines B", [this] { grille->ChangerDomaine(S::DeA(2, 2)); }, libre, 12,
         0, "Modification impossible.\r\nAucune semaine de cette alternance n’est ouverte au cours."},
        {"non confirmé", {}, libre, 12, 2, "Confirmez-vous le placement\u00a0?"},
        {"cours verrouillé en travers, protégé",
         [this] {
             Modifier(c9, [](TCours& c) { c.Etat = EtatCours::Impose; });
             PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
         },
         libre, 30, 2, "Modification impossible.\r\nDes cours verrouillés occupent cette place."},
        {"entièrement clôturé sur la période",
         [this] {
             // The calendar's period, last: it changes the calendar's weeks.
             ASSERT_TRUE(CreerPeriode("Trimestre 1", S::DeA(1, 13), CalendrierSansLibelle()));
             Modifier(libre, [](TCours& c) { c.DomainePotentiel = S::DeA(20, 30); });
             grille->ChangerDomaine(S::DeA(1, 13));
         },
         libre, 12, 2, "Période active\u00a0: Trimestre 1|Modification impossible.\r\nLe cours est entièrement clôturé sur la période active."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        grille->Deselectionner();
        grille->FixerCalendrier(CalendrierSansLibelle());
        grille->ChangerDomaine(S::Toutes());
        Modifier(libre, [](TCours& t) { t.DomainePotentiel = S::Toutes(); });
        if (c.Preparer)
            c.Preparer();
        messages.Effacer();
        Selectionner(c.Cours);
        Selection().Place = c.Place;
        Selection().Semaine = c.Demi;
        const std::string avant = Cliche();
        ToutesBasesModifiees = false;
        grille->PlacerCours();
        EXPECT_EQ(Cliche(), avant);
        if (c.Texte.empty()) {
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Textes().front().substr(0, c.Texte.size()), c.Texte);
        }
        EXPECT_FALSE(ToutesBasesModifiees);
    }
}

// The place-and-arrange command refuses at the selection block what placing would refuse there, before
// its window opens; without the grid window or the planning shown, the window opens with its own checks.
TEST_F(CommandesGrille, PlaceAndArrangeRefusesBeforeItsWindow)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    struct Cas {
        const char* Quoi;
        std::function<void()> Preparer;
        uint32_t Place;
        std::string Texte; // empty: the window may open
    };
    const std::vector<Cas> cas = {
        {"permis", {}, 12, ""},
        {"autre calendrier", [this] { grille->FixerCalendrier(CalendrierSansLibelle() + 1000); }, 12,
         "Modification impossible.|Calendrier du cours : "},
        {"entièrement clôturé", [this] { Modifier(libre, [](TCours& c) { c.DomainePotentiel = S::Vide(); }); }, 12,
         "Modification impossible.\r\nLe cours est entièrement clôturé."},
        {"cours verrouillé en travers, protégé",
         [this] {
             Modifier(c9, [](TCours& c) { c.Etat = EtatCours::Impose; });
             PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles = true;
         },
         30, "Modification impossible.|Des cours verrouillés occupent cette plage horaire."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        grille->Deselectionner();
        grille->FixerCalendrier(CalendrierSansLibelle());
        Modifier(libre, [](TCours& t) { t.DomainePotentiel = S::Toutes(); });
        if (c.Preparer)
            c.Preparer();
        messages.Effacer();
        Selectionner(libre);
        Selection().Place = c.Place;
        const std::string avant = Cliche();
        EXPECT_EQ(grille->PlacerEtAmenagerPermis(), c.Texte.empty());
        EXPECT_EQ(Cliche(), avant);
        if (c.Texte.empty()) {
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Textes().front().substr(0, c.Texte.size()), c.Texte);
        }
    }
    // This grid is neither a pane of the grid window nor the planning's: its refusal does not hold.
    bool ouverte = false;
    messages.Effacer();
    PlacerEtAmenager([&] { ouverte = true; });
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// With two calendars, place and arrange checks the course against the calendar of the active period when
// the domain falls short of the year; with one, against the grid's.
TEST_F(CommandesGrille, PlaceAndArrangeChecksTheCourseAgainstTheActivePeriodsCalendar)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("Trimestre 1", S::DeA(1, 13), trimestres));
    const uint32_t t1 = PeriodeCourante();
    Installer(PeriodeChoisie(), t1);
    Installer(SemainesCourantes(), S::DeA(1, 13));
    Modifier(libre, [&](TCours& c) { c.Calendrier = trimestres; });
    const std::string refus = "Modification impossible.|Calendrier du cours : Trimestres";
    auto essayer = [&] {
        messages.Effacer();
        grille->Deselectionner();
        Selectionner(libre);
        Selection().Place = 12;
        return grille->PlacerEtAmenagerPermis();
    };
    // One calendar: the grid's default one lets every course through.
    EXPECT_EQ(CalendrierPlacerEtAmenager(CalendrierSansLibelle(), S::DeA(1, 13)), CalendrierSansLibelle());
    essayer();
    EXPECT_FALSE(messages.Contient("Calendrier du cours"));

    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 2));
    const uint32_t semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("Semestre 1", S::DeA(1, 26), semestres));
    const uint32_t s1 = PeriodeCourante();
    struct Cas {
        uint32_t Periode;
        S Domaine;
        uint32_t Calendrier;
    } cas[] = {{t1, S::DeA(1, 13), trimestres}, {s1, S::DeA(1, 26), semestres}, {s1, S::Toutes(), CalendrierSansLibelle()}};
    for (const Cas& k : cas) {
        PeriodeChoisie() = k.Periode;
        EXPECT_EQ(CalendrierPlacerEtAmenager(CalendrierSansLibelle(), k.Domaine), k.Calendrier);
    }
    // The second calendar's period is active: the first calendar's course is refused, nothing changes.
    PeriodeChoisie() = s1;
    SemainesCourantes() = S::DeA(1, 26);
    const std::string avant = Cliche();
    EXPECT_FALSE(essayer());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes().front(), refus + "\r\nCalendrier de la période active : Semestres");
    EXPECT_EQ(Cliche(), avant);
    // Its own calendar's period: no calendar refusal.
    PeriodeChoisie() = t1;
    SemainesCourantes() = S::DeA(1, 13);
    essayer();
    EXPECT_FALSE(messages.Contient("Calendrier du cours"));
}

// A father one of whose resources no session uses is placed all the same, after a warning; place and
// arrange warns too and lets its window open. A father without the mark is not warned about.
TEST_F(CommandesGrille, AMisusedFatherIsWarnedAboutAndPlacedAllTheSame)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    const std::string avertissement = TraduireCle("WinGrillCoursPereMalUtilise");
    ASSERT_NE(avertissement, "WinGrillCoursPereMalUtilise");
    Modifier(pere, [](TCours& c) { c.InfosCours = uint16_t(c.InfosCours | C_BitRessourceInutilisee); });
    Selectionner(pere);
    ASSERT_TRUE(Selection().EstVisible());
    Selection().Place = 12;
    Selection().Semaine = PeriodeCours::SemaineAB;
    EXPECT_TRUE(grille->PlacerEtAmenagerPermis());
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{avertissement});

    messages.Effacer();
    grille->PlacerCours();
    ASSERT_GE(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Textes().front(), avertissement);
    EXPECT_EQ(messages.Recus[1].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non) << "la question suit";
    EXPECT_EQ(Lire(pere).Place, 12u);
    EXPECT_TRUE(ToutesBasesModifiees);

    grille->Deselectionner();
    Modifier(pere, [](TCours& c) { c.InfosCours = uint16_t(c.InfosCours & ~C_BitRessourceInutilisee); });
    Selectionner(pere);
    messages.Effacer();
    EXPECT_TRUE(grille->PlacerEtAmenagerPermis());
    EXPECT_FALSE(messages.Contient(avertissement));
}

// A rearrangement for a replacement that needs the user's word: the refusals that stop it, by priority,
// are told and answer 0; a replacement needed asks yes or no with the text its facts choose (1 on yes).
TEST_F(CommandesGrille, ConfirmingAReplacementTellsTheRefusalsByPriority)
{
    using R = TRefusPoseSubstitut;
    const auto refus = [](const std::function<void(R&)>& f) {
        R r;
        r.RemplacementNecessaire = true;
        r.Place = 9; // Tuesday
        r.Semaines = S::DeA(3, 4);
        f(r);
        return r;
    };
    struct Cas {
        const char* Quoi;
        R Refus;
        bool Interdire;
        int32_t Reponse;
        std::string Texte; // empty: nothing asked
    };
    const std::string question = "Placement du remplacement|";
    const std::vector<Cas> cas = {
        {"férié d'abord", refus([](R& r) { r.JourFerie = r.CoursClotures = r.GroupeSallesSature = true; }), false, 0,
         "Placement impossible sur un jour férié."},
        {"clôturés", refus([](R& r) { r.CoursClotures = r.GroupeSallesSature = r.RessourceAbsente = true; }), false, 0,
         "Modification impossible.\r\nDes cours clôturés occupent cette place."},
        {"salles", refus([](R& r) { r.GroupeSallesSature = r.RessourceAbsente = true; }), false, 0,
         "Placement impossible car le groupe de salles est saturé."},
        {"absent", refus([](R& r) { r.RessourceAbsente = r.CoursNormauxAAnnuler = true; }), false, 0,
         "Placement impossible\u00a0: une ressource du cours est absente."},
        {"cours normaux sans annulation permise", refus([](R& r) { r.CoursNormauxAAnnuler = true; }), true, 0,
         "Placement impossible\u00a0: des cours normaux occupent cette place et leur annulation n’est pas autorisée."},
        {"cours normaux du jour", refus([](R& r) { r.CoursNormauxAAnnuler = true; }), false, 1,
         question + "Les cours normaux du 18/09 seront annulés. Confirmez-vous le placement\u00a0?"},
        {"cours et remplacements", refus([](R& r) { r.CoursNormauxAAnnuler = r.SubstitutsASupprimer = true; }), false, 1,
         question + "Des cours normaux seront annulés et des remplacements supprimés. Confirmez-vous le placement\u00a0?"},
        {"remplacements", refus([](R& r) { r.SubstitutsASupprimer = true; }), true, 1,
         question + "Des remplacements seront supprimés. Confirmez-vous le placement\u00a0?"},
        {"remplacement seul", refus([](R&) {}), false, 1,
         question + "Des cours normaux seront annulés. Confirmez-vous le placement\u00a0?"},
        {"rien à demander", R{}, false, 0, ""},
    };
    MessagesEnregistres messages(ResultatMessage::Oui);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        OptionsCommandesGrille().InterdireAnnulationCoursGenants = c.Interdire;
        messages.Effacer();
        EXPECT_EQ(ConfirmerPoseSubstitut(c.Refus, 0, ""), c.Reponse);
        EXPECT_EQ(messages.Textes(), c.Texte.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Texte});
    }
    // No to the question answers 0.
    messages.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_EQ(ConfirmerPoseSubstitut(refus([](R&) {}), 0, ""), 0);

    // Mode 1: the box with two check boxes; "ajouter" ticked answers 2, yes alone 1, no 0.
    struct Choix {
        bool Oui, Ajouter;
        int32_t Reponse;
    } choix[] = {{true, true, 2}, {true, false, 1}, {false, true, 0}};
    for (const Choix& k : choix) {
        int32_t reponse = -1;
        QString titre;
        const int modales = RepondreAuxModales(
            [&] { reponse = ConfirmerPoseSubstitut(refus([](R& r) { r.CoursNormauxAAnnuler = true; }), 1, ""); },
            [&](QWidget& modale) {
                auto& boite = dynamic_cast<TQxConfirmationNCheckBox&>(modale);
                titre = boite.TitreMessage();
                if (k.Ajouter)
                    boite.SetCaseCochee(QStringLiteral("ajouter"), true);
                QTest::mouseClick(boite.Bouton(k.Oui ? QxBYes : QxBNo), Qt::LeftButton, {}, QPoint(10, 10));
            });
        EXPECT_EQ(modales, 1);
        EXPECT_EQ(titre, QStringLiteral("Placement du remplacement"));
        EXPECT_EQ(reponse, k.Reponse);
    }
}

// The class absences grid's rearrangement asks the weekly timetable unforced; a refusal that needs the
// user's word is asked, and forced on yes; its error is told. A recording stand-in injects the refusal and
// the error (the weekly timetable's own answers are tested with the absences' windows).
TEST_F(CommandesGrille, ARearrangementRefusedForConfirmationIsForcedOnYes)
{
    struct Appel {
        uint32_t Place, Duree;
        bool Forcer;
    };
    std::vector<Appel> appels;
    std::string erreurForcee;
    Installer(CrochetsDesCommandesGrille().AmenagerSubstitution,
              [&](uint32_t, const TypeDomaineHebdomadaire&, uint32_t place, uint32_t duree, bool forcer,
                  TRefusPoseSubstitut* refus) -> std::string {
                  appels.push_back({place, duree, forcer});
                  if (forcer)
                      return erreurForcee;
                  refus->RemplacementNecessaire = true;
                  return "refus";
              });
    MessagesEnregistres messages(ResultatMessage::Oui);
    Selectionner(c9);
    grille->AmenagerSubstitution(12, 2);
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_FALSE(appels[0].Forcer);
    EXPECT_TRUE(appels[1].Forcer);
    EXPECT_EQ(appels[1].Place, 12u);
    EXPECT_EQ(appels[1].Duree, 2u);
    EXPECT_EQ(messages.Nombre(), 1u);

    erreurForcee = "salle introuvable";
    appels.clear();
    messages.Effacer();
    grille->AmenagerSubstitution(12, 2);
    EXPECT_EQ(messages.Textes().back(), "Aménagement impossible|Modification impossible.\r\nsalle introuvable");

    // No: nothing forced, the selection hidden.
    appels.clear();
    messages.ReponseParDefaut = ResultatMessage::Non;
    grille->AmenagerSubstitution(12, 2);
    EXPECT_EQ(appels.size(), 1u);
    EXPECT_FALSE(Selection().EstVisible());
}

// Work left to after the event: the displays refreshed once however often asked; in the class absences grid
// the updated-course sheet follows the last course asked, its block selected; in another grid nothing.
TEST_F(CommandesGrille, DeferredRefreshesWaitForTheEventLoopAndAreCoalesced)
{
    int actualisations = 0;
    Installer(CrochetsDeFenetreGrilleZoom().ActualiserAffichages,
              [&, reelle = CrochetsDeFenetreGrilleZoom().ActualiserAffichages] {
                  ++actualisations;
                  reelle();
              });
    // The updated-course sheet, the courses it is asked for recorded on the way.
    std::vector<uint32_t> fiches;
    Installer(CrochetsDeGrilleZoom().ActualiserFicheCoursActualisee,
              [&, reelle = CrochetsDeGrilleZoom().ActualiserFicheCoursActualisee](
                  uint32_t cours, const std::vector<uint32_t>& selection, const TypeDomaineHebdomadaire& semaines,
                  TCustomGrilleZoom* depuis) {
                  EXPECT_EQ(depuis, grille.get());
                  fiches.push_back(cours);
                  reelle(cours, selection, semaines, depuis);
              });
    struct FicheLiberee {
        ~FicheLiberee() { LibererFicheCoursActualisee(); }
    } fin;
    grille->NotifierCoursActualise(c1);
    grille->NotifierActualisation();
    grille->NotifierCoursActualise(c9);
    EXPECT_EQ(actualisations, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(actualisations, 1);
    EXPECT_TRUE(fiches.empty());
    EXPECT_EQ(FicheCoursActualisee(), nullptr);

    // The user on the class absences grid: the grid's course context is of kind 3.
    GrilleAbsencesClasseAffichee absences;
    ASSERT_TRUE(absences.Affichee());
    ASSERT_EQ(grille->GenreContexteCours(), 3);
    grille->SignalerCoursActualise(c1);
    grille->SignalerCoursActualise(c9);
    grille->SignalerCoursActualise(c9);
    QCoreApplication::processEvents();
    EXPECT_EQ(fiches, std::vector<uint32_t>{c9});
    EXPECT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{c9});
    ASSERT_NE(FicheCoursActualisee(), nullptr);
    EXPECT_TRUE(FicheCoursActualisee()->isVisible());
    EXPECT_EQ(FicheCoursActualisee()->CoursAffiche(), c9);

    // A course leaves the context; the sheet follows the other course when it is a substitute, else the
    // course the substitution relation links.
    const uint32_t substitut = Cours(1, {{GProf, prof2}});
    Modifier(substitut, [](TCours& c) { c.StatutCours = StatutCours::Remplacement; });
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c9, substitut, TypeDomaineHebdomadaire::DeA(3, 3)));
    fiches.clear();
    grille->NotifierCoursRemplace(c9, c1);
    EXPECT_TRUE(grille->CoursSelectionnes().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(fiches, std::vector<uint32_t>{substitut});
    EXPECT_EQ(FicheCoursActualisee()->CoursAffiche(), substitut);
    Modifier(c1, [](TCours& c) { c.StatutCours = StatutCours::Remplacement; });
    fiches.clear();
    grille->NotifierCoursRemplace(c2, c1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fiches, std::vector<uint32_t>{c1});
    EXPECT_EQ(FicheCoursActualisee()->CoursAffiche(), c1);
}

TEST_F(CommandesGrille, PlacingAfterConfirmingMovesTheCourseThroughThePlacement)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The substitutions of the moved course brought up to date, recorded on the way.
    std::vector<uint32_t> substitutions;
    Installer(CrochetsDesCommandesGrille().MettreAJourSubstitutionsCours,
              [&, reelle = CrochetsDesCommandesGrille().MettreAJourSubstitutionsCours](uint32_t c) {
                  substitutions.push_back(c);
                  reelle(c);
              });
    Selectionner(libre);
    Selection().Place = 12;
    Selection().Semaine = PeriodeCours::SemaineAB;
    grille->PlacerCours();
    EXPECT_EQ(substitutions, std::vector<uint32_t>{libre});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus.front().Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    TCours c = Lire(libre);
    EXPECT_EQ(c.Etat, EtatCours::Pose);
    EXPECT_EQ(+c.Place, 12u);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineAB);
    EXPECT_TRUE(ToutesBasesModifiees);
    // The course shows in its new place, its selection block on it.
    ASSERT_NE(grille->BlocDuCours(libre), nullptr);
    EXPECT_EQ(grille->BlocDuCours(libre)->Place, 12u);
    EXPECT_TRUE(Selection().EstVisible());
    EXPECT_EQ(Selection().Place, 12u);

    // Placing it where it stands changes nothing; without the option the plain question is not asked.
    OptionsCommandesGrille().MessagesDeConfirmation = false;
    messages.Effacer();
    const std::string avant = Cliche();
    grille->PlacerCours();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Cliche(), avant);
}

TEST_F(CommandesGrille, ChangingTheLengthReplacesTheCourseAsItWasAndRefusalsChangeNothing)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    // The course lists' duration check, what it is asked recorded on the way.
    std::vector<std::tuple<uint32_t, uint32_t, int32_t>> verifiees;
    Installer(CrochetsDesCommandesGrille().VerifierDureeCours,
              [&, reelle = CrochetsDesCommandesGrille().VerifierDureeCours](uint32_t cours, uint32_t duree,
                                                                          int32_t decalage) {
                  verifiees.emplace_back(cours, duree, decalage);
                  return reelle(cours, duree, decalage);
              });
    struct Cas {
        const char* Quoi;
        std::function<void()> Preparer;
        uint32_t Duree;
        std::string Texte;
    };
    const std::vector<Cas> cas = {
        {"durée nulle", {}, 0, "Aucun cours n’a été modifié."},
        {"autre calendrier", [this] { grille->FixerCalendrier(CalendrierSansLibelle() + 1000); }, 3,
         "Modification impossible.|Calendrier du cours : "},
        {"sur la période active seulement, non confirmé",
         [this] {
             ASSERT_TRUE(CreerPeriode("Trimestre 1", S::DeA(1, 13), CalendrierSansLibelle()));
             grille->ChangerDomaine(S::DeA(1, 13));
         },
         3, "Période active\u00a0: Trimestre 1|La durée du cours ne sera changée que sur la période active."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        grille->Deselectionner();
        grille->FixerCalendrier(CalendrierSansLibelle());
        grille->ChangerDomaine(S::Toutes());
        if (c.Preparer)
            c.Preparer();
        messages.Effacer();
        Selectionner(c1);
        Selection().Duree = c.Duree;
        const std::string avant = Cliche();
        ToutesBasesModifiees = false;
        grille->ChangerDuree();
        EXPECT_EQ(Cliche(), avant);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes().front().substr(0, c.Texte.size()), c.Texte);
        EXPECT_FALSE(ToutesBasesModifiees);
    }

    // Accepted: the course keeps its place and state with its new length.
    grille->Deselectionner();
    grille->ChangerDomaine(S::Toutes());
    messages.Effacer();
    verifiees.clear();
    const TCours avant = Lire(c1);
    Selectionner(c1);
    Selection().Duree = 3;
    grille->ChangerDuree();
    EXPECT_EQ(messages.Nombre(), 0u);
    ASSERT_EQ(verifiees.size(), 1u);
    EXPECT_EQ(verifiees[0], std::make_tuple(c1, 3u, 0));
    const TCours apres = Lire(c1);
    EXPECT_EQ(apres.Duree, 3u);
    EXPECT_EQ(+apres.Place, +avant.Place);
    EXPECT_EQ(apres.Etat, avant.Etat);
    EXPECT_EQ(apres.Periode, avant.Periode);
    EXPECT_TRUE(ToutesBasesModifiees);
    ASSERT_NE(grille->BlocDuCours(c1), nullptr);
    EXPECT_EQ(grille->BlocDuCours(c1)->Duree, 3u);

    // A father shortened past its second son: the user refuses to give up its sessions, nothing changes.
    grille->Deselectionner();
    Placer(pere, 18, S::Toutes());
    grille->RecalculerJournees();
    Selectionner(fils1);
    ASSERT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{pere});
    Selection().Duree = 1;
    messages.Effacer();
    verifiees.clear();
    const std::string pereAvant = Cliche();
    ToutesBasesModifiees = false;
    grille->ChangerDuree();
    ASSERT_EQ(verifiees.size(), 1u);
    EXPECT_EQ(std::get<0>(verifiees[0]), pere);
    EXPECT_EQ(std::get<1>(verifiees[0]), 1u);
    EXPECT_EQ(Cliche(), pereAvant);
    EXPECT_FALSE(ToutesBasesModifiees);
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
    const std::string aucun = "Aucun cours n’a été modifié.";
    EXPECT_EQ(messages.Textes()[1].substr(0, aucun.size()), aucun);
}

TEST_F(CommandesGrille, ChangingTheHalfReplacesTheCourseOnTheWeeksTheRuleGives)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    // A placed course moved to weeks A at its place.
    Selectionner(c1);
    const uint32_t place = Lire(c1).Place;
    Selection().Semaine = PeriodeCours::SemaineA;
    grille->ChangerFrequence();
    TCours c = Lire(c1);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+c.Place, place);
    EXPECT_NE(c.Etat, EtatCours::NonPlace);
    EXPECT_TRUE(ToutesBasesModifiees);

    // The course lists' rule gives the week kind, what it is asked recorded on the way; an unplaced course
    // only takes it.
    std::vector<std::pair<uint32_t, uint8_t>> demandees;
    Installer(CrochetsDesCommandesGrille().AlternanceCours,
              [&, reelle = CrochetsDesCommandesGrille().AlternanceCours](uint32_t cours, uint8_t demi) {
                  demandees.emplace_back(cours, demi);
                  return reelle(cours, demi);
              });
    grille->Deselectionner();
    Selectionner(libre);
    Selection().Semaine = PeriodeCours::SemaineA;
    grille->ChangerFrequence();
    EXPECT_EQ(demandees, (std::vector<std::pair<uint32_t, uint8_t>>{{libre, uint8_t(PeriodeCours::SemaineA)}}));
    c = Lire(libre);
    EXPECT_EQ(c.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(c.Etat, EtatCours::NonPlace);

    // Another calendar: refused, nothing changes.
    grille->Deselectionner();
    grille->FixerCalendrier(CalendrierSansLibelle() + 1000);
    Selectionner(c1);
    Selection().Semaine = PeriodeCours::SemaineAB;
    messages.Effacer();
    const std::string avant = Cliche();
    grille->ChangerFrequence();
    EXPECT_EQ(Cliche(), avant);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes().front().substr(0, 25), "Modification impossible.|");
}

TEST_F(CommandesGrille, CoursesInTheWayAreNamedAndTakenOffOnlyOnYes)
{
    // c9 (the first teacher, place 30) is in the way of the free course put at 30.
    for (bool oui : {false, true}) {
        SCOPED_TRACE(oui ? "oui" : "non");
        grille->Deselectionner();
        Selectionner(libre);
        Selection().Place = 30;
        Selection().Semaine = PeriodeCours::SemaineAB;
        const std::string avant = Cliche();
        std::vector<QString> vus;
        RepondreAuxModales([&] { grille->PlacerCours(); },
                           [&](QWidget& modale) {
                               auto& boite = static_cast<TQxCustomBoiteDeDialogue&>(modale);
                               vus.push_back(boite.findChild<QWidget*>() != nullptr ? QString("boîte") : QString());
                               if (oui)
                                   QTest::mouseClick(boite.Bouton(QxBYes), Qt::LeftButton, {}, QPoint(10, 10));
                               else
                                   QTest::keyClick(&modale, Qt::Key_Escape);
                           });
        EXPECT_EQ(vus.size(), 1u);
        if (!oui) {
            EXPECT_EQ(Cliche(), avant);
            EXPECT_FALSE(Selection().EstVisible());
            continue;
        }
        EXPECT_EQ(+Lire(libre).Place, 30u);
        EXPECT_EQ(Lire(c9).Etat, EtatCours::NonPlace);
    }
}

// ---- The mouse on the selected block

TEST_F(CommandesGrille, ReleasingTheDraggedSelectedBlockElsewhereMovesTheCourseThroughTheConfirmation)
{
    Selectionner(c1);
    TBlocShape* forme = Selection().Forme();
    ASSERT_TRUE(Selection().EstVisible());
    QWidget* zone = grille->ZoneDessin();
    const std::string avant = Cliche();
    const QImage image = zone->grab().toImage();

    // Released without moving: the block and the course stay, nothing is asked; the outline leaves no trace.
    MessagesEnregistres messages(ResultatMessage::Non);
    QTest::mousePress(forme, Qt::LeftButton, {}, CentreSelection());
    EXPECT_TRUE(forme->EnDeplacement);
    ASSERT_NE(forme->Contour(), nullptr);
    EXPECT_TRUE(forme->Contour()->isVisible());
    QTest::mouseRelease(forme, Qt::LeftButton, {}, CentreSelection());
    EXPECT_FALSE(forme->EnDeplacement);
    EXPECT_EQ(forme->Contour(), nullptr);
    EXPECT_EQ(Selection().Place, 2u);
    EXPECT_EQ(Cliche(), avant);
    EXPECT_EQ(zone->grab().toImage(), image);
    EXPECT_EQ(messages.Nombre(), 0u);

    // Dragged to Wednesday, 3 rows down, and released: the placement asks; No leaves the course.
    const QPoint debut = CentreSelection();
    QTest::mousePress(forme, Qt::LeftButton, {}, debut);
    const QPoint cible = forme->mapFrom(zone, grille->RectangleCellule({2, 5}).center());
    EnvoyerSouris(forme, QEvent::MouseMove, cible, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(forme->Contour()->geometry().left(), grille->RectangleCellule({2, 5}).left() + 1);
    QTest::mouseRelease(forme, Qt::LeftButton, {}, cible);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(Cliche(), avant);

    // Past the end of the day the block stays inside it; Yes moves the course there.
    messages.Effacer();
    messages.Repondre({ResultatMessage::Oui});
    Selectionner(c1);
    forme = Selection().Forme();
    QTest::mousePress(forme, Qt::LeftButton, {}, CentreSelection());
    const QPoint bas = forme->mapFrom(zone, grille->RectangleCellule({2, 7}).center() + QPoint(0, 30));
    EnvoyerSouris(forme, QEvent::MouseMove, bas, Qt::NoButton, Qt::LeftButton);
    QTest::mouseRelease(forme, Qt::LeftButton, {}, bas);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(+Lire(c1).Place, 16u + 6u);
}

// What a widget was asked to repaint, gathered while this lives.
class ZonesRepeintes : public QObject {
public:
    explicit ZonesRepeintes(QWidget* w) : FWidget(w) { w->installEventFilter(this); }
    ~ZonesRepeintes() override
    {
        if (FWidget)
            FWidget->removeEventFilter(this);
    }
    // The whole widget was repainted since the last look.
    bool Toute()
    {
        QCoreApplication::processEvents();
        const bool toute = QRegion(FWidget->rect()).subtracted(FRegion).isEmpty();
        FRegion = QRegion();
        return toute;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            FRegion += static_cast<QPaintEvent*>(e)->region();
        return false;
    }

private:
    QPointer<QWidget> FWidget;
    QRegion FRegion;
};

TEST_F(CommandesGrille, ThePressRightAfterTheClickThatShowedTheSelectedBlockDragsAndThePlacesAreDrawnFromIt)
{
    // The second click shows the selected block and the course in the sheet, whose evaluation tells where it may
    // go: the grid is drawn again from it.
    TBlocShape* bloc = grille->BlocDuCours(c1)->Forme();
    QWidget* zone = grille->ZoneDessin();
    ZonesRepeintes repeintes(zone);
    QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
    ASSERT_FALSE(Selection().EstVisible());
    repeintes.Toute();
    QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
    ASSERT_TRUE(Selection().EstVisible());
    EXPECT_TRUE(repeintes.Toute());

    // The press that follows within the double-click time reaches the selected block as a double click: with
    // the block where its course is, nothing to apply, it drags as a press does, and the grid is drawn again
    // from the press and at the first move.
    TBlocShape* forme = Selection().Forme();
    MessagesEnregistres messages(ResultatMessage::Non);
    const std::string avant = Cliche();
    EnvoyerSouris(forme, QEvent::MouseButtonDblClick, CentreSelection(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(forme->EnDeplacement);
    ASSERT_NE(forme->Contour(), nullptr);
    EXPECT_TRUE(forme->Contour()->isVisible());
    EXPECT_TRUE(repeintes.Toute());
    const QPoint cible = forme->mapFrom(zone, grille->RectangleCellule({2, 5}).center());
    EnvoyerSouris(forme, QEvent::MouseMove, cible, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(forme->Contour()->geometry().left(), grille->RectangleCellule({2, 5}).left() + 1);
    EXPECT_TRUE(repeintes.Toute());
    // Back where it started: released there, nothing is asked or changed.
    EnvoyerSouris(forme, QEvent::MouseMove, CentreSelection(), Qt::NoButton, Qt::LeftButton);
    EnvoyerSouris(forme, QEvent::MouseButtonRelease, CentreSelection(), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(forme->EnDeplacement);
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Cliche(), avant);
}

// The mouse as the window system gives it, through the grid's window: a press keeps its moves and its release
// on the widget it fell on, whatever shows over it meanwhile. Ten moves in half a second, at hand speed.
TEST_F(CommandesGrille, APressOnACourseDragsItFromTheFirstMoveAtHandSpeedOrAlongTheRow)
{
    DimensionnerGrille(*grille, 5, 8, 100, 40);
    QWindow* fenetre = grille->windowHandle();
    ASSERT_NE(fenetre, nullptr);
    QWidget* zone = grille->ZoneDessin();
    const auto versFenetre = [&](QPoint p) { return fenetre->mapFromGlobal(zone->mapToGlobal(p)); };
    struct Cas {
        const char* nom;
        int32_t clicsAvant; // 0 the course not selected, 1 selected, 2 its selected block shown
        QPoint pas;
        uint32_t place; // where the block is dropped
    };
    // c1 stands on Monday at rows 2 and 3, pressed at row 2; Friday is free for its teacher.
    for (const Cas& k : {Cas{"premier appui, à main levée", 0, {36, 16}, 32 + 6},
                         Cas{"appui sur le cours choisi, le long de la ligne", 1, {40, 0}, 32 + 2},
                         Cas{"appui sur le bloc de sélection, à main levée", 2, {36, 16}, 32 + 6}}) {
        SCOPED_TRACE(k.nom);
        QTest::keyClick(grille.get(), Qt::Key_Escape);
        const QPoint depart = grille->RectangleCellule({0, 2}).center();
        for (int32_t i = 0; i < k.clicsAvant; ++i)
            QTest::mouseClick(fenetre, Qt::LeftButton, {}, versFenetre(depart));
        ASSERT_EQ(Selection().EstVisible(), k.clicsAvant == 2);
        MessagesEnregistres messages(ResultatMessage::Non);
        ZonesRepeintes repeintes(zone);
        QTest::mousePress(fenetre, Qt::LeftButton, {}, versFenetre(depart));
        QPoint p = depart;
        for (int32_t i = 1; i <= 10; ++i) {
            p += k.pas;
            QTest::mouseMove(fenetre, versFenetre(p), 50);
            if (i > 1)
                continue;
            // The outline follows the first move, over the places the course may go to, drawn anew since the press.
            ASSERT_TRUE(Selection().EstVisible());
            TBlocShape* forme = Selection().Forme();
            EXPECT_TRUE(forme->EnDeplacement);
            ASSERT_NE(forme->Contour(), nullptr);
            EXPECT_TRUE(forme->Contour()->isVisible());
            EXPECT_TRUE(repeintes.Toute());
        }
        EXPECT_EQ(Selection().Forme()->PlaceCible, k.place);
        QTest::mouseRelease(fenetre, Qt::LeftButton, {}, versFenetre(p));
        EXPECT_FALSE(Selection().Forme()->EnDeplacement);
        EXPECT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient("Confirmez-vous le placement\u00A0?")) << ::testing::PrintToString(messages.Textes());
        EXPECT_EQ(+Lire(c1).Place, 2u);
    }

    // Yes moves the course where it was dropped.
    QTest::keyClick(grille.get(), Qt::Key_Escape);
    MessagesEnregistres messages(ResultatMessage::Oui);
    QPoint p = grille->RectangleCellule({0, 2}).center();
    QTest::mousePress(fenetre, Qt::LeftButton, {}, versFenetre(p));
    for (int32_t i = 1; i <= 10; ++i)
        QTest::mouseMove(fenetre, versFenetre(p += QPoint(40, 0)), 50);
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, versFenetre(p));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(+Lire(c1).Place, 32u + 2u);
}

TEST_F(CommandesGrille, AWeekABlockTakenByItsRightEdgeBecomesTwoHalvesPastThreeQuarters)
{
    const uint32_t a = Cours(1, {{GProf, prof1}}, PeriodeCours::SemaineA);
    Placer(a, 12, SemainesA());
    grille->FixerRessourceGrille(prof1);
    Selectionner(a);
    ASSERT_TRUE(Selection().EstVisible());
    TBlocShape* forme = Selection().Forme();
    const QPoint bord(forme->width() - 1, forme->height() / 2);
    ASSERT_EQ(forme->CodeCurseur(bord), 6);
    const QRect colonne = grille->RectangleCellule({1, 4});
    auto vers = [&](double fraction) {
        const QPoint p = forme->mapFrom(grille->ZoneDessin(),
                                        QPoint(colonne.left() + static_cast<int>(fraction * colonne.width()), colonne.center().y()));
        EnvoyerSouris(forme, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        return p;
    };
    const std::string avant = Cliche();
    QTest::mousePress(forme, Qt::LeftButton, {}, bord);
    vers(0.7);
    EXPECT_EQ(forme->SemaineCible, 0);
    vers(0.9);
    EXPECT_EQ(forme->SemaineCible, 2);
    EXPECT_EQ(forme->Contour()->width(), colonne.width() - 2);
    const QPoint retour = vers(0.6);
    EXPECT_EQ(forme->SemaineCible, 0);
    // Back where it started: nothing changes.
    QTest::mouseRelease(forme, Qt::LeftButton, {}, retour);
    EXPECT_EQ(Selection().Semaine, 0);
    EXPECT_EQ(Cliche(), avant);
}

// A father tried one place earlier (its block stretched by its left edge): its sons, placed from its start,
// are shifted by one so that they stay where they are, then get their records back.
TEST_F(CommandesGrille, TheCourseSheetPreviewOfAFatherShiftsItsSonsAndGivesThemBack)
{
    Placer(pere, 18, S::Toutes());
    grille->FixerRessourceGrille(prof1);
    grille->RecalculerJournees();
    // The teacher's column shows the son; a click on it selects the father.
    ASSERT_NE(grille->BlocDuCours(fils1), nullptr);
    Selectionner(fils1);
    ASSERT_EQ(grille->CoursSelectionnes(), std::vector<uint32_t>{pere});
    ASSERT_EQ(grille->CoursCourantGrille(), pere);
    ASSERT_TRUE(Selection().EstVisible());
    TBlocShape* forme = Selection().Forme();
    // As while its edge is dragged (kind 3, a resize).
    const uint8_t genre = forme->Genre();
    forme->FixerGenre(3);
    // The course sheet's preview, the places it reads recorded on the way.
    std::vector<std::pair<uint32_t, uint32_t>> places;
    Installer(CrochetsDesCommandesGrille().ApercuFicheCours,
              [&, reelle = CrochetsDesCommandesGrille().ApercuFicheCours](uint32_t cours, uint32_t place,
                                                                        uint32_t duree, uint8_t demi) {
                  places.emplace_back(Lire(cours).Place, Lire(fils1).Place);
                  places.emplace_back(Lire(fils2).Place, 0);
                  reelle(cours, place, duree, demi);
              });
    const std::string avant = Cliche();
    forme->PlaceCible = 17;
    forme->DureeCible = 4;
    forme->SemaineCible = PeriodeCours::SemaineAB;
    grille->ApercuDeplacement(*forme);
    // During the preview: the father at 17, its sons one place further from its start.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], std::make_pair(17u, 1u));
    EXPECT_EQ(places[1].first, 2u);
    EXPECT_EQ(Cliche(), avant);
    // Started later: a son at the father's start stays at 0.
    places.clear();
    forme->PlaceCible = 20;
    forme->DureeCible = 1;
    grille->ApercuDeplacement(*forme);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], std::make_pair(20u, 0u));
    EXPECT_EQ(places[1].first, 0u);
    EXPECT_EQ(Cliche(), avant);
    forme->FixerGenre(genre);
}

TEST_F(CommandesGrille, TheCourseSheetPreviewsTheDragTargetAndTheCourseComesBackByteForByte)
{
    const uint32_t a = Cours(1, {{GProf, prof1}}, PeriodeCours::SemaineA);
    Placer(a, 12, SemainesA());
    grille->FixerRessourceGrille(prof1);
    Selectionner(a);
    ASSERT_TRUE(Selection().EstVisible());
    // The course sheet shown on the course; what its preview reads of the course recorded on the way.
    struct Vu {
        uint32_t Place, Duree;
        uint8_t Demi, Periode;
        uint32_t PlaceCours;
        S Semaines;
    };
    std::vector<Vu> vus;
    Installer(CrochetsDesCommandesGrille().ApercuFicheCours,
              [&, reelle = CrochetsDesCommandesGrille().ApercuFicheCours](uint32_t cours, uint32_t place,
                                                                        uint32_t duree, uint8_t demi) {
                  const TCours c = Lire(cours);
                  vus.push_back({place, duree, demi, c.Periode, c.Place, c.DomaineCours});
                  reelle(cours, place, duree, demi);
              });
    struct FicheCachee {
        ~FicheCachee() { LibererFicheCours(); }
    } fin;
    CrochetsDesCommandesGrille().MontrerFicheCours({a});
    ASSERT_TRUE(FicheCoursVisible());
    TBlocShape* forme = Selection().Forme();
    const QPoint bord(forme->width() - 1, forme->height() / 2);
    const QRect colonne = grille->RectangleCellule({1, 4});
    const std::string avant = Cliche();
    ToutesBasesModifiees = false;
    // Taken by its right edge past three quarters: tried on both halves.
    QTest::mousePress(forme, Qt::LeftButton, {}, bord);
    const QPoint p = forme->mapFrom(grille->ZoneDessin(),
                                    QPoint(colonne.left() + static_cast<int>(0.9 * colonne.width()), colonne.center().y()));
    EnvoyerSouris(forme, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    ASSERT_FALSE(vus.empty());
    const Vu& essai = vus.back();
    EXPECT_EQ(essai.Demi, PeriodeCours::SemaineAB);
    EXPECT_EQ(essai.Periode, PeriodeCours::SemaineAB);
    EXPECT_EQ(essai.PlaceCours, 12u);
    // Within its potential weeks.
    EXPECT_EQ(essai.Semaines, SemainesA());
    // Between the previews the course is as it was, and the base is not marked modified.
    EXPECT_EQ(Cliche(), avant);
    EXPECT_FALSE(ToutesBasesModifiees);
    // Moved back to weeks A and released: nothing changed.
    const QPoint retour = forme->mapFrom(grille->ZoneDessin(),
                                         QPoint(colonne.left() + static_cast<int>(0.6 * colonne.width()), colonne.center().y()));
    EnvoyerSouris(forme, QEvent::MouseMove, retour, Qt::NoButton, Qt::LeftButton);
    QTest::mouseRelease(forme, Qt::LeftButton, {}, retour);
    EXPECT_EQ(Cliche(), avant);
}

TEST_F(CommandesGrille, HandlesFollowTheCourseAndConsultationOffersNone)
{
    Selectionner(c1);
    TBlocShape* forme = Selection().Forme();
    const int32_t m = forme->ZonePoignee();
    const int32_t x = forme->width() / 2;
    // A two-place course may shrink at both ends; it grows at its start only if its day lets it.
    EXPECT_EQ(forme->CodeCurseur({x, forme->height() / 2}), 0);
    const int32_t haut = forme->CodeCurseur({x, m / 2}), bas = forme->CodeCurseur({x, forme->height() - 1});
    EXPECT_TRUE(haut == 3 || haut == 5) << haut;
    EXPECT_TRUE(bas == 4 || bas == 5) << bas;

    // Stretched at its end, never past what the course model allows.
    const uint32_t maximum = grille->DureeMaximaleBloc(1);
    MessagesEnregistres messages(ResultatMessage::Non);
    QTest::mousePress(forme, Qt::LeftButton, {}, {x, forme->height() - 1});
    const QPoint loin = forme->mapFrom(grille->ZoneDessin(), grille->RectangleCellule({0, 7}).center());
    EnvoyerSouris(forme, QEvent::MouseMove, loin, Qt::NoButton, Qt::LeftButton);
    EXPECT_LE(forme->DureeCible, std::max(maximum, 2u));
    EXPECT_GE(forme->DureeCible, 2u);
    QTest::mouseRelease(forme, Qt::LeftButton, {}, loin);

    // A one-place course offers no shrink handle.
    grille->Deselectionner();
    Selectionner(c2);
    EXPECT_FALSE(grille->PermissionRedimensionnement(1));
    EXPECT_FALSE(grille->PermissionRedimensionnement(3));

    // Consultation: no handle, no move by double click.
    EntrerModeConsultation();
    forme = Selection().Forme();
    EXPECT_EQ(forme->CodeCurseur({forme->width() / 2, 1}), 0);
    const std::string avant = Cliche();
    messages.Effacer();
    QTest::mouseDClick(forme, Qt::LeftButton, {}, CentreSelection());
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Cliche(), avant);
    QuitterModeConsultation();
}

// ---- Direct entry of the row titles

TEST_F(CommandesGrille, AnHourTitleIsTypedInAFieldTwentyPixelsHighCentredOnIt)
{
    AllouerHoraires();
    for (int32_t p = 0; p < InfosBase().NombrePlacesParJour; ++p)
        FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
    EXPECT_EQ(RectangleSaisieTitre(QRect(0, 100, 40, 12)), QRect(0, 96, 40, 20));
    MessagesEnregistres messages;
    grille->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grille.get()));
    QRect champ;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(ChampDureeOuvert(), nullptr) << "le champ s'ouvre";
        champ = ChampDureeOuvert()->geometry();
        for (const char* c : {"9", "h", "4", "5"}) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar::fromLatin1(*c)));
            QCoreApplication::sendEvent(ChampDureeOuvert(), &k);
        }
        QTest::keyClick(ChampDureeOuvert(), Qt::Key_Return);
    });
    ASSERT_TRUE(SaisieDirecteHoraire(*grille, QRect(0, 100, 40, 12), TInfosLibelleHoraire(GenreHoraireDebut, 3)));
    EXPECT_EQ(messages.Nombre(), 0u);
    // The entry field sits over that rectangle (the field itself keeps a pixel for its frame).
    EXPECT_NEAR(champ.center().y(), 106, 1);
    EXPECT_GE(champ.height(), 19);
    EXPECT_EQ(std::lround(ValeurHoraire(GenreHoraireDebut, 3) * 1440), 9 * 60 + 45);
    EXPECT_TRUE(ToutesBasesModifiees);

    // Cancelled, or in consultation: nothing changes.
    ToutesBasesModifiees = false;
    QTimer::singleShot(0, [&] { QTest::keyClick(ChampDureeOuvert(), Qt::Key_Escape); });
    EXPECT_FALSE(SaisieDirecteHoraire(*grille, QRect(0, 100, 40, 12), TInfosLibelleHoraire(GenreHoraireDebut, 3)));
    EntrerModeConsultation();
    EXPECT_FALSE(SaisieDirecteHoraire(*grille, QRect(0, 100, 40, 12), TInfosLibelleHoraire(GenreHoraireDebut, 3)));
    QuitterModeConsultation();
    EXPECT_EQ(std::lround(ValeurHoraire(GenreHoraireDebut, 3) * 1440), 9 * 60 + 45);
    EXPECT_FALSE(ToutesBasesModifiees);
    LibererHoraires();
}

TEST_F(CommandesGrille, ASequenceNameRefusesAFourthCharacter)
{
    auto sequences = std::make_unique<TableauSequences>(TableauSequences{{"M1", true, true}, {"M2", true, true}});
    std::swap(InfosBase().Sequences, sequences);
    grille->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grille.get()));
    QTimer::singleShot(0, [&] {
        ASSERT_NE(ChampTexteOuvert(), nullptr);
        ChampTexteOuvert()->selectAll();
        QTest::keyClicks(ChampTexteOuvert(), "ABCD");
        QTest::keyClick(ChampTexteOuvert(), Qt::Key_Return);
    });
    EXPECT_TRUE(SaisieDirecteSequence(*grille, QRect(0, 40, 40, 12), TInfosLibelleSequence(1)));
    EXPECT_EQ((*InfosBase().Sequences)[1].Libelle, "ABC");
    EXPECT_EQ((*InfosBase().Sequences)[0].Libelle, "M1");
    EXPECT_TRUE(ToutesBasesModifiees);
    std::swap(InfosBase().Sequences, sequences);
}

} // namespace
} // namespace vok::test
