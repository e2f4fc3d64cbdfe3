#include "platform/LectureBornee.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

using vok::test::DossierTemporaire;

// A file is read whole up to the bound and refused beyond it; the caller can tell a missing file (a
// settings file not written yet) from one it must not use.
TEST(LectureBornee, LitJusquALaBorneEtDitPourquoiElleRefuse)
{
    DossierTemporaire dossier;
    vok::test::EcrireFichier(dossier / "dix", std::string("0123456789"));
    std::filesystem::create_directory(dossier / "dossier");
    const struct {
        const char* Nom;
        uintmax_t Borne;
        EtatLecture Etat;
    } cas[] = {
        {"dix", 10, EtatLecture::Lu},
        {"dix", 9, EtatLecture::TropGrand},
        {"absent", 10, EtatLecture::Absent},
        {"dossier", 10, EtatLecture::Illisible},
    };
    for (const auto& c : cas) {
        EtatLecture etat = EtatLecture::Lu;
        const auto texte = LireFichierBorne(dossier / c.Nom, c.Borne, &etat);
        EXPECT_EQ(etat, c.Etat) << c.Nom << " " << c.Borne;
        EXPECT_EQ(texte.has_value(), c.Etat == EtatLecture::Lu) << c.Nom;
    }
    EXPECT_EQ(LireFichierBorne(dossier / "dix", 10).value_or(""), "0123456789");
}

// A settings text is UTF-8 without a NUL byte; anything else is refused whole.
TEST(LectureBornee, UnTexteEstDeLUtf8SansOctetNul)
{
    const struct {
        std::string Octets;
        bool Texte;
    } cas[] = {
        {"", true},
        {"adresse=https://exemple.fr\r\n", true},
        {"Élève « ü » \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {std::string("a\0b", 3), false},
        {"\xE9t\xE9", false},          // Latin-1
        {"\xC3", false},               // cut sequence
        {"\xC0\xAF", false},           // overlong '/'
        {"\xE0\x80\xAF", false},       // overlong, three bytes
        {"\xED\xA0\x80", false},       // surrogate
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
        {"\x80", false},               // continuation alone
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstUnTexte(c.Octets), c.Texte) << ::testing::PrintToString(c.Octets);
    DossierTemporaire dossier;
    vok::test::EcrireFichier(dossier / "binaire", std::string("cle=1\n\0", 7));
    EtatLecture etat = EtatLecture::Lu;
    EXPECT_FALSE(LireTexteBorne(dossier / "binaire", 100, &etat));
    EXPECT_EQ(etat, EtatLecture::PasUnTexte);
    vok::test::EcrireFichier(dossier / "texte", std::string("cle=1\n"));
    EXPECT_EQ(LireTexteBorne(dossier / "texte", 100, &etat).value_or(""), "cle=1\n");
    EXPECT_EQ(etat, EtatLecture::Lu);
}
