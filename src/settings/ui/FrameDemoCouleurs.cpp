/*
 * Paints a fixed sample of a timetable screen in one colour set, so that the set can be judged
 * before it is used. The frame builds a small workgroup model, shows it in a tab control, and lays
 * a sample list, a combo box and a button under it. The list holds no data: its paint handler asks
 * for one cell description at a time, and that description picks its background from the set. The
 * frame may also load a skin of its own in the same colours. Model and skin have to outlive the
 * controls that show them, which fixes the order of the teardown.
 */
#include "settings/ui/FrameDemoCouleurs.h"

#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace demo_couleurs {

constexpr int32_t LargeurColonneFixe = 90;
constexpr int32_t LargeurAscenseur = 16;

// Nom identifies the view in the model, Libelle is a translation key and Image names a PNG
// resource.
struct AffichageDemo {
    const char* Nom;
    const char* Libelle;
    const char* Image;
};
constexpr AffichageDemo AffichagesCours[] = {
    {"LISTE", "WinArborescenceListe", "AffichageListe"},
    {"INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource"},
    {"VOK", "WinArborescenceVOK", "AffichageEmploiDuTemps"},
    {"PLANNING", "WinArborescencePlanning", "AffichagePlanning"},
    {"SALLE", "WinArborescenceVOKCoursSalleLibre", "AffichageRechercheSalle"},
};

} // namespace demo_couleurs

using namespace demo_couleurs;

// ---- the list

TListeDemoCouleurs::TListeDemoCouleurs(QWidget* parent, const TJeuxCouleurs& jeu) : QWidget(parent), FJeu(jeu)
{
    // The extra pixel leaves room for the closing line under the last row, drawn at y =
    // NombreLignes * HauteurLigne.
    setFixedHeight(NombreLignes * HauteurLigne + 1);
}

// Columns 0 to 2 are fixed and the last takes the rest, less one separator pixel after each fixed
// column and a strip kept free at the right. A list 356 wide gives 356 - 270 - 16 - 3 = 67. A list
// too narrow gives 0, not a negative width.
int32_t TListeDemoCouleurs::LargeurColonne(int32_t colonne) const
{
    if (colonne < 3)
        return LargeurColonneFixe;
    return std::max(0, width() - 3 * LargeurColonneFixe - LargeurAscenseur - 3);
}

// Describes one cell from its position alone. Row 0 is missing here because the paint handler
// draws the titles itself. The durations are literal texts, not sums, so changing one row leaves
// the total row as it is.
TCelluleDemoCouleurs TListeDemoCouleurs::Cellule(int32_t colonne, int32_t ligne) const
{
    // The names count from one and the array from zero: c5 is entry 4.
    const TColor c5 = FJeu.Couleurs[4], c6 = FJeu.Couleurs[5], c7 = FJeu.Couleurs[6];
    TCelluleDemoCouleurs cellule;
    cellule.Alignement = colonne == 3 ? 6 : 4;
    const auto blancGras = [&](TColor fond) {
        cellule.Fond = fond;
        cellule.Police = clWhite;
        cellule.Gras = true;
    };
    // Unlike blancGras, this keeps the cell's default text colour.
    const auto grasSur = [&](TColor fond) {
        cellule.Fond = fond;
        cellule.Gras = true;
    };
    switch (ligne) {
    case 1:
        blancGras(c6);
        if (colonne == 0)
            cellule.Texte = TexteTraduit("FrameDemoCouleurNomMatiere");
        else if (colonne == 3)
            cellule.Texte = QStringLiteral("50h00");
        break;
    case 2:
        // The subject column keeps the default cell here, so the teacher's band starts at column
        // 1.
        if (colonne == 0)
            break;
        grasSur(c5);
        if (colonne == 1)
            cellule.Texte = QStringLiteral("M. DUPONT");
        else if (colonne == 3)
            cellule.Texte = QStringLiteral("30h00");
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        if (colonne == 2) {
            grasSur(c5);
            // Rows 3 to 6 give the classes 31 to 34.
            cellule.Texte = QString::number(28 + ligne);
        } else if (colonne == 3) {
            grasSur(c5);
            cellule.Texte = QStringLiteral("5h00");
        }
        break;
    case 7:
    case 8:
    case 9:
        if (colonne == 2) {
            cellule.Gras = true;
        } else if (colonne == 3) {
            cellule.Fond = clWhite;
            cellule.Texte = ligne == 7 ? QStringLiteral("1h00") : QStringLiteral("2h00");
        }
        break;
    case 10:
        if (colonne == 2) {
            grasSur(c5);
            cellule.Texte = QStringLiteral("41");
        } else if (colonne == 3) {
            grasSur(c5);
            cellule.Texte = QStringLiteral("4h00");
        }
        break;
    case 11:
        blancGras(c7);
        if (colonne == 0) {
            cellule.Texte = TexteTraduit("FrameDemoCouleurLigneTotal");
            // The paint handler stretches this cell over columns 0 to 2, so the descriptions of
            // columns 1 and 2 are not asked for on this row.
            cellule.Traversante = true;
            cellule.Alignement = 4;
        } else if (colonne == 3) {
            cellule.Texte = QStringLiteral("100h00");
        }
        break;
    default:
        break;
    }
    return cellule;
}

void TListeDemoCouleurs::paintEvent(QPaintEvent*)
{
    static const char* const titres[] = {"FrameDemoCouleurMatiere", "FrameDemoCouleurProfesseur",
                                         "FrameDemoCouleurClasse", "FrameDemoCouleurDuree"};
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    int32_t x = 0;
    std::array<QRect, 4> colonnes;
    for (int32_t c = 0; c < 4; ++c) {
        colonnes[static_cast<size_t>(c)] = QRect(x, 0, LargeurColonne(c), HauteurLigne);
        // The step of one pixel beyond the width leaves a white gap between columns. With a width
        // of 356 they start at 0, 91, 182 and 273.
        x += LargeurColonne(c) + 1;
    }
    // The titles, centred.
    police.setBold(true);
    peintre.setFont(police);
    for (int32_t c = 0; c < 4; ++c) {
        const QRect r = colonnes[static_cast<size_t>(c)];
        peintre.fillRect(r, QCouleur(FJeu.Couleurs[2]));
        peintre.setPen(Qt::black);
        peintre.drawText(r, Qt::AlignCenter, TexteTraduit(titres[c]));
    }
    for (int32_t l = 1; l < NombreLignes; ++l) {
        for (int32_t c = 0; c < 4; ++c) {
            // A cell that runs across sets c to 2 once drawn. The loop then moves on to 3, so the
            // duration column is still painted.
            const TCelluleDemoCouleurs cellule = Cellule(c, l);
            QRect r = colonnes[static_cast<size_t>(c)].translated(0, l * HauteurLigne);
            if (cellule.Traversante)
                r.setRight(colonnes[2].right());
            police.setBold(cellule.Gras);
            peintre.setFont(police);
            peintre.setBrush(QCouleur(cellule.Fond));
            peintre.setPen(QCouleur(cellule.Police));
            DessinerTexteCellule(peintre, r, 2, 2, cellule.Texte, cellule.Alignement);
            // The text that runs across takes the columns up to the last one.
            if (cellule.Traversante)
                c = 2;
        }
    }
    // The row lines come last, so that the cell backgrounds do not cover them.
    peintre.setPen(QColor(200, 200, 200));
    for (int32_t l = 1; l <= NombreLignes; ++l)
        peintre.drawLine(0, l * HauteurLigne, width(), l * HauteurLigne);
}

// ---- the frame

TFrameDemoCouleurs::TFrameDemoCouleurs(QWidget* owner, const TJeuxCouleurs& jeu) : TQxSkinFrame(owner), FJeu(jeu)
{
    resize(380, 300);
}

// Only direct children are listed, since each one deletes its own children; a recursive list would
// hold pointers already freed.
TFrameDemoCouleurs::~TFrameDemoCouleurs()
{
    // The controls go before the model and the skin they show.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    Onglets = nullptr;
    // FSkin is released after this body ends, so the frame lets go of the pointer first.
    if (FSkin != nullptr)
        SetQxSkinData(nullptr);
}

// Positions are computed once from the width the frame has at this moment. The model is filled
// before the tab control receives its tabs.
void TFrameDemoCouleurs::ConstruireControles()
{
    Titre = new QLabel(TexteTraduit("FrameDemoCouleurPanelTitre"), this);
    Titre->setGeometry(6, 4, width() - 12, 16);

    // The workgroup model of the demonstration.
    FModele = std::make_unique<TGroupesDeTravail>();
    auto* groupe = new TGroupeDeTravail(FModele.get(), "GR");
    groupe->FixerJeuxCouleurs(FJeu);
    FModele->FixerCourant(groupe);
    auto* classes = new TOnglet(groupe->Onglets(), "CLASSE");
    classes->Libelle = TraduireCle("FicDonneeClasses");
    // These eleven views get a name only, without label or image.
    for (int32_t i = 0; i <= 10; ++i)
        new TAffichage(classes->Affichages(), std::to_string(i));
    auto* cours = new TOnglet(groupe->Onglets(), "COURS");
    cours->Libelle = TraduireCle("FicDonneeCours");
    groupe->Onglets()->FixerCourant(cours);
    for (const AffichageDemo& a : AffichagesCours) {
        auto* affichage = new TAffichage(cours->Affichages(), a.Nom);
        affichage->Libelle = TraduireCle(a.Libelle);
        QImage image = ChargerImageRessource(TClasseGraphique::Png, a.Image);
        // A resource that cannot be loaded leaves the view without a replacement image.
        if (!image.isNull())
            affichage->RemplacerImage(new QImage(std::move(image)));
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (std::string(a.Nom) == "VOK")
            cours->Affichages()->FixerCourant(affichage);
    }

    Onglets = new TQxControleOngletsEtAffichages(this);
    Onglets->setGeometry(6, 24, width() - 12, 26);
    Onglets->SetColor(FJeu.Couleurs[5]);
    Onglets->CouleurNonSelectionne = FJeu.Couleurs[5];
    Onglets->AffecterOnglets(groupe->Onglets());

    // Starts where the tab control ends (24 + 26 = 50) and shares its colour, so the two look like
    // one surface.
    auto* conteneur = new QWidget(this);
    conteneur->setGeometry(6, 50, width() - 12, 240);
    conteneur->setAutoFillBackground(true);
    QPalette palette = conteneur->palette();
    palette.setColor(QPalette::Window, QCouleur(FJeu.Couleurs[5]));
    conteneur->setPalette(palette);
    Liste = new TListeDemoCouleurs(conteneur, FJeu);
    Liste->setGeometry(6, 6, conteneur->width() - 12, Liste->height());
    auto* combo = new TQxbsSkinComboBox(conteneur);
    combo->setGeometry(6, Liste->height() + 12, 150, 20);
    combo->addItem(QString::fromStdString(FJeu.Nom));
    combo->setCurrentIndex(0);
    Bouton = new TQxbsSkinButton(conteneur);
    Bouton->SetCaption(TexteTraduit("FrameDemoCouleurButton"));
    // Placed from the right edge: 96 less the width of 90 leaves a margin of 6.
    Bouton->setGeometry(conteneur->width() - 96, Liste->height() + 10, 90, 23);

    // Its own skin, in the chosen set, when the application has a skin file.
    std::string fichier;
    // The hook may be unset or may return false; the frame then gets no skin of its own.
    const auto& fichierSkin = CrochetsDesFenetresParametres().FichierSkin;
    if (fichierSkin && fichierSkin(fichier)) {
        auto skin = std::make_unique<TQxbsSkinData>();
        std::string raison;
        // If loading fails, the local pointer frees the skin, FSkin stays null and the reason is
        // dropped.
        if (skin->ChargerFichier(fichier, raison)) {
            skin->Effets = false;
            skin->SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[3]);
            skin->SetSkinJeuxCouleurs(FJeu);
            // Ownership moves to the member before the frame receives the raw pointer, so the skin
            // lives on after this block.
            FSkin = std::move(skin);
            SetQxSkinData(FSkin.get());
        }
    }
}
