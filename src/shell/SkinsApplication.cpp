/*
 * Builds the application's skins and hands their pictures and colours to the controls. The skin
 * file is first brought up to date as a local copy in the user's configuration folder, then loaded
 * into skin 0 and skin 1, each completed with its own list of program bitmaps. Skin 1 can be
 * rebuilt alone, and takes its colours from a hook when that supplies some. A missing or damaged
 * file is reported to the user, but the skins are still built from the bitmaps.
 */
#include "shell/ApplicationVok.h"

#include "controls/base/QxSkinnable.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/FichierSkin.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/EcritureSure.h"
#include "platform/Installation.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace fs = std::filesystem;

namespace {

constexpr const char* NomFichierSkin = "VOKSkin2007.skn";
constexpr const char* CleSkinRegistre = "Software\\Tarvesk\\Skin";

// The pictures every skin carries for the lists and buttons, from the program's bitmaps.
constexpr const char* BitmapsSkin0[] = {"+AjoutItem",  "+RetraitItem", "BtnVide",
                                        "Btn3Points",  "ModifEnMultiSelection", "FlecheVersLeHautPourListe",
                                        "FlecheVersLeBasPourListe", "crayon", "DeployerDetailLigne",
                                        "TriCurseur"};
// Repeats every name of skin 0's list, because a skin is built from one list alone; a picture
// wanted in both skins must be added to both.
constexpr const char* BitmapsSkin1[] = {
    "+AjoutItem", "+RetraitItem", "BtnVide", "Btn3Points", "ModifEnMultiSelection", "TriCurseur",
    "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe", "AgrandissementFicheCours", "crayon",
    "DeployerDetailLigne",
    // page layouts of the prints
    "Impportrait1VOK", "Impportrait2VOKHorizontal", "Impportrait2VOKVertical", "Impportrait3VOKHorizontal",
    "Impportrait3VOKVertical", "Impportrait4VOK", "Impportrait6VOKHorizontal", "Impportrait6VOKVertical",
    "ImpPaysage1VOK", "ImpPaysage2VOKHorizontal", "ImpPaysage2VOKVertical", "ImpPaysage3VOKHorizontal",
    "ImpPaysage3VOKVertical", "ImpPaysage4VOK", "ImpPaysage6VOKHorizontal", "ImpPaysage6VOKVertical"};

std::string CheminExecutable()
{
    std::error_code e;
    const fs::path exe = fs::read_symlink("/proc/self/exe", e);
    // An empty string stands for a link that could not be read.
    return e ? std::string() : exe.string();
}

// The folder the registry names for the shared files; empty when none.
std::string DossierCommunDuRegistre()
{
    TRegistre* registre = Registre();
    if (registre == nullptr)
        return {};
    const std::string exe = CheminExecutable();
    std::string dossier = registre->LireValeurRacine(RegistryRoot::CurrentUser, CleSkinRegistre, exe);
    // The value is named after the program's path, tried first in full and then without its
    // extension. A value of one character or less, such as "/", counts as none.
    if (dossier.size() <= 1) {
        fs::path sansExtension(exe);
        sansExtension.replace_extension();
        dossier = registre->LireValeurRacine(RegistryRoot::CurrentUser, CleSkinRegistre, sansExtension.string());
    }
    return dossier.size() <= 1 ? std::string() : dossier;
}

// A new skin: the file's pictures and colours when it reads whole (a damaged file is told with its
// reason and the skin goes on without them), effects off, then the program's own bitmaps.
std::unique_ptr<TQxbsSkinData> NouveauSkin(const std::string& fichier, std::span<const char* const> bitmaps)
{
    auto skin = std::make_unique<TQxbsSkinData>();
    // An empty name means the caller has no file to load; FichierSkin has already told the user,
    // so nothing more is shown here.
    if (!fichier.empty()) {
        std::string raison;
        if (!skin->ChargerFichier(fichier, raison))
            AfficherMessage(true, TraduireCleFormat("WinApplicationVOKSkinFileEndommage", {fichier, raison}), "", true,
                            0, BoutonsMessage::OK, GenreMessage::Alerte);
    }
    // Set after the load, so effects are off whatever was loaded.
    skin->Effets = false;
    // Each bitmap is registered under its resource name, the name ImageDuSkin later looks it up
    // by.
    for (const char* nom : bitmaps)
        skin->AjouterBitmap(ChargerImageRessource(TClasseGraphique::Bitmap, nom), nom);
    // A starting value: CreerSkinGroupesDeTravail replaces it on skin 1 when its hook returns a
    // set that is not empty.
    skin->SetSkinJeuxCouleurs(JeuCouleursParDefaut());
    return skin;
}

} // namespace

std::string TApplicationVok::CheminFichierCommun(const std::string& nom)
{
    // This path is returned in every case, even when there is no source or the copy fails, so the
    // caller must check that the file exists.
    const fs::path local = DossierConfigurationUtilisateur() / nom;
    std::string dossier = DossierCommunDuRegistre();
    // Without a shared folder, the installed data is the source of the local copy.
    const fs::path candidat = (dossier.empty() ? DossierDonneesInstallation() : fs::path(dossier)) / nom;
    std::error_code e;
    if (!fs::is_regular_file(candidat, e))
        return local.string();
    const bool localPresent = fs::exists(local, e);
    // Copies only when the source is strictly newer. If the local date cannot be read,
    // last_write_time returns the lowest possible time, and the copy is normally made again.
    if (localPresent && fs::last_write_time(local, e) >= fs::last_write_time(candidat, e))
        return local.string();
    fs::create_directories(local.parent_path(), e);
    if (CopierFichierSur(candidat, local, true)) {
        // A read-only source must not leave a copy that the next refresh cannot replace.
        fs::permissions(local, fs::perms::owner_write, fs::perm_options::add, e);
        // Gives the copy its source's date, so that the next call finds them equal and skips the
        // copy. With the date of copying instead, a source replaced later by a file dated before
        // that moment would be ignored.
        fs::last_write_time(local, fs::last_write_time(candidat, e), e);
    }
    return local.string();
}

bool TApplicationVok::FichierSkin(std::string& chemin)
{
    // The path is filled in even when the result is false, which is why the callers clear it
    // before going on.
    chemin = CheminFichierCommun(NomFichierSkin);
    std::error_code e;
    if (fs::is_regular_file(chemin, e))
        return true;
    AfficherMessage(true, TraduireCle("WinApplicationVOKSkinFileAbsent"), "", true, 0, BoutonsMessage::OK, 0);
    return false;
}

void TApplicationVok::CreerSkins()
{
    std::string fichier;
    if (!FichierSkin(fichier))
        fichier.clear();
    // Emptied first so that the skin added next lands at index 0, with the work-group skin placed
    // after it.
    FSkins.clear();
    FSkins.push_back(NouveauSkin(fichier, BitmapsSkin0));
    // Without a file, skin 1 looks for it again: the user hears of it once per skin built.
    CreerSkinGroupesDeTravail(fichier);
}

void TApplicationVok::CreerSkinGroupesDeTravail(const std::string& fichier)
{
    std::string chemin = fichier;
    if (chemin.empty() && !FichierSkin(chemin))
        chemin.clear();
    auto skin = NouveauSkin(chemin, BitmapsSkin1);
    // The hook may be unset, and an empty set from it leaves the default colours in place.
    if (JeuxCouleursGroupesDeTravail) {
        const TJeuxCouleurs jeu = JeuxCouleursGroupesDeTravail();
        if (!jeu.EstVide())
            skin->SetSkinJeuxCouleurs(jeu);
    }
    // The replacement is already built when the old skin 1 goes. Erasing and inserting at the same
    // position keeps later skins at their index: with three skins, the list drops to two and
    // returns to three.
    if (FSkins.size() > 1)
        FSkins.erase(FSkins.begin() + 1);
    // The position is capped by the list's size: on an empty list the skin goes in at 0, since
    // inserting at 1 would be past the end.
    FSkins.insert(FSkins.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(FSkins.size())),
                  std::move(skin));
}

void TApplicationVok::AppliquerSkin(QWidget* controle, uint32_t index) const
{
    // A null widget or one that does not implement ISkinnable makes the cast null, and the call
    // does nothing.
    if (auto* skinnable = dynamic_cast<ISkinnable*>(controle))
        skinnable->SetQxSkinData(SkinData(index));
}

void TApplicationVok::JeuxCouleursDuSkin(uint32_t index, TJeuxCouleurs& jeu) const
{
    // For an index without a skin, the caller's set is left as it was, so it should hold a usable
    // value beforehand.
    if (const TQxbsSkinData* skin = SkinData(index))
        jeu = skin->SkinJeuxCouleurs();
}

QImage* ImageDuSkin(const std::string& nom, uint32_t index)
{
    TQxbsSkinData* skin = ApplicationVok().SkinData(index);
    if (skin == nullptr)
        return nullptr;
    // The bitmaps registered by name come first, so they win over a skin image of the same name.
    // Callers must expect null when the index has no skin.
    if (QImage* image = skin->BitmapNomme(nom))
        return image;
    return skin->ImageSkinNommee(nom);
}
