/*
 * Serves pictures by class and name from one case-insensitive cache, filling a missing entry from
 * its registered job or, without one, from the resources. CreerImagesLettres registers the jobs
 * that write a translated letter on a base picture, and each runs only when its picture is asked
 * for. ImageRessource and the state colours reach the application through hooks, and fall back on
 * direct loading and the ordinary colours while these are unset. Cached pictures are not checked
 * against the colour mode, so a change of mode has to be followed by OublierImagesDaltoniennes.
 */
#include "controls/base/ImagesApplication.h"

#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* ImagesDaltoniennes[] = {
    "AbsProfMotifAdministratif", "AbsProfMotifPersonnel", "CoursExportSVCours", "CoursExportSVCours&Service",
    "CoursExportSVCours&ServiceRouge", "CoursExportSVCoursRouge", "CoursExportSTSExportable",
    "CoursExportSTSNonExportable", "CoursPerso", "CoursPersoFils", "CoursPersoFilsMalPrecise",
    "CoursPersoMalPrecise", "DiagFicheCoursDemiIndispo", "DiagFicheCoursDemiIndispoOptionnelle",
    "DiagFicheCoursDemiVoeu", "DiagFicheCoursIndispo", "DiagFicheCoursIndispoOptionnelle", "DiagFicheCoursVoeu",
    "EtatEnEchec", "i+Rouge", "i+Vert", "PinceauBleu", "PinceauBleuClair", "PinceauMagenta", "PinceauOrange",
    "PinceauRouge", "PinceauVert", "PinceauViolet", "RencontrePasDeRencontre", "RencontrePrioritaire",
    "RencontreSouhaitee", "VerrouRouge", "VerrouRougeBarre", "VerrouRougePetit", "VerrouVert", "VerrouVertBarre",
    "VerrouVertPetit"};

// CleLettre is the translation key of the text, Base the picture it is written on and Nom the name
// the result is served under. Where Nom equals Base, as for DiagFicheCoursOrange, the lettered
// picture hides the plain one in the cache; DiagFicheCoursOrangeGaranti uses the same base but
// keeps an entry of its own.
struct ImageLettre {
    const char* CleLettre;
    const char* Base;
    const char* Nom;
    TColor Couleur;
    int32_t Taille;
};

// Each Nom must stay unique here: a second row with the same one would replace the first row's
// job.
constexpr ImageLettre ImagesLettres[] = {
    {"LettreBitmapVariable", "CoursVariable", "CoursVariable", clWhite, 9},
    {"LettreBitmapFixe", "CoursFixe", "CoursFixe", clWhite, 9},
    {"LettreBitmapAdministratif", "AbsProfMotifAdministratif", "AbsProfMotifAdministratif", clWhite, 7},
    {"LettreBitmapPersonnel", "AbsProfMotifPersonnel", "AbsProfMotifPersonnel", clWhite, 7},
    {"LettreBitmapQuinzaine", "DiagFicheCoursRouge", "DiagFicheCoursRouge", clWhite, 7},
    {"LettreBitmapJoursEcourtesGarantis", "DiagFicheCoursOrange", "DiagFicheCoursOrange", clBlack, 7},
    {"LettreBitmapMHRessource", "DiagFicheCoursJaune", "DiagFicheCoursJaune", clBlack, 7},
    {"LettreBitmapGarantie", "DiagFicheCoursOrange", "DiagFicheCoursOrangeGaranti", clBlack, 7},
    {"LettreBitmapJournee", "DiagFicheCoursViolet", "DiagFicheCoursViolet", clWhite, 7},
    {"LettreBitmapSuccession", "DiagFicheCoursBleuClair", "DiagFicheCoursBleuClairSucc", clBlack, 7},
    {"LettreBitmapIncompatibilite", "DiagFicheCoursBleuClair", "DiagFicheCoursBleuClairIncomp", clBlack, 7},
    {"LettreBitmapRecreation", "DiagFicheCoursMarron", "DiagFicheCoursMarron", clWhite, 7},
    {"LettreBitmapMHmatiere", "DiagFicheCoursBleuClair", "DiagFicheCoursBleuClairMHM", clBlack, 7},
    {"LettreBitmapPoids", "DiagFicheCoursVert", "DiagFicheCoursVert", clWhite, 7},
    {"LettreBitmapSite", "DiagFicheCoursRose", "DiagFicheCoursRose", clWhite, 7},
    {"LettreBitmapDemiPension", "DiagFicheCoursMarron", "DiagFicheCoursMarronDemiPension", clWhite, 7},
    {"LettreBitmapPrioritaire", "RencontrePrioritaire", "RencontrePrioritaire", clBlack, 9},
    {"LettreBitmapSouhaitee", "RencontreSouhaitee", "RencontreSouhaitee", clBlack, 9},
    {"LettreBitmapFacultative", "RencontreFacultative", "RencontreFacultative", clBlack, 9},
    {"LettreBitmapAbsence", "DiagFicheCoursRouge", "DiagFicheCoursAbsence", clWhite, 7},
    {"LettreBitmapJourFerie", "DiagFicheCoursBlanc", "DiagFicheCoursJourFerie", clBlack, 9},
};

TColor SelonOption(TColor sans, TColor avec)
{
    // Asked at each call, so a change of the option shows at the next request; an unset hook
    // counts as the option being off.
    const auto& option = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return option && option() ? avec : sans;
}

} // namespace

bool TImagesApplication::SansCasse::operator()(const std::string& a, const std::string& b) const
{
    // The cast matters because std::tolower is undefined for the negative values that accented
    // bytes give where char is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

TImagesApplication::TImagesApplication() = default;
TImagesApplication::~TImagesApplication() = default;

std::string TImagesApplication::CleImage(const std::string& nom, TClasseGraphique classe)
{
    return std::string(NomClasseGraphique(classe)) + "-#" + nom;
}

QImage TImagesApplication::Image(TClasseGraphique classe, const std::string& nom, bool copie)
{
    const std::string cle = CleImage(nom, classe);
    auto it = FCache.find(cle);
    if (it == FCache.end()) {
        // The job comes before the resource of the same name; otherwise a picture whose Nom is
        // also its Base would come out without its letter.
        const auto traitement = FTraitements.find(cle);
        QImage image = traitement != FTraitements.end() ? traitement->second->Executer()
                                                        : ChargerImageRessource(classe, nom);
        // The result is stored as it comes, an empty one included, and served until its entry is
        // dropped.
        it = FCache.emplace(cle, std::move(image)).first;
    }
    return copie ? it->second.copy() : it->second;
}

void TImagesApplication::DeclarerImagesDaltoniennes()
{
    for (const char* nom : ImagesDaltoniennes)
        DeclarerVarianteDaltonien(TClasseGraphique::Png, nom);
}

void TImagesApplication::CreerImagesLettres()
{
    for (const ImageLettre& l : ImagesLettres) {
        const std::string cle = CleImage(l.Nom, TClasseGraphique::Png);
        // The text is translated here, not when the picture is drawn, so a change of language
        // needs another call; the assignment frees the former job of that key.
        FTraitements[cle] = std::make_unique<TTraitementImageEcriture>(
            TClasseGraphique::Png, l.Base, QString::fromStdString(TraduireCle(l.CleLettre)), QStringLiteral("Arial"),
            l.Taille, l.Couleur, fsGras);
        // A picture read before, without its letter or with another language's, is drawn again.
        FCache.erase(cle);
    }
}

void TImagesApplication::LibererTraitementsImages()
{
    // Pictures already drawn stay in the cache, but a lettered one asked for later is looked up in
    // the resources under its Nom.
    FTraitements.clear();
}

void TImagesApplication::OublierImagesDaltoniennes()
{
    // A dropped picture that still has a job, such as RencontrePrioritaire, is drawn again by it
    // at the next request.
    std::erase_if(FCache, [](const auto& entree) { return EstVarianteDeclaree(entree.first); });
}

bool TImagesApplication::EnCache(const std::string& cle) const
{
    return FCache.count(cle) != 0;
}

CrochetsImagesApplication& CrochetsDesImagesApplication()
{
    // Built at the first call, so hooks can be set whatever the order in which static objects are
    // initialised.
    static CrochetsImagesApplication crochets;
    return crochets;
}

QImage ImageRessource(const std::string& nom, TClasseGraphique classe, bool copie)
{
    const auto& images = CrochetsDesImagesApplication().Images;
    // Without the hook nothing is cached, no letter job is consulted and copie changes nothing.
    return images ? images().Image(classe, nom, copie) : ChargerImageRessource(classe, nom);
}

// With the option on, shades merge: the three reds and CouleurCoursNormal give 0x000099, the three
// greens 0x00CC00, the two oranges and CouleurJaune 0x00CCFF.
TColor CouleurRouge() { return SelonOption(0x0000FF, 0x000099); }
TColor CouleurVerte() { return SelonOption(0x008000, 0x00CC00); }
TColor CouleurOrange() { return SelonOption(0x00BFFF, 0x00CCFF); }
TColor CouleurRougeFoncee() { return SelonOption(0x2E31A7, 0x000099); }
TColor CouleurVerteFoncee() { return SelonOption(0x305A2E, 0x00CC00); }
TColor CouleurOrangeFoncee() { return SelonOption(0x00A6DD, 0x00CCFF); }
TColor CouleurRougeVive() { return SelonOption(0x0000FF, 0x000099); }
TColor CouleurVerteVive() { return SelonOption(0x00FF00, 0x00CC00); }
TColor CouleurJaune() { return SelonOption(0x00FFFF, 0x00CCFF); }
TColor CouleurCoursNormal() { return SelonOption(0x0000FF, 0x000099); }
TColor CouleurCoursPermanence() { return SelonOption(0xFF0000, 0xFF9900); }
