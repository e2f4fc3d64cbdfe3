/*
 * Checks how a user's print choices for a timetable become report options, and how those options
 * are saved and read again. ChoixDesOptions reads the choices from the report, Appliquer puts the
 * values forced for the print into it, and Memoriser puts the raw choices back. Memoriser has to
 * follow Appliquer with the same choices and precede EcrireOptionsFiche, or the saved tree would
 * hold forced values. The fixture tests change the options of one TRapportEmploi in place; the
 * plain tests cover margin entry, footnote lines, first-use values and captions.
 */
#include "printing/timetables/OptionsFicheEmploi.h"
#include "printing/timetables/LegendesFicheEmploi.h"

#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/Semaines.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/ImprimableGrille.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace options_fiche_emploi_test {

constexpr uint8_t Bit(uint8_t m) { return BitImp(m); }

// An A4 sheet in tenths of a millimetre.
constexpr int32_t LargeurA4 = 2100, HauteurA4 = 2970;

TEST(OptionsFicheEmploi, AMarginTextIsReadAsANumberAndCutToTheLimitOfThePage)
{
    // Margins are in centimetres, the page sides in tenths of a millimetre. The limit is two
    // thirds of the smaller side less the opposite margin: with 0 opposite it is 14, so 10.00
    // passes, and with 15 opposite it is 14 - 15, below zero, so 3 becomes 0. A comma serves as
    // well as a point.
    const struct {
        const char* Texte;
        long double Opposee;
        std::optional<long double> Attendue;
    } cas[] = {
        // Two thirds of 21 cm is 14 cm: 10 with 5 opposite goes to 9.
        {"10", 5, 9.0L},
        {"10.00", 0, 10.0L},
        {"2,5", 1, 2.5L},
        {" 1.25 ", 1, 1.25L},
        // Not numbers: ignored, never 0.
        {"abc", 1, std::nullopt},
        {"", 1, std::nullopt},
        {"1.2.3", 1, std::nullopt},
        {"12cm", 1, std::nullopt},
        // The opposite margin alone over the limit: never negative.
        {"3", 15, 0.0L},
        {"-2", 1, 0.0L},
    };
    for (const auto& k : cas) {
        const auto marge = MargeSaisie(k.Texte, k.Opposee, LargeurA4, HauteurA4);
        // ASSERT leaves the test on a mismatch, so once marge holds a number, k.Attendue holds one
        // too and can be dereferenced.
        ASSERT_EQ(marge.has_value(), k.Attendue.has_value()) << k.Texte;
        if (marge)
            EXPECT_NEAR(static_cast<double>(*marge), static_cast<double>(*k.Attendue), 1e-9) << k.Texte;
    }
    // Landscape: the smaller side is still 21 cm.
    EXPECT_NEAR(static_cast<double>(*MargeSaisie("10", 5, HauteurA4, LargeurA4)), 9.0, 1e-9);
}

// Googletest builds a new fixture for each TEST_F, so options forced by one test do not reach the
// next. The accessors return references into rapport, so a test sees at once what Appliquer and
// Memoriser change there.
class OptionsFiche : public ::testing::Test {
protected:
    TOptionsImprimableEmploi& Options() { return rapport.ImprimableEmploi().OptionsEmploi(); }
    TOptionsRapport& OptionsRapport() { return rapport.Options(); }
    TOptionsImprimable& Imprimable() { return rapport.ImprimableEmploi().Options(); }

    TRapportEmploi rapport{std::make_unique<TRessourcesGrilles>(ProfesseurImp), 0, TypeDomaineHebdomadaire::DeA(1, 52)};
};

// Repeating on a 2 x 2 page gives 4 repetitions and at most 1 different grid; without repeating it
// gives 1 repetition and up to 4 grids. The page break and maximising are forced off when the grid
// is repeated. On a 1 x 1 page they are off as well, and so is the repetition, even when chosen.
TEST_F(OptionsFiche, PrintTimeRulesForceTheOptionsAndTheSavedOptionsKeepTheRawChoices)
{
    struct Cas {
        const char* Nom;
        int32_t X, Y;
        TChoixImpressionEmploi Choix;
        TFaitsImpressionEmploi Faits;
        // Forced for the print.
        int32_t Repetitions, MaxParPage;
        bool Saut, Maximiser, Repetition;
        TypeGestionRenvoisImp Renvois;
    };
    TChoixImpressionEmploi repeter;
    repeter.RepeterMemeGrille = repeter.SautPageChaqueRessource = repeter.MaximiserGrille = true;
    TChoixImpressionEmploi libres = repeter;
    libres.RepeterMemeGrille = false;
    // Footnotes under the grid stay there with two grids on the page but go after the page with
    // three.
    TChoixImpressionEmploi sousGrille;
    sousGrille.Renvois = impRenvoisSousBloc;
    // Gathered footnotes go after the page when RenvoisParBloc is set. The HTML row prints the
    // same choices and expects the same place.
    TChoixImpressionEmploi cumules;
    cumules.Renvois = impRenvoisCumulesALaFin;
    cumules.RenvoisParBloc = true;
    TFaitsImpressionEmploi html;
    html.Html = true;
    const Cas cas[] = {
        {"repeat 2 x 2", 2, 2, repeter, {}, 4, 1, false, false, true, impRenvoisAucun},
        {"no repeat 2 x 2", 2, 2, libres, {}, 1, 4, true, true, false, impRenvoisAucun},
        {"1 x 1", 1, 1, libres, {}, 1, 1, false, false, false, impRenvoisAucun},
        {"repeat 1 x 1", 1, 1, repeter, {}, 1, 1, false, false, false, impRenvoisAucun},
        {"under grid 1 x 2", 1, 2, sousGrille, {}, 1, 2, false, false, false, impRenvoisSousBloc},
        {"under grid 1 x 3", 1, 3, sousGrille, {}, 1, 3, false, false, false, impRenvoisApresPage},
        {"gathered, arranged", 1, 2, cumules, {}, 1, 2, false, false, false, impRenvoisApresPage},
        {"HTML", 1, 1, cumules, html, 1, 1, false, false, false, impRenvoisApresPage},
    };
    // The rows share one report, so Appliquer has to set the forced values anew over the raw
    // choices that Memoriser left from the row before.
    for (const Cas& k : cas) {
        TOptionsImprimableEmploi& o = Options();
        o.NombreGrilleX = k.X;
        o.NombreGrilleY = k.Y;
        TChoixImpressionEmploi choix = k.Choix;
        Appliquer(choix, k.Faits, OptionsDuRapport(rapport));
        EXPECT_EQ(OptionsRapport().NbRepetitionsPourMassicotage, k.Repetitions) << k.Nom;
        EXPECT_EQ(o.NbGrillesMaxParPage, k.MaxParPage) << k.Nom;
        EXPECT_EQ(o.AutoriserSautPageAnticipe, k.Saut) << k.Nom;
        EXPECT_EQ(o.OptimiserNbGrillesParPage, k.Maximiser) << k.Nom;
        EXPECT_EQ(o.AutoriserRepetitionGrilles, k.Repetition) << k.Nom;
        EXPECT_EQ(Imprimable().GestionRenvois, k.Renvois) << k.Nom;

        Memoriser(choix, k.Faits, OptionsDuRapport(rapport));
        // The repeat choice must survive a print that turned it off: in the repeat 1 x 1 row
        // AutoriserRepetitionGrilles is false after Appliquer, yet the choice reads true here.
        EXPECT_EQ(ChoixDesOptions(OptionsDuRapport(rapport)).RepeterMemeGrille, k.Choix.RepeterMemeGrille) << k.Nom;
        EXPECT_EQ(o.AutoriserSautPageAnticipe, k.Choix.SautPageChaqueRessource) << k.Nom;
        EXPECT_EQ(o.OptimiserNbGrillesParPage, k.Choix.MaximiserGrille) << k.Nom;
        EXPECT_EQ(Imprimable().GestionRenvois, k.Choix.Renvois) << k.Nom;
        // The maximum returns to the full page: in the repeat 2 x 2 row it goes from 1 during the
        // print back to 4.
        EXPECT_EQ(o.NbGrillesMaxParPage, k.X * k.Y) << k.Nom;
    }
}

TEST_F(OptionsFiche, APartOfTheYearPrintsOneGridWithAllCoursesAndKeepsThePeriodRadiosForTheNextOpening)
{
    TOptionsImprimableEmploi& o = Options();
    o.GrilleAImprimer = impUneGrilleParPeriode;
    o.FiltreCours = static_cast<uint8_t>(o.FiltreCours | Bit(impQueCoursDuDomaine));
    TChoixImpressionEmploi choix = ChoixDesOptions(OptionsDuRapport(rapport));
    // Without these starting values the checks after the print would prove nothing about what was
    // forced and what was restored.
    ASSERT_TRUE(choix.CoursAnnuel);
    ASSERT_EQ(choix.GrillePeriodes, impUneGrilleParPeriode);
    TFaitsImpressionEmploi faits;
    // Weeks that do not make the whole year rule out, for this print, both the grid per period and
    // the filter on the domain's courses.
    faits.SemainesAnnee = false;

    Appliquer(choix, faits, OptionsDuRapport(rapport));
    EXPECT_EQ(o.GrilleAImprimer, impUneGrillePourDomaine);
    EXPECT_FALSE(o.FiltreCours & Bit(impQueCoursDuDomaine));

    Memoriser(choix, faits, OptionsDuRapport(rapport));
    const TChoixImpressionEmploi rouvert = ChoixDesOptions(OptionsDuRapport(rapport));
    EXPECT_TRUE(rouvert.CoursAnnuel);
    EXPECT_EQ(rouvert.GrillePeriodes, impUneGrilleParPeriode);
}

TEST_F(OptionsFiche, TheBaseDecidesThePeriodAndSiteOptions)
{
    TOptionsImprimableEmploi& o = Options();
    // With one site, a site colour falls back to the Matiere colour of the same kind, background
    // to background and text to text, while a plain background stays. With one period, the grid
    // per period becomes one grid for the domain and the title loses its period. Three periods and
    // two sites keep what was chosen.
    const struct {
        int32_t Periodes, Sites;
        TypeCouleurCoursImp Couleur, Attendue;
        TypeGrilleImprimer Grille;
        bool TitrePeriode;
    } cas[] = {
        {1, 1, impCouleurFondSite, impCouleurFondMatiere, impUneGrillePourDomaine, false},
        {1, 1, impCouleurTexteSite, impCouleurTexteMatiere, impUneGrillePourDomaine, false},
        {1, 1, impCouleurFondUni, impCouleurFondUni, impUneGrillePourDomaine, false},
        {3, 2, impCouleurTexteSite, impCouleurTexteSite, impUneGrilleParPeriode, true},
    };
    for (const auto& k : cas) {
        // AppliquerReglesBase changes these options in place. Without this reset the last row
        // would start from the domain grid left by the third and could not show that a grid per
        // period is kept.
        o.GrilleAImprimer = impUneGrilleParPeriode;
        o.ContenuTitre = static_cast<uint8_t>(Bit(impTitreAvecNom) | Bit(impTitreAvecPeriode));
        o.CouleurCours = k.Couleur;
        TFaitsImpressionEmploi faits;
        faits.NombrePeriodes = k.Periodes;
        faits.NombreSites = k.Sites;
        AppliquerReglesBase(faits, o);
        EXPECT_EQ(o.CouleurCours, k.Attendue) << int(k.Couleur);
        EXPECT_EQ(o.GrilleAImprimer, k.Grille) << k.Periodes;
        EXPECT_EQ((o.ContenuTitre & Bit(impTitreAvecPeriode)) != 0, k.TitrePeriode) << k.Periodes;
        EXPECT_TRUE(o.ContenuTitre & Bit(impTitreAvecNom));
    }
}

TEST(OptionsFicheEmploi, FootnotesUnderAGridTakeThreeLinesAloneAndTwoWithMoreGrids)
{
    EXPECT_EQ(LignesRenvoisSousGrille(1), 3);
    EXPECT_EQ(LignesRenvoisSousGrille(2), 2);
    EXPECT_EQ(LignesRenvoisSousGrille(6), 2);
    // Repeating the same grid shows the footnotes arranged like the grids; the user's own choice is kept.
    TChoixImpressionEmploi choix;
    choix.RepeterMemeGrille = true;
    EXPECT_TRUE(RenvoisParBlocAffiche(choix));
    choix.RepeterMemeGrille = false;
    // Still false after the repetition was switched on and off, so the forced display was not
    // written into the user's choice.
    EXPECT_FALSE(RenvoisParBlocAffiche(choix));
}

// The shift is one slot: 4..9 prints as 5..10. Each end is held at the edge of the day: a start at
// 0 stays, and so does an end at 11, the last slot when 6 sequences of 2 are numbered from 0.
TEST_F(OptionsFiche, TheSequenceShiftMovesTheRangeForThePrintAndBackAfterIt)
{
    // Full hours after the break at slot 5, 2 slots a sequence, 6 sequences.
    const struct {
        uint32_t Debut, Fin, DebutImprime, FinImprime;
    } cas[] = {
        {4, 9, 5, 10},
        // From the first sequence: its first hour stays.
        {0, 9, 0, 10},
        // To the sixth: its last hour stays.
        {4, 11, 5, 11},
        // Before the break: nothing moves.
        {0, 3, 0, 3},
    };
    TOptionsImprimableEmploi& o = Options();
    TRenduGrille& r = o.RenduGrille;
    r.AvecHeuresPleinesApresPauseDJ = true;
    r.PlacesParSequence = 2;
    r.NombreBlocsPlaces = 6;
    r.FinDemiPension = 5;
    // The shift belongs to hours shown by sequence. The second pass runs the same ranges with the
    // other display and expects them unmoved.
    for (const TypeAffichageHorairesImp horaires : {impHorairesParSequence, impHorairesSurGrille}) {
        o.HorairesAffiches = horaires;
        for (const auto& k : cas) {
            r.HeureDebut = k.Debut;
            r.HeureFin = k.Fin;
            TChoixImpressionEmploi choix = ChoixDesOptions(OptionsDuRapport(rapport));
            Appliquer(choix, {}, OptionsDuRapport(rapport));
            const bool sequences = horaires == impHorairesParSequence;
            EXPECT_EQ(r.HeureDebut, sequences ? k.DebutImprime : k.Debut) << k.Debut << ".." << k.Fin;
            EXPECT_EQ(r.HeureFin, sequences ? k.FinImprime : k.Fin) << k.Debut << ".." << k.Fin;
            // Whatever the outcome of the print, the options hold the user's range again.
            Memoriser(choix, {}, OptionsDuRapport(rapport));
            EXPECT_EQ(r.HeureDebut, k.Debut);
            EXPECT_EQ(r.HeureFin, k.Fin);
            // Forgotten: a second saving moves nothing.
            Memoriser(choix, {}, OptionsDuRapport(rapport));
            // For the range 4..9, undoing the shift twice would leave 3 here.
            EXPECT_EQ(r.HeureDebut, k.Debut);
        }
    }
}

TEST(OptionsFicheEmploi, OnFirstUseAResourceDoesNotShowItsOwnGenreInItsCourses)
{
    const struct {
        uint8_t Genre;
        bool Professeur, Salle, Classe;
    } cas[] = {
        {ImpEmploiProfesseurs, false, true, true},
        {ImpEmploiSalles, true, false, true},
        {ImpEmploiEleves, true, true, false},
        {ImpEmploiClasses, true, true, true},
    };
    for (const auto& k : cas) {
        TRenduCoursVOK rendu;
        // The three parts start on, so a false in the table proves that OptionsParDefautDuGenre
        // turned the part off, and a true that it left it alone. The ImpEmploiClasses row keeps
        // them on, ClasseGroupePartie included.
        rendu.Professeur.Actif = rendu.Salle.Actif = rendu.ClasseGroupePartie.Actif = 1;
        OptionsParDefautDuGenre(k.Genre, rendu);
        EXPECT_EQ(rendu.Professeur.Actif != 0, k.Professeur) << int(k.Genre);
        EXPECT_EQ(rendu.Salle.Actif != 0, k.Salle) << int(k.Genre);
        EXPECT_EQ(rendu.ClasseGroupePartie.Actif != 0, k.Classe) << int(k.Genre);
    }
}

TEST_F(OptionsFiche, TheTreeRoundTripsTheOptionsAndTheWindowsKeysAndHoldsTheRawChoicesAfterAForcedPrint)
{
    TOptionsImprimableEmploi& o = Options();
    o.NombreGrilleX = 2;
    o.NombreGrilleY = 2;
    Imprimable().GestionRenvois = impRenvoisSousBloc;
    // Repetition forces this off during the print, so reading true from the tree at the end shows
    // that the raw choice was saved.
    o.AutoriserSautPageAnticipe = true;
    OptionsRapport().MargesPage.Gauche() = 2.5L;
    TChoixImpressionEmploi choix = ChoixDesOptions(OptionsDuRapport(rapport));
    choix.RepeterMemeGrille = true;
    Appliquer(choix, {}, OptionsDuRapport(rapport));
    // Confirms that the forced maximum really was in the report. The value expected from the tree
    // is the raw one, 2 x 2 = 4.
    ASSERT_EQ(o.NbGrillesMaxParPage, 1);
    Memoriser(choix, {}, OptionsDuRapport(rapport));

    TProprietes arbre;
    // A key left from an earlier state must be gone after writing: EcrireOptionsFiche does not
    // merely add its keys to the tree.
    arbre.Ajouter("Reste", ValeurEntier(9));
    // Three different numbers, so that two keys swapped in writing or reading would show.
    TEtatFicheEmploi etat{3, 2, 1};
    EcrireOptionsFiche(arbre, rapport, etat);
    EXPECT_FALSE(arbre.Existe("Reste"));

    TRapportEmploi relu{std::make_unique<TRessourcesGrilles>(ProfesseurImp), 0, TypeDomaineHebdomadaire::DeA(1, 52)};
    TEtatFicheEmploi lu{0, 0, 0};
    LireOptionsFiche(arbre, relu, lu);
    EXPECT_EQ(lu.OngletActif, 3);
    EXPECT_EQ(lu.ChoixDonnees, 2);
    EXPECT_EQ(lu.OngletEmail, 1);
    const TOptionsImprimableEmploi& r = relu.ImprimableEmploi().OptionsEmploi();
    EXPECT_EQ(r.NbGrillesMaxParPage, 4);
    EXPECT_TRUE(r.AutoriserRepetitionGrilles);
    EXPECT_TRUE(r.AutoriserSautPageAnticipe);
    EXPECT_EQ(relu.ImprimableEmploi().Options().GestionRenvois, impRenvoisSousBloc);
    EXPECT_EQ(r.NombreGrilleX, 2);
    EXPECT_NEAR(static_cast<double>(relu.Options().MargesPage.Gauche()), 2.5, 1e-9);

    // A window without the e-mail frame neither writes nor reads its tab.
    TProprietes sansCadre;
    EcrireOptionsFiche(sansCadre, rapport, {1, 0, std::nullopt});
    EXPECT_FALSE(sansCadre.Existe("FrameEnTeteEmail.Onglet"));
    // The e-mail tab is optional: reading a tree without its key raises nothing and leaves the 7
    // already there.
    TEtatFicheEmploi avecCadre{0, 0, 7};
    LireOptionsFiche(sansCadre, relu, avecCadre);
    EXPECT_EQ(avecCadre.OngletEmail, 7);
}

TEST_F(OptionsFiche, AMissingKeyRaisesSoTheWindowFallsBackToTheFirstUseValues)
{
    // Each row leaves out one of three required parts: the report's options, the active tab or the
    // data choice. The other two are present, so the exception has to come from the part left out.
    const struct {
        bool Rapport, Onglet, Choix;
    } cas[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& k : cas) {
        TProprietes arbre;
        if (k.Rapport)
            rapport.EnregistrerOptions(arbre);
        if (k.Onglet)
            arbre.Ajouter("NumeroOngletFiche", ValeurEntier(1));
        if (k.Choix)
            arbre.Ajouter("ChoixDonnees", ValeurEntier(1));
        TEtatFicheEmploi etat;
        EXPECT_THROW(LireOptionsFiche(arbre, rapport, etat), EExceptionProprieteInexistante)
            << k.Rapport << k.Onglet << k.Choix;
    }
}

TEST(LegendesFicheEmploi, EveryCaptionComesFromTheDictionaryInTheFormOfItsControl)
{
    for (const TLegendeFiche& l : LegendesFicheEmploi()) {
        // An empty text would be found in any caption, so the search below means something only
        // once the text is known not to be empty.
        const std::string texte = TraduireCle(l.Cle);
        EXPECT_FALSE(texte.empty()) << l.Controle << " " << l.Cle;
        const std::string legende = LegendeFicheEmploi(l.Controle, false);
        EXPECT_NE(legende.find(texte), std::string::npos) << l.Controle;
        EXPECT_FALSE(LegendeFicheEmploi(l.Controle, true).empty()) << l.Controle;
    }
    // Exact captions, spaces included. The print button changes its text for HTML, and an unknown
    // control gives an empty string instead of an error.
    const struct {
        const char* Controle;
        bool Html;
        std::string Attendue;
    } cas[] = {
        {"GroupBoxMarges", false, " Marges (cm) "},
        {"LabelMargeGauche", false, "Gauche :"},
        {"CheckBoxVoeux", false, "Vœux (**)"},
        {"CheckBoxIndispoSouple", false, "Indisponibilités optionnelles (++)"},
        {"RadioButtonJoursLigneHeureColonne", false, "Jours en ligne, heures en colonne"},
        {"ButtonImprimer", false, "Imprimer"},
        {"ButtonImprimer", true, "Générer"},
        {"LabelPiedDePage", false, "Pied de page (max. 12 lignes) :"},
        {"PanelInconnu", false, ""},
    };
    for (const auto& k : cas)
        EXPECT_EQ(LegendeFicheEmploi(k.Controle, k.Html), k.Attendue) << k.Controle;
    // The numbers agree with LignesRenvoisSousGrille for one and two grids.
    EXPECT_EQ(LegendeLignesSousGrille(1), "(max. 3 lignes)");
    EXPECT_EQ(LegendeLignesSousGrille(2), "(max. 2 lignes)");
    // French puts zero in the singular: ligne, not lignes.
    EXPECT_EQ(LegendePiedDePageEmploi(0), "Pied de page (max. 0 ligne) :");
}

} // namespace options_fiche_emploi_test
