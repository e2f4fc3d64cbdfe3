#include "GrilleDeTest.h"
#include "placement/solver/ContextePlacement.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FichePermutationCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/WinPermutationCours.h"
#include "lists/WinAffClasse.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/model/Diagnostics.h"
#include "settings/Horaires.h"
#include "controls/base/ImagesApplication.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The evaluating school in the grid window, one pane on the second class: the alternating courses of
// weeks A and weeks B share Thursday's places 24-25; a course of weeks A of the class stands at 12-13.
class PermutationGrille : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        Installer(ContextePlacement().Diagnostics, store.get());
        Installer(OptionsCommandesGrille(), TOptionsCommandesGrille{});
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        AllouerHoraires();
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
            FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille, -1, true);
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleGrille, -1, true);
        }
        source = CoursSeul(2, PeriodeCours::SemaineA);
        EXPECT_TRUE(AjouterRessourceAuCours(source, classe2, GClasse, SemainesA()));
        Placer(source, 12, SemainesA());
        IndiceZoom = 0;
        TypesGrillesZoom = {};
        RessourcesGrillesZoom = {};
        // The classes extracted, as the class list of an opened base shows them.
        ExtraireClasses(0);
        // The classes' timetable chosen in the main window's workgroups.
        groupesDeTravail.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupesDeTravail);
        TGroupeDeTravailVOK* vok = groupesDeTravail.GroupeVOK("VOK");
        ASSERT_NE(vok, nullptr);
        TOnglet* onglet = vok->Onglets()->OngletParNom("CLA");
        ASSERT_NE(onglet, nullptr);
        auto* affichage = dynamic_cast<TAffichageVOK*>(onglet->Affichages()->AffichageParNom("VOK"));
        ASSERT_NE(affichage, nullptr);
        panneau.resize(1000, 700);
        panneau.show();
        groupesDeTravail.ChangerAffichage(affichage, &panneau);
        fiche = qobject_cast<TFicheAffGrilleZoom*>(groupesDeTravail.FicheAffichageCourante());
        ASSERT_NE(fiche, nullptr);
        QCoreApplication::processEvents();
        // The user clicks the second class's row in the display's class list: the grid follows.
        ASSERT_NE(InfosGenre(genreAffichage).Affichage, nullptr);
        TQxSkinListe* liste = InfosGenre(genreAffichage).Affichage->Liste();
        ASSERT_NE(liste, nullptr);
        const uint32_t ligne = PositionElementClasses(ContenuListeClasses, CodeClasse(classe2, 0));
        ASSERT_NE(ligne, 0u);
        liste->CliquerLigne(ligne);
        QCoreApplication::processEvents();
        ASSERT_EQ(RessourceCourante().Numero, classe2);
        ASSERT_EQ(RessourceCourante().Genre, GClasse);
        fiche->resize(1000, 700);
        fiche->PanelGrilleZoom()->setGeometry(0, 0, 1000, 700);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (FenetrePermutation() != nullptr)
            delete FenetrePermutation();
        LibererTablePermutation();
        groupesDeTravail.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fiche = nullptr;
        FixerGroupesDeTravailVOK(nullptr);
        ViderToutesLesSelections();
        LibererHoraires();
        EcoleCalcul::TearDown();
    }
    TGrilleZoom& Grille() { return *fiche->Grille(1)->Grille(); }
    void Cliquer(uint32_t cours, Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        TBloc* bloc = Grille().BlocDuCours(cours);
        ASSERT_NE(bloc, nullptr) << cours;
        QTest::mouseClick(bloc->Forme(), Qt::LeftButton, touches, bloc->Forme()->rect().center());
        QCoreApplication::processEvents();
    }
    static std::vector<std::string> Textes(const std::vector<TFichePermutationCours::TLigne>& lignes)
    {
        std::vector<std::string> t;
        for (const auto& l : lignes)
            t.push_back(l.Texte);
        return t;
    }

    // The state the grid window keeps for the whole run, put back after each test.
    struct Sauve {
        int32_t Indice = IndiceZoom;
        std::array<uint8_t, 4> Types = TypesGrillesZoom;
        std::array<uint32_t, 4> Ressources = RessourcesGrillesZoom;
        TRessourceCourante Courante = RessourceCourante();
        ~Sauve()
        {
            IndiceZoom = Indice;
            TypesGrillesZoom = Types;
            RessourcesGrillesZoom = Ressources;
            RessourceCourante() = Courante;
        }
    } sauve;
    std::unique_ptr<TDiagnostics> store;
    uint32_t source = 0;
    // The genre of the display chosen in the main window's workgroups.
    uint8_t genreAffichage = 3;
    TGroupesDeTravailVOK groupesDeTravail;
    // The main window's panel that hosts the current display.
    QWidget panneau;
    TFicheAffGrilleZoom* fiche = nullptr;
    // What the course list and form were asked.
    std::vector<std::string> demandesCours;
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    // The screen width is injected: the offscreen screen is narrower than the window allows.
    TInstallationCrochet<decltype(c.LargeurEcran)> FEcran{c.LargeurEcran, [] { return 1280; }};
};

TEST_F(PermutationGrille, AltClickListsThePartnersAndAPartnerOpensTheSwapWindow)
{
    ASSERT_TRUE(GrilleZoomAffichee());
    Cliquer(source);
    ASSERT_EQ(Grille().CoursSelectionnes(), std::vector<uint32_t>{source});
    Cliquer(source, Qt::AltModifier);
    ASSERT_TRUE(Grille().ModePermutation());
    EXPECT_EQ(Grille().PremierCoursPermutation(), source);
    const std::vector<uint32_t> partenaires = Grille().CoursSelectionnes();
    EXPECT_TRUE(std::binary_search(partenaires.begin(), partenaires.end(), coursA));
    EXPECT_TRUE(std::binary_search(partenaires.begin(), partenaires.end(), coursB));

    // A partner: the swap window opens on both courses with their resources, the course form hidden.
    // The course list and the course sheet sit above the grid's layer: their hooks record what the swap asks of them.
    // They record into the fixture: the window's leave at the end still asks them.
    std::vector<std::string>& fiche = demandesCours;
    Installer(CrochetsDeFenetreGrilleZoom().MasquerFicheCours, [&fiche] { fiche.push_back("masquer"); });
    Installer(CrochetsDesCommandesGrille().SelectionListeCours,
              [&fiche](const std::vector<uint32_t>& c) { fiche.push_back("liste " + std::to_string(c.size())); });
    Installer(CrochetsDesCommandesGrille().MontrerFicheCours,
              [&fiche](const std::vector<uint32_t>& c) { fiche.push_back("fiche " + std::to_string(c.size())); });
    Cliquer(coursB);
    EXPECT_EQ(fiche, std::vector<std::string>{"masquer"});
    ASSERT_TRUE(FenetrePermutationOuverte());
    TFichePermutationCours& f = *FenetrePermutation();
    EXPECT_EQ(f.CoursAPermuter(), source);
    EXPECT_EQ(f.CoursPermutable(), coursB);
    EXPECT_EQ(Grille().SecondCoursPermutation(), coursB);
    EXPECT_EQ(Textes(f.Lignes(0, 4)), std::vector<std::string>{"6B"});
    EXPECT_EQ(Textes(f.Lignes(1, 2)), std::vector<std::string>{"DURAND"});
    EXPECT_EQ(f.MultiListesCoursPermutable->NombreLignes(2), 2); // title and teacher
    EXPECT_FALSE(f.Lignes(1, 2)[0].Rouge);
    Capturer(f, "permutation-fenetre");
    // The painters hold ink: the list's name on its title row (not the grey of a creation row) and the
    // teacher's name in the first column of its row, each on its own cell background.
    TVokStringList& profs = *f.MultiListesCoursPermutable->Liste(2)->Liste();
    const QImage vue = Capturer(profs, "permutation-professeurs");
    for (int32_t ligne : {0, 1}) {
        const QRect cellule = profs.RectangleCellule(0, ligne);
        ASSERT_FALSE(cellule.isEmpty()) << ligne;
        const QColor fond = vue.pixelColor(cellule.right() - 1, cellule.center().y());
        EXPECT_NE(fond, QColor(0x80, 0x80, 0x80)) << ligne;
        const QRect encre = EtendueEncre(vue, fond, cellule.adjusted(1, 1, -1, -1));
        EXPECT_GE(encre.width(), 20) << ligne;
        EXPECT_GE(encre.height(), 5) << ligne;
    }
    // The first column takes the room left, at least the widest name's.
    EXPECT_GE(profs.RectangleCellule(0, 1).width(), 106);

    // Heights: every row shows, and the user may only change the height, between a row or two a list
    // and every row. Here no list holds two resources: both bounds meet, the first side keeps its own.
    const int32_t min1 = f.HauteurMinimale(0), min2 = f.HauteurMinimale(1);
    const int32_t max1 = f.HauteurMaximale(0), max2 = f.HauteurMaximale(1);
    EXPECT_EQ(min1, max1);
    EXPECT_EQ(min2, max2);
    EXPECT_EQ(f.ClientHeight(), max1 + max2 + 32);
    const int32_t cadre = f.height() - f.ClientHeight();
    EXPECT_EQ(f.minimumHeight(), min1 + min2 + 32 + cadre);
    EXPECT_EQ(f.maximumHeight(), f.height());
    EXPECT_EQ(f.minimumWidth(), f.maximumWidth());
    EXPECT_EQ(f.PanelCoursAPermuter->height(), min1);
    EXPECT_EQ(f.PanelCoursPermutable->height(), max2);

    // "Permuter": exchanged at once, the window hidden, both selected, the swap mode over.
    MessagesEnregistres messages(ResultatMessage::Non);
    QTest::mouseClick(f.ButtonPermuter, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Lire(source).Place, 24u);
    EXPECT_EQ(Lire(coursB).Place, 12u);
    EXPECT_FALSE(FenetrePermutationOuverte());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Grille().ModePermutation());
    EXPECT_FALSE(TablePermutationPresente());
    EXPECT_EQ(Grille().CoursSelectionnes(), (std::vector<uint32_t>{std::min(source, coursB), std::max(source, coursB)}));
    // The course list and form follow the two courses.
    ASSERT_GE(fiche.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(fiche.end() - 2, fiche.end()), (std::vector<std::string>{"liste 2", "fiche 2"}));
}

TEST_F(PermutationGrille, SubjectRowWithCodeAndModalityAndARoomOfTwoOccurrencesCounted)
{
    ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    FixerMatiereEtModaliteCours(coursB, maths, 2);
    // The gymnasium holds two occurrences: the partner takes both.
    for (int32_t i = 0; i < 2; ++i)
        ASSERT_TRUE(AjouterRessourceAuCours(coursB, salle2, GSalle, SemainesB()));
    ASSERT_EQ(NombreOccurrencesRessourceDansCours(GSalle, salle2, coursB, false, SemainesB()), 2u);
    struct Cas {
        bool Codes;
        const char* Matiere;
    };
    for (const Cas& cas : {Cas{false, "Mathématiques (O)"}, Cas{true, "MATH - Mathématiques (O)"}}) {
        SCOPED_TRACE(cas.Matiere);
        // No preference holds this choice (the program's answer is no): the hook says whether subject codes
        // show.
        TInstallationCrochet<std::function<bool()>> codes(CrochetsDesTextesCours().AvecCodesMatieres,
                                                          [&cas] { return cas.Codes; });
        Cliquer(source);
        Cliquer(source, Qt::AltModifier);
        Cliquer(coursB);
        ASSERT_TRUE(FenetrePermutationOuverte());
        TFichePermutationCours& f = *FenetrePermutation();
        ASSERT_EQ(f.Lignes(1, 1).size(), 1u);
        EXPECT_EQ(f.Lignes(1, 1)[0].Texte, cas.Matiere);
        ASSERT_EQ(f.Lignes(1, 6).size(), 1u);
        EXPECT_EQ(f.Lignes(1, 6)[0].Texte, "Gymnase");
        EXPECT_EQ(f.Lignes(1, 6)[0].Occurrences, 2u);
        EXPECT_EQ(f.Lignes(1, 2)[0].Occurrences, 1u);
        Capturer(f, cas.Codes ? "permutation-codes" : "permutation-modalite");
        // The count is drawn in the last 20 pixels of the room's cell; a single teacher's cell keeps them blank.
        for (const auto& [liste, compte] : {std::pair{6, true}, std::pair{2, false}}) {
            TVokStringList& l = *f.MultiListesCoursPermutable->Liste(liste)->Liste();
            const QImage vue = Capturer(l, "permutation-occurrences");
            const QRect cellule = l.RectangleCellule(0, 1);
            const QRect fin(cellule.right() + 1 - 20, cellule.top() + 1, 19, cellule.height() - 2);
            EXPECT_EQ(EtendueEncre(vue, QColor(Qt::white), fin).isEmpty(), !compte) << liste;
        }
        TerminerPermutation(true, false);
    }
}

TEST_F(PermutationGrille, TheSidesShareTheHeightByWhatEachLacksToShowEveryRow)
{
    // Two more teachers on the source: its teachers' list may shrink to one of them.
    for (const char* nom : {"ROBERT", "PETIT"})
        ASSERT_TRUE(AjouterRessourceAuCours(source, Professeur(nom), GProf, SemainesA()));
    Cliquer(source);
    Cliquer(source, Qt::AltModifier);
    Cliquer(coursB);
    ASSERT_TRUE(FenetrePermutationOuverte());
    TFichePermutationCours& f = *FenetrePermutation();
    const int32_t min1 = f.HauteurMinimale(0), min2 = f.HauteurMinimale(1);
    const int32_t max1 = f.HauteurMaximale(0), max2 = f.HauteurMaximale(1);
    ASSERT_LT(min1, max1);
    EXPECT_EQ(min2, max2);
    EXPECT_EQ(f.ClientHeight(), max1 + max2 + 32);
    // Shrunk half-way: the partner has nothing to lose, the source takes the shrinking.
    const int32_t h = min1 + min2 + (max1 - min1) / 2;
    f.SetClientHeight(h + 32);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.PanelCoursAPermuter->height(), h - min2);
    EXPECT_EQ(f.PanelCoursPermutable->height(), min2);
    TerminerPermutation(true, false);
}

TEST_F(PermutationGrille, AClickOutsideTheTableEndsTheSwapMode)
{
    Cliquer(source);
    Cliquer(source, Qt::AltModifier);
    ASSERT_TRUE(Grille().ModePermutation());
    // The source itself is outside the table.
    Cliquer(source);
    EXPECT_FALSE(Grille().ModePermutation());
    EXPECT_FALSE(FenetrePermutationOuverte());
    EXPECT_FALSE(TablePermutationPresente());
    EXPECT_EQ(Grille().CoursSelectionnes(), std::vector<uint32_t>{source});
}

TEST_F(PermutationGrille, AltClickOnAnEmptyCellListsTheCoursesThatCouldComeThere)
{
    // Tuesday's first place (16), left half: weeks A.
    TGrilleZoom& g = Grille();
    const QRect cellule = g.RectangleCellule({2, 0});
    QTest::mousePress(g.ZoneDessin(), Qt::LeftButton, Qt::AltModifier, cellule.center() - QPoint(cellule.width() / 4, 0));
    QTest::mouseRelease(g.ZoneDessin(), Qt::LeftButton, Qt::AltModifier, cellule.center() - QPoint(cellule.width() / 4, 0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.ModePermutation());
    EXPECT_EQ(g.PremierCoursPermutation(), 0u);
    const std::vector<uint32_t> venus = g.CoursSelectionnes();
    EXPECT_TRUE(std::binary_search(venus.begin(), venus.end(), source));
    // coursA's teacher is held at 17 by c4.
    EXPECT_FALSE(std::binary_search(venus.begin(), venus.end(), coursA));
    // A click on one of them ends the swap mode.
    Cliquer(source);
    EXPECT_FALSE(g.ModePermutation());
    EXPECT_FALSE(FenetrePermutationOuverte());
}

TEST(MarquesPermutation, SquaresByWeekKindAndPicturesAtTheirOffsets)
{
    using D = TypeDiagnostics;
    struct Cas {
        const char* Quoi;
        D Diagnostics;
        bool Matiere;
        uint8_t Periode;
        bool DemiPension, Sites;
        TColor A, B;
        std::vector<std::pair<std::string, int32_t>> Images;
    };
    const TColor rouge = CouleurRouge(), orange = CouleurOrange(), vert = CouleurVerte();
    const std::vector<Cas> cas = {
        {"rien", D{}, false, PeriodeCours::SemaineAB, false, false, 0, 0, {}},
        {"indisponibilité dure, semaines A", D{DiagIndisponibiliteDureRessource}, false, PeriodeCours::SemaineA, false,
         false, rouge, clNone, {}},
        {"indisponibilité souple, semaines B", D{DiagIndisponibiliteSoupleProf}, false, PeriodeCours::SemaineB, false,
         false, clNone, orange, {}},
        {"vœu de ressource", D{DiagVoeuRessource}, false, PeriodeCours::SemaineAB, false, false, vert, vert, {}},
        {"le vœu du cours ne colore pas une ressource", D{DiagVoeuCours}, false, PeriodeCours::SemaineAB, false, false, 0,
         0, {}},
        {"matière : choix de semaine", D{DiagChoixSemaineCours}, true, PeriodeCours::SemaineAB, false, false, rouge,
         rouge, {}},
        {"matière : récréation", D{DiagRecreation, DiagIndisponibiliteSoupleCours}, true, PeriodeCours::SemaineAB,
         false, false, orange, orange, {{"DiagFicheCoursMarron", 13}}},
        {"images dans l'ordre",
         D{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, TypeDiagnostic(5), DiagJoursEcourtesGarantis,
           DiagSuccessionMatiere, TypeDiagnostic(16), TypeDiagnostic(22), TypeDiagnostic(34)},
         false, PeriodeCours::SemaineAB, false, false, 0, 0,
         {{"DiagFicheCoursOrangeGaranti", 13},
          {"DiagFicheCoursViolet", 21},
          {"DiagFicheCoursJaune", 29},
          {"DiagFicheCoursOrange", 37},
          {"DiagFicheCoursBleuClairSucc", 45},
          {"DiagFicheCoursBleuClairIncomp", 45},
          {"DiagFicheCoursBleuClairMHM", 53},
          {"DiagFicheCoursVert", 61}}},
        {"demi-pension et sites décalent", D{TypeDiagnostic(40), TypeDiagnostic(34), TypeDiagnostic(38)}, false,
         PeriodeCours::SemaineAB, true, true, 0, 0,
         {{"DiagFicheCoursMarronDemiPension", 61}, {"DiagFicheCoursVert", 69}, {"DiagFicheCoursRose", 77}}},
        {"sans sites, pas de rose", D{TypeDiagnostic(38)}, false, PeriodeCours::SemaineAB, false, false, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const TMarquesPermutation m = MarquesPermutation(c.Diagnostics, c.Matiere, c.Periode, c.DemiPension, c.Sites);
        EXPECT_EQ(m.CarreA, c.A);
        EXPECT_EQ(m.CarreB, c.B);
        EXPECT_EQ(m.Images, c.Images);
    }
    EXPECT_EQ(VerrouPermutation(D{DiagOccupeVerrouilleDure, DiagOccupeVerrouilleSouple}), "VerrouRougePetit");
    EXPECT_EQ(VerrouPermutation(D{DiagOccupeVerrouilleSouple}), "VerrouVertPetit");
    EXPECT_EQ(VerrouPermutation(D{DiagOccupe}), "");
}

} // namespace
} // namespace vok::test

