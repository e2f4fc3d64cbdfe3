/*
 * Shows one level's hours as a grid, a row per subject and a column per class, and switches a
 * cell's service when it is clicked. Entering fills the level choice, which settles the shared
 * NiveauPreparation and passes it to the model; the model is then built and the list laid out from
 * it. The list is given no cell texts: its drawing callbacks move the model to a subject, class or
 * cell and read the values there. What Actif, NomClasse or the duration texts return therefore
 * depends on the last Positionner call, which must come first.
 */
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Niveaux.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_recap_service_classe {

// A QPointer goes back to null by itself when the widget it follows is destroyed.
QPointer<TFormAffichageVOK> Instance;

// Sizes in pixels. The title and the gap take 30 together, and PanelFond gets the height that
// remains.
constexpr int32_t HauteurTitre = 25;
constexpr int32_t HauteurEspace = 5;
constexpr int32_t LargeurMatiere = 200;
// Taken from the right of the subject column: of its 200 pixels, 180 are left for the label.
constexpr int32_t LargeurSuffixe = 20;
// A class column: the state picture, then one slot per kind of hours it holds.
constexpr int32_t DebutCreneaux = 17;
// Titles and cells both advance by this step, which keeps each caption above its hours.
constexpr int32_t LargeurCreneau = 50;
// Equal to 17 + 50, the picture and a single slot.
constexpr int32_t LargeurMinimaleClasse = 67;

// The kinds in the order of their slots: class, reduced, split.
constexpr uint8_t OrdreGenres[] = {GenreRecapitulatifServiceClasse::Classe, GenreRecapitulatifServiceClasse::Reduite,
                                   GenreRecapitulatifServiceClasse::Dedoublee};

// One kind gives 67 pixels, two give 117 and all three 167. The slots are added up from the bits
// of `genres`, so a kind the class doesn't have takes no room.
int32_t LargeurColonneClasse(uint8_t genres)
{
    int32_t largeur = DebutCreneaux;
    for (uint8_t g : OrdreGenres)
        if (genres & g)
            largeur += LargeurCreneau;
    // The minimum only matters for a class without any kind, whose 17 pixels are raised to 67.
    return std::max(largeur, LargeurMinimaleClasse);
}

} // namespace fic_recap_service_classe
namespace frsc = fic_recap_service_classe;

// The controls come first and the model near the end. The list callbacks read FModele when they
// are called, not when they are set, so none of them may run before the model exists.
TFicheAffPreparationRecapitulatifServiceClasse::TFicheAffPreparationRecapitulatifServiceClasse(QWidget* parent)
    : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheAffPreparationRecapitulatifServiceClasse"));
    resize(800, 500);
    RemplacerInstance(frsc::Instance);

    CreerPanneau("PanelRecapitulatifServiceClasse", RetaillagePanneau::Aucun);
    FTitre = PanneauTitre(FPanneau,
                                                       "PanelTitreRecapitulatifSericeClasse");
    ComboNiveau = ControleNomme<TQxbsSkinComboBox>(FTitre, "ComboNiveau");
    // The signal also fires when the code itself fills the combo or sets its index. FRemplissage
    // lets only the user's choices through.
    connect(ComboNiveau, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplissage)
            ComboNiveauChange(i);
    });
    PanelEspace = PanneauSansBord(FPanneau, "PanelEspace");
    PanelFond = PanneauSansBord(FPanneau, "PanelFond");
    PanelFenetreRecapitulatifServiceClasse = PanneauSansBord(PanelFond, "PanelFenetreRecapitulatifServiceClasse");
    PanelFenetreRecapitulatifServiceClasse->OnPostResize = [this](QObject*) {
        PanelFenetreRecapitulatifServiceClassePostResize();
    };
    ListeRecapitulatifServiceClasse = ListePrevision(PanelFenetreRecapitulatifServiceClasse,
                                                     "ListeRecapitulatifServiceClasse",
                                                     {.LignesFixes = 1, .HauteurLigne = 19, .Options = AvecModification,
                                                      .Barres = TScrollStyle::ssBoth});
    ListeRecapitulatifServiceClasse->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeRecapitulatifServiceClasse->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // FPointeurs holds a single saved position: a second save before the restore replaces the
    // first.
    ListeRecapitulatifServiceClasse->SurSauverPointeurs = [this](QObject*) { FPointeurs = FModele->SauverPointeurs(); };
    ListeRecapitulatifServiceClasse->SurRestaurerPointeurs = [this](QObject*) { FModele->RestaurerPointeurs(FPointeurs); };
    // Both put the model on the subject row of the list row.
    const auto surLigne = [this](QObject*, TListCoord cellule) {
        // List row 0 is the title, so row 1 is subject 0 and row 5 is subject 4. The maximum keeps
        // the title row on subject 0, where -1 made unsigned would be a huge index.
        return FModele->PositionnerSurMatiere(uint32_t(std::max(0, cellule.Y - 1)));
    };
    // The cell passed in carries its absolute row, so going to the first row and advancing need
    // the same code.
    ListeRecapitulatifServiceClasse->SurAccederAuPremier = surLigne;
    ListeRecapitulatifServiceClasse->SurAvancer = surLigne;
    PanelDroitGris = PanneauSansBord(PanelFenetreRecapitulatifServiceClasse, "PanelDroitGris");
    LabelDroitGris = ControleNomme<QLabel>(PanelDroitGris, "LabelDroitGris");
    LabelDroitGris->setAlignment(Qt::AlignCenter);
    LabelDroitGris->setWordWrap(true);
    LabelDroitGris->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    FModele = std::make_unique<TInfosAffichagePreparationRecapitulatifServiceClasse>(NiveauPreparation);
    FImageActive = ChargerImageRessource(TClasseGraphique::Png, "LigneActive");
    FImageDesactive = ChargerImageRessource(TClasseGraphique::Png, "LigneDesactive");
    FPanneau->hide();
}

TFicheAffPreparationRecapitulatifServiceClasse::~TFicheAffPreparationRecapitulatifServiceClasse()
{
    // The pointer is cleared only if it still designates this display; another one that has taken
    // its place stays registered.
    if (frsc::Instance == this)
        frsc::Instance = nullptr;
}

void TFicheAffPreparationRecapitulatifServiceClasse::Entrer()
{
    FTitre->SetCaption(QString::fromStdString(
        TitreAffichage("", 0, "") + " - " + TraduireCle("FicAffPreparationRecapitulatifServiceClasseTableauRecapitulatif")));
    // Has to come before Actualiser: it may replace a level that has no classes left, and the
    // model must be built for the level finally kept.
    RemplirComboNiveau();
    Actualiser(0);
}

// The order matters: the columns get their number and widths from the freshly built model, and the
// final placing depends on the width those columns need.
void TFicheAffPreparationRecapitulatifServiceClasse::Actualiser(int32_t)
{
    FModele->Construire();
    ConstruireListeRecapitulatifServiceClasse();
    PanelTitreRecapitulatifSericeClasseResize();
    PanelFenetreRecapitulatifServiceClassePostResize();
}

// Only applies the font size; the width and height passed by reference are left as received. QFont
// accepts only point sizes above zero, hence the minimum of 1.
void TFicheAffPreparationRecapitulatifServiceClasse::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t&,
                                                                         int32_t&)
{
    QFont police = ListeRecapitulatifServiceClasse->Liste()->font();
    police.setPointSize(std::max(1, tailles.TaillePolice));
    ListeRecapitulatifServiceClasse->Liste()->setFont(police);
}

// Stacks title, gap and content from the top. In a panel 500 high, PanelFond starts at 30 and is
// 470 high; in one lower than 30 its height is held at 0.
void TFicheAffPreparationRecapitulatifServiceClasse::Disposer()
{
    const int32_t largeur = FPanneau->width();
    FTitre->setGeometry(0, 0, largeur, frsc::HauteurTitre);
    PanelEspace->setGeometry(0, frsc::HauteurTitre, largeur, frsc::HauteurEspace);
    const int32_t haut = frsc::HauteurTitre + frsc::HauteurEspace;
    PanelFond->setGeometry(0, haut, largeur, std::max(0, FPanneau->height() - haut));
    PanelFenetreRecapitulatifServiceClasse->setGeometry(0, 0, PanelFond->width(), PanelFond->height());
    PanelTitreRecapitulatifSericeClasseResize();
    PanelFenetreRecapitulatifServiceClassePostResize();
}

void TFicheAffPreparationRecapitulatifServiceClasse::PanelTitreRecapitulatifSericeClasseResize()
{
    // At the title height of 25 this gives 21, and the combo is centred with its top at (25 - 21)
    // / 2 = 2.
    const int32_t hauteur = std::min(21, std::max(0, FTitre->height() - 4));
    ComboNiveau->setGeometry(FTitre->LargeurTitre() + 5,
                             (FTitre->height() - hauteur) / 2, 160, hauteur);
}

// The list takes no more than the width its columns need and the grey panel fills the rest: in 800
// pixels, a list needing 500 leaves 300.
void TFicheAffPreparationRecapitulatifServiceClasse::PanelFenetreRecapitulatifServiceClassePostResize()
{
    QWidget* p = PanelFenetreRecapitulatifServiceClasse;
    // isVisibleTo asks whether the list would show if the panel did. A plain isVisible would be
    // false while a parent is still hidden, and the list would get a width of 0.
    const int32_t largeur = ListeRecapitulatifServiceClasse->isVisibleTo(p)
                                ? std::min(p->width(), ListeRecapitulatifServiceClasse->LargeurNecessaire())
                                : 0;
    ListeRecapitulatifServiceClasse->setGeometry(0, 0, largeur, p->height());
    PanelDroitGris->setGeometry(largeur, 0, std::max(0, p->width() - largeur), p->height());
    LabelDroitGris->setGeometry(0, 0, PanelDroitGris->width(), PanelDroitGris->height());
}

// Rebuilds the choice and settles NiveauPreparation at the same time. A level that still has
// classes is kept; otherwise it falls to 0, which means the classes without level if there are
// any, and else to the first level offered.
void TFicheAffPreparationRecapitulatifServiceClasse::RemplirComboNiveau()
{
    // Adding the first item to an empty combo already changes its index and emits the signal. The
    // flag stays up until after setCurrentIndex, so that no list is built halfway.
    FRemplissage = true;
    ComboNiveau->Vider();
    TListeCardinaux niveaux;
    TInfosAffichagePreparationRecapitulatifServiceClasse::NiveauxAvecClasses(niveaux);
    // The elements are copied before the list that owns them is freed on the next line.
    FNiveaux.assign(niveaux.Elements, niveaux.Elements + niveaux.Nombre);
    LibererListeCardinaux(niveaux);
    // A single class without level is summed up too.
    FAvecSansNiveau = NombreClassesSansNiveauRecapitulatif() >= 1;
    // A level left without classes is no choice any more.
    if (NiveauPreparation != 0 && std::find(FNiveaux.begin(), FNiveaux.end(), NiveauPreparation) == FNiveaux.end())
        NiveauPreparation = 0;
    // The item without level, when present, is at index 0 and shifts every level by one. Without
    // it, 0 can't be chosen, so the first level replaces it.
    if (FAvecSansNiveau)
        ComboNiveau->addItem(TexteTraduit("FicAffPreparationRecapitulatifServiceClasseSansNiveau"));
    else if (NiveauPreparation == 0 && !FNiveaux.empty())
        NiveauPreparation = FNiveaux.front();
    // Done here because ComboNiveauChange is held off by the flag and won't tell the model.
    FModele->ChangerNiveau(NiveauPreparation);
    // -1 means no selection. With levels 4 and 7 and NiveauPreparation at 7, the index chosen is 2
    // when the item without level exists and 1 when it doesn't.
    int32_t choisi = FAvecSansNiveau && NiveauPreparation == 0 ? 0 : -1;
    for (size_t i = 0; i < FNiveaux.size(); ++i) {
        ComboNiveau->addItem(QString::fromStdString(LibelleNiveau(FNiveaux[i])));
        if (FNiveaux[i] == NiveauPreparation)
            choisi = int32_t(i) + (FAvecSansNiveau ? 1 : 0);
    }
    ComboNiveau->setCurrentIndex(choisi);
    // With nothing to choose, the list is hidden, so its width becomes 0 at the next placing and
    // the message panel covers the whole area.
    const bool aucun = ComboNiveau->count() == 0;
    ListeRecapitulatifServiceClasse->setVisible(!aucun);
    LabelDroitGris->setText(aucun ? TexteTraduit("FicAffPreparationRecapitulatifServiceAucuneClasse") : QString());
    FRemplissage = false;
}

void TFicheAffPreparationRecapitulatifServiceClasse::ComboNiveauChange(int32_t index)
{
    // The combo gives -1 when it has no current item.
    if (index < 0)
        return;
    uint32_t niveau = 0;
    // Undoes the shift made by RemplirComboNiveau: with the item without level, index 2 is
    // FNiveaux[1]. For index 0 the subtraction wraps round, and the test below leaves that value
    // unused.
    const size_t k = size_t(index) - (FAvecSansNiveau ? 1 : 0);
    if (!(FAvecSansNiveau && index == 0)) {
        if (k >= FNiveaux.size())
            return;
        niveau = FNiveaux[k];
    }
    if (niveau != NiveauPreparation) {
        NiveauPreparation = niveau;
        FModele->ChangerNiveau(niveau);
    }
    ConstruireListeRecapitulatifServiceClasse();
    PanelFenetreRecapitulatifServiceClassePostResize();
}

// Recreates every column, since both their number and their widths depend on the level. The panel
// is hidden meanwhile, so the intermediate states aren't displayed.
void TFicheAffPreparationRecapitulatifServiceClasse::ConstruireListeRecapitulatifServiceClasse()
{
    PanelFenetreRecapitulatifServiceClasse->hide();
    TQxSkinListe* liste = ListeRecapitulatifServiceClasse;
    liste->ViderSelection();
    liste->SupprimerColonnes();
    const auto titre = [this](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(l, colonne, rect);
    };
    const auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState e) {
        DessinerCellule(l, colonne, ligne, rect, e);
    };
    // Column names count from 1 but grid columns from 0: class i is in grid column i + 1 under the
    // name i + 2, so the first class is column 1, named "2".
    liste->AjouterColonne("1", frsc::LargeurMatiere, titre, nullptr, cellule, nullptr, "");
    for (uint32_t i = 0; i < FModele->NombreClasses(); ++i)
        liste->AjouterColonne(std::to_string(i + 2), frsc::LargeurColonneClasse(FModele->Genres(i)), titre, nullptr,
                              cellule,
                              [this](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&,
                                     bool& continuer) {
                                  // A click switches a state and enters no text, so continuer is
                                  // cleared and ModifierCase does the whole change.
                                  continuer = false;
                                  ModifierCase(colonne, ligne);
                              },
                              "");
    TVokStringList* l = liste->Liste();
    // The fixed column counts once the columns exist.
    l->SetFixedCols(FModele->NombreClasses() > 0 ? 1 : 0);
    liste->InitialiserLignes(int32_t(FModele->NombreMatieres()), 0, 0);
    // The title row is doubled to hold two lines, the class name above and the kinds of hours
    // below; DessinerTitre cuts it in half accordingly.
    liste->AffecterHauteurLigne(0, 2 * l->DefaultRowHeight());
    // Without any class to sum up, the message stands alone.
    liste->setVisible(ComboNiveau->count() > 0);
    PanelFenetreRecapitulatifServiceClasse->show();
}

void TFicheAffPreparationRecapitulatifServiceClasse::ModifierCase(int32_t colonne, int32_t ligne)
{
    // Row 0 holds the titles and column 0 the subjects, so neither has a state to switch.
    if (ModeConsultation() || colonne < 1 || ligne < 1)
        return;
    // False when the subject has no service in this class. On success the model stays on the cell,
    // which Actif and ChangerActivationCase then work on.
    if (!FModele->PositionnerSurCase(uint32_t(ligne - 1), uint32_t(colonne - 1)))
        return;
    TQxSkinListe* liste = ListeRecapitulatifServiceClasse;
    // Read before the refresh and put back after it, because rebuilding the list removes its
    // columns and the user would lose the place just clicked.
    const int32_t gauche = liste->PremiereColonneVisible(), haut = liste->PremiereLigneVisible();
    FModele->ChangerActivationCase(!FModele->Actif());
    ActualiserAffichages(true, false, false, 0);
    liste->AffecterPremiereColonneVisible(gauche);
    liste->AffecterPremiereLigneVisible(haut);
}

void TFicheAffPreparationRecapitulatifServiceClasse::DessinerTitre(TVokStringList* l, int32_t colonne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // The painter is the list's own; each way out below must restore it, or the pen and the bold
    // would carry over into other cells.
    p->save();
    p->setPen(QColor(Qt::black));
    if (colonne == 0) {
        MettreEnGras(*p);
        EcrireTexteCellule(*p, rect, 2, 0, TexteTraduit("FicAffPreparationRecapitulatifServiceClasseTitreListe"),
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const uint32_t position = uint32_t(colonne - 1);
    FModele->PositionnerSurClasse(position);
    // The lower half takes the odd pixel: a title 39 high is cut into 19 and 20.
    const QRect haut(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    const QRect bas(rect.left(), haut.bottom() + 1, rect.width(), rect.bottom() - haut.bottom());
    MettreEnGras(*p);
    EcrireTexteCellule(*p, haut, 2, 0, QString::fromStdString(FModele->NomClasse()), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    MettreEnGras(*p, false);
    const uint8_t genres = FModele->Genres(position);
    // Same start and step as in DessinerCellule. A class with class and split hours has its
    // captions at 17 and 67, with no gap for the missing reduced hours.
    int32_t x = rect.left() + frsc::DebutCreneaux;
    for (uint8_t g : frsc::OrdreGenres) {
        if (!(genres & g))
            continue;
        const char* cle = g == GenreRecapitulatifServiceClasse::Classe    ? "FicAffPreparationRecapitulatifServiceClasseClasse"
                          : g == GenreRecapitulatifServiceClasse::Reduite ? "FicAffPreparationRecapitulatifServiceClasseReduit"
                                                                          : "FicAffPreparationRecapitulatifServiceClasseDed";
        EcrireTexteCellule(*p, QRect(x, bas.top(), frsc::LargeurCreneau, bas.height()), 2, 0, TexteTraduit(cle),
                           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        x += frsc::LargeurCreneau;
    }
    p->restore();
}

void TFicheAffPreparationRecapitulatifServiceClasse::DessinerCellule(TVokStringList* l, int32_t colonne, int32_t ligne,
                                                                     QRect& rect, uint8_t)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    // The title row is left to DessinerTitre, and rank 0 belongs to row 1.
    if (p == nullptr || ligne < 1)
        return;
    p->save();
    const uint32_t rang = uint32_t(ligne - 1);
    if (colonne == 0) {
        FModele->PositionnerSurMatiere(rang);
        p->fillRect(rect, QCouleur(l->FixedColor()));
        p->setPen(QColor(Qt::black));
        const QRect libelle(rect.left(), rect.top(), std::max(0, rect.width() - frsc::LargeurSuffixe), rect.height());
        // QRect's right edge is inclusive, hence the + 1: in a column 200 wide the suffix covers
        // 180 to 199, right after the label. A long label is shortened with an ellipsis and
        // doesn't run under it.
        const QRect suffixe(rect.right() - frsc::LargeurSuffixe + 1, rect.top(), frsc::LargeurSuffixe, rect.height());
        EcrireTexteCellule(*p, libelle, 3, 0, QString::fromStdString(FModele->LibelleMatiere()),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        EcrireTexteCellule(*p, suffixe, 0, 0, QString::fromStdString(FModele->SuffixeModalite()),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const uint32_t position = uint32_t(colonne - 1);
    // Painted before the cell is looked up, so that a subject without service in this class still
    // gets a plain background.
    p->fillRect(rect, QCouleur(l->Color()));
    if (!FModele->PositionnerSurCase(rang, position)) {
        p->restore();
        return;
    }
    const bool actif = FModele->Actif();
    const QImage& image = actif ? FImageActive : FImageDesactive;
    // Without a loaded picture the state still shows through the text colour, black or grey.
    if (!image.isNull())
        p->drawImage(rect.left() + 2, rect.top() + 2, image);
    p->setPen(actif ? QColor(Qt::black) : QColor(Qt::gray));
    // These are the kinds of the whole column, not of this cell, so the slots stay aligned from
    // one subject to the next.
    const uint8_t genres = FModele->Genres(position);
    int32_t x = rect.left() + frsc::DebutCreneaux;
    for (uint8_t g : frsc::OrdreGenres) {
        if (!(genres & g))
            continue;
        const bool classe = g == GenreRecapitulatifServiceClasse::Classe;
        const std::string texte = classe ? FModele->TexteDureeClasse()
                                  : g == GenreRecapitulatifServiceClasse::Reduite ? FModele->TexteDureeReduite()
                                                                                  : FModele->TexteDureeDedoublee();
        // Set at each turn because the painter keeps it: the bold of the class hours would
        // otherwise spread to the reduced and split ones.
        MettreEnGras(*p, classe);
        EcrireTexteCellule(*p, QRect(x, rect.top(), frsc::LargeurCreneau, rect.height()), 2, 0,
                           QString::fromStdString(texte), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        x += frsc::LargeurCreneau;
    }
    p->restore();
}

// Registers a factory under the class name; each call to it makes a new display owned by the
// caller.
void InscrireFicheAffPreparationRecapitulatifServiceClasse()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffPreparationRecapitulatifServiceClasse",
                            [] { return std::make_unique<TFicheAffPreparationRecapitulatifServiceClasse>(); });
}
