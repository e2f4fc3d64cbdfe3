/*
 * Checks the commands that set or clear the extracted flag of courses and resources: by selection,
 * criteria, family, occupied cells, teacher, list or problem test. Each test brings the flags to a
 * known state with ToutFixer or Fixer, runs a command, then reads the flags back. The commands
 * share the global EtatExtraction, the current record of each table and a set of hooks; the
 * fixture resets the first, and the hooks let a fake selection, dialogs and progress window
 * answer. Courses outside ordinary teaching are created extracted and must stay so.
 */
#include "lists/WinExtra.h"

#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/time/ListeCardinaux.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Cours.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace extraction_test {

using namespace vok::test;

// The shell's side of the selections (a window unit): the selected elements by display genre.
class SelectionFactice : public TSelectionRessources {
public:
    std::map<uint8_t, std::vector<uint32_t>> Elements;
    uint8_t Genre = 0;
    int32_t MasquesAffiches = 0;
    uint8_t GenreCourant() override { return Genre; }
    // Reading through operator[] means that a genre no test has filled gives an empty selection.
    std::vector<uint32_t> Selection(uint8_t g) override { return Elements[g]; }
    // Display genres and resource genres are numbered differently, so this translates: teachers
    // give 0, classes 2, display genre 5 gives 1, and the rest 4. The element number serves as the
    // resource number, and the lookup succeeds every time.
    bool LocaliserElement(uint8_t g, uint32_t element, int32_t&, uint8_t& genre, uint32_t& ressource,
                          uint8_t&) override
    {
        genre = g == GenreAffichage::Professeurs ? 0 : g == GenreAffichage::Classes ? 2 : g == 5 ? 1 : 4;
        ressource = element;
        return true;
    }
    int32_t Choisir(const TDemandeSelection&) override { return 0; }
    bool SaisirEffectif(int32_t&) override { return false; }
    int32_t ConfirmerAvecCase(const std::string&, const std::string&, bool&) override { return 0; }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override {}
    bool MontrerRessource(uint8_t, uint8_t, uint32_t, uint32_t&) override { return false; }
    // Empties the selection instead of keeping the one element, which lets a test see that a
    // command has called it.
    void SelectionnerSeul(uint8_t g, uint32_t) override { Elements[g].clear(); }
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    // Counted so that a test can tell how often the commands asked for the course mask.
    void AfficherMasqueCours() override { ++MasquesAffiches; }
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t, uint32_t) override { return false; }
};

class ExtractionTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // This state outlives a test, so it is put back to its defaults here and again in
        // TearDown; a mode or limit left behind would change what the next test extracts.
        EtatExtraction() = TEtatExtraction{};
        AffichageCoursFils() = false;
        // The lists' selection lives in the windows' layer above this one: the fixture's selection stands for it.
        Installer(CrochetsDeAffRessource().Selection, static_cast<TSelectionRessources*>(&selection));
        // Courses of every other status, each extracted.
        for (uint8_t statut : {StatutCours::ConseilDeClasse, StatutCours::Remplacement, StatutCours::Annule,
                               StatutCours::Permanence}) {
            const uint32_t n = Cours(1, {{GProf, prof1}});
            // C() is the table's one current record: it must be read before its fields are
            // changed, and nothing is stored until XiModifier.
            ASSERT_TRUE(XiLireArticle(C(), n));
            C()->StatutCours = statut;
            C()->EstExtrait = 1;
            ASSERT_TRUE(XiModifier(C()));
            autres.push_back(n);
        }
    }
    void TearDown() override
    {
        EtatExtraction() = TEtatExtraction{};
        AffichageCoursFils() = false;
        EcolePlacement::TearDown();
    }
    static TCours* C() { return TableCoursCourante(); }
    static bool Extrait(uint32_t cours) { return CoursExtrait(cours); }
    static void Fixer(uint32_t cours, bool extrait)
    {
        TCours* c = C();
        // The guard puts the table back on its current course, so tests can call this between a
        // read and a check of the position.
        XiPositionGuard garde(c);
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->EstExtrait = extrait ? 1 : 0;
        ASSERT_TRUE(XiModifier(c));
    }
    // Lists the courses of status 0 in the order of index 0. Sons are left out because their flags
    // are tied to the father's; tests check them by name.
    static std::vector<uint32_t> Normaux()
    {
        std::vector<uint32_t> n;
        TCours* c = C();
        XiPositionGuard garde(c);
        for (uint32_t cours : cadre::NumerosDansIndex(c, 0))
            if (XiLireArticle(c, cours) && c->StatutCours == 0 && c->Parente != ParenteCours::Fils)
                n.push_back(cours);
        return n;
    }
    void ToutFixer(bool extrait)
    {
        // Goes by record number from 1, so sons are set too, unlike in Normaux. The courses in
        // autres are skipped to keep the flag given in SetUp.
        for (uint32_t n = 1; n <= NombreCours(); ++n)
            if (std::find(autres.begin(), autres.end(), n) == autres.end())
                Fixer(n, extrait);
    }
    void AutresToujoursExtraits()
    {
        for (uint32_t n : autres)
            EXPECT_TRUE(Extrait(n)) << n;
    }

    SelectionFactice selection;
    std::vector<uint32_t> autres;
};

TEST(ExtractionRegleMode, TableDesCas)
{
    struct Cas {
        uint8_t Mode;
        bool Limiter, Extrait, Examine;
    };
    // Columns are mode, limit, already extracted, looked at. Mode 0 looks at every course, or only
    // the extracted ones under the limit; mode 1 looks at those not extracted and mode 2 at those
    // extracted, and the limit changes nothing in the cases shown.
    const Cas cas[] = {
        {0, false, false, true}, {0, false, true, true}, {0, true, false, false}, {0, true, true, true},
        {1, false, false, true}, {1, false, true, false}, {1, true, true, false},
        {2, false, false, false}, {2, false, true, true}, {2, true, false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExamineSelonMode(c.Mode, c.Limiter, c.Extrait), c.Examine)
            << int(c.Mode) << c.Limiter << c.Extrait;
    // The second argument says whether the course passed. Modes 0 and 1 store it as the flag; mode
    // 2 stores its opposite, so a course that passes goes out and one that fails stays.
    EXPECT_TRUE(DrapeauSelonMode(0, true));
    EXPECT_FALSE(DrapeauSelonMode(1, false));
    EXPECT_FALSE(DrapeauSelonMode(2, true));
    EXPECT_TRUE(DrapeauSelonMode(2, false));
}

TEST_F(ExtractionTest, UnFilsEntraineSonPereEtLesAutresFilsGardentLeurDrapeau)
{
    ToutFixer(false);
    ASSERT_TRUE(XiLireArticle(C(), fils1));
    EXPECT_TRUE(ExtraireCoursCourant(true));
    // Reaching the father means reading another record, yet the table must end on the son it
    // started from.
    EXPECT_EQ(XiNumeroCourant(C()), fils1);
    EXPECT_TRUE(Extrait(pere));
    EXPECT_FALSE(Extrait(fils2));

    // Sons listed: the father brings every son.
    ToutFixer(false);
    AffichageCoursFils() = true;
    // The other son is named this time, so fils1 can only have come in through the father.
    ASSERT_TRUE(ExtraireCours(fils2, true));
    EXPECT_TRUE(Extrait(pere));
    EXPECT_TRUE(Extrait(fils1));
    EXPECT_TRUE(Extrait(fils2));

    // Un-extracting any son takes the father and every son out, whatever the option.
    AffichageCoursFils() = false;
    ASSERT_TRUE(ExtraireCours(fils1, false));
    EXPECT_FALSE(Extrait(pere));
    EXPECT_FALSE(Extrait(fils1));
    EXPECT_FALSE(Extrait(fils2));
}

TEST_F(ExtractionTest, LesCoursHorsEnseignementNeChangentJamais)
{
    for (uint32_t n : autres)
        EXPECT_FALSE(ExtraireCours(n, false));
    // These calls move the ordinary courses out and in again. The last one runs in mode 0 with a
    // duration of 99 that no course has, so each ordinary course fails and ends up out, while
    // autres keeps its flags.
    ExtraireTousLesCours(false);
    ExtraireCoursSelonMode(0);
    ExtraireCoursChevauchantRecreation();
    EtatExtraction().Mode = ModeExtraction::Extraire;
    AppliquerExtractionCours(TCriteresExtractionCours{.Duree = 99});
    AutresToujoursExtraits();
    for (uint32_t n : Normaux())
        EXPECT_FALSE(Extrait(n)) << n;
}

TEST_F(ExtractionTest, ToutExtraireSurUnCoursAnnuleRepositionneLaTable)
{
    ToutFixer(false);
    ASSERT_TRUE(XiLireArticle(C(), autres[2])); // the cancelled course
    ExtraireCoursSelonMode(0);
    for (uint32_t n : Normaux())
        EXPECT_TRUE(Extrait(n)) << n;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(C(), IndexCours::Tri);
    ASSERT_FALSE(ordre.empty());
    // The current course was one that the command cannot extract, so the table is expected on the
    // first course of the sort index rather than back on autres[2].
    EXPECT_EQ(XiNumeroCourant(C()), ordre.front());
    EXPECT_TRUE(EtatExtraction().ToutesFamilles);
}

TEST_F(ExtractionTest, SelectionSeuleRetireeOuAjoutee)
{
    ToutFixer(true);
    selection.Elements[GenreAffichage::Cours] = {c1, fils2};
    ExtraireCoursSelonMode(1);
    // Kind 1 keeps the selection alone. The selected fils2 brings its father in, and since Normaux
    // leaves sons out, pere is the course that shows it.
    for (uint32_t n : Normaux())
        EXPECT_EQ(Extrait(n), n == c1 || n == pere) << n;
    selection.Elements[GenreAffichage::Cours] = {c1};
    ExtraireCoursSelonMode(2);
    EXPECT_FALSE(Extrait(c1));
    // In the fake selection only SelectionnerSeul empties a list, so this shows that removing
    // courses also resets the selection.
    EXPECT_TRUE(selection.Elements[GenreAffichage::Cours].empty());
    selection.Elements[GenreAffichage::Cours] = {c2, c3};
    ExtraireCoursSelonMode(3);
    EXPECT_TRUE(Extrait(c2));
    EXPECT_TRUE(Extrait(c3));
    // Kind 3 adds without clearing: pere is still there from the first command.
    EXPECT_TRUE(Extrait(pere));
    EXPECT_EQ(selection.MasquesAffiches, 2);
    AutresToujoursExtraits();
}

TEST_F(ExtractionTest, CriteresDeLaFenetreDesCours)
{
    ToutFixer(false);
    // Runs the criteria alone, on the current record and without writing flags. The guard is
    // needed because the loop moves the table from course to course.
    const auto passent = [](const TCriteresExtractionCours& k) {
        std::vector<uint32_t> p;
        TCours* c = C();
        XiPositionGuard garde(c);
        for (uint32_t n : Normaux())
            if (XiLireArticle(c, n) && CoursSatisfaitCriteresExtraction(k))
                p.push_back(n);
        return p;
    };
    // No course of the fixture meets either of these two combinations.
    EXPECT_TRUE(passent({.Verrouilles = true, .NonPlaces = true}).empty());
    EXPECT_TRUE(passent({.AvecProprietes = true, .Variables = true, .Fixes = true}).empty());
    // "Toutes ces ressources" with nothing chosen: every course.
    EXPECT_EQ(passent({}), Normaux());
    // The no-teacher entry keeps the courses without any teacher.
    EXPECT_EQ(passent({.Ressources = {{GProf, RessourceSansNom(GProf)}}}), std::vector<uint32_t>{c10});
    // A chosen teacher, with "at least one".
    const std::vector<uint32_t> deProf2 =
        passent({.AuMoinsUneRessource = true, .Ressources = {{GProf, prof2}}});
    EXPECT_NE(std::find(deProf2.begin(), deProf2.end(), c3), deProf2.end());
    EXPECT_EQ(std::find(deProf2.begin(), deProf2.end(), c1), deProf2.end());

    // Applied in mode 0 with the limit: only extracted courses are looked at, those that fail go out.
    Fixer(c1, true);
    Fixer(c3, true);
    EtatExtraction().Mode = ModeExtraction::Extraire;
    EtatExtraction().LimiterAuxExtraits = true;
    AppliquerExtractionCours({.AuMoinsUneRessource = true, .Ressources = {{GProf, prof2}}});
    EXPECT_FALSE(Extrait(c1));
    EXPECT_TRUE(Extrait(c3));
    // c4 also belongs to prof2 and would pass, but it was not extracted, and the limit keeps the
    // command from looking at it.
    EXPECT_FALSE(Extrait(c4));
}

TEST_F(ExtractionTest, RecreationStrictementDansLeCours)
{
    TypeInfosBase& infos = InfosBase();
    // The guards restore the school's break settings when the test ends, whichever way it ends.
    const GardeValeur g1(infos.RecreationMatin, true);
    const GardeValeur g2(infos.PlaceRecreationMatin, uint8_t(3));
    struct Cas {
        uint32_t Place, Duree;
        bool Chevauche;
    };
    // The break falls just before place 3. A course at 2 for 2 places holds 2 and 3 and so spans
    // it; one starting at 3 or ending after 2 only touches it. Place 8 + 2 is the same slot on the
    // next day.
    for (const Cas& cas : {Cas{2, 2, true}, Cas{3, 2, false}, Cas{1, 2, false}, Cas{8 + 2, 2, true}}) {
        // Place and duration are changed in memory only, never stored, so each case starts again
        // from the saved course.
        ASSERT_TRUE(XiLireArticle(C(), c1));
        C()->Place = cas.Place;
        C()->Duree = cas.Duree;
        EXPECT_EQ(CoursCourantChevaucheRecreation(), cas.Chevauche) << cas.Place << " " << cas.Duree;
    }
}

TEST_F(ExtractionTest, FenetreDesRessourcesSansMarqueNiCritereNeChangeRien)
{
    ASSERT_TRUE(ExtraireRessource(4, salle1, true));
    ASSERT_TRUE(ExtraireRessource(4, salle2, false));
    // One cell per place, eight slots over five days; 0 is an unmarked cell.
    EtatExtraction().GrilleQ1.assign(40, 0);
    EtatExtraction().GrilleQ2.assign(40, 0);
    AppliquerExtractionRessources(4);
    // One room is in and the other out, so a command that set or cleared every flag would be
    // caught either way.
    EXPECT_TRUE(RessourceExtraite(4, salle1));
    EXPECT_FALSE(RessourceExtraite(4, salle2));

    // A free cell: the room of a room group is left out whatever it holds.
    EtatExtraction().GrilleQ1[39] = MarqueExtraction::Libre;
    AppliquerExtractionRessources(4);
    // Binds only if salle1 belongs to a room group: with a root of 0 the condition is false
    // whatever its flag.
    EXPECT_FALSE(RessourceExtraite(4, salle1) && GroupeDeSallesRacine(salle1) != 0);
    EXPECT_TRUE(RessourceExtraite(4, salle2));
}

TEST_F(ExtractionTest, FenetreDesRessourcesOccupation)
{
    // c1 of prof1 is placed at 2 for 2 places, c4 of prof2 at 17.
    EtatExtraction().GrilleQ1.assign(40, 0);
    EtatExtraction().GrilleQ2.assign(40, 0);
    // Cell 3 is the second place of c1, not its start: a course occupies a teacher for its whole
    // length, 2 and 3 here.
    EtatExtraction().GrilleQ1[3] = MarqueExtraction::Occupe;
    AppliquerExtractionRessources(0);
    EXPECT_TRUE(RessourceExtraite(0, prof1));
    EXPECT_FALSE(RessourceExtraite(0, prof2));
    // Mode 2 takes out those that pass.
    EtatExtraction().Mode = ModeExtraction::Enlever;
    ASSERT_TRUE(ExtraireRessource(0, prof2, true));
    AppliquerExtractionRessources(0);
    EXPECT_FALSE(RessourceExtraite(0, prof1));
    // prof2 is not busy in cell 3, so it does not pass, and mode 2 leaves its flag as it was.
    EXPECT_TRUE(RessourceExtraite(0, prof2));
}

TEST_F(ExtractionTest, FamillesNommerChoisirAjouterEnlever)
{
    ToutFixer(false);
    // These two flags decide the outcome: naming a family gives it to the extracted courses and
    // takes it from the others.
    Fixer(c1, true);
    Fixer(c3, true);
    // Every course starts in family 3, son courses and other statuses included.
    {
        TCours* c = C();
        for (uint32_t n = 1; n <= NombreCours(); ++n) {
            ASSERT_TRUE(XiLireArticle(c, n));
            // Family numbers passed to the commands start at 0, so family 3 is number 2 and its
            // bit is 1 shifted by 2, or 0x04.
            c->Familles = 0x04;
            ASSERT_TRUE(XiModifier(c));
        }
    }
    std::string demande;
    const std::string avant = InfosBase().NomsFamilles[2];
    {
        // Returning false plays a cancelled dialog. The hook is held by this block, so it is gone
        // before the accepting one is installed.
        const TInstallationCrochet annule(CrochetsDeLExtraction().SaisirNomFamille,
                                          std::function<bool(const std::string&, const std::string&, std::string&)>(
                                              [](const std::string&, const std::string&, std::string&) { return false; }));
        NommerFamilleCours(2);
        EXPECT_EQ(InfosBase().NomsFamilles[2], avant);
        ASSERT_TRUE(XiLireArticle(C(), c2));
        EXPECT_EQ(C()->Familles, 0x04);
    }
    const TInstallationCrochet saisie(
        CrochetsDeLExtraction().SaisirNomFamille,
        std::function<bool(const std::string&, const std::string&, std::string&)>(
            [&demande](const std::string&, const std::string&, std::string& nom) {
                demande = nom;
                nom = "Famille des sciences expérimentales et de la technologie";
                return true;
            }));
    NommerFamilleCours(2);
    // The dialog opens on the family's present name, which the hook saw before replacing it.
    EXPECT_EQ(demande, avant);
    // The name typed is far longer than 30 bytes: it is shortened rather than refused, and the
    // next check shows that its beginning is what stays.
    EXPECT_LE(InfosBase().NomsFamilles[2].size(), 30u);
    EXPECT_EQ(InfosBase().NomsFamilles[2].rfind("Famille des sciences", 0), 0u);
    for (uint32_t n = 1; n <= NombreCours(); ++n) {
        ASSERT_TRUE(XiLireArticle(C(), n));
        // Extracted courses keep the bit, those of other statuses included; c2, which had it
        // before, loses it.
        const bool attendu = n == c1 || n == c3 ||
                             std::find(autres.begin(), autres.end(), n) != autres.end();
        EXPECT_EQ((C()->Familles & 0x04) != 0, attendu) << n;
    }

    ToutFixer(true);
    // Everything is extracted beforehand, so this shows that choosing a family also takes out the
    // courses outside it.
    ChoisirFamilleCours(2);
    for (uint32_t n : Normaux())
        EXPECT_EQ(Extrait(n), n == c1 || n == c3) << n;
    EXPECT_FALSE(EtatExtraction().ToutesFamilles);
    EnleverFamilleCours(2);
    EXPECT_FALSE(Extrait(c1));
    AjouterFamilleCours(2);
    EXPECT_TRUE(Extrait(c1));
    EXPECT_TRUE(Extrait(c3));
    // Adding a family brings in its own courses and leaves the rest as they are, so c2 stays out.
    EXPECT_FALSE(Extrait(c2));

    // Family 7: the moved courses.
    ASSERT_TRUE(XiLireArticle(C(), c9));
    // Number 7 has the bit 1 shifted by 7, or 0x80. It is added with an or, so the course keeps
    // its other families.
    C()->Familles |= 0x80;
    ASSERT_TRUE(XiModifier(C()));
    ChoisirFamilleCours(FamilleCoursDeplaces);
    for (uint32_t n : Normaux())
        EXPECT_EQ(Extrait(n), n == c9) << n;
    AutresToujoursExtraits();
}

// The progress window of the problem courses, recorded.
class PatienceEnregistree : public IPatience {
public:
    // Points to a counter owned by the test, which must outlive the window; the count can still be
    // read once the window is gone.
    int32_t* Masquee;
    explicit PatienceEnregistree(int32_t* m) : Masquee(m) {}
    // Never interrupted, so a walk ends only by finishing or by an exception.
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t) override {}
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t) override {}
    void Avancer(uint32_t) override {}
    void Afficher() override {}
    void Masquer() override { ++*Masquee; }
};

TEST_F(ExtractionTest, CoursProblemesRestaurentLaPositionSurErreur)
{
    int32_t masquee = 0;
    Installer(CrochetsDeLaPatience().CreerPatience, [&masquee](const std::string&, TQxPatienceOptions) {
        return std::shared_ptr<IPatience>(std::make_shared<PatienceEnregistree>(&masquee));
    });
    // A precision test that fails on the third course: the walk's guards are what is checked.
    int32_t vus = 0;
    // Saying true for each course makes them all count as problems; the throw on the third call
    // stops the walk while the table is away from c4.
    Installer(CrochetsDeLExtraction().CoursCourantNonPrecise, [&vus](bool, bool) {
        if (++vus == 3)
            throw std::runtime_error("échec");
        return true;
    });
    ASSERT_TRUE(XiLireArticle(C(), c4));
    EXPECT_THROW(ExtraireCoursSelonVerification(0, true), std::runtime_error);
    EXPECT_EQ(XiNumeroCourant(C()), c4);
    // The window is hidden once even though the exception left the command early.
    EXPECT_EQ(masquee, 1);

    // The counter would now reach 3 only on the 103rd call, so this run goes through without the
    // exception.
    vus = -100;
    ToutFixer(false);
    ExtraireCoursSelonVerification(0, true);
    for (uint32_t n : Normaux())
        EXPECT_TRUE(Extrait(n)) << n;
    EXPECT_EQ(XiNumeroCourant(C()), c4);
    // The count runs on from the first call: one hide for the failed run and one for the complete
    // run.
    EXPECT_EQ(masquee, 2);
}

TEST_F(ExtractionTest, ProblemeDeSalleDemandeConfirmation)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    int32_t testes = 0;
    Installer(CrochetsDeLExtraction().CoursCourantAProblemeSalle, [&testes](bool, bool) {
        ++testes;
        return true;
    });
    ToutFixer(false);
    ExtraireCoursSpeciaux(8);
    EXPECT_EQ(messages.Nombre(), 1u);
    // The question comes before the walk: after a No, not a single course has been tested.
    EXPECT_EQ(testes, 0);
    messages.Repondre({ResultatMessage::Oui});
    ExtraireCoursSpeciaux(8);
    EXPECT_GT(testes, 0);
    EXPECT_TRUE(Extrait(c1));
}

TEST_F(ExtractionTest, RienEnConsultation)
{
    ToutFixer(false);
    // Set after ToutFixer, so the flags are known before the mode under test begins.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    selection.Elements[GenreAffichage::Cours] = {c1};
    for (uint8_t sorte = 0; sorte < 4; ++sorte)
        ExtraireCoursSelonMode(sorte);
    ChoisirFamilleCours(0);
    ExtraireCoursChevauchantRecreation();
    ExtraireTousLesCours(true);
    AppliquerExtractionCours({});
    for (uint32_t n : Normaux())
        EXPECT_FALSE(Extrait(n)) << n;
    // This direct setter still reports success in consultation mode. With prof1 out, a later
    // command that did its work could be seen bringing it back in.
    ASSERT_TRUE(ExtraireRessource(0, prof1, false));
    // A criterion is switched on because, without one or a marked cell, the command changes
    // nothing in any mode.
    EtatExtraction().CritereDisciplines = true;
    AppliquerExtractionRessources(0);
    ExtraireProfesseursPrincipaux();
    ExtraireListe(GenreAffichage::Professeurs, 0, false);
    EXPECT_FALSE(RessourceExtraite(0, prof1));
}

TEST_F(ExtractionTest, RessourcesDesCoursSelectionnes)
{
    // Everything starts extracted, so the checks below show the command taking out what c4 does
    // not use, as well as keeping what it does.
    for (uint8_t g : {uint8_t(0), uint8_t(2), uint8_t(4)})
        ASSERT_TRUE(ExtraireToutesLesRessources(g, true));
    selection.Elements[GenreAffichage::Cours] = {c4};
    ExtraireRessourcesDesCoursSelectionnes();
    EXPECT_FALSE(RessourceExtraite(0, prof1));
    EXPECT_TRUE(RessourceExtraite(0, prof2));
    // The part gives its class, the room of a group its group.
    EXPECT_TRUE(RessourceExtraite(2, classe1));
    EXPECT_FALSE(RessourceExtraite(2, classe2));
    EXPECT_TRUE(RessourceExtraite(4, salleGroupe));
    EXPECT_FALSE(RessourceExtraite(4, salle2));
}

TEST_F(ExtractionTest, CoursDesRessourcesSelectionnees)
{
    // All flags are set first, so the courses of other teachers have to be taken out, and fils1
    // has a flag to keep.
    ToutFixer(true);
    selection.Genre = GenreAffichage::Professeurs;
    selection.Elements[GenreAffichage::Professeurs] = {prof2};
    ExtraireCoursDesRessourcesSelectionnees(ModeExtraction::Extraire);
    // The son of prof2 brings its father; the father's other son keeps its own flag.
    const std::vector<uint32_t> deProf2{c3, c4, coursA, coursB, c11, pere};
    for (uint32_t n : Normaux())
        EXPECT_EQ(Extrait(n), std::find(deProf2.begin(), deProf2.end(), n) != deProf2.end()) << n;
    EXPECT_TRUE(Extrait(fils1));
    AutresToujoursExtraits();
    // Removing them takes the complex course out with its sons.
    ExtraireCoursDesRessourcesSelectionnees(ModeExtraction::Enlever);
    for (uint32_t n : Normaux())
        EXPECT_FALSE(Extrait(n)) << n;
    EXPECT_FALSE(Extrait(fils1));
}

TEST_F(ExtractionTest, SelonUnTableauOuUneListe)
{
    void* salles = TableDeGenreRessource(4);
    // The callback gets no record number: it acts on the current room, so the walk must have read
    // each one before calling it.
    const auto fixer = [](bool extrait) { ExtraireRessourceCourante(4, extrait); };
    ASSERT_TRUE(XiLireArticle(salles, salle2));
    TArrayOfCardinal tableau;
    tableau.Ajouter(salle1);
    // With inside true, rooms in the array come in and the others go out.
    ExtraireSelonTableau(salles, tableau, fixer, true);
    EXPECT_TRUE(RessourceExtraite(4, salle1));
    EXPECT_FALSE(RessourceExtraite(4, salle2));
    // The walk reads the whole room table, yet must leave it on the room that was current before.
    EXPECT_EQ(XiNumeroCourant(salles), salle2);
    // Inside false: the records out of the list are extracted.
    TListeCardinaux liste;
    // The list needs an explicit initialisation before use and a release at the end, unlike the
    // array above.
    InitialiserListeCardinaux(liste);
    AjouterDansListeTrieeSansDoublon(salle1, liste);
    ExtraireSelonListe(salles, liste, fixer, false);
    EXPECT_FALSE(RessourceExtraite(4, salle1));
    EXPECT_TRUE(RessourceExtraite(4, salle2));
    EXPECT_TRUE(RessourceExtraite(4, salleGroupe));
    LibererListeCardinaux(liste);
}

TEST_F(ExtractionTest, SallesSimplesDesGroupes)
{
    MessagesEnregistres messages;
    // salle2 is extracted beforehand to show that the command replaces the room extraction instead
    // of adding to it.
    ASSERT_TRUE(ExtraireRessource(4, salle2, true));
    EXPECT_TRUE(ExtraireSallesSimplesDeGroupes(true));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("groupes de salles"));
    // The group of the plain room is extracted, the room itself and the others not.
    EXPECT_TRUE(RessourceExtraite(4, salleGroupe));
    EXPECT_FALSE(RessourceExtraite(4, salle1));
    EXPECT_FALSE(RessourceExtraite(4, salle2));
    messages.Effacer();
    EXPECT_TRUE(ExtraireSallesSimplesDeGroupes(false));
    // Called with false, the same command does its work without showing the message.
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ExtractionTest, CoursExtraitsNonPrecises)
{
    // The complex course's sessions hold each of its two teachers: it says who teaches what. A teacher of the
    // father in none of them leaves it not specified enough, until it is out of the extraction.
    ToutDansLaPeriode();
    // c4 is made current so that the check of the position below has a known start; it is read
    // again after the father has been changed.
    ASSERT_TRUE(XiLireArticle(C(), c4));
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), std::vector<uint32_t>{});
    EXPECT_TRUE(AjouterRessourceAuCours(pere, Professeur("PETIT"), GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes()));
    ASSERT_TRUE(XiLireArticle(C(), c4));
    // Only the father is listed: PETIT was added to it but to none of its sessions.
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), std::vector<uint32_t>{pere});
    EXPECT_EQ(XiNumeroCourant(C()), c4);
    Fixer(pere, false);
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), std::vector<uint32_t>{});
}

} // namespace extraction_test
