/*
 * Checks how the courses that do not take place in a day are laid out and printed, from plain
 * geometry up to the text read back from a PDF. Some tests hand made-up rows to the block,
 * resource, colour and unavailability functions and compare numbers; others run the whole print,
 * then ask pdfinfo and pdftotext what reached the file. Options, planning state and canvas
 * destination are globals, so the fixture guards them and SetUp reloads the default options before
 * a test changes its own. Rows lie on the second day, which must agree with the day number given
 * to the print.
 */
#include "printing/plannings/WinPrPln.h"

#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disponibilites.h"
#include "printing/DestinationPdf.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace win_pr_pln_test {

using namespace planning_absences;
using vok::test::SortieDeCommande;

// Stands for the wait window's stop button: the user asks to stop after a given number of checks.
class ProgressionArretee : public ProgressionImpression {
public:
    explicit ProgressionArretee(int32_t apres) : FApres(apres) {}
    mutable int32_t Verifications = 0;
    // The count includes the check being made: with FApres at 3, checks 1, 2 and 3 answer no, the
    // fourth and later ones yes. The method is const in the interface, hence the mutable counter.
    bool Interrompu() const override { return ++Verifications > FApres; }
    void TexteInfoProgression(const std::string&) override {}
    void Valeur(int32_t) override {}
    void ValeurMin(int32_t) override {}
    void ValeurMax(int32_t) override {}
    void Avancer(int32_t) override {}
    void Afficher() override {}
    void Masquer() override {}

private:
    int32_t FApres;
};

// The placement school (5 days of 8 places, 2 places an hour) printed to the PDF destination; the rows of a
// day are made by hand as the absences planning display hands them over.
class MoteurCoursNAyantPasLieu : public vok::test::EcolePlacement {
protected:
    // Declared before the file name hook, whose function reads it through Pdf(). Members are
    // destroyed in reverse order, so the hook goes away while the folder object still exists.
    vok::test::DossierTemporaire dossier{"vok-win-pr-pln"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Whatever name the printer code proposes is ignored: the answer is the one path that Pages()
    // and Texte() read back, so a second print in a test goes to the same file.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return Pdf(); }};
    // These guards are built with the fixture, before SetUp runs, so they hold the values that
    // stood before the defaults were loaded and the canvas was switched to the printer.
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanningAbsences> options{OptionsPlanningAbsences()};
    vok::test::GardeValeur<TVokCanvasDestination> destination{VokCanvasDestination()};
    vok::test::MessagesEnregistres messages;
    // Places in a day. Days are numbered from 0, so place p of the second day is place 8 + p of
    // the week.
    static constexpr uint32_t D = 8;

    std::string Pdf() const { return dossier.Fichier("annules.pdf"); }
    TOptionsPlanningAbsences& O() { return OptionsPlanningAbsences(); }

    void SetUp() override
    {
        EcolePlacement::SetUp();
        CoursDeLEcole();
        // Each test starts from the default options, among them the 12 resources a grid that the
        // layout and paging tests count on.
        InitialiserOptionsPlanningAbsences(false);
        VokCanvasDestination().SetSurImprimante(true);
    }

    // A row of the second day (places 8 to 15) for a class or a part.
    static TLignePlanning Ligne(uint32_t classe, uint32_t ressource, uint32_t cours, uint32_t debut, uint32_t fin,
                                uint8_t genre = 2)
    {
        // The bounds are places within the day, counted from 0, and the last one belongs to the
        // course: 2 and 3 become week places 10 and 11, two hours. A course number of 0 makes a
        // heading row that loses nothing itself.
        TLignePlanning l;
        l.Classe = classe;
        l.Ressource = ressource;
        l.NomClasse = NomClasse(classe);
        // Kind 2 is a class and kind 3 a part. The resource number is looked up among the classes
        // or the parts accordingly, so the kind and the number must be given together.
        l.NomRessource = genre == 2 ? NomClasse(ressource) : NomPartie(ressource, 0);
        l.Cours = cours;
        l.PlaceDebut = D + debut;
        l.PlaceFin = D + fin;
        l.Genre = genre;
        return l;
    }
    // The day number 1 and the date one day after the start of the year both name the second day.
    // They go with the shift by D in Ligne: change one without the others and the rows fall
    // outside the printed day.
    TJourneePlanningAbsences Journee(std::vector<TLignePlanning> lignes, bool parParties = false) const
    {
        TJourneePlanningAbsences j;
        j.Lignes = std::move(lignes);
        j.Jour = 1;
        j.Date = InfosBase().DateDebutAnnee + 1;
        j.ParParties = parParties;
        return j;
    }
    // Returns 0 when pdfinfo prints no page line, as for a file that does not exist; its error
    // text is thrown away. The 6 characters of "Pages:" are skipped and stoi passes over the
    // blanks that follow.
    int32_t Pages()
    {
        const std::string info = SortieDeCommande("pdfinfo '" + Pdf() + "' 2>/dev/null");
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? 0 : std::stoi(info.substr(i + 6));
    }
    // The final dash sends the text to standard output, where the command helper collects it; no
    // text file is left behind.
    std::string Texte() { return SortieDeCommande("pdftotext -raw '" + Pdf() + "' -"); }
};

TEST_F(MoteurCoursNAyantPasLieu, TheFourLayoutsFollowTheirColumns)
{
    // A page of 2100 × 2970 units: margins of 10 tenths, row titles of 20 tenths, 8 places, 12 resources.
    struct Cas {
        bool portrait, heures;
        int32_t gl, cw, rh;
    };
    // The page keeps the same 2100 by 2970 units in all four cases; only the paper size it stands
    // for changes with the orientation. The last 60 units are taken off the usable height.
    const int32_t Pw = 2100, Ph = 2970, F = 60;
    for (const Cas& c : {Cas{true, true, 0, 0, 0}, Cas{false, true, 0, 0, 0}, Cas{true, false, 0, 0, 0},
                         Cas{false, false, 0, 0, 0}}) {
        O().FixerDrapeau(Portrait, c.portrait);
        O().FixerDrapeau(HeuresEnAbscisse, c.heures);
        const TGeometriePlanningAbsences g = CalculerGeometriePlanningAbsences(O(), Pw, Ph, F);
        // In portrait the side margin is 10 * 2100 / 195 = 107 and the top one 10 * 2970 / 297 =
        // 100, leaving W = 1886 and G = 2710. In landscape the divisors swap: 70 and 152, W = 1960
        // and G = 2606.
        const int32_t travers = c.portrait ? 195 : 297, bas = c.portrait ? 297 : 195;
        // The product comes before the division: with whole numbers, 10 * (2100 / 195) would give
        // 100 instead of 107.
        EXPECT_EQ(g.MargeGauche, 10 * Pw / travers);
        EXPECT_EQ(g.MargeHaut, 10 * Ph / bas);
        EXPECT_EQ(g.W, Pw - 2 * (10 * Pw / travers));
        EXPECT_EQ(g.G, Ph - 2 * (10 * Ph / bas) - F);
        EXPECT_EQ(g.HauteurTitre, c.portrait ? g.G / 49 : g.G / 39);
        EXPECT_EQ(g.GT, g.G / 13);
        EXPECT_EQ(g.HautTitresColonnes, g.G / 18);
        EXPECT_EQ(g.P, 8);
        EXPECT_EQ(g.C, 12);
        // Hours across make 8 columns and 12 rows. In portrait N = 215, CW = (1886 - 215) / 8 =
        // 208 and GR = 215 + 8 * 208 = 1879: the grid ends at a whole number of columns, 7 units
        // short of W, so the right edge must be computed from CW and not from W.
        if (c.heures) {
            EXPECT_EQ(g.N, 20 * Pw / travers);
            EXPECT_EQ(g.GL, g.N);
            EXPECT_EQ(g.XTitreLigne, g.N / 10);
            EXPECT_EQ(g.CW, (g.W - g.N) / 8);
            EXPECT_EQ(g.RH, (g.G - g.GT) / 12);
            EXPECT_EQ(g.GR, g.GL + g.CW * 8);
            EXPECT_EQ(g.GB, g.GT + g.RH * 12);
            EXPECT_EQ(g.Espacement, g.RH / 10);
        } else {
            // Hours down swap the counts: 12 columns, 8 rows. The left strip no longer depends on
            // the row title width but is W / 26, 72 units in portrait, which gives CW = (1886 -
            // 72) / 12 = 151.
            EXPECT_EQ(g.GL, g.W / 26);
            EXPECT_EQ(g.XTitreLigne, 0);
            EXPECT_EQ(g.CW, (g.W - g.W / 26) / 12);
            EXPECT_EQ(g.RH, (g.G - g.GT) / 8);
            EXPECT_EQ(g.GR, g.GL + g.CW * 12);
            EXPECT_EQ(g.GB, g.GT + g.RH * 8);
            EXPECT_EQ(g.Espacement, g.CW / 10);
        }
    }
    // Row titles wider than the page are capped.
    O().FixerDrapeau(HeuresEnAbscisse, true);
    // The orientation is still landscape from the last case. Scaled like the 20 above, 5000 would
    // take 35353 units on a usable width of 1960; the cap leaves 1959, so the width shared by the
    // columns stays positive.
    O().FixerEntier(LargeurTitreLignes, 5000);
    const TGeometriePlanningAbsences g = CalculerGeometriePlanningAbsences(O(), Pw, Ph, F);
    EXPECT_EQ(g.N, g.W - 1);
}

TEST_F(MoteurCoursNAyantPasLieu, TheNamesFontFitsEveryListedName)
{
    const uint32_t longue = Classe("Une classe au nom bien trop long pour sa place");
    ASSERT_NE(longue, 0u);
    auto& c = VokPrinter().Canvas();
    // The font is set before measuring, since a text width means something only at a known height.
    // The short names are measured at 40, the very size the adjustment starts from.
    DefinirHauteurPolice(40);
    const int32_t court = std::max(c.TextWidth(QString::fromStdString(NomClasse(classe1))),
                                   c.TextWidth(QString::fromStdString(NomPartie(partie1, 0))));
    const QString nomLong = QString::fromStdString(NomClasse(longue));
    for (uint8_t disposition : {uint8_t(0), uint8_t(2)}) {
        TGeometriePlanningAbsences g;
        g.Disposition = disposition;
        // The row titles when hours are across, the columns otherwise; 6 units are kept free.
        (g.HeuresEnTravers() ? g.N : g.CW) = court + 6;
        // With 6 units kept free, the room is exactly the wider of the two short names, so both
        // just fit and the size must come back unchanged. One unit less would already shrink it.
        EXPECT_EQ(AjusterPoliceNomsRessources({{2, classe1}, {3, partie1}}, g, 40, 10), 40) << int(disposition);
        // One font serves the whole list: the short name would fit at 40, but the long one pulls
        // the size down for both.
        const int32_t h = AjusterPoliceNomsRessources({{2, classe1}, {2, longue}}, g, 40, 10);
        EXPECT_LT(h, 40);
        EXPECT_GE(h, 10) << "jamais sous le minimum";
        // The adjustment's own measures are not relied on: the long name is measured again at the
        // size returned. It must fit in the free width, unless the minimum of 10 stopped the
        // descent first.
        DefinirHauteurPolice(h);
        EXPECT_TRUE(h == 10 || c.TextWidth(nomLong) <= court) << h;
        // A size one above the minimum drops to it, else by 2: 11 → 10.
        EXPECT_EQ(AjusterPoliceNomsRessources({{2, longue}}, g, 11, 10), 10);
    }
}

TEST_F(MoteurCoursNAyantPasLieu, OverlappingCoursesShareTheRowAndALoneOneFillsIt)
{
    O().FixerDrapeau(HeuresEnAbscisse, true);
    // 10h-11h are places 2 and 3 of the day; 14h is place 6.
    const std::vector<TLignePlanning> lignes{Ligne(classe1, classe1, c1, 2, 3), Ligne(classe1, classe1, c3, 2, 3),
                                             Ligne(classe1, classe1, c9, 6, 6)};
    // The printed range runs from 0 to 8 with its end left out, so the whole day is in it and the
    // three rows give three blocks.
    const std::vector<TBlocPlanning> blocs = ConstruireBlocsRessource(lignes, 2, classe1, 0, 8, D, 5 * D);
    ASSERT_EQ(blocs.size(), 3u);
    const TGeometriePlanningAbsences g = CalculerGeometriePlanningAbsences(O(), 2970, 2100, 0);
    // The test does not say which of the two overlapping courses comes first: the checks below use
    // a sum, a minimum and a maximum, which hold in either order.
    const TRectanglePlanning a = RectangleBlocCours(blocs[0], g, 0, 0, D);
    const TRectanglePlanning b = RectangleBlocCours(blocs[1], g, 0, 0, D);
    const TRectanglePlanning seul = RectangleBlocCours(blocs[2], g, 0, 0, D);
    EXPECT_EQ(blocs[0].NombreColonnes, 2u);
    // Shares are numbered from 1, so the two courses hold 1 and 2, which add up to 3. Two courses
    // put on the same share would give 2 or 4.
    EXPECT_EQ(blocs[0].Colonne + blocs[1].Colonne, 3u) << "une demi-hauteur chacun";
    // One unit of tolerance, because an odd row height does not split into two equal whole halves.
    // Together the halves must still cover the full row, as the minimum and maximum then check.
    EXPECT_NEAR(a.Y2 - a.Y1, g.RH / 2, 1);
    EXPECT_NEAR(b.Y2 - b.Y1, g.RH / 2, 1);
    EXPECT_EQ(std::min(a.Y1, b.Y1), g.GT);
    EXPECT_EQ(std::max(a.Y2, b.Y2), g.GT + g.RH);
    EXPECT_EQ(a.X1, g.GL + 2 * g.CW);
    // The last place belongs to the course, so places 2 and 3 run from the left edge of column 2
    // to the left edge of column 4.
    EXPECT_EQ(a.X2, g.GL + 4 * g.CW);
    EXPECT_EQ(seul.Y1, g.GT);
    EXPECT_EQ(seul.Y2, g.GT + g.RH);
    EXPECT_EQ(seul.X1, g.GL + 6 * g.CW);
}

TEST_F(MoteurCoursNAyantPasLieu, CoursesAreClippedToThePrintedRange)
{
    O().FixerDrapeau(HeuresEnAbscisse, true);
    // The options give the last hour as printed: 2 to 5 is four columns. The functions below take
    // an end that is left out, hence 2 and 6.
    O().FixerEntier(PremiereHeure, 2);
    O().FixerEntier(DerniereHeure, 5);
    const std::vector<TLignePlanning> lignes{Ligne(classe1, classe1, c1, 0, 3), Ligne(classe2, classe2, c2, 4, 7),
                                             Ligne(classe2, classe2, c9, 6, 7)};
    const TGeometriePlanningAbsences g = CalculerGeometriePlanningAbsences(O(), 2970, 2100, 0);
    const auto avant = ConstruireBlocsRessource(lignes, 2, classe1, 2, 6, D, 5 * D);
    ASSERT_EQ(avant.size(), 1u);
    // The course of places 0 to 3 keeps only 2 and 3, the first two printed columns. The first
    // printed hour is passed along because columns count from it and not from the start of the
    // day.
    const TRectanglePlanning r1 = RectangleBlocCours(avant[0], g, 0, 2, D);
    EXPECT_EQ(r1.X1, g.GL) << "commence à la première colonne";
    EXPECT_EQ(r1.X2, g.GL + 2 * g.CW);
    const auto apres = ConstruireBlocsRessource(lignes, 2, classe2, 2, 6, D, 5 * D);
    ASSERT_EQ(apres.size(), 1u) << "le cours de 6 à 7 est hors de la plage";
    // Places 4 to 7 keep 4 and 5, printed columns 2 and 3, so the block ends exactly at the grid's
    // right edge.
    const TRectanglePlanning r2 = RectangleBlocCours(apres[0], g, 1, 2, D);
    EXPECT_EQ(r2.X1, g.GL + 2 * g.CW);
    EXPECT_EQ(r2.X2, g.GR) << "s'arrête à la dernière colonne";
}

TEST_F(MoteurCoursNAyantPasLieu, AClassOfTheByPartsPlanningIsKeptOnlyAbovePartsThatLoseCourses)
{
    // 6A heads its parts; its part 6A1 loses nothing in the range, 6B has no part.
    std::vector<TLignePlanning> lignes{Ligne(classe1, classe1, 0, 0, 0), Ligne(classe1, partie1, c4, 7, 7, 3),
                                       Ligne(classe2, classe2, c2, 1, 1)};
    using R = std::vector<std::pair<uint8_t, uint32_t>>;
    // The part's only course is at place 7, outside 0 to 6. The part drops out, and 6A, which has
    // no course of its own here, goes with it. 6B stays for its own course at place 1.
    EXPECT_EQ(RessourcesPlanningAbsences(lignes, true, 0, 6, D), (R{{2, classe2}}));
    EXPECT_EQ(RessourcesPlanningAbsences(lignes, true, 0, 8, D), (R{{2, classe1}, {3, partie1}, {2, classe2}}));
    // The last entry a class without blocks: dropped.
    lignes.push_back(Ligne(classe1, classe1, 0, 0, 0));
    // Removing the first two rows leaves 6B, then the heading of 6A with nothing after it: the
    // case where no following row can show whether the heading has parts.
    lignes.erase(lignes.begin(), lignes.begin() + 2);
    EXPECT_EQ(RessourcesPlanningAbsences(lignes, true, 0, 8, D), (R{{2, classe2}}));
}

TEST_F(MoteurCoursNAyantPasLieu, EverythingHiddenGivesLightYellowBlocksButInTheColouredModes)
{
    for (size_t champ : {SansMatieres, SansProfesseurs, SansSalles, SansGroupes})
        O().FixerDrapeau(champ, true);
    struct Cas {
        size_t mode;
        uint32_t fond;
    };
    // With everything hidden, the mode decides: without colour or with a grey background the block
    // is yellow, with coloured text it is white, and with a coloured background it takes the
    // colour passed in, 0x123456 here.
    for (const Cas& c : {Cas{SansCouleur, 0xAFFFFF}, Cas{FondGris, 0xAFFFFF}, Cas{TexteCouleur, 0xFFFFFF},
                         Cas{FondCouleur, 0x123456}}) {
        // The four modes are separate flags, not one value, so the other three are cleared each
        // time; two set together would make the case ambiguous.
        for (size_t m : {SansCouleur, FondGris, TexteCouleur, FondCouleur})
            O().FixerDrapeau(m, m == c.mode);
        EXPECT_EQ(FondBlocPlanningAbsences(O(), 0x123456), c.fond) << c.mode;
    }
    // Showing a single item again is enough to lose the yellow: the same mode without colour now
    // gives white.
    O().FixerDrapeau(SansMatieres, false);
    for (size_t m : {SansCouleur, FondGris, TexteCouleur, FondCouleur})
        O().FixerDrapeau(m, m == SansCouleur);
    EXPECT_EQ(FondBlocPlanningAbsences(O(), 0x123456), 0xFFFFFFu);
}

TEST_F(MoteurCoursNAyantPasLieu, TwentyFiveClassesPrintOnPagesOfTwelveTwelveAndOne)
{
    std::vector<TLignePlanning> lignes;
    for (int i = 0; i < 25; ++i) {
        // Numbers from 100 to 124 all have three digits, so sorting the names as text keeps them
        // in numeric order.
        const uint32_t classe = Classe("C" + std::to_string(100 + i));
        // All rows share one course. Paging counts resources, not courses, so this still makes 25
        // rows.
        lignes.push_back(Ligne(classe, classe, c2, 1, 2));
    }
    std::sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.NomClasse < b.NomClasse; });
    const TJourneePlanningAbsences j = Journee(lignes);
    // The engine's own count and the one read from the file are both checked: 12 + 12 + 1
    // resources give 3 pages. Finding C100 and C124 in the text shows that neither the first row
    // nor the lone last one is lost.
    EXPECT_EQ(ExecuterImpressionPlanningAbsences(j), 3);
    EXPECT_EQ(Pages(), 3);
    const std::string texte = Texte();
    EXPECT_NE(texte.find("C100"), std::string::npos) << texte;
    EXPECT_NE(texte.find("C124"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireCle("WinPrPlnCoursNAyantPasLieu")), std::string::npos) << texte;
}

TEST_F(MoteurCoursNAyantPasLieu, TheUnavailablePlacesOfARowAreMarked)
{
    // The second class may not come at the third and fourth places of Tuesday; the first one only wishes its
    // first two places, which marks nothing.
    ASSERT_TRUE(CreerDisponibilite(1, classe2, 2, TypeDomaineHebdomadaire::Toutes(), D + 3, D + 2));
    const TJourneePlanningAbsences j =
        Journee({Ligne(classe1, classe1, c1, 2, 3), Ligne(classe2, classe2, c2, 1, 1)});
    // Week places 10 and 11 come back as 2 and 3: the answer counts from the first printed place
    // of the day.
    EXPECT_EQ(PlacesIndisponiblesAbs(2, classe2, j, 0, 8), (std::vector<int32_t>{2, 3}));
    // With a range starting at 3, place 2 is cut off and place 3 becomes index 0. Starting at 4
    // leaves nothing to mark.
    EXPECT_EQ(PlacesIndisponiblesAbs(2, classe2, j, 3, 8), (std::vector<int32_t>{0})) << "comptées depuis le début";
    EXPECT_EQ(PlacesIndisponiblesAbs(2, classe2, j, 4, 8), std::vector<int32_t>{});
    EXPECT_EQ(PlacesIndisponiblesAbs(2, classe1, j, 0, 8), std::vector<int32_t>{});
    // Printed with the option, in both directions.
    O().FixerDrapeau(Indisponibilites, true);
    for (bool heures : {true, false}) {
        O().FixerDrapeau(HeuresEnAbscisse, heures);
        EXPECT_EQ(ExecuterImpressionPlanningAbsences(j), 1) << heures;
        EXPECT_EQ(Pages(), 1);
    }
}

TEST_F(MoteurCoursNAyantPasLieu, TheFixtureDayShowsItsClassesAndLostSubjects)
{
    O().FixerDrapeau(HeuresEnAbscisse, true);
    EXPECT_TRUE(ImprimerPlanningCoursNAyantPasLieu(
        Journee({Ligne(classe1, classe1, c1, 2, 3), Ligne(classe2, classe2, c2, 1, 1)}), false));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Pages(), 1);
    const std::string texte = Texte();
    EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
    EXPECT_NE(texte.find("6B"), std::string::npos) << texte;
    TCours* t = TableCoursCourante();
    // The course is read into the table's current record, so its subject may be used only after
    // this call has succeeded.
    ASSERT_TRUE(XiLireArticle(t, c1));
    const std::string matiere = LibelleMatiere(t->Matiere);
    // An empty label would be found in any text, so the check is made only when there is something
    // to look for.
    if (!matiere.empty())
        EXPECT_NE(texte.find(matiere), std::string::npos) << matiere << "\n" << texte;
}

TEST_F(MoteurCoursNAyantPasLieu, OneHourRangeWritesHoursInsideTheCourse)
{
    O().FixerDrapeau(HeuresEnAbscisse, true);
    // The option is switched off so that hours inside the courses can come only from the range,
    // whose first and last hour are the same.
    O().FixerDrapeau(HorairesDansCours, false);
    O().FixerEntier(PremiereHeure, 2);
    O().FixerEntier(DerniereHeure, 2);
    ExecuterImpressionPlanningAbsences(Journee({Ligne(classe1, classe1, c1, 2, 2)}));
    EXPECT_TRUE(EtatPlanning().HorairesDansLesCours);
}

TEST_F(MoteurCoursNAyantPasLieu, AnEmptyDayOrAnUnusableRecordPrintsNothing)
{
    EXPECT_FALSE(ImprimerPlanningCoursNAyantPasLieu(Journee({}), false));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinPrPlnAucuneDonnee"));
    // No other print has run in this test, so a missing file shows that the refusal came before
    // the document was opened.
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
    messages.Effacer();
    // The defaults are reloaded on each turn, so only one of the two fields is 0 at a time. The
    // row itself is valid: the refusal can come only from the record. Each refusal gives one
    // message, hence 2 after the reset.
    for (size_t champ : {RessourcesParGrille, DiviseurSeuilBloc}) {
        InitialiserOptionsPlanningAbsences(false);
        O().FixerEntier(champ, 0);
        EXPECT_FALSE(ImprimerPlanningCoursNAyantPasLieu(Journee({Ligne(classe1, classe1, c1, 2, 3)}), false));
    }
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(MoteurCoursNAyantPasLieu, AStopLeavesThePageInProgressAndClosesTheDocument)
{
    // Two classes a page and six classes make 3 pages, enough for a stop to fall before the end.
    O().FixerEntier(RessourcesParGrille, 2);
    std::vector<TLignePlanning> lignes;
    for (int i = 0; i < 6; ++i) {
        const uint32_t classe = Classe("K" + std::to_string(i));
        lignes.push_back(Ligne(classe, classe, c2, 1, 2));
    }
    // A limit that is not reached in practice: passing a progress object must not by itself change
    // the page count.
    ProgressionArretee jamais(1 << 30);
    EXPECT_EQ(ExecuterImpressionPlanningAbsences(Journee(lignes), &jamais), 3);
    // The stop comes at the fourth check, so fewer than 3 pages are counted, yet pdfinfo must
    // still be able to read the file.
    ProgressionArretee arret(3);
    EXPECT_LT(ExecuterImpressionPlanningAbsences(Journee(lignes), &arret), 3);
    EXPECT_GE(Pages(), 1) << "le document est fermé";
}

} // namespace win_pr_pln_test
