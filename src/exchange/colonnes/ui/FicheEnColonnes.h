#pragma once

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QRect>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class TProprietes;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;

// What the column export and import windows share: the rounded form under its caption, the file box with its
// browse button, the format box with the separators both offer, the options box with the separator of
// resources, the preview box and the close button at the bottom right; the options both keep in the same
// words, read from the settings tree; and the preparation done once, when the window is first shown.
class TFicheEnColonnes : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    TQxSkinGroupBox* GroupBoxFichier = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    TQxSkinGroupBox* GroupBoxType = nullptr;
    TQxSkinRadioButton* SelTab = nullptr;
    TQxSkinRadioButton* SelPointVirgule = nullptr;
    TQxSkinRadioButton* SelEspace = nullptr;
    TQxSkinGroupBox* GroupBoxOption = nullptr;
    TQxbsSkinEdit* EditSepRessource = nullptr;
    TQxSkinGroupBox* GroupBoxVisualisation = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    char Separateur() const { return FSeparateur; }
    const std::string& SeparateurRessource() const { return FSeparateurRessource; }
    const std::string& CheminParDefaut() const { return FCheminParDefaut; }

protected:
    TFicheEnColonnes(QWidget* owner, const char* cleTitre);

    // The file box at its place with the browse button at its right end, `yBouton` from its top.
    void CreerBoiteFichier(QWidget* zone, const char* cleTitre, const char* cleParcourir, const QRect& place,
                           int32_t yBouton);
    // The separator of resources in the options box: its label and its one-line edit.
    void CreerSeparateurRessource(const char* cle, const QRect& libelle, QPoint saisie, int32_t largeurSaisie);
    // The close button at the bottom right of a client area `largeur` wide, whose height ends below it.
    void CreerBoutonFermer(QWidget* zone, const char* cle, int32_t largeur, int32_t y);

    // The settings tree kept (null: the defaults, nothing saved) and the options both windows keep read from
    // its OPTIONS block (`vide` for an empty separator), the defaults first; that block, for what is the
    // window's own (null when there is none).
    const TProprietes* LireOptionsCommunes(TProprietes* arbre, char vide);
    // The separator of resources shown without the edit's notification.
    void AfficherSeparateurRessource();

    TProprietes* FArbre = nullptr;
    bool FAvecEntete = false;
    std::string FCheminParDefaut;
    char FSeparateur = '\t';
    std::string FSeparateurRessource = "+";
};

// The controls of both windows: a box titled by its caption's key, a check box, a radio button (in a group of
// its parent), a one-line edit (named, for the settings and the tests), a button of the usual size.
QString TitreBoiteColonnes(const char* cle);
TQxSkinGroupBox* BoiteColonnes(QWidget* parent, const char* cleTitre, int32_t x, int32_t y, int32_t largeur,
                               int32_t hauteur);
TQxSkinCheckBox* CaseColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur);
TQxSkinRadioButton* RadioColonnes(QWidget* parent, const char* cle, const QRect& place, int32_t groupe = 0);
TQxbsSkinEdit* SaisieColonnes(QWidget* parent, const char* nom, int32_t x, int32_t y, int32_t largeur);
TQxbsSkinButton* BoutonColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y);
// A titled box (the caption's key) holding one drop-down list over its width, as both windows open with.
TQxbsSkinComboBox* ListeEnBoiteColonnes(QWidget* zone, TQxSkinGroupBox*& boite, const char* cleTitre, const char* nom,
                                        int32_t x, int32_t y, int32_t largeur);
// The settings tree kept there, made empty at its first use.
TProprietes& ArbreColonnes(std::unique_ptr<TProprietes>& place);
// The sub-tree of a name in a window's settings tree (one per kind of data); made empty when `creer`, else none.
TProprietes* SousArbreColonnes(TProprietes& arbre, const std::string& nom, bool creer);
// The default folder of both windows: whether it exists, and the folder of a chosen file (empty for none).
bool DossierColonnesExiste(const std::string& dossier);
std::string DossierDuFichierColonnes(const std::string& fichier);
// The options both windows keep in the same words: the default folder (forgotten when it is gone), the separator
// (an empty one reads as `vide`) and the separator of resources (two characters at most).
void LireCheminEtSeparateursColonnes(const TProprietes& options, char vide, std::string& chemin, char& separateur,
                                     std::string& separateurRessource);
void EcrireCheminEtSeparateursColonnes(TProprietes& options, const std::string& chemin, char separateur,
                                       const std::string& separateurRessource);
