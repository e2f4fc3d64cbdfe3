/*
 * Runs the small reference tables (regimes, towns, establishment kinds, teacher functions,
 * statuses, civilities and the like) through their public functions, on a base slot set apart for
 * these tests. Most changes act on a table's current record, so a successful search comes before
 * each such call and a failed one stops the test. The expectations lean on the records a new base
 * holds and on Idents handed out in sequence, so an added creation or deletion shifts the numbers
 * checked after it. The later tests carry the same records through a file image, a merge of two
 * bases, the readers of older formats and the text dumps.
 */
#include <gtest/gtest.h>

#include "framework/base/AfficherMessage.h"
#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_tables_reference {

class TablesReferenceTest : public vok::test::TablesDeTest {
protected:
    // Named because the merge test opens a second base at Slot + 1, so these tests occupy both 14
    // and 15.
    static constexpr int32_t Slot = 14;
    TablesReferenceTest() : TablesDeTest(Slot, {&TableRegime, &TableVille, &TableRegimeSortie, &TableGenreEtablissement, &TableFonctionProf,
                                               &TableEtablissementVS, &TableCivilite, &TableStatut}) {}
};

TEST_F(TablesReferenceTest, NewBaseDefaults)
{
    // The placeholder with Ident 1, then the three labelled regimes with Idents 2 to 4.
    EXPECT_EQ(NombreRegimes(), 4u);
    EXPECT_EQ(IdentRegime(RegimeSansLibelle()), 1u);
    EXPECT_EQ(LibelleLongRegime(RegimeDIdent(2)), "Externe");
    // The expected text comes from its translation key, but later tests look this record up as
    // "Interne", so the key's text has to stay that.
    EXPECT_EQ(LibelleLongRegime(RegimeDIdent(3)), TraduireCle("WinRegimeInterne"));
    EXPECT_EQ(LibelleLongRegime(RegimeDIdent(4)), "Demi-pensionnaire");
    // Towns, teacher functions and VS establishments have no default record, not even a
    // placeholder.
    EXPECT_EQ(cadre::Nombre(TableVille), 0u);
    EXPECT_EQ(IdentRegimeSortie(RegimeSortieSansCode()), 1u);
    EXPECT_EQ(cadre::Nombre(TableRegimeSortie), 1u);
    EXPECT_EQ(cadre::Nombre(TableGenreEtablissement), 3u);
    EXPECT_EQ(LibelleGenreEtablissement(GenreEtablissementDIdent(2)), "Collège");
    EXPECT_EQ(cadre::Nombre(TableFonctionProf), 0u);
    EXPECT_EQ(NombreEtablissementsVS(), 0u);
    EXPECT_EQ(NombreDeCivilites(), 5u);
    EXPECT_EQ(IdentCivilite(CiviliteSansLibelle()), 1u);
    EXPECT_EQ(cadre::Nombre(TableStatut), 2u);

    // Again on the same tables: nothing more.
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreRegimes(), 4u);
    EXPECT_EQ(NombreDeCivilites(), 5u);
    EXPECT_EQ(cadre::Nombre(TableGenreEtablissement), 3u);
    EXPECT_EQ(cadre::Nombre(TableStatut), 2u);

    // Regimes but no placeholder: the placeholder alone comes back.
    ASSERT_TRUE(cadre::Chercher(TableRegime, RegimeSansLibelle()));
    // The placeholder is protected, so only a forced deletion (true) removes it; the ordinary
    // regime below goes without force.
    ASSERT_TRUE(SupprimerRegimeCourant(true));
    ASSERT_TRUE(ChercherRegimeParLibelle("Externe"));
    ASSERT_TRUE(SupprimerRegimeCourant(false));
    InitialiserToutesLesTables();
    // Four regimes less two deleted, plus the placeholder made again, give 3. "Externe" stays away
    // because the table was not empty. The new placeholder gets Ident 5, since Idents 1 to 4 were
    // already handed out and are not used again.
    EXPECT_EQ(NombreRegimes(), 3u);
    EXPECT_EQ(IdentRegime(RegimeSansLibelle()), 5u);
    EXPECT_FALSE(ChercherRegimeParLibelle("Externe"));
}

TEST_F(TablesReferenceTest, ProtectedRecords)
{
    // Regime placeholder: no change, no unforced deletion, the stack of treatments untouched.
    const uint32_t profondeur = PileDesTraitements().Nombre();
    ASSERT_TRUE(cadre::Chercher(TableRegime, RegimeSansLibelle()));
    EXPECT_TRUE(RegimeCourantProtege());
    EXPECT_TRUE(RegimeCourantNonSupprimable());
    EXPECT_FALSE(ModifierLibelleCourtRegimeCourant("x"));
    EXPECT_FALSE(SupprimerRegimeCourant(false));
    // A refusal that returned after pushing its treatment would show here as a greater depth.
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_NE(RegimeSansLibelle(), 0u);

    // Kinds equal to the current key texts, case counting.
    ASSERT_TRUE(ChercherGenreEtablissementParLibelle("Lycée"));
    EXPECT_TRUE(GenreEtablissementCourantProtege());
    EXPECT_FALSE(ModifierLibelleGenreEtablissementCourant("Autre"));
    // "LP" is no default kind, so it can serve as the free record that tries to take a protected
    // name.
    ASSERT_TRUE(CreerGenreEtablissement("LP"));
    ASSERT_TRUE(ChercherGenreEtablissementParLibelle("lp"));
    EXPECT_FALSE(GenreEtablissementCourantProtege());
    EXPECT_FALSE(ModifierLibelleGenreEtablissementCourant("lycée")); // the index ignores case
    ASSERT_TRUE(ChercherGenreEtablissementParLibelle("Lycée"));
    // With "Lycée" gone the clash disappears, and the rename refused above now passes.
    ASSERT_TRUE(SupprimerGenreEtablissementCourant(true));
    ASSERT_TRUE(ChercherGenreEtablissementParLibelle("lp"));
    EXPECT_TRUE(ModifierLibelleGenreEtablissementCourant("lycée"));
    // The renamed record reads "lycée", which differs from the key text "Lycée" by its case, so it
    // does not become protected.
    EXPECT_FALSE(GenreEtablissementCourantProtege());

    // The six function labels byte for byte.
    for (const char* f : {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"}) {
        ASSERT_TRUE(CreerFonctionProf(f));
        ASSERT_TRUE(ChercherFonctionProfParLibelle(f));
        EXPECT_TRUE(FonctionProfCouranteProtegee()) << f;
        EXPECT_TRUE(FonctionProfCouranteNonSupprimable());
    }
    EXPECT_FALSE(CreerFonctionProf("enseignt")); // the index ignores case
    ASSERT_TRUE(ChercherFonctionProfParLibelle("ENSEIGNT"));
    ASSERT_TRUE(SupprimerFonctionProfCourante(true));
    // The index finds this record under "ENSEIGNT", but protection compares the exact bytes, so it
    // remains free.
    ASSERT_TRUE(CreerFonctionProf("Enseignt"));
    ASSERT_TRUE(ChercherFonctionProfParLibelle("ENSEIGNT"));
    EXPECT_FALSE(FonctionProfCouranteProtegee());
    EXPECT_EQ(FonctionProfSansLibelle(), 0u);

    // An empty VS establishment is protected, though no placeholder.
    ASSERT_TRUE(CreerEtablissementVS(""));
    ASSERT_TRUE(ChercherEtablissementVSParNom(""));
    EXPECT_TRUE(EtablissementVSCourantProtege());
    EXPECT_EQ(EtablissementVSSansNom(), 0u);
}

TEST_F(TablesReferenceTest, LabelsClashCaseIgnoredAndAreCut)
{
    // Clashes with a default civility that differs only by case.
    EXPECT_FALSE(CreerCivilite("mme"));
    EXPECT_TRUE(CreerCivilite("Docteur"));
    // Civility labels keep five characters, so "Docteur" is stored as "Docte"; Ident 6 follows the
    // five defaults.
    EXPECT_EQ(LibelleCivilite(CiviliteDIdent(6)), "Docte");
    // Cut to "DOCTE", it equals "Docte" once case is ignored: the clash is judged on the stored
    // text, not on the text given.
    EXPECT_FALSE(CreerCivilite("DOCTEUR!")); // the same once cut
    EXPECT_EQ(NombreDeCivilites(), 6u);

    ASSERT_TRUE(ChercherRegimeParLibelle("Interne"));
    EXPECT_FALSE(ModifierLibelleLongRegimeCourant("EXTERNE"));
    EXPECT_EQ(LibelleLongRegimeCourant(), "Interne");
    // Unlike labels, GEP codes may repeat. "Interne" receives the code first, so the search below
    // cannot be answering by order of assignment.
    EXPECT_TRUE(ModifierCodeGEPRegimeCourant("2"));
    ASSERT_TRUE(ChercherRegimeParLibelle("Externe"));
    EXPECT_TRUE(ModifierCodeGEPRegimeCourant("2"));
    ASSERT_TRUE(ChercherRegimeParCodeGEP("2"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableRegime)), RegimeDIdent(2)); // the first in label order

    // An empty town name is refused on all three routes: creation, find-or-create (which returns
    // 0) and renaming.
    EXPECT_FALSE(CreerVille(""));
    EXPECT_EQ(TrouverOuCreerVille(""), 0u);
    const uint32_t paris = TrouverOuCreerVille("Paris");
    ASSERT_NE(paris, 0u);
    EXPECT_EQ(TrouverOuCreerVille("PARIS"), paris);
    EXPECT_EQ(cadre::Nombre(TableVille), 1u);
    EXPECT_FALSE(ModifierLibelleVille(paris, ""));
    // The number held in paris still designates the record after the rename, although its text is
    // now "Lyon".
    EXPECT_TRUE(ModifierLibelleVille(paris, "Lyon"));
    EXPECT_EQ(NomVille(paris), "Lyon");

    ASSERT_TRUE(CreerRegimeSortie("S1", ""));
    ASSERT_TRUE(CreerRegimeSortie("S2", "Sortie libre"));
    // The label is the code alone when the text is empty, otherwise code, dash and text. The
    // placeholder holds Ident 1, so the two records created here are 2 and 3.
    EXPECT_EQ(LibelleRegimeSortie(RegimeSortieDIdent(2)), "S1");
    EXPECT_EQ(LibelleRegimeSortie(RegimeSortieDIdent(3)), "S2 - Sortie libre");
    // A number without a record gives an empty text rather than a failure.
    EXPECT_EQ(LibelleRegimeSortie(99), "");
}

TEST_F(TablesReferenceTest, TownDeletionClearsItsUsersInOrder)
{
    std::vector<std::string> ordre;
    // Listed in another order than the one expected at the end, so that the result proves the
    // steps run by rank and not by registration.
    const std::pair<int32_t, const char*> etapes[] = {
        {RangSuppression::VilleInfosProfesseur, "infos professeur"},
        {RangSuppression::VilleResponsables, "responsables"},
        {RangSuppression::VilleElevesGEP, "élèves GEP"},
        {RangSuppression::VilleEleves, "élèves"},
    };
    // The steps write into ordre by reference and so must not run after the test returns; nom =
    // nom gives each step its own copy of the pointer.
    for (const auto& [rang, nom] : etapes)
        cadre::InscrireEtapeSuppression(TableVille, rang, [&ordre, nom = nom](uint32_t) { ordre.push_back(nom); });
    // This probe answers yes to the pupil use, which makes the town count as used below.
    cadre::InscrireSondeUtilisation(TableVille, 3, [](uint32_t) { return true; });
    const uint32_t ville = TrouverOuCreerVille("Nantes");
    ASSERT_TRUE(cadre::Chercher(TableVille, ville));
    // Being used does not block the deletion of a town, because the cascade clears its users
    // first.
    EXPECT_FALSE(VilleCouranteNonSupprimable());
    // Two uses are asked about and only the one whose probe said yes comes back.
    EXPECT_EQ(UtilisationsVilleCourante(Utilisation::VilleEleve | Utilisation::VilleResponsable),
              Utilisation::VilleEleve);
    EXPECT_TRUE(SupprimerVilleCourante(false));
    EXPECT_EQ(ordre, (std::vector<std::string>{"responsables", "élèves", "élèves GEP", "infos professeur"}));
    EXPECT_FALSE(VilleExiste(ville));
}

TEST_F(TablesReferenceTest, StatusDefaultsUsesAndDeletion)
{
    // The defaults lead index 4.
    ASSERT_TRUE(CreerStatut("Auxiliaire", StatutKindProvisoire, false));
    // Created after "Auxiliaire" but expected before it: behind the defaults, the index goes by
    // label.
    ASSERT_TRUE(CreerStatut("Agrégé", StatutKindDefinitif, false));
    std::vector<std::string> liste;
    cadre::Parcourir(TableStatut, 4, [&] {
        liste.push_back(LibelleStatutCourant());
        // Returning false lets the traversal go on; true would end it before the list is complete.
        return false;
    });
    EXPECT_EQ(liste, (std::vector<std::string>{"Définitif", "Provisoire", "Agrégé", "Auxiliaire"}));
    const uint32_t definitif = StatutDefinitifParDefaut();
    EXPECT_EQ(LibelleStatut(definitif), "Définitif");
    EXPECT_EQ(LibelleStatut(StatutProvisoireParDefaut()), "Provisoire");
    // Number 0, no status at all, passes as both definitive and provisional.
    EXPECT_TRUE(StatutDefinitif(0));
    EXPECT_TRUE(StatutProvisoire(0));
    EXPECT_FALSE(StatutProvisoire(definitif));

    ASSERT_TRUE(cadre::Chercher(TableStatut, definitif));
    // A default status refuses a new label, a new kind and an unforced deletion.
    EXPECT_FALSE(ModifierLibelleStatutCourant("Titulaire"));
    EXPECT_FALSE(ModifierStatutStatutCourant(StatutKindProvisoire));
    EXPECT_FALSE(SupprimerStatutCourant(false));
    EXPECT_EQ(UtilisationsStatutCourant(Utilisation::StatutParDefaut), Utilisation::StatutParDefaut);
    EXPECT_EQ(TexteStatutCourant(), "Définitif");
    EXPECT_EQ(TexteDefautCourant(), "Vrai");

    // The teacher unit's step moves the teachers of a deleted status to the default definitive one.
    std::vector<uint32_t> deplaces;
    cadre::InscrireEtapeSuppression(TableStatut, RangSuppression::StatutProfesseurs,
                                    [&](uint32_t) { deplaces.push_back(StatutDefinitifParDefaut()); });
    cadre::InscrireSondeUtilisation(TableStatut, 2, [](uint32_t) { return false; });
    ASSERT_TRUE(ChercherStatutParLibelle("Auxiliaire"));
    // The status is unused, yet the step still runs during the deletion, as the single entry in
    // deplaces shows.
    EXPECT_FALSE(StatutCourantUtilise());
    EXPECT_TRUE(SupprimerStatutCourant(false));
    EXPECT_EQ(deplaces, std::vector<uint32_t>{definitif});
    // The mask picks the parts of a dump: the three low bits are the number, position and Ident,
    // left out here, and the next bits are the table's own fields.
    EXPECT_EQ(TracerStatut(definitif, 0b111000), "Statut : Libelle = 'Définitif'; Statut = 'Définitif'; Defaut = 'Vrai';");
    // An unknown number gives its message even with an empty mask; the last argument is the
    // indent, two spaces here.
    EXPECT_EQ(TracerStatut(77, 0, "", 2), "  Statut N°77 inconnu");
    EXPECT_TRUE(VerifierTableStatut(true, true));
}

TEST_F(TablesReferenceTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(ChercherRegimeParLibelle("Interne"));
    ASSERT_TRUE(ModifierLibelleCourtRegimeCourant("INT"));
    ASSERT_TRUE(ModifierCodeGEPRegimeCourant("2"));
    // A grid the file can hold: its reading refuses sizes out of bounds.
    InfosBase().NombreJours = 5;
    InfosBase().NombreHeuresParJour = 10;
    InfosBase().NombrePlacesParHeure = 2;
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The whole 60-byte record: Ident 3 at 0, then each text as a length byte and its characters,
    // at 4, 45 and 56. The bytes after each text must be zero, so remains of an earlier, longer
    // text would fail the comparison.
    std::vector<uint8_t> attendu(60, 0);
    attendu[0] = 3;
    attendu[4] = 7;
    std::memcpy(&attendu[5], "Interne", 7);
    attendu[45] = 3;
    std::memcpy(&attendu[46], "INT", 3);
    attendu[56] = 1;
    attendu[57] = '2';
    // Sought anywhere in the image, so the test does not depend on where the table falls in the
    // file.
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // The tables are emptied first, so what is checked next can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreRegimes(), 4u);
    // Searching by Ident 3 also proves that Idents survive the trip through the file.
    ASSERT_TRUE(ChercherRegimeParIdent(3));
    EXPECT_EQ(LibelleCourtRegimeCourant(), "INT");
    EXPECT_EQ(CodeGEPRegimeCourant(), "2");
    EXPECT_EQ(NombreDeCivilites(), 5u);
    EXPECT_EQ(LibelleCivilite(CiviliteDIdent(2)), TraduireCle("WinCivilite/DefautM"));
    EXPECT_TRUE(rapports.empty());
}

TEST_F(TablesReferenceTest, MergeJoinsRecordsOfTheSameText)
{
    const uint32_t nantes = TrouverOuCreerVille("Nantes");
    ASSERT_TRUE(CreerVille("Brest"));
    const int32_t autre = Slot + 1;
    {
        // The second base is current only inside these braces; the merge below needs the first one
        // current again.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerVille("NANTES"));
        ASSERT_TRUE(CreerVille("Rennes"));
        ASSERT_TRUE(CreerRegime("Externat"));
    }
    // The tables' own merge, without the merge command's phases around it.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // "Nantes" and "Brest", plus "Rennes" from the other base; "NANTES" joins "Nantes" because
    // case is ignored.
    EXPECT_EQ(cadre::Nombre(TableVille), 3u);
    uint32_t v = 1; // "NANTES" in the other base
    // The translation rewrites v in place, from the other base's number to the one of the joined
    // record here.
    ASSERT_TRUE(AppliquerTranslation(v, ContexteTable("VILLE")));
    EXPECT_EQ(v, nantes);
    // The four defaults of both bases join by text and "Externat" alone is added.
    EXPECT_EQ(NombreRegimes(), 5u);
    EXPECT_EQ(NombreDeCivilites(), 5u);
}

// Packs labels as the older files hold them: 26 bytes each, a length byte then the text, padded
// with zeros. Nothing is cut here, so a label must fit in 25 bytes.
std::vector<uint8_t> Libelles26(std::initializer_list<const char*> libelles)
{
    std::vector<uint8_t> o;
    for (const char* l : libelles) {
        uint8_t r[26] = {};
        r[0] = uint8_t(std::strlen(l));
        std::memcpy(r + 1, l, std::strlen(l));
        o.insert(o.end(), r, r + 26);
    }
    return o;
}

TEST_F(TablesReferenceTest, OlderBaseReaders)
{
    // The readers choose the record layout from this major version: 26-byte records below 10,
    // 32-byte ones from 10.
    EnteteBaseCourante().Majeure = 9;
    // Before 10: the labels alone, new Idents, ranks translated; a duplicate is skipped and reported.
    std::vector<uint8_t> octets = Libelles26({"Cit\xE9 scolaire", "LYC\xC9" "E", "EREA"});
    octets[0] = 255;                 // a length above the field is cut to it
    TFluxAncienFormat flux(octets);
    const uint32_t compte = cadre::Nombre(TableGenreEtablissement);
    LireGenresEtablissementBaseAncienne(flux, 3, true);
    EXPECT_EQ(flux.Reste(), 0u);
    // "Cité scolaire" and "EREA" enter; "LYCÉE" meets the default "Lycée" and is skipped.
    EXPECT_EQ(cadre::Nombre(TableGenreEtablissement), compte + 2);
    EXPECT_EQ(rapports, std::vector<std::string>{"GENREETABLISSEMENT 3/2"});
    // The skipped label still uses up rank 2, so "EREA" is reached by rank 3; otherwise references
    // in the old file would point one record off.
    uint32_t rang3 = 3;
    ASSERT_TRUE(AppliquerTranslation(rang3, ContexteTable("GENREETABLISSEMENT")));
    EXPECT_EQ(LibelleGenreEtablissement(rang3), "EREA");
    uint32_t rang1 = 1;
    ASSERT_TRUE(AppliquerTranslation(rang1, ContexteTable("GENREETABLISSEMENT")));
    // The length 255 became 25, so the label carries its padding zeros. In UTF-8 "Cité scolaire"
    // takes 14 bytes, and the fifteenth compared is the first of those zeros.
    EXPECT_EQ(LibelleGenreEtablissement(rang1).substr(0, 15), std::string("Cité scolaire") + '\0');

    // A count beyond what remains is refused before anything is read.
    TFluxAncienFormat court(octets);
    // Four records of 26 bytes need 104 and the stream holds 78.
    EXPECT_THROW(LireFonctionsProfBaseAncienne(court, 4, true), EReadVokError);
    EXPECT_EQ(court.Reste(), octets.size());
    // This flag is shared state, put back to false before the readings that follow.
    ErreurChargement() = false;
    // Without the flag the records are passed over.
    TFluxAncienFormat passe(octets);
    LireFonctionsProfBaseAncienne(passe, 3, false);
    // Passing over must consume the bytes too, or the next table of a file would be read from the
    // wrong place.
    EXPECT_EQ(passe.Reste(), 0u);
    EXPECT_EQ(cadre::Nombre(TableFonctionProf), 0u);

    // From 10: 32-byte records keep their Ident.
    EnteteBaseCourante().Majeure = 10;
    std::vector<uint8_t> recents(32, 0);
    recents[0] = 40;
    recents[4] = 8;
    std::memcpy(&recents[5], "ENSEIGNT", 8);
    TFluxAncienFormat flux32(recents);
    LireFonctionsProfBaseAncienne(flux32, 1, true);
    EXPECT_EQ(LibelleFonctionProf(FonctionProfDIdent(40)), "ENSEIGNT");
    ASSERT_TRUE(CreerFonctionProf("Autre"));
    // Reading Ident 40 moves the table's counter along, so the next record gets 41 and cannot
    // collide with one that was read.
    EXPECT_EQ(IdentFonctionProf(FonctionProfDIdent(41)), 41u);

    // Civilities of a base before 10: the defaults, numbered 1..n by translation.
    RecreerToutesLesTables();
    EnteteBaseCourante().Majeure = 9;
    // Starts again from empty translations, so the ranks checked below come from this reading
    // alone.
    DetruireTranslations();
    InitialiserTranslations();
    // With no bytes and a count of 0, the five civilities can only be made by the reader itself.
    TFluxAncienFormat rien(std::span<const uint8_t>{});
    LireCivilitesAncienneVersion(rien, 0, true);
    EXPECT_EQ(NombreDeCivilites(), 5u);
    for (uint32_t rang = 1; rang <= 5; ++rang) {
        uint32_t n = rang;
        ASSERT_TRUE(AppliquerTranslation(n, ContexteTable("CIVILITE")));
        EXPECT_EQ(n, rang);
    }
}

TEST_F(TablesReferenceTest, DumpsOfTheReferenceTables)
{
    EXPECT_EQ(TracerCivilite(2, 0b1111), "Civilité : N°2; Position =        0; Ident = 2; Libelle = 'M.';");
    EXPECT_EQ(TracerCivilite(9, 0b1111, "", 4), "    Civilite N°9 inconnu");
    EXPECT_EQ(TracerRegime(RegimeDIdent(2), 0b111000), "Regime : LibelleLong = 'Externe'; LibelleCourt = ''; CodeGEP = '';");
    EXPECT_EQ(TracerVille(3, 0, "x"), "Ville N°3 inconnu x");
    // Record 1 exists, so an empty mask leaves just the table's name and the text passed by the
    // caller.
    EXPECT_EQ(TracerGenreEtablissement(1, 0, "x"), "GenreEtablissement x");
}

} // namespace test_tables_reference
