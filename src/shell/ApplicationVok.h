#pragma once

#include "controls/base/ApplicationTarvesk.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TErreurStatut;
class THintManager;
class TNoeudXML;
class QImage;
class QWidget;
class TImagesApplication;
class TQxbsSkinData;
class TGroupesDeTravailVOK;
class TGroupesParametres;
class TAffichageVOK;
class TFormAffichageVOK;
struct TJeuxCouleurs;

// The program's application object: the start-up checks, the settings file, the hint manager, the
// temporary folder, the automatic-export marks and the translation editor. Reached from anywhere through
// ApplicationVok().
class TApplicationVok : public TApplicationTarvesk {
public:
    TApplicationVok();
    ~TApplicationVok() override;

    // Stops with CodeArret set when the language module is missing (5040).
    void Demarrer() override;
    void Terminer() override;
    void EditerTraduction(const std::string& cle) override;
    // The modal result of the translation editor; 0 for an empty key or no editor.
    int32_t ExecuterEditeurTraduction(const std::string& cle);

    // Set by Demarrer when the program must stop: the process's exit code.
    int32_t CodeArret = 0;

    // The skin of that index (high bit ignored), null past the end.
    TQxbsSkinData* SkinData(uint32_t index) const;
    TQxbsSkinData* SkinDesFiches() const { return SkinData(1); }

    // ---- skins (SkinsApplication.cpp) ----
    // The local copy of a shared file, in the user's configuration folder: refreshed first from the folder
    // that the registry names under "Software\Tarvesk\Skin" (else from the installed data) when that
    // copy is newer or the local one is missing. A failed copy keeps the local file.
    static std::string CheminFichierCommun(const std::string& nom);
    // "VOKSkin2007.skn"; false, after telling the user, when it does not exist.
    static bool FichierSkin(std::string& chemin);
    // Skin 0, the plain one, then skin 1 (CreerSkinGroupesDeTravail).
    void CreerSkins();
    // Skin 1 made again from the file (looked up again when none is given): the workgroups' colours.
    void CreerSkinGroupesDeTravail(const std::string& fichier = {});
    void AppliquerSkin(QWidget* controle, uint32_t index) const;
    // A form made with its arguments and given skin 1; the caller owns it.
    template <class F, class... A>
    std::unique_ptr<F> CreerFiche(A&&... arguments) const
    {
        auto fiche = std::make_unique<F>(std::forward<A>(arguments)...);
        AppliquerSkin(fiche.get(), 1);
        return fiche;
    }
    void JeuxCouleursDuSkin(uint32_t index, TJeuxCouleurs& jeu) const;
    // The workgroups' colour set, given to skin 1 (empty until the workgroups exist).
    std::function<TJeuxCouleurs()> JeuxCouleursGroupesDeTravail;

    // ---- pictures and state colours (ImagesApplication.h) ----
    TImagesApplication& Images() const { return *FImages; }
    // The option applied to the pictures and the course colours.
    void AppliquerAccessibiliteCouleur();
    THintManager* GestionnaireBulles() const { return FBulles.get(); }

    // ---- settings file ----
    // The settings file of the user: "VOK2007.xcfg" in the user's configuration folder.
    static std::string FichierParametres();
    void LireParametres();
    // True when written; a failure is told once and leaves the previous file whole.
    bool EcrireParametres();
    TErreurStatut* LireVersionParametres(TNoeudXML racine, std::string& version);
    TErreurStatut* LireOptions(TNoeudXML racine);
    TErreurStatut* LireGroupesDeTravail(TNoeudXML racine, const std::string& version);
    TErreurStatut* EcrireVersion(TNoeudXML racine);
    TErreurStatut* EcrireOptions(TNoeudXML racine);
    TErreurStatut* EcrireGroupesDeTravail(TNoeudXML racine);
    // The workgroups read and write their element through these (empty until they exist).
    std::function<TErreurStatut*(TNoeudXML element, const std::string& version)> LecteurGroupesDeTravail;
    std::function<TErreurStatut*(TNoeudXML element)> EcrivainGroupesDeTravail;
    bool AccessibiliteCouleur = false;
    // The change flags (0: a change of the timetable), raised by SignalerChangementApplication.
    std::array<bool, 2> Changements{};
    // The module settings of the program: the school-life mode (on by default), the levels offered, the
    // export to the sibling product and the STS-Web exchange offered.
    bool ModeVieScolaire = true;
    bool NiveauxProposes = true;
    bool ExportSolvanePropose = true;
    bool EchangeSTSWebPropose = true;

    // ---- workgroups ----
    // Made by Demarrer before the settings file is read; null before and after the run.
    TGroupesDeTravailVOK* GroupesDeTravail() const { return FGroupes.get(); }
    // The groups and tabs of the parameters window, made right after the workgroups.
    TGroupesParametres* GroupesParametres() const { return FGroupesParametres.get(); }

    // ---- displays of the main window (workgroups/AffichagesApplication.cpp) ----
    // Selects the display and refreshes the strips; a display not accessible gives the subject list and
    // false (and no display at all when that one is not accessible either).
    bool AfficherAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                           const std::string& affichage);
    // An empty path stands for CheminAffichageParDefaut.
    bool AfficherAffichageParChemin(const std::string& chemin, bool forcer);
    bool AffichageAccessible(const std::string& chemin) const;
    static void DecouperChemin(const std::string& chemin, std::string& groupe, std::string& onglet,
                               std::string& affichage);
    TAffichageVOK* AffichageCourant() const;
    TFormAffichageVOK* FicheAffichageCourante() const;
    // Without a current display, the remembered path of the last one.
    std::string CheminAffichageCourant() const;
    std::string LibelleOngletDuGenre(const std::string& groupe, uint8_t genre) const;

    // ---- temporary folder ----
    // $TMPDIR (else the system's) followed by "VOK_13_0", made for the user alone; answered in any case.
    static std::string DossierTemporaire();

    // ---- automatic-export marks ----
    void MarquerExportation(int32_t index);
    bool ExportationMarquee(int32_t index) const;
    void ViderMarquesExportation();
    size_t NombreMarquesExportation() const { return FMarques ? FMarques->size() : 0; }

    // ---- the program's version at the previous start ----
    // The empty "Archive" folder of the user's data is removed after a start of a version before 12.0.5.
    static bool NettoyageArchiveNecessaire(const std::string& versionStockee);
    static void NettoyerArchive();

private:
    void InitialiserBullesAide();
    void CreerGroupesDeTravail();

    std::unique_ptr<THintManager> FBulles;
    std::vector<std::unique_ptr<TQxbsSkinData>> FSkins;
    std::unique_ptr<TImagesApplication> FImages;
    std::unique_ptr<std::vector<bool>> FMarques;
    std::unique_ptr<TGroupesDeTravailVOK> FGroupes;
    std::unique_ptr<TGroupesParametres> FGroupesParametres;
};

// The application object (TApplicationVok is the class the holder makes).
TApplicationVok& ApplicationVok();
void MarquerExportationAutomatique(int32_t index);
// Raises that change flag (0 or 1) of the application object while the application runs.
void SignalerChangementApplication(int32_t drapeau);
// What the core asks of the application object: its change flags, its module settings.
void InscrireApplicationVok();

// The picture of that name held by the skin of that index; null when that skin or picture does not exist.
QImage* ImageDuSkin(const std::string& nom, uint32_t index);

// The program's version text "13.0.5.7".
std::string VersionProgramme();
