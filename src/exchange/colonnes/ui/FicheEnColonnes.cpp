/*
 * Builds the controls that the column export and import windows have in common and moves their
 * shared options between a settings tree and the window's fields. The protected methods assemble
 * free helper functions, which fix sizes and margins so that both windows line up. Boxes have to
 * exist before what they hold, since each helper takes its parent widget. Reading the options
 * resets the fields to defaults, then overlays the OPTIONS block when the tree has one. The same
 * three keys serve for reading and writing, so they must change together.
 */
#include "exchange/colonnes/ui/FicheEnColonnes.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <filesystem>

TFicheEnColonnes::TFicheEnColonnes(QWidget* owner, const char* cleTitre) : TFichePreparee(owner)
{
    SetCaption(TexteTraduit(cleTitre));
    SetBorderWidth(3);
}

void TFicheEnColonnes::CreerBoiteFichier(QWidget* zone, const char* cleTitre, const char* cleParcourir,
                                         const QRect& place, int32_t yBouton)
{
    GroupBoxFichier = BoiteColonnes(zone, cleTitre, place.x(), place.y(), place.width(), place.height());
    // The button is 92 wide, so 102 leaves a margin of 10: in a box 400 wide it runs from 298 to
    // 390.
    BtnParcourir = BoutonColonnes(GroupBoxFichier, cleParcourir, place.width() - 102, yBouton);
}

void TFicheEnColonnes::CreerSeparateurRessource(const char* cle, const QRect& libelle, QPoint saisie,
                                                int32_t largeurSaisie)
{
    // GroupBoxOption must already have been created by the derived window, as it is the parent of
    // both controls.
    CreerLibelle(GroupBoxOption, TexteTraduit(cle), libelle);
    EditSepRessource = SaisieColonnes(GroupBoxOption, "EditSepRessource", saisie.x(), saisie.y(), largeurSaisie);
}

void TFicheEnColonnes::CreerBoutonFermer(QWidget* zone, const char* cle, int32_t largeur, int32_t y)
{
    // With a width of 500 the button spans 400 to 492, leaving 8 at the right; its height of 25
    // within the 29 added below leaves 4 underneath.
    BtnFermer = BoutonColonnes(zone, cle, largeur - 100, y);
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Abandonner);
    SetClientWidth(largeur);
    SetClientHeight(y + 29);
}

const TProprietes* TFicheEnColonnes::LireOptionsCommunes(TProprietes* arbre, char vide)
{
    // Every field is reset before the tree is examined, so a second call with a null tree or one
    // without OPTIONS keeps nothing from the previous call.
    FArbre = arbre;
    FAvecEntete = false;
    FCheminParDefaut.clear();
    FSeparateur = '\t';
    FSeparateurRessource = "+";
    TypeValeurPropriete v;
    if (arbre == nullptr || !arbre->Chercher("OPTIONS", v) || v.Genre != tvProprietes || v.Proprietes == nullptr)
        return nullptr;
    const TProprietes& o = *v.Proprietes;
    FAvecEntete = o.LireBooleen("AVECENTETE", false);
    LireCheminEtSeparateursColonnes(o, vide, FCheminParDefaut, FSeparateur, FSeparateurRessource);
    return v.Proprietes;
}

void TFicheEnColonnes::AfficherSeparateurRessource()
{
    // Signals stay blocked until the end of the method; otherwise setText would emit textChanged
    // and showing a stored value would look like an edit.
    const QSignalBlocker bloque(EditSepRessource);
    EditSepRessource->setText(QString::fromStdString(FSeparateurRessource));
}

QString TitreBoiteColonnes(const char* cle)
{
    return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" ");
}

TQxSkinGroupBox* BoiteColonnes(QWidget* parent, const char* cleTitre, int32_t x, int32_t y, int32_t largeur,
                               int32_t hauteur)
{
    return CreerControleLegende<TQxSkinGroupBox>(parent, TitreBoiteColonnes(cleTitre), x, y, largeur, hauteur);
}

TQxSkinCheckBox* CaseColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    return CreerControleLegende<TQxSkinCheckBox>(parent, TexteTraduit(cle), x, y, largeur, 20);
}

TQxSkinRadioButton* RadioColonnes(QWidget* parent, const char* cle, const QRect& place, int32_t groupe)
{
    auto* r = CreerControleLegende<TQxSkinRadioButton>(parent, TexteTraduit(cle), place.x(), place.y(), place.width(),
                                                       place.height());
    r->SetGroupeIndex(groupe);
    return r;
}

TQxbsSkinEdit* SaisieColonnes(QWidget* parent, const char* nom, int32_t x, int32_t y, int32_t largeur)
{
    auto* e = new TQxbsSkinEdit(parent);
    e->setObjectName(QString::fromUtf8(nom));
    e->setGeometry(x, y, largeur, 22);
    return e;
}

TQxbsSkinButton* BoutonColonnes(QWidget* parent, const char* cle, int32_t x, int32_t y)
{
    return CreerControleLegende<TQxbsSkinButton>(parent, TexteTraduit(cle), x, y, 92, 25);
}

TQxbsSkinComboBox* ListeEnBoiteColonnes(QWidget* zone, TQxSkinGroupBox*& boite, const char* cleTitre, const char* nom,
                                        int32_t x, int32_t y, int32_t largeur)
{
    // The box is handed back through the reference and is also the list's parent, so it comes
    // first. The list keeps 10 on each side: a box 200 wide holds a list of 180.
    boite = BoiteColonnes(zone, cleTitre, x, y, largeur, 50);
    auto* liste = new TQxbsSkinComboBox(boite);
    liste->setObjectName(QString::fromUtf8(nom));
    liste->setGeometry(10, 20, largeur - 20, 22);
    return liste;
}

TProprietes& ArbreColonnes(std::unique_ptr<TProprietes>& place)
{
    if (!place)
        place = std::make_unique<TProprietes>();
    return *place;
}

TProprietes* SousArbreColonnes(TProprietes& arbre, const std::string& nom, bool creer)
{
    TypeValeurPropriete v;
    // An entry of this name that is not a tree counts as absent: it gives null, or is replaced
    // when `creer` is set.
    if (arbre.Chercher(nom, v) && v.Genre == tvProprietes && v.Proprietes != nullptr)
        return v.Proprietes;
    if (!creer)
        return nullptr;
    arbre.Remplacer(nom, ValeurProprietes(new TProprietes()));
    // Looked up again so that the caller receives the sub-tree as the tree holds it, not the
    // pointer passed in.
    return arbre.Chercher(nom, v) ? v.Proprietes : nullptr;
}

bool DossierColonnesExiste(const std::string& dossier)
{
    // The overload taking an error code makes an unreadable or missing path answer false instead
    // of throwing.
    std::error_code e;
    return !dossier.empty() && std::filesystem::is_directory(std::filesystem::path(dossier), e);
}

std::string DossierDuFichierColonnes(const std::string& fichier)
{
    // A bare name such as "a.txt" has no parent and also gives an empty folder.
    return fichier.empty() ? std::string() : std::filesystem::path(fichier).parent_path().string();
}

void LireCheminEtSeparateursColonnes(const TProprietes& options, char vide, std::string& chemin, char& separateur,
                                     std::string& separateurRessource)
{
    chemin = options.LireChaine("CHEMINPARDEFAUT", "");
    if (!DossierColonnesExiste(chemin))
        chemin.clear();
    const std::string texte = options.LireChaine("SEPARATEUR", "\t");
    // A missing key reads as a tab through the default above, while a key stored empty gives
    // `vide`. Only the first character counts: ";x" gives ';'.
    separateur = texte.empty() ? vide : texte[0];
    // Longer text is cut, "+-*" becoming "+-"; an empty value stays empty.
    separateurRessource = options.LireChaine("SEPARATEURRESSOURCE", "+").substr(0, 2);
}

void EcrireCheminEtSeparateursColonnes(TProprietes& options, const std::string& chemin, char separateur,
                                       const std::string& separateurRessource)
{
    options.Ajouter("CHEMINPARDEFAUT", ValeurChaine(chemin));
    options.Ajouter("SEPARATEUR", ValeurChaine(std::string(1, separateur)));
    options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine(separateurRessource));
}
