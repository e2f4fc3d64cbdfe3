#pragma once

#include "controls/gfx/ImagesRessources.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtGui/QImage>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

// The pictures the program draws from its resources, served through one cache, and the pictures built at
// start by writing a translated letter on a base picture. Pictures are values (QImage shares its pixels
// implicitly): whoever holds one keeps it whole whatever the cache drops.
class TImagesApplication {
public:
    TImagesApplication();
    ~TImagesApplication();
    TImagesApplication(const TImagesApplication&) = delete;
    TImagesApplication& operator=(const TImagesApplication&) = delete;

    // "<class name>-#<nom>".
    static std::string CleImage(const std::string& nom, TClasseGraphique classe);
    // The cached picture (built by its job or read from the resources the first time). With `copie`, a
    // picture of its own, equal to the cached one.
    QImage Image(TClasseGraphique classe, const std::string& nom, bool copie);
    // The 37 pictures that have a colour-blind variant.
    static void DeclarerImagesDaltoniennes();
    // The 21 letter pictures' jobs.
    void CreerImagesLettres();
    void LibererTraitementsImages();
    // Drops from the cache every picture that has a colour-blind variant, so that the next request reads
    // the variant of the mode in force.
    void OublierImagesDaltoniennes();

    bool EnCache(const std::string& cle) const;
    size_t NombreEnCache() const { return FCache.size(); }
    size_t NombreTraitements() const { return FTraitements.size(); }

private:
    struct SansCasse {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, QImage, SansCasse> FCache;
    std::map<std::string, std::unique_ptr<TTraitementImage>, SansCasse> FTraitements;
};

// The picture of that resource name through the application's cache.
QImage ImageRessource(const std::string& nom, TClasseGraphique classe = TClasseGraphique::Png, bool copie = false);

// The state colours (0x00BBGGRR), each with its variant while the colour-accessibility option is on.
TColor CouleurRouge();
TColor CouleurVerte();
TColor CouleurOrange();
TColor CouleurRougeFoncee();
TColor CouleurVerteFoncee();
TColor CouleurOrangeFoncee();
TColor CouleurRougeVive();
TColor CouleurVerteVive();
TColor CouleurJaune();
TColor CouleurCoursNormal();
TColor CouleurCoursPermanence();

// What the pictures reach of the application object, built after them.
struct CrochetsImagesApplication {
    // The application's cache of pictures.
    std::function<TImagesApplication&()> Images;
    // The colour-accessibility option in force.
    std::function<bool()> AccessibiliteCouleur;
};
VOK_CROCHETS(CrochetsImagesApplication, Images, AccessibiliteCouleur);
CrochetsImagesApplication& CrochetsDesImagesApplication();
