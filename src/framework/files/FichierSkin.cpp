/*
 * Turns the bytes of a skin file into a TContenuSkin and back. Reading from disk goes through
 * LireFichierSkin, which loads the bytes and hands them to LireContenuSkin; that function walks
 * them once, front to back, and checks each length or count before sizing anything with it. The
 * first broken rule ends the walk through Refuser, which fills raison. EcrireContenuSkin lays down
 * the same fields in the same order without checking them, so a change of layout has to be made on
 * both sides.
 */
#include "framework/files/FichierSkin.h"

#include "framework/base/Octets.h"

#include <cstring>
#include <fstream>

namespace {

// Eight characters with no terminating zero, so it is compared and written with an explicit length
// of 8, not with string functions.
constexpr char Magique[8] = {'V', 'O', 'K', 'S', 'K', 'I', 'N', '\x1A'};

// Returns false in all cases, so a failed check can set the reason and leave in a single return
// statement.
bool Refuser(std::string& raison, const std::string& quoi, size_t position)
{
    raison = quoi + " (octet " + std::to_string(position) + ")";
    return false;
}

// Plain ASCII ranges keep the test independent of the locale; the bytes of an accented UTF-8
// letter are refused.
bool CaractereDeNom(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '_' || c == '.' || c == '&' || c == '#';
}

} // namespace

// After a refusal contenu holds whatever had been read so far, so it is usable only when the
// result is true.
bool LireContenuSkin(std::span<const uint8_t> octets, TContenuSkin& contenu, std::string& raison)
{
    contenu = TContenuSkin();
    if (octets.size() > TailleMaxFichierSkin)
        return Refuser(raison, "fichier trop grand", TailleMaxFichierSkin);
    octets::ByteReader lecteur(octets);
    char magique[8];
    if (!lecteur.Bytes(magique, 8) || std::memcmp(magique, Magique, 8) != 0)
        return Refuser(raison, "ce n'est pas un fichier d'apparence", 0);
    uint32_t version = 0;
    if (!lecteur.U32(version))
        return Refuser(raison, "version absente", lecteur.Position());
    if (version != VersionFichierSkin)
        return Refuser(raison, "version " + std::to_string(version) + " inconnue", 8);
    for (TColor& couleur : contenu.Couleurs.Couleurs) {
        const size_t position = lecteur.Position();
        uint32_t valeur = 0;
        if (!lecteur.U32(valeur))
            return Refuser(raison, "couleurs incomplètes", position);
        // The top byte must be zero: 0x00FFFFFF passes, 0x01000000 is refused.
        if (valeur > 0xFFFFFFu)
            return Refuser(raison, "couleur invalide", position);
        couleur = static_cast<TColor>(valeur);
    }
    uint8_t longueur = 0;
    if (!lecteur.U8(longueur))
        return Refuser(raison, "nom du jeu de couleurs absent", lecteur.Position());
    // The length byte is already consumed, so the position is stepped back by one: the reader
    // stands at 41 and the message says 40.
    if (longueur > LongueurMaxNomJeuSkin)
        return Refuser(raison, "nom du jeu de couleurs trop long", lecteur.Position() - 1);
    contenu.Couleurs.Nom.resize(longueur);
    if (!lecteur.Bytes(contenu.Couleurs.Nom.data(), longueur))
        return Refuser(raison, "nom du jeu de couleurs incomplet", lecteur.Position());
    uint32_t nombre = 0;
    if (!lecteur.U32(nombre))
        return Refuser(raison, "nombre d'images absent", lecteur.Position());
    // Tested before the reserve below, so a damaged count cannot ask for a huge allocation.
    if (nombre > NombreMaxImagesSkin)
        return Refuser(raison, "trop d'images", lecteur.Position() - 4);
    contenu.Images.reserve(nombre);
    for (uint32_t i = 0; i < nombre; ++i) {
        TImageFichierSkin image;
        const size_t debut = lecteur.Position();
        if (!lecteur.U8(longueur))
            return Refuser(raison, "image " + std::to_string(i + 1) + " absente", debut);
        if (longueur == 0 || longueur > LongueurMaxNomImageSkin)
            return Refuser(raison, "longueur du nom de l'image " + std::to_string(i + 1) + " invalide", debut);
        image.Nom.resize(longueur);
        if (!lecteur.Bytes(image.Nom.data(), longueur))
            return Refuser(raison, "nom de l'image " + std::to_string(i + 1) + " incomplet", debut + 1);
        for (char c : image.Nom)
            if (!CaractereDeNom(static_cast<unsigned char>(c)))
                return Refuser(raison, "caractère interdit dans le nom de l'image " + std::to_string(i + 1), debut + 1);
        const size_t positionTaille = lecteur.Position();
        uint32_t taille = 0;
        if (!lecteur.U32(taille))
            return Refuser(raison, "taille de l'image « " + image.Nom + " » absente", positionTaille);
        if (taille == 0 || taille > TailleMaxImageSkin)
            return Refuser(raison, "taille de l'image « " + image.Nom + " » invalide", positionTaille);
        // Checked before the resize, so a truncated file costs no allocation; it is also why the
        // result of Bytes below needs no test.
        if (!lecteur.Fits(taille))
            return Refuser(raison, "image « " + image.Nom + " » tronquée", positionTaille + 4);
        image.Png.resize(taille);
        lecteur.Bytes(image.Png.data(), taille);
        contenu.Images.push_back(std::move(image));
    }
    if (lecteur.Remaining() != 0)
        return Refuser(raison, "octets en trop après la dernière image", lecteur.Position());
    return true;
}

bool LireFichierSkin(const std::string& chemin, TContenuSkin& contenu, std::string& raison)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux)
        return Refuser(raison, "fichier illisible", 0);
    // One byte more than the limit: a larger file fills the buffer, and its size of limit plus one
    // makes LireContenuSkin refuse it.
    std::vector<uint8_t> octets(TailleMaxFichierSkin + 1);
    flux.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case, so
    // only bad() counts as an error.
    if (flux.bad())
        return Refuser(raison, "fichier illisible", 0);
    octets.resize(static_cast<size_t>(flux.gcount()));
    return LireContenuSkin(octets, contenu, raison);
}

std::vector<uint8_t> EcrireContenuSkin(const TContenuSkin& contenu)
{
    std::vector<uint8_t> sortie;
    octets::ByteWriter ecrivain(sortie);
    ecrivain.Bytes(Magique, 8);
    ecrivain.U32(VersionFichierSkin);
    // The mask clears the top byte, which the reader requires to be zero.
    for (TColor couleur : contenu.Couleurs.Couleurs)
        ecrivain.U32(static_cast<uint32_t>(couleur) & 0xFFFFFFu);
    // The length has a single byte here, hence the caller's duty to keep the name within
    // LongueurMaxNomJeuSkin.
    ecrivain.U8(static_cast<uint8_t>(contenu.Couleurs.Nom.size()));
    ecrivain.Bytes(contenu.Couleurs.Nom.data(), contenu.Couleurs.Nom.size());
    ecrivain.U32(static_cast<uint32_t>(contenu.Images.size()));
    for (const TImageFichierSkin& image : contenu.Images) {
        ecrivain.U8(static_cast<uint8_t>(image.Nom.size()));
        ecrivain.Bytes(image.Nom.data(), image.Nom.size());
        ecrivain.U32(static_cast<uint32_t>(image.Png.size()));
        ecrivain.Bytes(image.Png.data(), image.Png.size());
    }
    return sortie;
}
