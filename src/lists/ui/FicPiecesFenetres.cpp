/*
 * Gathers small helpers for list windows and displays: painting title cells, building named
 * widgets, and changing how a list is shown, edited or refreshed. The title painters rest on a
 * save of the painter's state followed by a bold font; the helpers that return a painter leave the
 * restore to their caller, while those that draw do it themselves. The widget builders hand
 * ownership to the Qt parent and mostly leave placing to the caller. The list helpers work through
 * the list's options and hooks, and several return the former visibility so that the caller can
 * put it back.
 */
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace fic_pieces_fenetres {

// Changes the painter's current font for good, so callers save the painter's state beforehand.
void MettreEnGras(QPainter& p)
{
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
}

} // namespace fic_pieces_fenetres

// The state is saved before the font changes, so a single restore by the caller undoes both. When
// null is returned nothing was saved, and no restore may follow.
QPainter* PinceauGras(TVokStringList* liste)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return nullptr;
    p->save();
    fic_pieces_fenetres::MettreEnGras(*p);
    return p;
}

// Returns where the text may start: with the cell's left at 100 and an image 16 wide, that is 118.
// If the image does not load, nothing is drawn and the result is 102, so the text still has its
// margin.
int32_t DessinerImageDeTitre(QPainter& p, const QRect& rect, const char* image)
{
    const QImage i = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Bitmap, image));
    int32_t x = rect.left() + 2;
    if (!i.isNull()) {
        p.drawImage(x, rect.top() + (rect.height() - i.height()) / 2, i);
        x += i.width();
    }
    return x;
}

void EcrireTitreAuCrayon(QPainter& p, const QRect& rect, const std::string& texte)
{
    const int32_t x = DessinerImageDeTitre(p, rect, "crayon");
    // The text's rectangle begins after the pencil and its width shrinks by as much, which keeps
    // long names from being laid out past the cell's right side.
    EcrireTexteCellule(p, QRect(x, rect.top(), rect.right() - x, rect.height()), 3, 2, QString::fromStdString(texte),
                       DT_LEFT | DT_SINGLELINE);
}

// The canvas is tested first, so `nom` is left untouched when null is returned. The column lookup
// takes a number one higher than the painted column's.
QPainter* PinceauDeTitre(TVokStringList* liste, int32_t colonne, std::string& nom)
{
    if (liste->Canvas() == nullptr)
        return nullptr;
    nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    return PinceauGras(liste);
}

bool TitresDeColonne(uint8_t genreListe, const std::string& nom, QString& court, QString& longue)
{
    if (!ChercherDefinitionColonne(ContexteCourantColonnes(), genreListe, nom))
        return false;
    // The search leaves the definition it found where TableColonnes() points, so this is read only
    // after a successful search and before another one. On failure both titles keep their former
    // values.
    const TDefinitionColonne& d = *TableColonnes();
    court = QString::fromStdString(TitreCourtColonne(d));
    longue = QString::fromStdString(TitreLongColonne(d));
    return true;
}

// Outside a paint this does nothing. PinceauGras has saved the state, and the restore at the end
// balances it.
void DessinerTitreGras(TVokStringList* liste, const QRect& rect, const QString& texte)
{
    QPainter* p = PinceauGras(liste);
    if (p == nullptr)
        return;
    DessinerTexteCellule(*p, rect, 2, 2, texte, DT_CENTER | DT_SINGLELINE);
    p->restore();
}

void EcrireTitreGras(QPainter& p, const QRect& rect, const QString& texte)
{
    p.save();
    fic_pieces_fenetres::MettreEnGras(p);
    EcrireTexteCellule(p, rect, 2, 2, texte, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p.restore();
}

void EcrireLibelleCreation(QPainter& p, QRect& rect, int32_t marge, const QString& texte, int32_t taille)
{
    p.save();
    fic_pieces_fenetres::MettreEnGras(p);
    // The font is read again after the bold was set, so that changing its size keeps the bold.
    QFont police = p.font();
    police.setPointSize(taille);
    p.setFont(police);
    p.setPen(QColor(0, 0, 128));
    EcrireTexteCellule(p, rect, marge, 2, texte, DT_CENTER | DT_SINGLELINE);
    p.restore();
}

// Both bevels are removed here, whereas PanneauNomme leaves the panel class's own.
TQxSkinPanel* PanneauPlat(QWidget* parent, const QString& nom)
{
    auto* panneau = new TQxSkinPanel(parent);
    panneau->setObjectName(nom);
    panneau->SetBevelInner(TBevelCut::bvNone);
    panneau->SetBevelOuter(TBevelCut::bvNone);
    return panneau;
}

TQxSkinPanel* PanneauNomme(QWidget* parent, const QString& nom)
{
    auto* panneau = new TQxSkinPanel(parent);
    panneau->setObjectName(nom);
    return panneau;
}

TQxSkinListe* ListeNommee(QWidget* parent, const QString& nom)
{
    auto* liste = new TQxSkinListe(parent);
    liste->setObjectName(nom);
    return liste;
}

TQxSkinPanelTitre* TitreNomme(QWidget* parent, const QString& nom, const char* cle)
{
    auto* titre = new TQxSkinPanelTitre(parent);
    titre->setObjectName(nom);
    titre->SetCaption(TexteTraduit(cle));
    return titre;
}

// The rectangle is in the window's own coordinates, which fit only a direct child; a panel under
// another parent keeps its geometry. `panneau` must not be null.
void RecouvrirFiche(QWidget* fiche, QWidget* panneau)
{
    if (panneau->parentWidget() == fiche)
        panneau->setGeometry(fiche->rect());
}

// The base class places the display first, so that Disposer lays out its pieces with the new size.
void TFormAffichageRecouverte::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

// The order matters: the base handles the resize, the panel then takes the new size, and Disposer
// arranges the pieces inside it last.
void TFormAffichageRecouverte::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    RecouvrirFiche(this, PanneauPropre());
    Disposer();
}

// Both pointers are outputs. No geometry is given here, so the caller has to place the area and
// the label inside it.
void ConstruireMessageInfos(QWidget* panneau, QWidget*& zone, QLabel*& etiquette)
{
    zone = new QWidget(panneau);
    zone->setObjectName(QStringLiteral("PanelMessage"));
    etiquette = new QLabel(zone);
    etiquette->setObjectName(QStringLiteral("LabelMessage"));
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setWordWrap(true);
}

TVokPanel* ChampEnCreux(QWidget* parent, int32_t x, int32_t y, int32_t largeur)
{
    auto* champ = new TVokPanel(parent);
    champ->SetBevelOuter(TBevelCut::bvLowered);
    champ->SetAlignment(TAlignment::taLeftJustify);
    champ->SetColor(clWindow);
    champ->setGeometry(x, y, largeur, 19);
    return champ;
}

// Only the size is set; the caller positions the button in its row.
TQxbsSkinButton* BoutonModal(QWidget* parent, const char* cle, const char* nom, int32_t resultat, int32_t largeur,
                             int32_t hauteur)
{
    auto* b = new TQxbsSkinButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(TexteTraduit(cle));
    b->resize(largeur, hauteur);
    b->SetModalResult(resultat);
    return b;
}

// `texte` is taken by value because it serves both as the starting text and as the buffer from
// which the typed digits are read. When false is returned, `nombre` is unchanged.
bool SaisirNombreDansListe(TVokCustomList* liste, int32_t colonne, int32_t ligne, int32_t longueurMax,
                           TFonctionTouche fonctionTouche, TypeToucheDeValidation& finale, std::string texte,
                           uint32_t& nombre)
{
    if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonne, ligne, longueurMax, true, false, fonctionTouche,
                              finale, texte))
        return false;
    // Characters other than digits are skipped: "1 250" gives 1250, and a text without digits
    // gives 0. A `longueurMax` of 9 or less keeps the result within 32 bits.
    nombre = 0;
    for (char ch : texte)
        if (ch >= '0' && ch <= '9')
            nombre = nombre * 10 + static_cast<uint32_t>(ch - '0');
    return true;
}

bool CacherListe(TQxSkinListe& liste)
{
    // isHidden() reports the list's own state, so a list whose window is not on screen yet still
    // counts as shown. It must be read before hide() changes it.
    const bool visible = !liste.isHidden();
    liste.hide();
    return visible;
}

// The deletion option is added to those already set. The caller uses the returned value to show
// the list again afterwards.
bool CacherPourRedeclarer(TQxSkinListe& liste)
{
    const bool visible = CacherListe(liste);
    TVokStringList& l = *liste.Liste();
    l.SetVokOptions(l.VokOptions() | AvecSuppression);
    return visible;
}

void AnnoncerInfosListe(TQxSkinListe& liste)
{
    if (liste.SurAfficherInfos)
        liste.SurAfficherInfos(&liste);
}

// Each count is tested before its first element is read, so an empty selection is never indexed.
uint32_t PremierElementSelectionne(const TypeInfosListe& infos)
{
    if (infos.Selection.Nombre > 0)
        return infos.Selection.Elements[0];
    return infos.ASelectionner.Nombre > 0 ? infos.ASelectionner.Elements[0] : 0;
}

bool RendreCourantElement(IAffichageListe& liste, uint32_t element, bool derniere)
{
    uint32_t premiere = 0, fin = 0;
    uint8_t premierGenre = 0, genreFin = 0;
    if (!liste.LocaliserElement(element, premiere, premierGenre, fin, genreFin))
        return false;
    // The number and the kind are taken from the same end of the element; mixing them would name
    // another resource.
    RessourceCourante() = derniere ? TRessourceCourante{fin, genreFin} : TRessourceCourante{premiere, premierGenre};
    return true;
}

// The former mode is put back rather than forced to true, so a call made while the mode was
// already off leaves it off.
void ActualiserEnEntier(TCustomFicheListe& fiche)
{
    const bool ancien = ModeActualisation;
    ModeActualisation = false;
    fiche.Actualiser(false);
    ModeActualisation = ancien;
}

void PreparerListeRessources(TQxSkinListe& liste, const char* creationCourt, const char* creationLong,
                             const char* conseilCle)
{
    liste.SetNombreTris(1);
    liste.SetAvecBoutonCle(true);
    liste.SetAvecBoutonDeploiement(true);
    liste.Liste()->LibelleCreationCourt = TraduireCle(creationCourt);
    liste.Liste()->LibelleCreationLong = TraduireCle(creationLong);
    liste.AffecterConseilBoutonCle(TexteTraduit(conseilCle));
}

// Four pixels are kept for the margins: in a column 100 pixels wide, a text of 96 fits and one of
// 97 does not.
bool TexteDepasseColonne(TQxSkinListe& liste, const std::string& texte, const std::string& nom)
{
    return QFontMetrics(liste.font()).horizontalAdvance(QString::fromStdString(texte)) >
           liste.LargeurColonneNommee(nom) - 4;
}

// The list is captured by address, which holds as long as the handler stays in that same list.
// `deposer` is called only for a deletion not made from the keyboard, since the && stops before it
// otherwise; the second argument is then false.
void BrancherSuppression(TQxSkinListe& liste, bool (*deposer)(),
                         std::function<void(bool clavier, bool deposeeSurGrille)> supprimer)
{
    liste.SurSuppression = [l = &liste, deposer, supprimer = std::move(supprimer)](QObject*) {
        const bool clavier = l->Liste()->ActionEnCours();
        supprimer(clavier, !clavier && deposer());
    };
}

void AutoriserHintSi(TQxSkinListe& liste,
                     std::function<bool(TQxSkinListe& liste, uint32_t ligne, const std::string& nom)> autoriser)
{
    // The handler adds the list to the arguments, so one `autoriser` function can serve several
    // lists.
    liste.SurAutoriserHint = [l = &liste, autoriser = std::move(autoriser)](QObject*, uint32_t ligne,
                                                                            const TypeNomColonne& nom) {
        return autoriser(*l, ligne, nom);
    };
}

// Only the deletion flag is set or cleared; the list's other options are carried over.
void OffrirSuppression(TQxSkinListe& liste, bool offerte)
{
    if (cadre::ModeConsultation())
        return;
    const TVokOptions options = liste.Liste()->VokOptions();
    liste.Liste()->SetVokOptions(offerte ? (options | AvecSuppression) : (options & ~AvecSuppression));
}

// The display's hook is optional, and without it nothing happens.
void ActualiserAffichageCourantSi(bool actualiser, int32_t argument)
{
    if (actualiser)
        if (const auto& a = CrochetsDesAffichages().ActualiserAffichageCourant)
            a(argument);
}

// Any value other than 1 and 2 falls back to left alignment, so an unexpected number still gives a
// usable format.
uint16_t FormatAlignement(uint8_t alignement)
{
    return static_cast<uint16_t>((alignement == 1 ? DT_CENTER : alignement == 2 ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE);
}
