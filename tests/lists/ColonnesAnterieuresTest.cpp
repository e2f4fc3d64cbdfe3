#include "lists/WinColon.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace colonnes_anterieures_test {

using namespace vok::test;

// A column block of a preferences file that the program wrote before: colonnes-professeurs.bloc, the
// teacher definitions of every context before the teacher columns had their own column table, after the
// titles and rules of a base and a user's choices (a hidden column, two moved, widths on screen and in
// print); colonnes-groupes-salles.bloc, the group and room definitions before their windows shared one
// list window, with the same kind of choices; colonnes-eleves.bloc, the student definitions before the
// student columns had their own column table (a hidden column, two swapped, screen and print widths, a
// column shown in another context); colonnes-responsables.bloc, the guardian definitions likewise;
// colonnes-classes-groupes.bloc, the class and group definitions of every context written by the program
// before those columns had their own tables (59b1faf3), after the titles and rules of ConstruireTableColonnes
// and these choices: in context 3 the MEF and information class columns hidden, level and family swapped, the
// class name 130 wide on screen and 99 in print, the print's long-gap column hidden and 40 wide, the group
// level hidden, occupation and entered head count moved, the group name 120 / 91, the print's calendar
// hidden; in context 6 the class information shown and 77 wide; in context 2 the group contract shown, 64 wide.
// colonnes-matieres-salles-mef.bloc, the subject, room and MEF definitions before those kinds had their own
// column tables (made as the test WritesTheSubjectRoomAndMefBlockWhenAsked says); colonnes-cours.bloc, the
// course definitions before the course columns had their own column table (made as the test
// WritesTheCourseBlockWhenAsked says).
std::vector<uint8_t> BlocAnterieur(const char* fichier)
{
    const std::filesystem::path chemin =
        std::filesystem::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "lists" / "donnees" / fichier;
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The definitions (screen and print) of some kinds, in the table's order, as the preferences file's block
// holds them: their count, then each.
std::vector<uint8_t> BlocDesGenres(std::initializer_list<uint8_t> genres)
{
    std::vector<std::array<uint8_t, TailleDefinitionColonne>> lues;
    TDefinitionColonne* t = TableColonnes();
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
        if (std::find(genres.begin(), genres.end(), t->GenreListe & 0xFE) != genres.end())
            lues.push_back(OctetsDefinitionColonne(*t));
    TMemoryStream m;
    TBinaryFormatterWithSize f(&m);
    uint8_t nombre[4];
    octets::PutU32(nombre, static_cast<uint32_t>(lues.size()));
    f.EcrireBloc(nombre, 4);
    for (const auto& o : lues)
        f.EcrireBloc(o.data(), static_cast<int32_t>(o.size()));
    return m.Octets();
}

// The block read into the definitions, then the definitions of the kinds (screen and print) written
// again in the table's order, as the earlier block holds them.
::testing::AssertionResult RelueInchangee(const std::vector<uint8_t>& anterieur, std::initializer_list<uint8_t> genres)
{
    CreerTableColonnes(true);
    ConstruireTableColonnes();
    {
        TMemoryStream m(anterieur);
        TBinaryFormatterWithSize f(&m);
        if (!LireColonnes(&f))
            return ::testing::AssertionFailure() << "bloc refusé";
    }
    const std::vector<uint8_t> ecrit = BlocDesGenres(genres);
    if (ecrit.size() != anterieur.size())
        return ::testing::AssertionFailure() << ecrit.size() << " octets écrits pour " << anterieur.size();
    for (size_t i = 0; i < ecrit.size(); ++i)
        if (ecrit[i] != anterieur[i]) {
            const size_t d = (i - 8) / 136;
            const TDefinitionColonne lue = DefinitionColonneDOctets(anterieur.data() + 8 + 136 * d + 4);
            return ::testing::AssertionFailure() << "octet " << i << " : définition " << d << " ("
                                                 << int(lue.Contexte) << ", " << int(lue.GenreListe) << ", "
                                                 << NomColonne(lue) << "), décalage " << (i - 8) % 136 - 4;
        }
    return ::testing::AssertionSuccess();
}

class ColonnesAnterieuresTest : public TablesDeTest {
protected:
    ColonnesAnterieuresTest() : TablesDeTest(37, {}) {}
    void TearDown() override
    {
        CreerTableColonnes(true);
        TablesDeTest::TearDown();
    }
};

TEST_F(ColonnesAnterieuresTest, TheTeacherColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-professeurs.bloc");
    // 990 definitions: 55 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 990u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Professeurs}));
}

TEST_F(ColonnesAnterieuresTest, TheGroupAndRoomColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-groupes-salles.bloc");
    // 342 definitions: 19 group and room columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 342u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Groupes, GenreListeColonnes::Salles}));
}

TEST_F(ColonnesAnterieuresTest, TheStudentColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-eleves.bloc");
    // 378 definitions: 21 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 378u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Eleves}));
}

TEST_F(ColonnesAnterieuresTest, TheClassAndGroupColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-classes-groupes.bloc");
    // 702 definitions: 28 class and 11 group columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 702u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Groupes, GenreListeColonnes::Classes}));
}

TEST_F(ColonnesAnterieuresTest, TheGuardianColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-responsables.bloc");
    // 288 definitions: 16 columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 288u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Responsables}));
}

TEST_F(ColonnesAnterieuresTest, TheSubjectRoomAndMefColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-matieres-salles-mef.bloc");
    // 396 definitions: 7 subject, 8 room and 7 MEF columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 396u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Matieres, GenreListeColonnes::Salles,
                                           GenreListeColonnes::MEF}));
}

TEST_F(ColonnesAnterieuresTest, TheCourseColumnsOfAnEarlierPreferencesFileReadBackUnchanged)
{
    const std::vector<uint8_t> anterieur = BlocAnterieur("colonnes-cours.bloc");
    // 522 definitions: 29 course columns, screen and print, in 9 contexts.
    ASSERT_EQ(anterieur.size(), 8u + 522u * 136u);
    EXPECT_TRUE(RelueInchangee(anterieur, {GenreListeColonnes::Cours}));
}

// The user's choices on the definitions, as the generators of the earlier blocks make them.
using TChangement = std::function<void(TDefinitionColonne&)>;
using TModifier = std::function<void(uint8_t contexte, uint8_t genre, const char* nom, const TChangement& changement)>;
void Cacher(TDefinitionColonne& d) { d.Options &= static_cast<uint8_t>(~OptionsColonne::Affichee); }
void Montrer(TDefinitionColonne& d) { d.Options |= OptionsColonne::Affichee; }
// The screen width of the current width class and the print width, what the preferences keep.
void Elargir(TDefinitionColonne& d)
{
    d.Largeurs[0] += 17;
    d.Largeurs[9] += 21;
}
TChangement EnPosition(uint32_t p)
{
    return [p](TDefinitionColonne& d) { d.Position = p; };
}

// The definitions made and built, the choices applied (each definition found, changed and written back),
// then the kinds' definitions written to the file as the preferences file's block holds them.
void EcrireBlocApresChoix(const char* sortie, std::initializer_list<uint8_t> genres,
                          const std::function<void(const TModifier&)>& choix)
{
    CreerTableColonnes(true);
    ConstruireTableColonnes();
    TDefinitionColonne* t = TableColonnes();
    choix([t](uint8_t contexte, uint8_t genre, const char* nom, const TChangement& changement) {
        ASSERT_TRUE(ChercherDefinitionColonne(contexte, genre, nom)) << nom;
        changement(*t);
        XiModifier(t);
    });
    const std::vector<uint8_t> octetsEcrits = BlocDesGenres(genres);
    std::ofstream(sortie, std::ios::binary)
        .write(reinterpret_cast<const char*>(octetsEcrits.data()), static_cast<std::streamsize>(octetsEcrits.size()));
}

// How colonnes-matieres-salles-mef.bloc was made (at 59b1faf3, before the subject, room and MEF columns had
// their own column tables): VOK_ECRIRE_BLOC_ANTERIEUR=<file> with this test alone. It takes the user's
// choices of a real session (a column hidden, two swapped, the screen width of the current width class
// and the print width changed, what the preferences keep, in two
// contexts) and writes the subject, room and MEF definitions as the preferences file holds them.
TEST_F(ColonnesAnterieuresTest, WritesTheSubjectRoomAndMefBlockWhenAsked)
{
    const char* sortie = std::getenv("VOK_ECRIRE_BLOC_ANTERIEUR");
    if (sortie == nullptr)
        GTEST_SKIP() << "bloc écrit seulement sur demande";
    namespace G = GenreListeColonnes;
    EcrireBlocApresChoix(sortie, {G::Matieres, G::Salles, G::MEF}, [](const TModifier& modifier) {
        for (uint8_t contexte : {uint8_t(3), uint8_t(5)}) {
            modifier(contexte, G::Matieres, "ColMatiereCouleur", Cacher);
            modifier(contexte, G::Matieres, "ColMatiereCode", EnPosition(3));
            modifier(contexte, G::Matieres, "ColMatiereLibelle", EnPosition(2));
            modifier(contexte, G::Matieres, "ColMatiereLibelle", Elargir);
            modifier(contexte, G::Matieres | 1, "ColMatiereCode", Elargir);
            modifier(contexte, G::Salles, "ColSalleInfos", Cacher);
            modifier(contexte, G::Salles, "ColSalleSite", EnPosition(3));
            modifier(contexte, G::Salles, "ColSalleEff", EnPosition(2));
            modifier(contexte, G::Salles, "ColSalleNom", Elargir);
            modifier(contexte, G::Salles | 1, "ColSalleOcc", Elargir);
            modifier(contexte, G::MEF, "ColEffectifMEF", Cacher);
            modifier(contexte, G::MEF, "ColCode1MEF", EnPosition(4));
            modifier(contexte, G::MEF, "ColNiveauMEF", EnPosition(2));
            modifier(contexte, G::MEF, "ColLibelleMEF", Elargir);
            modifier(contexte, G::MEF | 1, "ColCode2MEF", Elargir);
        }
    });
}

// How colonnes-cours.bloc was made (at 06408676, before the course columns had their own column table):
// VOK_ECRIRE_BLOC_ANTERIEUR=<file> with this test alone. The choices of a session on the course list (a
// column hidden and one shown, two swapped, the screen width of the current width class and the print
// width changed, a print column moved) in two contexts, then the course definitions as the preferences
// file holds them.
TEST_F(ColonnesAnterieuresTest, WritesTheCourseBlockWhenAsked)
{
    const char* sortie = std::getenv("VOK_ECRIRE_BLOC_ANTERIEUR");
    if (sortie == nullptr)
        GTEST_SKIP() << "bloc écrit seulement sur demande";
    namespace G = GenreListeColonnes;
    EcrireBlocApresChoix(sortie, {G::Cours}, [](const TModifier& modifier) {
        for (uint8_t contexte : {uint8_t(3), uint8_t(6)}) {
            modifier(contexte, G::Cours, "ColCoursCouleur", Cacher);
            modifier(contexte, G::Cours, "ColCoursDuree", EnPosition(2));
            modifier(contexte, G::Cours, "ColCoursJourHeure", EnPosition(1));
            modifier(contexte, G::Cours, "ColCoursProf", Elargir);
            modifier(contexte, G::Cours, "ColDateDerniereModifCours", Montrer);
            modifier(contexte, G::Cours | 1, "ColCoursSalle", Elargir);
            modifier(contexte, G::Cours | 1, "ColCoursEtat", EnPosition(3));
        }
    });
}

} // namespace colonnes_anterieures_test
