/*
 * Checks the binary format of a skin file: writing gives exactly the expected bytes, reading gives
 * the same content back, and damaged input is refused with a reason and an octet position. The
 * 59-byte sample built by OctetsSkinExemple is the common base, and the damaged variants are made
 * by changing, removing or adding bytes in it. A last test goes through a real file to check the
 * size limit.
 */
#include "framework/files/FichierSkin.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A skin of two colours set apart and one picture of three bytes, as the layout's table lays it out.
std::vector<uint8_t> OctetsSkinExemple()
{
    std::vector<uint8_t> o = {'V', 'O', 'K', 'S', 'K', 'I', 'N', 0x1A, 1, 0, 0, 0};
    // Each colour is written low byte first: 0x00E5FFFE becomes FE FF E5 00. The seven colours
    // fill octets 12 to 39, after eight bytes of signature and four of version.
    for (uint32_t c : {0x00E5FFFEu, 0x00C2F2F1u, 0u, 0u, 0u, 0u, 0x000A6663u})
        for (int i = 0; i < 4; ++i)
            o.push_back(static_cast<uint8_t>(c >> (8 * i)));
    // The name length sits at octet 40, the image count at 43, the image's name length at 47, its
    // size at 52 and its data at 56 to 58. The damaged cases below rely on these positions.
    o.insert(o.end(), {2, 'O', 'l'});
    o.insert(o.end(), {1, 0, 0, 0});
    o.insert(o.end(), {4, 'B', 't', 'n', '+'});
    o.insert(o.end(), {3, 0, 0, 0, 0x89, 'P', 'N'});
    return o;
}

TEST(FichierSkin, TheLayoutIsWrittenByteForByteAndReadBack)
{
    TContenuSkin contenu;
    contenu.Couleurs.Couleurs = {0x00E5FFFE, 0x00C2F2F1, 0, 0, 0, 0, 0x000A6663};
    contenu.Couleurs.Nom = "Ol";
    contenu.Images.push_back({"Btn+", {0x89, 'P', 'N'}});
    EXPECT_EQ(EcrireContenuSkin(contenu), OctetsSkinExemple());

    TContenuSkin lu;
    std::string raison;
    // The assertion stops the test here on failure, since the checks that follow use what was
    // read.
    ASSERT_TRUE(LireContenuSkin(OctetsSkinExemple(), lu, raison)) << raison;
    EXPECT_EQ(lu.Couleurs, contenu.Couleurs);
    ASSERT_EQ(lu.Images.size(), 1u);
    EXPECT_EQ(lu.Images[0].Nom, "Btn+");
    EXPECT_EQ(lu.Images[0].Png, contenu.Images[0].Png);
}

// Each rule broken is refused with the check and where it failed.
TEST(FichierSkin, DamagedFilesAreRefusedWithTheirReason)
{
    // Bytes are overwritten in place and the size does not change, so the position plus the bytes
    // given must stay within the sample.
    const auto avec = [](size_t position, std::vector<uint8_t> octets) {
        auto o = OctetsSkinExemple();
        std::copy(octets.begin(), octets.end(), o.begin() + static_cast<std::ptrdiff_t>(position));
        return o;
    };
    auto tronque = OctetsSkinExemple();
    tronque.pop_back();
    auto enTrop = OctetsSkinExemple();
    enTrop.push_back(0);
    // The position reported is that of the field, not of the wrong byte: octet 15 is the top byte
    // of the first colour, which starts at 12. A count of 01 02 reads as 513 images, and a size of
    // 4 fails at 56 because only three bytes remain there.
    const struct {
        const char* Cas;
        std::vector<uint8_t> Octets;
        const char* Raison;
    } cas[] = {
        {"vide", {}, "ce n'est pas un fichier d'apparence (octet 0)"},
        {"magique", avec(0, {'X'}), "ce n'est pas un fichier d'apparence (octet 0)"},
        {"version", avec(8, {2}), "version 2 inconnue (octet 8)"},
        {"couleur", avec(15, {1}), "couleur invalide (octet 12)"},
        {"nom du jeu", avec(40, {41}), "nom du jeu de couleurs trop long (octet 40)"},
        {"nombre", avec(43, {0x01, 0x02}), "trop d'images (octet 43)"},
        {"nom vide", avec(47, {0}), "longueur du nom de l'image 1 invalide (octet 47)"},
        {"nom", avec(48, {'/'}), "caractère interdit dans le nom de l'image 1 (octet 48)"},
        {"taille nulle", avec(52, {0}), "taille de l'image « Btn+ » invalide (octet 52)"},
        {"taille", avec(52, {4}), "image « Btn+ » tronquée (octet 56)"},
        {"tronqué", tronque, "image « Btn+ » tronquée (octet 56)"},
        {"en trop", enTrop, "octets en trop après la dernière image (octet 59)"},
    };
    for (const auto& c : cas) {
        TContenuSkin lu;
        std::string raison;
        EXPECT_FALSE(LireContenuSkin(c.Octets, lu, raison)) << c.Cas;
        EXPECT_EQ(raison, c.Raison) << c.Cas;
    }
}

TEST(FichierSkin, AFileIsReadWithinItsBound)
{
    vok::test::DossierTemporaire dossier("vok_skin");
    const auto chemin = (dossier / "VOKSkin2007.skn").string();
    {
        const auto o = OctetsSkinExemple();
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before it is read.
        std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(o.data()),
                                                      static_cast<std::streamsize>(o.size()));
    }
    TContenuSkin lu;
    std::string raison;
    EXPECT_TRUE(LireFichierSkin(chemin, lu, raison)) << raison;
    EXPECT_FALSE(LireFichierSkin((dossier / "absent.skn").string(), lu, raison));
    EXPECT_EQ(raison, "fichier illisible (octet 0)");
    // One byte past the bound is refused before any picture is looked at.
    std::filesystem::resize_file(chemin, TailleMaxFichierSkin + 1);
    EXPECT_FALSE(LireFichierSkin(chemin, lu, raison));
    // 33554432 is 32 x 1024 x 1024. The file was lengthened without touching its start, so the
    // refusal can only come from its size.
    EXPECT_EQ(raison, "fichier trop grand (octet 33554432)");
}

} // namespace
