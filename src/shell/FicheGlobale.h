#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TQxPopupMenu;

// A file dialog of the program: its filter in the "label|pattern|label|pattern" form of the language
// module, its default extension and what it demands of the file.
struct TDialogueFichier {
    QString Titre;
    QString Filtre;
    QString ExtensionParDefaut;
    bool Enregistrer = false;
    bool FichierDoitExister = false;
    bool ConfirmerEcrasement = false;
    // When set, answers in place of the dialog, which is not shown (the display test harness's mute
    // save dialog).
    std::function<bool(std::string& fichier)> Remplacement;

    // The Qt filters; each extension matches in any case (".Vok", ".VOK" and ".vok" alike).
    QStringList FiltresQt() const;
    // Runs the dialog, started on `fichier` (a folder alone: started there, no name proposed); true with the
    // chosen file.
    bool Executer(QWidget* parent, std::string& fichier) const;
};

// "Bases VOK (*.Vok)|*.Vok|..." as Qt filters: each label keeps its text, its patterns become patterns
// of any case ("*.Vok" gives "*.[Vv][Oo][Kk]"), shown after the label's own text.
QStringList FiltresQtDepuisFiltre(const QString& filtre);
// A pattern whose letters match in any case.
QString MotifToutesCasses(const QString& motif);

constexpr size_t NombreMaxDossiersArchivage = 50;

// The program's shared non-visual pieces: the file dialogs with their filters, the colour dialog, the
// shared data pop-up menu, and the list of archive folders kept in the registry store ("RepArch1"...,
// "NombreRepertoiresArchives", session values).
class TFicheGlobale {
public:
    TFicheGlobale();
    ~TFicheGlobale();
    TFicheGlobale(const TFicheGlobale&) = delete;
    TFicheGlobale& operator=(const TFicheGlobale&) = delete;

    TDialogueFichier SaveDialogVOK;
    TDialogueFichier OpenDialogVok;
    TDialogueFichier OpenDialogDAT;
    TDialogueFichier SaveDialogCFG;
    TDialogueFichier OpenDialogCFG;
    QString TitreColorDialog;

    // The captions, filters and extensions from the language module, then the archive folders.
    void FormCreate();

    // ---- archive folders ----
    void ChargerDossiersArchivage();
    // Adds the folder (once) and writes the list; at 50 folders a new one is refused and the user told.
    // False when refused.
    bool AjouterUnDossierDArchivage(const std::string& dossier);
    const std::vector<std::string>& DossiersArchivage() const { return FDossiersArchivage; }

    // ---- colours ----
    // The colour dialog; true with the colour chosen.
    bool ChoisirCouleur(QWidget* parent, TColor& couleur) const;
    TQxPopupMenu* PopUpDonnees();
    // The data pop-up menu in the colours of that skin; nothing when the skin does not exist.
    void ColorerMenuDonnees(uint32_t indexSkin);

private:
    std::vector<std::string> FDossiersArchivage;
    std::unique_ptr<TQxPopupMenu> FPopUpDonnees;
};

// The program's global form, made at its first use.
TFicheGlobale& FicheGlobale();
void LibererFicheGlobale();
// Fills the archives' hook of the archive folders.
void InscrireFicheGlobale();
