/*
 * Checks the table of ticks that tie a diagnostic kind to a resource and a subject: its 16-byte
 * file record, creation and deletion, the merge of two bases, the consistency check and the text
 * dump. Several calls work on the table's current record, so a search or a read comes before a
 * deletion, a direct change or a byte copy. One default record, with kind 0 and the unnamed class
 * and subject, is there from the start and counts in the totals. Lignes() gives the whole table,
 * so an extra or missing record shows up as well as a wrong one.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/GenresRessources.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace test_assouplissements_matieres {

using Cle = std::tuple<int, int, uint32_t, uint32_t>;

// The placement school plus two subjects, a for MATHS and b for FRANC. The tests add their own
// ticks to the default record.
class AssouplissementsMatieresTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        a = Matiere("MATHS");
        b = Matiere("FRANC");
    }
    static uint32_t Matiere(const std::string& code)
    {
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        // The creation leaves the new subject current, so its number can be read from the handle.
        // In the merge test this also runs on the second base, whichever base is current being the
        // one that gets the subject.
        EXPECT_TRUE(CreerMatiere(code, code + " libellé"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Every record as (kind, genre, resource, subject), in key order.
    static std::vector<Cle> Lignes()
    {
        std::vector<Cle> lignes;
        // h stays the same pointer while XiLireArticle loads one record after another into it, so
        // the fields are copied out on each turn. This walk moves the table's current record.
        const TRelationAssouplissementMatiereRessource* h = HandleRelationsAssouplissementMatiere();
        for (uint32_t n : cadre::NumerosDansIndex(TableRelationAssouplissementMatiereRessource,
                                                  IndexRelationAssouplissementCle)) {
            EXPECT_TRUE(XiLireArticle(cadre::Handle(TableRelationAssouplissementMatiereRessource), n));
            lignes.emplace_back(int(h->Diagnostic), int(h->Genre), +h->Ressource, +h->Matiere);
        }
        return lignes;
    }
    static Cle Defaut() { return {0, GClasse, ClasseSansNom(), MatiereSansNom()}; }
    uint32_t a = 0, b = 0;
};

TEST_F(AssouplissementsMatieresTest, TheFileRecordIsWrittenByteForByteAndOutsideBytesAreChecked)
{
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagMatieresIncompatiblesMatin, GClasse, classe1, b));
    const TRelationAssouplissementMatiereRessource* h = HandleRelationsAssouplissementMatiere();
    cadre::EtatTable* e = cadre::Etat(TableRelationAssouplissementMatiereRessource);
    std::array<uint8_t, TailleRelationAssouplissementMatiereRessource> o;
    // The filler 0xEE would show bytes the writer skips: positions 6 and 7 hold no field and must
    // still come out as 0.
    o.fill(0xEE);
    cadre::EcrireArticle(TableRelationAssouplissementMatiereRessource, *e, h, o.data());
    // Layout: Ident at 0, kind at 4, genre at 5, Ident of the resource at 8, Ident of the subject
    // at 12. The file holds Idents where the record in memory holds record numbers, so writing and
    // reading both have to convert.
    std::array<uint8_t, 16> attendu{};
    octets::PutU32(&attendu[0], h->Ident);
    attendu[4] = DiagMatieresIncompatiblesMatin;
    attendu[5] = GClasse;
    octets::PutU32(&attendu[8], IdentClasse(classe1));
    octets::PutU32(&attendu[12], IdentMatiere(b));
    EXPECT_EQ(o, attendu);
    // The second argument lands in the second-lowest byte: 3 adds 0x0300 to the table's
    // 0x807C0000.
    EXPECT_EQ(cadre::Code(TableRelationAssouplissementMatiereRessource, 0), 0x807C0000u);
    EXPECT_EQ(cadre::Code(TableRelationAssouplissementMatiereRessource, 1), 0x807C0100u);
    EXPECT_EQ(cadre::Code(TableRelationAssouplissementMatiereRessource, 3), 0x807C0300u);

    // Read back: references resolved through the genre's table; each byte that cannot be used drops the record.
    const cadre::Disposition& l = cadre::DispositionCourante(TableRelationAssouplissementMatiereRessource);
    TRelationAssouplissementMatiereRessource lu{};
    ASSERT_TRUE(cadre::LireArticle(TableRelationAssouplissementMatiereRessource, *e, l, attendu.data(), &lu, 0x20));
    EXPECT_EQ(+lu.Ressource, classe1);
    EXPECT_EQ(+lu.Matiere, b);
    struct Cas {
        uint32_t position, valeur, largeur;
        bool lu;
        uint32_t ressource;
    };
    // Each row changes one field of the good record and says whether it still reads. The two
    // accepted kinds differ from the one first written, which shows that the reader tests for a
    // subject kind and not for one value.
    const Cas cas[] = {
        {4, DiagSuccessionMatiere, 1, true, classe1},
        {4, DiagMaximumHoraireMatiereMatinOuSoirQ, 1, true, classe1},
        {4, 20, 1, false, 0},  // not a subject kind
        {4, 0, 1, false, 0},   // kind 0 outside the default record
        {4, 200, 1, false, 0}, // out of the kinds
        {5, 5, 1, false, 0},   // genre out of range
        {5, 0x82, 1, false, 0},
        {8, 999, 4, false, 0},   // a class that is not there
        {12, 999, 4, false, 0},  // a subject that is not there
    };
    for (const Cas& k : cas) {
        std::array<uint8_t, 16> f = attendu;
        if (k.largeur == 1)
            f[k.position] = uint8_t(k.valeur);
        else
            octets::PutU32(&f[k.position], k.valeur);
        EXPECT_EQ(cadre::LireArticle(TableRelationAssouplissementMatiereRessource, *e, l, f.data(), &lu, 0), k.lu)
            << k.position << "=" << k.valeur;
        if (k.lu) {
            EXPECT_EQ(+lu.Ressource, k.ressource);
        }
    }
    // A teacher's record resolves in the teachers' table.
    std::array<uint8_t, 16> f = attendu;
    f[5] = GProf;
    octets::PutU32(&f[8], IdentDe(TableProfesseur, prof2));
    ASSERT_TRUE(cadre::LireArticle(TableRelationAssouplissementMatiereRessource, *e, l, f.data(), &lu, 0));
    EXPECT_EQ(+lu.Ressource, prof2);

    // The default record reads back as itself; a record whose class was deleted is dropped.
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(0, GClasse, ClasseSansNom(), MatiereSansNom()));
    std::array<uint8_t, 16> d{};
    // h shows the default record since the search made it current. Its kind 0, refused above with
    // classe1 and b, is accepted here with the unnamed class and subject.
    cadre::EcrireArticle(TableRelationAssouplissementMatiereRessource, *e, h, d.data());
    EXPECT_EQ(d[4], 0);
    EXPECT_TRUE(cadre::LireArticle(TableRelationAssouplissementMatiereRessource, *e, l, d.data(), &lu, 0));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe1));
    ASSERT_TRUE(SupprimerClasseCourante(false, true));
    EXPECT_FALSE(cadre::LireArticle(TableRelationAssouplissementMatiereRessource, *e, l, attendu.data(), &lu, 0));
}

TEST_F(AssouplissementsMatieresTest, TheDefaultRecordGoesOnlyByForceAndEveryChangeLeavesTheStackBalanced)
{
    EXPECT_EQ(Lignes(), std::vector<Cle>{Defaut()});
    EXPECT_TRUE(CreerRelationAssouplissementMatiereParDefaut()); // already there: nothing more
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 1u);
    // The depth is noted so that each path below, refused or done, can be shown to take off the
    // stack what it put there.
    const uint32_t profondeur = PileDesTraitements().Nombre();
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(0, GClasse, ClasseSansNom(), MatiereSansNom()));
    EXPECT_TRUE(EstRelationAssouplissementMatiereParDefautCourante());
    EXPECT_FALSE(SupprimerRelationAssouplissementMatiereCourante(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 1u);
    // Refused creations change nothing: no such resource, no such subject, not a subject kind, a duplicate.
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, a));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, 999, a));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, 0, a));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, 999));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireRessourceJourneeAB, GClasse, classe1, a));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, 7, classe1, a));
    EXPECT_FALSE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, a));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 2u);
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(0, GClasse, ClasseSansNom(), MatiereSansNom()));
    EXPECT_TRUE(SupprimerRelationAssouplissementMatiereCourante(true));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 1u);
}

TEST_F(AssouplissementsMatieresTest, SettingAStateAlreadyHeldChangesNothing)
{
    // Kind 21 has no tick yet.
    EXPECT_FALSE(ExisteRelationAssouplissementPourDiagnostic(DiagMaximumHoraireMatiereJourneeAB));
    const auto coche = ExisteRelationAssouplissementMatiere;
    EXPECT_FALSE(coche(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, a));

    ASSERT_TRUE(DefinirRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, true, a));
    EXPECT_TRUE(ExisteRelationAssouplissementPourDiagnostic(DiagMaximumHoraireMatiereJourneeAB));
    // The answer is per kind: a tick for JourneeAB says nothing of JourneeQ.
    EXPECT_FALSE(ExisteRelationAssouplissementPourDiagnostic(DiagMaximumHoraireMatiereJourneeQ));
    EXPECT_TRUE(coche(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, a));
    EXPECT_FALSE(coche(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe2, a));

    // The current record of the table stays where it was through the lookups and the unchanged states.
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(0, GClasse, ClasseSansNom(), MatiereSansNom()));
    // The default record is made current so that the starting position is known and is not one of
    // those looked up below. A lookup that failed to put the current record back would then be
    // seen.
    const uint32_t courant = XiNumeroCourant(HandleRelationsAssouplissementMatiere());
    const uint64_t generation = GenerationDesModifications();
    // Both calls ask for what is already so: a tick that exists and one that does not. They answer
    // true, meaning that the state holds, not that something was written.
    EXPECT_TRUE(DefinirRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, true, a));
    EXPECT_TRUE(DefinirRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe2, false, a));
    EXPECT_TRUE(ExisteRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, a));
    EXPECT_TRUE(ExisteRelationAssouplissementPourDiagnostic(DiagMaximumHoraireMatiereJourneeAB));
    EXPECT_EQ(GenerationDesModifications(), generation);
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 2u);
    EXPECT_EQ(XiNumeroCourant(HandleRelationsAssouplissementMatiere()), courant);

    // Unticked: the record goes and the base is marked changed.
    EXPECT_TRUE(DefinirRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe1, false, a));
    EXPECT_GT(GenerationDesModifications(), generation);
    EXPECT_FALSE(ExisteRelationAssouplissementPourDiagnostic(DiagMaximumHoraireMatiereJourneeAB));
    EXPECT_EQ(Lignes(), std::vector<Cle>{Defaut()});
}

TEST_F(AssouplissementsMatieresTest, DeletingAClassOrASubjectTakesItsTicks)
{
    const uint32_t classe3 = Classe("6C");
    const uint32_t c = Matiere("HIST");
    for (uint32_t m : {a, b, c})
        ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe3, m));
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe2, c));
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe2, a));
    // The callback answers 7 on the second of classe3's three records, and the walk hands that
    // answer back to its caller.
    int vus = 0;
    EXPECT_EQ(ParcourirRelationsAssouplissementRessource(GClasse, classe3,
                                                         [&](uint32_t) { return ++vus == 2 ? 7 : 0; }),
              7);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe3));
    EXPECT_NE(UtilisationsClasseCourante(1u << BitUtilisationClasse::AssouplissementsMatiereRessource), 0u);
    ASSERT_TRUE(SupprimerClasseCourante(false, false));
    // Five ticks were created: the deletion of classe3 removed three, and that of c removes one of
    // the two on classe2, which leaves classe2 with a.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMatiere), c));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_EQ(Lignes(), (std::vector<Cle>{Defaut(), {DiagSuccessionMatiere, GClasse, classe2, a}}));
}

TEST_F(AssouplissementsMatieresTest, AMergeTranslatesBothReferencesAndMapsWhatIsThere)
{
    constexpr int32_t AutreSlot = Slot + 1;
    // Both numbers are read while the destination base is current. Inside the block the same
    // functions answer for the other base, so these copies are needed as translation targets.
    const uint32_t classeSansNom = ClasseSansNom(), matiereSansNom = MatiereSansNom();
    {
        // The guard makes the other slot current until the end of the block, so the tables,
        // classes and subjects created here belong to the source base.
        BaseCouranteGuard garde(AutreSlot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerClasse("5A"));
        const uint32_t k = XiNumeroCourant(cadre::Handle(TableClasse));
        const uint32_t x = Matiere("MATHS"), y = Matiere("FRANC"), z = Matiere("ANGL");
        ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, k, x));
        ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, k, y));
        ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, k, z)); // z untranslated
        // A translation maps a source number to a destination number: k becomes classe2, x becomes
        // a and y becomes b. The unnamed class and subject get theirs too, since the default
        // record refers to both.
        AjouterTranslation(ContexteTable(TableClasse.nom), k, classe2);
        AjouterTranslation(ContexteTable(TableClasse.nom), ClasseSansNom(), classeSansNom);
        AjouterTranslation(ContexteTable(TableMatiere.nom), x, a);
        AjouterTranslation(ContexteTable(TableMatiere.nom), y, b);
        AjouterTranslation(ContexteTable(TableMatiere.nom), MatiereSansNom(), matiereSansNom);
    }
    // The destination already holds the record that x translates to, so the merge must map it and
    // not add a duplicate. The one for z is left out because its subject has no translation. Only
    // y brings a new record: the default, a and b make three.
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe2, a));
    TypeTransfertBases transfert{AutreSlot, Slot, 1, 1, nullptr, 0};
    TNetXi& s = *BasesOuvertes()[AutreSlot]->ChercherTable(TableRelationAssouplissementMatiereRessource.nom);
    ASSERT_TRUE(cadre::Fusionner(TableRelationAssouplissementMatiereRessource, s,
                                 *BaseCourante()->ChercherTable(TableRelationAssouplissementMatiereRessource.nom),
                                 transfert));
    EXPECT_EQ(Lignes(), (std::vector<Cle>{Defaut(),
                                          {DiagSuccessionMatiere, GClasse, classe2, a},
                                          {DiagSuccessionMatiere, GClasse, classe2, b}}));
    vok::test::LibererEmplacementBase(AutreSlot);
}

TEST_F(AssouplissementsMatieresTest, TheCheckReportsEachFaultDeletesWhenRepairingAndTheDumpNamesTheFields)
{
    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, a));
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, b));
    EXPECT_TRUE(VerifierRelationsAssouplissementMatiere(true, true));
    TRelationAssouplissementMatiereRessource* h = HandleRelationsAssouplissementMatiere();
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, a));
    const uint32_t n1 = XiNumeroCourant(h);
    // The bad reference is written straight into the current record. n1 and n2 are kept because
    // the messages name the record numbers.
    h->Ressource = ClasseSansNom();
    ASSERT_TRUE(XiModifier(h));
    ASSERT_TRUE(ChercherRelationAssouplissementMatiere(DiagSuccessionMatiere, GClasse, classe1, b));
    const uint32_t n2 = XiNumeroCourant(h);
    h->Matiere = MatiereSansNom();
    ASSERT_TRUE(XiModifier(h));
    // The first argument turns on repair. Without it both faults are reported and the three
    // records stay.
    EXPECT_FALSE(VerifierRelationsAssouplissementMatiere(false, true));
    EXPECT_EQ(NombreRelationsAssouplissementMatiere(), 3u);
    auto numero = [](uint32_t n) { return "RelationAssouplissementMatiereRessource : N°" + std::to_string(n) + ";"; };
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroRessource incorrect pour la relationAssouplissementMatiereRessource " + numero(n1),
                  "NumeroMatiere incorrect pour la relationAssouplissementMatiereRessource " + numero(n2)}));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsAssouplissementMatiere(true, true));
    // A repair gives two lines for each fault, the fault and then the notice that it cannot be
    // mended, hence 4 texts and n1's notice at index 1. The result is still false; the run after
    // it, on the remaining default record, gives true.
    EXPECT_EQ(messages.Textes().size(), 4u);
    EXPECT_EQ(messages.Textes()[1], "Correction impossible pour la relationAssouplissementMatiereRessource " + numero(n1));
    EXPECT_EQ(Lignes(), std::vector<Cle>{Defaut()});
    EXPECT_TRUE(VerifierRelationsAssouplissementMatiere(true, true));

    // The dump: numbers or Idents, and the details on the lines below.
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(DiagMaximumHoraireMatiereMatinAB, GClasse, classe1, b));
    const uint32_t n = XiNumeroCourant(h);
    const std::string genre = LibelleGenreRessource(GClasse);
    // The mask 0x3D has five bits set and the line shows five fields; 0x30 below leaves the
    // resource and the subject. The last argument is a width: the table name has 39 letters, so 42
    // puts 3 spaces in front.
    EXPECT_EQ(TracerRelationAssouplissementMatiere(n, 0x3D, "", false, false, 42),
              "   RelationAssouplissementMatiereRessource : N°" + std::to_string(n) + "; Ident = " +
                  std::to_string(h->Ident) + "; Diagnostic = " + std::to_string(DiagMaximumHoraireMatiereMatinAB) +
                  "; " + genre + " = " + std::to_string(classe1) + "; Matiere = " + std::to_string(b) + ";");
    EXPECT_EQ(TracerRelationAssouplissementMatiere(n, 0x30, "", false, true),
              "RelationAssouplissementMatiereRessource : " + genre + " = " + std::to_string(IdentClasse(classe1)) +
                  "; Matiere = " + std::to_string(IdentMatiere(b)) + ";");
    const std::string details = TracerRelationAssouplissementMatiere(n, 0x01, "", true);
    EXPECT_NE(details.find("\r\n  6A"), std::string::npos) << details;
    EXPECT_EQ(TracerRelationAssouplissementMatiere(999, 1), "RelationAssouplissementMatiereRessource N°999 inconnu");
}

} // namespace test_assouplissements_matieres
