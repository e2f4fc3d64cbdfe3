/*
 * Checks the AHE records: their byte layouts for different base versions, the test for an
 * indeterminate one, their uses and the hooks through which the editor creates, lists, changes and
 * deletes them. Records are made through those same hooks, then searched by number so that the
 * functions on the current AHE can be asked about them. Byte images are put together by hand from
 * length-prefixed texts and compared with what the table reads or writes.
 */
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "lists/NomenclaturesEditables.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_ahe {

class WinAHETest : public vok::test::EcolePlacement {
protected:
    // Creer fills article with the new record's number, which is returned. On a refusal, existant
    // receives the genre of the record already holding the pair.
    static uint32_t AHE(const std::string& code, const std::string& libelle, uint8_t genre = 0, bool gep = false)
    {
        TypeAHE t;
        t.Code = code;
        t.Libelle = libelle;
        t.LibelleLong = libelle + " long";
        t.Genre = genre;
        t.DepuisGEP = gep;
        uint32_t article = 0;
        uint8_t existant = 0;
        EXPECT_TRUE(CrochetsDesTypesAHE().Creer(t, article, existant)) << code << " " << libelle;
        return article;
    }
    // A text field is one length byte, the characters, then zeros up to largeur. "ABCD" in 5 bytes
    // is 4, A, B, C, D, so a text may have at most largeur - 1 bytes; nothing here checks it.
    static std::vector<uint8_t> Texte(const std::string& t, size_t largeur)
    {
        std::vector<uint8_t> o(largeur, 0);
        o[0] = uint8_t(t.size());
        std::copy(t.begin(), t.end(), o.begin() + 1);
        return o;
    }
    static void Poser(std::vector<uint8_t>& o, size_t position, const std::vector<uint8_t>& champ)
    {
        std::copy(champ.begin(), champ.end(), o.begin() + long(position));
    }
};

TypeVersion Version(uint32_t majeure, uint32_t mineure, uint32_t revision)
{
    TypeVersion v{};
    v.Majeure = majeure;
    v.Mineure = mineure;
    v.Revision = revision;
    return v;
}

TEST_F(WinAHETest, TheTwoLayoutsByTheFourPartVersion)
{
    const uint32_t n = AHE("ABCD", "HEURES", GenreAHEPrevision::Academie, true);
    std::vector<uint8_t> actuel(64, 0);
    // In the long layout the fields follow each other: identifier 0 to 3, code from 4, label from
    // 4 + 5 = 9, long label from 9 + 11 = 20, then 20 + 41 = 61 for the genre and 62 for the GEP
    // flag. Byte 63 stays zero.
    octets::PutU32(&actuel[0], IdentAHE(n));
    Poser(actuel, 4, Texte("ABCD", 5));
    Poser(actuel, 9, Texte("HEURES", 11));
    Poser(actuel, 20, Texte("HEURES long", 41));
    actuel[61] = 1;
    actuel[62] = 1;
    std::vector<uint8_t> ecrit(64, 0);
    ASSERT_TRUE(cadre::Chercher(TableAHE, n));
    cadre::EcrireArticle(TableAHE, *cadre::Etat(TableAHE), AHECourant(), ecrit.data());
    EXPECT_EQ(ecrit, actuel);

    std::vector<uint8_t> court(64, 0);
    octets::PutU32(&court[0], 9);
    // The short layout has a code field of 4 bytes instead of 5, so each later field moves down by
    // one: 8, 19, 60 and 61.
    Poser(court, 4, Texte("ARA", 4));
    Poser(court, 8, Texte("INDET", 11));
    Poser(court, 19, Texte("Indéterminé", 41));
    court[60] = 1;
    court[61] = 1;
    struct Cas {
        TypeVersion version;
        bool codeCourt;
    };
    // The limit is not one point on the version line: the long code begins at 12.0.9 and again at
    // 13.0.2, while 13.0.0 and 13.0.1 are short although they come after 12.0.9. 12.5.0 is long
    // with revision 0, so the minor number counts before the revision.
    for (const Cas& c : {Cas{Version(12, 0, 8), true}, Cas{Version(13, 0, 1), true}, Cas{Version(13, 0, 0), true},
                         Cas{Version(12, 0, 9), false}, Cas{Version(13, 0, 2), false}, Cas{Version(11, 5, 0), true},
                         Cas{Version(12, 5, 0), false}}) {
        const cadre::Disposition& l = DispositionAHEPourVersion(c.version);
        TAHE lu{};
        ASSERT_TRUE(cadre::LireArticle(TableAHE, *cadre::Etat(TableAHE), l, c.codeCourt ? court.data() : actuel.data(),
                                       &lu, 0));
        const std::string attendu = c.codeCourt ? "ARA" : "ABCD";
        EXPECT_EQ(std::string(cadre::OctetsTexte(&lu, offsetof(TAHE, Code), 5)), attendu)
            << c.version.Majeure << "." << c.version.Revision;
        // Genre and flag lie behind all the texts, so a layout one byte off would read them from
        // the wrong place.
        EXPECT_EQ(lu.Genre, 1);
        EXPECT_EQ(lu.DepuisGEP, 1);
    }

    // The 58-byte records of the single streams before version 10, without Ident.
    std::vector<uint8_t> flux(58, 0);
    Poser(flux, 0, Texte("INDET", 11));
    Poser(flux, 11, Texte("Long", 41));
    // The old stream puts the code after both labels, at 11 + 41 = 52, and the genre behind its 4
    // bytes, at 56.
    Poser(flux, 52, Texte("ARE", 4));
    flux[56] = 1;
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat lecture(flux);
    LireAHESequentiel(lecture, 1, true);
    // Puts the program's own version back in the header, which was set to 9 just for the old
    // stream.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    ASSERT_TRUE(ChercherAHEParCodeEtLibelle("ARE", "INDET"));
    EXPECT_EQ(AHECourant()->Genre, 1);
    EXPECT_EQ(LibelleLongAHECourant(), "Long");
    EXPECT_TRUE(AHECourantIndetermine());
}

TEST_F(WinAHETest, IndeterminateAHE)
{
    struct Cas {
        const char* code;
        const char* libelle;
        bool indetermine;
    };
    // Both parts must match exactly, capitals included: ARA or ARE as code and INDET as label.
    for (const Cas& c : {Cas{"ARA", "INDET", true}, Cas{"ARE", "INDET", true}, Cas{"ARB", "INDET", false},
                         Cas{"ARA", "indet", false}, Cas{"ara", "INDET", false}}) {
        ASSERT_TRUE(cadre::Chercher(TableAHE, AHE(c.code, c.libelle)));
        EXPECT_EQ(AHECourantIndetermine(), c.indetermine) << c.code << " " << c.libelle;
        // Each record goes before the next case, since a pair differing only by case counts as a
        // duplicate: ARA with "indet" would be refused while ARA with "INDET" is there.
        ASSERT_TRUE(SupprimerAHECourant(true));
    }
}

TEST_F(WinAHETest, UsesConversionAndTheEditorsHooks)
{
    const uint32_t gep = AHE("G1", "GEP", GenreAHEPrevision::Academie, true);
    const uint32_t main = AHE("M1", "MAIN", GenreAHEPrevision::Academie, false);
    EXPECT_TRUE(EtapeConversionInstallee(EtapeConversion::AHE));
    // Only the record marked as coming from GEP changes genre; the other keeps Academie.
    RemettreAHEGEPEnEtablissement();
    ASSERT_TRUE(cadre::Chercher(TableAHE, gep));
    EXPECT_EQ(AHECourant()->Genre, GenreAHEPrevision::Etablissement);
    EXPECT_EQ(UsagesAHECourant(0xFF), UsageAHE::DepuisGEP);
    EXPECT_TRUE(AHECourantProtege());
    EXPECT_EQ(TexteGenreAHECourant(), TraduireCle("WinAHE/Etablissement"));
    ASSERT_TRUE(cadre::Chercher(TableAHE, main));
    EXPECT_EQ(AHECourant()->Genre, GenreAHEPrevision::Academie);
    EXPECT_FALSE(AHECourantProtege());
    // A teacher holding it protects it.
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, main, 1.0 / 24));
    ASSERT_TRUE(cadre::Chercher(TableAHE, main));
    EXPECT_EQ(UsagesAHECourant(UsageAHE::RelationsProfesseurs), UsageAHE::RelationsProfesseurs);
    EXPECT_TRUE(AHECourantProtege());
    // The search takes the AHE first and the teacher second, the reverse of the add above.
    ASSERT_TRUE(ChercherRelationProfAHE(main, prof1));
    ASSERT_TRUE(SupprimerRelationProfAHECourante());

    // A second pair equal but for case is refused, with the genre of the one there.
    const CrochetsTypesAHE& k = CrochetsDesTypesAHE();
    TypeAHE double_;
    double_.Code = "m1";
    double_.Libelle = "main";
    uint32_t article = 0;
    uint8_t existant = 0;
    EXPECT_FALSE(k.Creer(double_, article, existant));
    EXPECT_EQ(existant, GenreAHEPrevision::Academie);
    // The editor gives no code: the label alone then makes the pair.
    TypeAHE sansCode;
    sansCode.Libelle = "SOUTIEN";
    sansCode.LibelleLong = "SOUTIEN SCOLAIRE";
    EXPECT_TRUE(k.Creer(sansCode, article, existant));
    sansCode.LibelleLong = "AUTRE";
    // With no code the same label is enough for a duplicate; a different long label does not make
    // it a new pair.
    EXPECT_FALSE(k.Creer(sansCode, article, existant));
    const std::vector<TypeAHE> academie = k.Types(GenreAHEPrevision::Academie);
    // Only M1 is left in this genre, because G1 was moved to Etablissement above.
    ASSERT_EQ(academie.size(), 1u);
    EXPECT_EQ(academie[0].Code, "M1");
    // Both changes together would give G1 the pair of M1, so at least one must be refused; &&
    // skips the second when the first already was.
    EXPECT_FALSE(k.Modifier(gep, 0, "M1", existant) && k.Modifier(gep, 1, "MAIN", existant));
    EXPECT_TRUE(k.Modifier(main, 2, "Un autre libellé", existant));
    ASSERT_TRUE(k.Supprimer(main));
    EXPECT_FALSE(AHEExiste(main));
    EXPECT_TRUE(VerifierAHE(true, true));
    // An unknown number still gives a line of text, with the indent and the ending asked for.
    EXPECT_EQ(TracerAHE(999, 1, "x", 1), " AHE N°999 inconnu x");
}

} // namespace test_ahe
